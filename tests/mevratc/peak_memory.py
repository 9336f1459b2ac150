"""A program's own peak resident set (VmHWM) for the flat-memory tests. It is read while the
program waits for the end of its input: the input stays open until the program has read all
of it, so that a run of a few milliseconds is measured as surely as a long one. (The rusage
of a child would include this Python process's size before the exec.)"""

import subprocess
import threading
import time


def proc_field(pid, name, field):
    """From /proc/PID/NAME, the first word after field on its line; "" when there is none."""
    try:
        with open("/proc/%d/%s" % (pid, name)) as f:
            for line in f:
                if line.startswith(field):
                    return line.split()[1]
    except OSError:
        pass
    return ""


def peak_rss_kib(command, data):
    """Runs command with data on its standard input; returns (exit status, standard error,
    peak resident set in KiB once all but the last bytes of data were read). What the
    program does after the end of its input is not measured."""
    with subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE) as p:
        writer = threading.Thread(target=p.stdin.write, args=(data,))
        writer.start()
        deadline = time.monotonic() + 120
        # rchar counts the data file too: once it reaches the input's size, all of the input
        # but its last bytes is read, and a program asleep then waits for more.
        while p.poll() is None and time.monotonic() < deadline and (
                int(proc_field(p.pid, "io", "rchar:") or 0) < len(data) or
                proc_field(p.pid, "status", "State:") != "S"):
            time.sleep(0.005)
        peak = int(proc_field(p.pid, "status", "VmHWM:") or 0)
        writer.join()
        p.stdin.close()
        err = p.stderr.read()
    return p.returncode, err, peak
