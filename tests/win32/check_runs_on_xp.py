#!/usr/bin/python3
"""Refuses Windows programs that Windows XP SP3 (32-bit) would not run.

Each EXE must be a 32-bit program whose header asks for no Windows newer than XP (subsystem
version 5.1), and each of its imports must be in the list (xp_imports.txt beside this script
unless --list says otherwise) with a Windows no newer than XP SP3. The list's sources are
printed first; then every fault is named, the import with it, and the exit status is 1. Debian's python3 on purpose: python3-pefile installs
for it.

Usage: check_runs_on_xp.py [--list FILE] EXE...
"""
import argparse
import pathlib
import sys

import pefile

# Windows client versions, oldest first, as the list writes them.
VERSIONS = ["Windows 2000", "Windows XP", "Windows XP SP1", "Windows XP SP2", "Windows XP SP3",
            "Windows Vista", "Windows 7", "Windows 8", "Windows 8.1", "Windows 10", "Windows 11"]
NEWEST_ALLOWED = VERSIONS.index("Windows XP SP3")
XP_SUBSYSTEM_VERSION = (5, 1)  # the loader refuses a program that asks for more


def read_list(path):
    """({(dll in lower case, function): version}, [source line]) from the lines
    'DLL!function  version' and 'source: text'."""
    known, sources = {}, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("source:"):
            sources.append(line[len("source:"):].rstrip())
            continue
        name, _, version = line.strip().partition(" ")
        version = " ".join(version.split())
        dll, bang, function = name.partition("!")
        if not (dll and bang and function) or version not in VERSIONS:
            sys.exit(f"{path}:{number}: not 'DLL!function  Windows version': {line}")
        known[(dll.lower(), function)] = version
    if not sources:
        sys.exit(f"{path}: no 'source:' line says where its versions come from")
    return known, sources


def imports(pe):
    """The imports as (dll, function), the function as '#ordinal' when imported by number."""
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return [(entry.dll.decode("ascii"),
             symbol.name.decode("ascii") if symbol.name else f"#{symbol.ordinal}")
            for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
            for symbol in entry.imports]


def header_faults(pe):
    header = pe.OPTIONAL_HEADER
    if pe.FILE_HEADER.Machine != pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"] or \
            header.Magic != pefile.OPTIONAL_HEADER_MAGIC_PE:
        yield "not a 32-bit (PE32, i386) program"
    asked = (header.MajorSubsystemVersion, header.MinorSubsystemVersion)
    if asked > XP_SUBSYSTEM_VERSION:
        yield "its header asks for Windows %d.%d (subsystem version); Windows XP is %d.%d" % (
            asked + XP_SUBSYSTEM_VERSION)


def import_faults(found, known):
    if not found:
        yield "no imports read"
    for dll, function in found:
        version = known.get((dll.lower(), function))
        if version is None:
            yield f"{dll}!{function} is not in the list"
        elif VERSIONS.index(version) > NEWEST_ALLOWED:
            yield f"{dll}!{function} needs {version}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", type=pathlib.Path,
                        default=pathlib.Path(__file__).with_name("xp_imports.txt"))
    parser.add_argument("exes", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    known, sources = read_list(args.list)
    print(f"{args.list.name}: the oldest Windows of each function, after:")
    for source in sources:
        print(source)
    failed = False
    for exe in args.exes:
        pe = pefile.PE(str(exe), fast_load=True)
        found = imports(pe)
        faults = list(header_faults(pe)) + list(import_faults(found, known))
        for fault in faults:
            print(f"{exe.name}: {fault}")
        if faults:
            failed = True
        else:
            print(f"{exe.name}: a 32-bit program for Windows XP, {len(found)} imports, "
                  "each in Windows XP SP3")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
