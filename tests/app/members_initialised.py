#!/usr/bin/env python3
"""Every data member of the program's classes gets its value when the object is made: a
member left out of a constructor's initialisation list holds garbage until something writes
it (the dialog's table was copied by the loader before ever being written). GCC's -Weffc++
names each such member; the check compiles every source of app/ with the Windows compiler
and fails on any that it names in app/.

Usage: members_initialised.py CXX SOURCE_ROOT BUILD_ROOT (where CMake wrote generated/)
"""

import glob
import os
import re
import subprocess
import sys

cxx, root, build = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
sources = sorted(glob.glob(os.path.join(root, "app", "*.cpp")))
if not sources:
    sys.exit("no sources in app/")
pattern = re.compile(r"^(.*app/[^:]+):\d+:\d+: warning: (.*should be initialized in the member initialization list)")
faults = []
for source in sources:
    run = subprocess.run([cxx, "-std=c++17", "-fsyntax-only", "-Weffc++", "-I", root, "-I", build, source],
                         capture_output=True, text=True, cwd=root)
    if run.returncode != 0:
        sys.exit("%s does not compile:\n%s" % (source, run.stderr))
    for line in run.stderr.splitlines():
        match = pattern.match(line)
        if match:
            faults.append("%s: %s" % (os.path.relpath(match.group(1), root), match.group(2)))
for fault in sorted(set(faults)):
    print(fault)
print("%d sources, %d members left uninitialised" % (len(sources), len(set(faults))))
sys.exit(1 if faults else 0)
