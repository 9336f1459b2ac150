#!/usr/bin/python3
"""check_stripped.py refuses what it must and says why: a program with its symbols, one whose
link names another file, and one beside a symbols file of another build.

Usage: test_check_stripped.py WIN32_BUILD_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).resolve().with_name("check_stripped.py")


def check(*args):
    run = subprocess.run([sys.executable, str(CHECK), *map(str, args)],
                         capture_output=True, text=True)
    return run.returncode, (run.stdout + run.stderr).splitlines()


class RefusesWhatIsNotStripped(unittest.TestCase):
    def test_passes_the_programs_with_their_symbols_files(self):
        status, output = check("--debug-file", MEVRAT, MEVRATC)
        self.assertEqual(status, 0, output)
        self.assertEqual(output, ["mevrat.exe: stripped, its symbols in mevrat.exe.debug",
                                  "mevratc.exe: stripped, its symbols in mevratc.exe.debug"])

    def test_refuses_a_program_with_its_symbols(self):
        status, output = check(MODEL_CASES)
        self.assertEqual(status, 1, output)
        self.assertRegex(output[0], r"^model_cases.exe: carries \d+ symbols$")
        self.assertRegex(output[1], r"^model_cases.exe: carries debug information \(.*\.debug_info")

    def test_refuses_a_link_or_a_symbols_file_that_does_not_match(self):
        with tempfile.TemporaryDirectory() as scratch:
            scratch = pathlib.Path(scratch)
            renamed = shutil.copy(MEVRAT, scratch / "renamed.exe")
            status, output = check(renamed)
            self.assertEqual((status, output),
                             (1, ["renamed.exe: links to mevrat.exe.debug, not renamed.exe.debug"]))

            copied = shutil.copy(MEVRAT, scratch / "mevrat.exe")
            status, output = check("--debug-file", copied)
            self.assertEqual((status, output),
                             (1, ["mevrat.exe: its symbols file mevrat.exe.debug is missing"]))
            shutil.copy(MEVRATC.with_name("mevratc.exe.debug"), scratch / "mevrat.exe.debug")
            status, output = check("--debug-file", copied)
            self.assertEqual((status, output), (1, [
                "mevrat.exe: mevrat.exe.debug is not the symbols file of this build (checksum)"]))


if __name__ == "__main__":
    build = pathlib.Path(sys.argv.pop(1))
    MEVRAT = build / "mevrat.exe"
    MEVRATC = build / "mevratc/mevratc.exe"
    MODEL_CASES = build / "tests/win32/model_cases.exe"
    unittest.main(verbosity=1)
