"""A program's own peak resident set (VmHWM) for the flat-memory tests and the benchmark. It
is read while the program waits for the end of its input: the input stays open until the
program has read all of it, so that a run of a few milliseconds is measured as surely as a
long one. A program that ends before that (it refused its input) is measured by the kernel's
maximum for it instead, an upper bound: it may include this Python process's size before the
exec."""

import collections
import os
import subprocess
import tempfile
import threading
import time

Run = collections.namedtuple("Run", "status stderr peak_kib seconds")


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


def file_pieces(path, size=1 << 20):
    """The bytes of a file in pieces, for a run's standard input."""
    with open(path, "rb") as f:
        for piece in iter(lambda: f.read(size), b""):
            yield piece


def peak_rss_kib(command, stdin, on_output=None):
    """Runs command with stdin (bytes, or an iterable of bytes pieces) written to its standard
    input; returns Run(exit status, standard error, peak resident set in KiB once all but the
    last bytes of the input were read, seconds). on_output gets each piece of standard output
    as it arrives; without it the output is discarded. What the program does after the end
    of its input is not measured."""
    pieces = [stdin] if isinstance(stdin, bytes) else stdin
    written = {"bytes": 0, "done": False}

    def write(pipe):
        try:
            for piece in pieces:
                pipe.write(piece)
                written["bytes"] += len(piece)
            pipe.flush()
        except BrokenPipeError:
            pass  # the program stopped reading: a refused input
        written["done"] = True

    def read(pipe):
        for piece in iter(lambda: pipe.read(1 << 16), b""):
            on_output(piece)

    with tempfile.TemporaryFile() as err:
        start = time.monotonic()
        # Under AddressSanitizer freed blocks wait in its quarantine: without it the peak is the
        # program's own, not the sanitizer's.
        environment = dict(os.environ, ASAN_OPTIONS="quarantine_size_mb=0:" + os.environ.get("ASAN_OPTIONS", ""))
        p = subprocess.Popen(command, stdin=subprocess.PIPE, env=environment,
                             stdout=subprocess.PIPE if on_output else subprocess.DEVNULL, stderr=err)
        threads = [threading.Thread(target=write, args=(p.stdin,))]
        if on_output:
            threads.append(threading.Thread(target=read, args=(p.stdout,)))
        for thread in threads:
            thread.start()
        deadline = time.monotonic() + 120
        peak, ended = 0, None
        # rchar counts the data file too: once it reaches the input's size, all of the input
        # but its last bytes is read, and a program asleep then waits for more.
        while ended is None and time.monotonic() < deadline:
            pid, status, usage = os.wait4(p.pid, os.WNOHANG)
            if pid:
                ended = status, usage
            elif (written["done"] and int(proc_field(p.pid, "io", "rchar:") or 0) >= written["bytes"]
                    and proc_field(p.pid, "status", "State:") == "S"):
                peak = int(proc_field(p.pid, "status", "VmHWM:") or 0)
                break
            else:
                time.sleep(0.005)
        threads[0].join()
        try:
            p.stdin.close()
        except BrokenPipeError:
            pass
        for thread in threads[1:]:
            thread.join()
        if ended is None:
            ended = os.wait4(p.pid, 0)[1:]
        status, usage = ended
        p.returncode = os.waitstatus_to_exitcode(status)
        if on_output:
            p.stdout.close()
        seconds = time.monotonic() - start
        err.seek(0)
        return Run(p.returncode, err.read(), peak or usage.ru_maxrss, seconds)
