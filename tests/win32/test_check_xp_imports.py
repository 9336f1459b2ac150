#!/usr/bin/python3
"""check_xp_imports.py refuses what it must, naming the import: a function newer than
Windows XP, one missing from the list, and a list it cannot read.

Usage: test_check_xp_imports.py WIN32_BUILD_DIR
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
CHECK = HERE / "check_xp_imports.py"
LIST = (HERE / "xp_imports.txt").read_text(encoding="utf-8")


def check(exe, list_text=LIST):
    """(exit status, output) of the check of exe against a list with list_text."""
    with tempfile.TemporaryDirectory() as scratch:
        list_path = pathlib.Path(scratch) / "imports.txt"
        list_path.write_text(list_text, encoding="utf-8")
        run = subprocess.run([sys.executable, str(CHECK), "--list", str(list_path), str(exe)],
                             capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


def edited(line, replacement):
    """The list with its line `line` replaced (None: removed)."""
    lines = LIST.splitlines(keepends=True)
    at = next(i for i, text in enumerate(lines) if text.split() == line.split())
    lines[at:at + 1] = [] if replacement is None else [replacement + "\n"]
    return "".join(lines)


class RefusesWhatXpLacks(unittest.TestCase):
    def test_passes_the_program_with_the_list_as_it_is(self):
        status, output = check(MEVRAT)
        self.assertEqual(status, 0, output)
        self.assertRegex(output, r"^mevrat.exe: \d+ imports, each in Windows XP SP3$")

    def test_refuses_a_program_that_calls_gettickcount64(self):
        status, output = check(USES_GETTICKCOUNT64)
        self.assertEqual(status, 1, output)
        self.assertIn("uses_gettickcount64.exe: KERNEL32.dll!GetTickCount64 needs Windows Vista",
                      output)

    def test_names_each_import_that_the_edited_list_refuses(self):
        cases = [
            ("an entry removed", "USER32.dll!DialogBoxParamW  Windows 2000", None,
             "USER32.dll!DialogBoxParamW is not in the list"),
            ("an entry made Vista's", "KERNEL32.dll!Sleep  Windows XP",
             "KERNEL32.dll!Sleep  Windows Vista", "KERNEL32.dll!Sleep needs Windows Vista"),
            ("an entry made Windows 7's", "msvcrt.dll!malloc  Windows 2000",
             "msvcrt.dll!malloc  Windows 7", "msvcrt.dll!malloc needs Windows 7"),
        ]
        for name, line, replacement, refusal in cases:
            with self.subTest(name):
                status, output = check(MEVRAT, edited(line, replacement))
                self.assertEqual(status, 1, output)
                self.assertEqual(output.splitlines(), [f"mevrat.exe: {refusal}"])

    def test_accepts_an_entry_of_xp_sp3(self):
        status, output = check(
            MEVRAT, edited("msvcrt.dll!malloc  Windows 2000", "msvcrt.dll!malloc  Windows XP SP3"))
        self.assertEqual(status, 0, output)

    def test_refuses_a_list_line_it_cannot_read(self):
        for bad in ["msvcrt.dll!malloc  Windows XP SP4", "msvcrt.dll!malloc", "malloc  Windows XP"]:
            with self.subTest(bad):
                status, output = check(MEVRAT, edited("msvcrt.dll!malloc  Windows 2000", bad))
                self.assertNotEqual(status, 0, output)
                self.assertIn(bad, output)


if __name__ == "__main__":
    build = pathlib.Path(sys.argv.pop(1))
    MEVRAT = build / "mevrat.exe"
    USES_GETTICKCOUNT64 = build / "tests/win32/uses_gettickcount64.exe"
    unittest.main(verbosity=1)
