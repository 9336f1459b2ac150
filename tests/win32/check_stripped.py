#!/usr/bin/python3
"""Refuses a release executable that carries symbols or debug information. Each EXE must keep
only a link (.gnu_debuglink) to <its name>.debug, the file with its symbols, where gdb finds
them; with --debug-file that file must be beside it and be the one the link's checksum names.

Usage: check_stripped.py [--debug-file] EXE...
"""
import argparse
import pathlib
import struct
import sys
import zlib

import pefile


def section_name(pe, section):
    """Its name; a long one ("/N") is at offset N of the string table after the symbols,
    which a stripped program keeps for these names alone."""
    name = section.Name.rstrip(b"\0").decode("ascii")
    if not name.startswith("/"):
        return name
    header = pe.FILE_HEADER
    at = header.PointerToSymbolTable + 18 * header.NumberOfSymbols + int(name[1:])
    return pe.__data__[at:pe.__data__.find(b"\0", at)].decode("ascii")


def faults(exe, need_debug_file):
    pe = pefile.PE(str(exe), fast_load=True)
    if pe.FILE_HEADER.NumberOfSymbols:
        yield f"carries {pe.FILE_HEADER.NumberOfSymbols} symbols"
    sections = {section_name(pe, s): s for s in pe.sections}
    debug = sorted(name for name in sections if name.startswith(".debug"))
    if debug:
        yield "carries debug information (" + " ".join(debug) + ")"
    if ".gnu_debuglink" not in sections:
        yield "has no link to a file with its symbols"
        return
    data = sections[".gnu_debuglink"].get_data()
    name = data[:data.index(b"\0")].decode("ascii")
    if name != exe.name + ".debug":
        yield f"links to {name}, not {exe.name}.debug"
    if need_debug_file:
        debug_file = exe.with_name(name)
        crc_at = (len(name) + 1 + 3) // 4 * 4  # the checksum follows the name, 4-byte aligned
        crc, = struct.unpack_from("<I", data, crc_at)
        if not debug_file.is_file():
            yield f"its symbols file {name} is missing"
        elif zlib.crc32(debug_file.read_bytes()) != crc:
            yield f"{name} is not the symbols file of this build (checksum)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--debug-file", action="store_true")
    parser.add_argument("exes", nargs="+", type=pathlib.Path)
    args = parser.parse_args()
    failed = False
    for exe in args.exes:
        found = list(faults(exe, args.debug_file))
        for fault in found:
            print(f"{exe.name}: {fault}")
        failed = failed or bool(found)
        if not found:
            print(f"{exe.name}: stripped, its symbols in {exe.name}.debug")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
