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

readme, mevratc, data = sys.argv[1:4]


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


with open(readme, encoding="utf-8") as f:
    cases = examples(f.read().splitlines())
if not cases:
    sys.exit("no mevratc examples found in " + readme)

work = tempfile.mkdtemp()
shutil.copy(data, os.path.join(work, "data.txt"))
env = dict(os.environ, PATH=os.path.dirname(os.path.abspath(mevratc)) + os.pathsep + os.environ["PATH"])
failed = 0
for command, expected in cases:
    run = subprocess.run(["bash", "-c", command], cwd=work, env=env, capture_output=True)
    actual = (run.stdout + run.stderr).decode("utf-8").splitlines()
    if actual != expected:
        failed += 1
        print("FAIL: $ " + command)
        for line in actual:
            print("  got: " + line)
shutil.rmtree(work)
print("%d passed, %d failed" % (len(cases) - failed, failed))
sys.exit(1 if failed else 0)
