#!/usr/bin/env python3
"""The README's mevratc examples are true: every indented "$ mevratc ..." or "$ printf ... |
mevratc ..." line is run in a folder holding the sample data.txt, and its output (standard
output, then standard error) must be the lines shown below it.

Usage: readme_examples.py README MEVRATC DATA_TXT
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest


def examples(lines):
    """(command, expected output lines) for each "    $ " line of an indented block."""
    found = []
    in_example = False
    for line in lines:
        if not line.startswith("    ") or not line.strip():
            in_example = False  # the block ends
        elif line[4:].startswith("$ "):
            found.append((line[6:], []))
            in_example = True
        elif in_example:
            found[-1][1].append(line[4:])
    return [(c, out) for c, out in found if "mevratc" in c]


class ReadmeExamples(unittest.TestCase):
    maxDiff = None  # the whole output of a failing example

    def test_each_example_prints_what_the_readme_shows(self):
        with open(README, encoding="utf-8") as f:
            cases = examples(f.read().splitlines())
        self.assertTrue(cases, "no mevratc examples found in " + README)
        with tempfile.TemporaryDirectory() as work:
            shutil.copy(DATA, os.path.join(work, "data.txt"))
            env = dict(os.environ, PATH=os.path.dirname(MEVRATC) + os.pathsep + os.environ["PATH"])
            for command, expected in cases:
                with self.subTest(command="$ " + command):
                    run = subprocess.run(["bash", "-c", command], cwd=work, env=env, capture_output=True)
                    self.assertEqual((run.stdout + run.stderr).decode("utf-8").splitlines(), expected)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: readme_examples.py README MEVRATC DATA_TXT")
    README, MEVRATC, DATA = (os.path.abspath(path) for path in sys.argv[1:])
    del sys.argv[1:]
    unittest.main(verbosity=2)
