#!/usr/bin/python3
"""Refuses Windows programs that import a function Windows XP SP3 lacks.

Each import of each EXE must be in the list (xp_imports.txt beside this script unless --list
says otherwise) with a Windows no newer than XP SP3. Every import that is not is named, and
the exit status is 1. Debian's python3 on purpose: python3-pefile installs for it.

Usage: check_xp_imports.py [--list FILE] EXE...
"""
import argparse
import pathlib
import sys

import pefile

# Windows client versions, oldest first, as the list writes them.
VERSIONS = ["Windows 2000", "Windows XP", "Windows XP SP1", "Windows XP SP2", "Windows XP SP3",
            "Windows Vista", "Windows 7", "Windows 8", "Windows 8.1", "Windows 10", "Windows 11"]
NEWEST_ALLOWED = VERSIONS.index("Windows XP SP3")


def read_list(path):
    """{(dll in lower case, function): version} from the lines 'DLL!function  version'."""
    known = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        name, _, version = line.strip().partition(" ")
        version = " ".join(version.split())
        dll, bang, function = name.partition("!")
        if not (dll and bang and function) or version not in VERSIONS:
            sys.exit(f"{path}:{number}: not 'DLL!function  Windows version': {line}")
        known[(dll.lower(), function)] = version
    return known


def imports(exe):
    """The exe's imports as (dll, function), the function as '#ordinal' when imported by number."""
    pe = pefile.PE(str(exe), fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_IMPORT"]])
    return [(entry.dll.decode("ascii"),
             symbol.name.decode("ascii") if symbol.name else f"#{symbol.ordinal}")
            for entry in getattr(pe, "DIRECTORY_ENTRY_IMPORT", [])
            for symbol in entry.imports]


def refusals(found, known):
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
    known = read_list(args.list)
    failed = False
    for exe in args.exes:
        found = imports(exe)
        refused = list(refusals(found, known))
        if not found:
            refused = ["no imports read: not a program that runs on Windows"]
        for reason in refused:
            print(f"{exe.name}: {reason}")
        if refused:
            failed = True
        else:
            print(f"{exe.name}: {len(found)} imports, each in Windows XP SP3")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
