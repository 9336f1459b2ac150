#!/usr/bin/python3
"""check_runs_on_xp.py refuses what it must and names it: an import newer than Windows XP
(from a program that the toolchain builds), an import missing from the list, a header that
asks for a newer Windows, and a list it cannot read or that names no source.

Usage: test_check_runs_on_xp.py WIN32_BUILD_DIR
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE / "check_runs_on_xp.py"
LIST = (HERE / "xp_imports.txt").read_text(encoding="utf-8")
SOURCES = [line[len("source:"):] for line in LIST.splitlines() if line.startswith("source:")]


def check(exe, list_text=LIST):
    """(exit status, output lines after the sources) of the check of exe against list_text."""
    with tempfile.TemporaryDirectory() as scratch:
        list_path = pathlib.Path(scratch) / "imports.txt"
        list_path.write_text(list_text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(CHECK), "--list", str(list_path), str(exe)],
                             capture_output=True, text=True)
    lines = (run.stdout + run.stderr).splitlines()
    if lines[1:1 + len(SOURCES)] == SOURCES:
        lines = lines[1 + len(SOURCES):]
    return run.returncode, lines


def edited(line, replacement):
    """The list with its line `line` replaced (None: removed)."""
    lines = LIST.splitlines(keepends=True)
    at = next(i for i, text in enumerate(lines) if text.split() == line.split())
    lines[at:at + 1] = [] if replacement is None else [replacement + "\n"]
    return "".join(lines)


class RefusesWhatXpCannotRun(unittest.TestCase):
    def test_names_the_list_and_its_sources_then_passes_the_program(self):
        run = subprocess.run([sys.executable, str(CHECK), str(MEVRAT)],
                             capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines()[:1 + len(SOURCES)],
                         ["xp_imports.txt: the oldest Windows of each function, after:"] + SOURCES)
        self.assertIn("learn.microsoft.com/windows/win32/api", run.stdout)
        self.assertRegex(run.stdout.splitlines()[-1],
                         r"^mevrat.exe: a 32-bit program for Windows XP, \d+ imports, "
                         r"each in Windows XP SP3$")

    def test_refuses_a_program_built_for_vista_naming_its_import_and_header(self):
        status, output = check(NEEDS_VISTA)
        self.assertEqual(status, 1, output)
        self.assertEqual(output, [
            "needs_vista.exe: its header asks for Windows 6.0 (subsystem version); "
            "Windows XP is 5.1",
            "needs_vista.exe: KERNEL32.dll!GetTickCount64 needs Windows Vista"])

    def test_names_each_import_that_the_edited_list_refuses(self):
        cases = [
            ("an entry removed", "USER32.dll!DialogBoxParamW  Windows 2000", None,
             "USER32.dll!DialogBoxParamW is not in the list"),
            ("the Vista entry removed", "KERNEL32.dll!GetTickCount64  Windows Vista", None,
             "KERNEL32.dll!GetTickCount64 is not in the list"),
            ("an entry made Vista's", "KERNEL32.dll!Sleep  Windows XP",
             "KERNEL32.dll!Sleep  Windows Vista", "KERNEL32.dll!Sleep needs Windows Vista"),
            ("an entry made Windows 7's", "msvcrt.dll!malloc  Windows 2000",
             "msvcrt.dll!malloc  Windows 7", "msvcrt.dll!malloc needs Windows 7"),
        ]
        for name, line, replacement, refusal in cases:
            with self.subTest(name):
                exe = NEEDS_VISTA if "GetTickCount64" in line else MEVRAT
                status, output = check(exe, edited(line, replacement))
                self.assertEqual(status, 1, output)
                self.assertEqual(output[-1], f"{exe.name}: {refusal}")

    def test_accepts_an_entry_of_xp_sp3(self):
        status, output = check(
            MEVRAT, edited("msvcrt.dll!malloc  Windows 2000", "msvcrt.dll!malloc  Windows XP SP3"))
        self.assertEqual(status, 0, output)

    def test_refuses_a_list_line_it_cannot_read(self):
        for bad in ["msvcrt.dll!malloc  Windows XP SP4", "msvcrt.dll!malloc", "malloc  Windows XP"]:
            with self.subTest(bad):
                status, output = check(MEVRAT, edited("msvcrt.dll!malloc  Windows 2000", bad))
                self.assertNotEqual(status, 0, output)
                self.assertIn(bad, "\n".join(output))

    def test_refuses_a_list_without_sources(self):
        without = "".join(line for line in LIST.splitlines(keepends=True)
                          if not line.startswith("source:"))
        status, output = check(MEVRAT, without)
        self.assertNotEqual(status, 0, output)
        self.assertIn("no 'source:' line", "\n".join(output))


if __name__ == "__main__":
    build = pathlib.Path(sys.argv.pop(1))
    MEVRAT = build / "mevrat.exe"
    NEEDS_VISTA = build / "tests/win32/needs_vista.exe"
    unittest.main(verbosity=1)
