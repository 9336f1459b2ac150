#!/usr/bin/env python3
"""mevratc from outside: exit statuses and exact messages, CSV rows against an independent
float32 model of the calculation, a huge profile streamed in flat memory, a bad line deep in a
stream, and the plot rendered to a picture.

Usage: cli_test.py MEVRATC DATA_FILE
"""

import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import zlib

from float32_model import load_table, reference_row

MEVRATC, DATA = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, file=sys.stderr)


def run(args, stdin=b"", cwd=None):
    p = subprocess.run([MEVRATC] + args, input=stdin, capture_output=True, cwd=cwd)
    return p.returncode, p.stdout, p.stderr


def random_power_text(rng):
    kind = rng.randrange(6)
    if kind == 0:
        return "%.2f" % rng.uniform(0, 32)
    if kind == 1:
        return "%d" % rng.randrange(0, 40)
    if kind == 2:
        return repr(rng.uniform(1.5, 31))  # up to 17 digits
    if kind == 3:
        return "%.3e" % rng.uniform(-5, 35)
    if kind == 4:
        return " %.4f\t" % rng.uniform(2, 30)
    return "%.7g" % (10 ** rng.uniform(-8, 8))


HEADER = ("Výkon [kW],Realny el. vykon [kW],Výstupní teplota [st. C],Hmotnostní tok [kg/s],"
          "Energie ve spalinach [kW],Mimo rozsah\n").encode()


def test_rows_match_the_float32_model():
    rng = random.Random(5)
    table = load_table(DATA)
    texts = [random_power_text(rng) for _ in range(40000)]
    texts += ["2", "30", "1", "0", "0.000", "29.999", "30.001", "1e30", "4e38"]
    status, out, err = run(["-d", DATA, "--csv"], ("\n".join(texts) + "\n").encode())
    lines = out.decode().split("\n")
    check(lines[0] + "\n" == HEADER.decode(), "CSV header")
    want = [reference_row(table, t.strip()) for t in texts]
    got = lines[1:-1]
    check(len(got) == len(want), "CSV row count %d, want %d" % (len(got), len(want)))
    bad = [(t, g, w) for t, g, w in zip(texts, got, want) if g != w]
    check(not bad, "CSV rows differ from the float32 model, first: %r" % (bad[:3],))
    check(status == 1, "some rows out of range: status 1, got %d" % status)


def test_messages_and_statuses():
    with tempfile.TemporaryDirectory() as d:
        def data_file(name, numbers):
            path = os.path.join(d, name)
            with open(path, "w") as f:
                f.write(" ".join(numbers) + "\n")
            return path

        good = open(DATA).read().split()[:87]
        short = data_file("short.txt", good[:80])
        text = data_file("text.txt", good[:40] + ["abc"] + good[41:])
        huge = data_file("huge.txt", good[:30] + ["1e39"] + good[31:])
        flat = data_file("flat.txt", ["5"] * 2 + good[2:])
        cannot = "Vstupní soubor nelze otevrit."
        invalid = "Vstupní soubor je chybny: "
        cases = [
            (["-d", os.path.join(d, "missing.txt"), "25"], 2, "", cannot),
            (["-d", d, "25"], 2, "", cannot),  # a directory cannot be read
            (["-d", short, "25"], 2, "", invalid + "cislo 81 chybi nebo neni cislo."),
            (["-d", text, "--csv"], 2, "", invalid + "cislo 41 chybi nebo neni cislo."),
            (["-d", huge, "--table"], 2, "", invalid + "cislo 31 je mimo rozsah."),
            (["-d", flat, "25"], 2, "", invalid + "vykony nejsou vzestupne (bod 2)."),
        ]
        for args, status, out, message in cases:
            s, o, e = run(args)
            check(s == status, "%s: status %d, want %d" % (args, s, status))
            check(o == out.encode(), "%s: nothing on standard output, got %r" % (args, o[:80]))
            # The message names the file, whose path is the argument after -d.
            want = "mevratc: %s: %s\n" % (args[1], message)
            check(e == want.encode(), "%s: message %r" % (args, e))

        # The default data file is data.txt in the working directory.
        shutil.copy(DATA, os.path.join(d, "data.txt"))
        s, o, e = run(["25"], cwd=d)
        check(s == 0 and o.count(b"\n") == 2 and e == b"", "default data.txt: %d %r %r" % (s, o, e))

    # Rejected powers: every one named, nothing computed.
    s, o, e = run(["-d", DATA, "25", "x", "7,5", "-0"])
    check(s == 2 and o == b"", "rejected powers: status 2 and no rows")
    check(e == b"mevratc: argument 4, sloupec 1: Please enter a number.\n"
               b"mevratc: argument 5, sloupec 2: Please enter a number.\n"
               b"mevratc: argument 6, sloupec 1: Please enter a number.\n", "rejected powers: %r" % e)
    s, o, e = run(["--nope"])
    check(s == 2 and e.startswith(b"mevratc: neznama volba --nope\nPouziti:"), "usage error: %r" % e)
    # An obvious typo: the option meant and the one-line usage, not the whole help.
    s, o, e = run(["--tabel"])
    check(s == 2 and e.startswith(b"mevratc: neznama volba --tabel, myslite --table?\nPouziti: ")
          and e.count(b"\n") == 2, "typo: %r" % e)
    # The version is the dialog's version record's, written once in app/version.h.
    header = open(os.path.join(os.path.dirname(__file__), "..", "..", "app", "version.h")).read()
    numbers = header.split("#define MEVRAT_VERSION_NUMBERS")[1].split("\n")[0].split(",")
    version = ".".join(n.strip() for n in numbers)
    s, o, e = run(["--version"])
    check(s == 0 and o == ("mevratc %s\n" % version).encode() and e == b"" and len(numbers) == 4,
          "version: %r %r, want %s" % (o, e, version))
    s, o, e = run(["--help"])
    check(s == 0 and o.startswith(b"Pouziti:") and e == b"", "help")
    s, o, e = run(["-d", DATA, "25", "1"])
    check(s == 1 and "Hodnota Realneho el. vykonu mimo rozsah.".encode() in o, "out of range row")


def peak_rss_kib(args, feed):
    """Runs mevratc with feed() writing its standard input; returns (status, output lines,
    last output bytes, stderr, peak resident set in KiB). The peak is the program's own
    VmHWM, read while it runs: the rusage of a child would include the size of this Python
    process, which it had before the exec."""
    p = subprocess.Popen([MEVRATC] + args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE)
    writer = threading.Thread(target=lambda: (feed(p.stdin), p.stdin.close()))
    writer.start()

    def high_water():
        try:
            for line in open("/proc/%d/status" % p.pid):
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        except OSError:
            pass
        return 0

    lines, last, peak = 0, b"", 0
    for chunk in iter(lambda: p.stdout.read(1 << 16), b""):
        lines += chunk.count(b"\n")
        last = (last + chunk)[-200:]
        peak = max(peak, high_water())
    err = p.stderr.read()
    writer.join()
    return p.wait(), lines, last, err, peak


def block_of_powers(rows):
    rng = random.Random(rows)
    return ("".join("%.2f\n" % rng.uniform(2, 30) for _ in range(rows))).encode()


def test_huge_profile_in_flat_memory():
    block = block_of_powers(50000)

    def feed(times, extra=b""):
        def write(pipe):
            for _ in range(times):
                pipe.write(block)
            pipe.write(extra)
        return write

    s1, lines1, _, _, small = peak_rss_kib(["-d", DATA, "--csv"], feed(2))
    # Five million rows, then one line of 50 MB (a power and blanks).
    s2, lines2, _, err, large = peak_rss_kib(["-d", DATA, "--csv"],
                                             feed(100, b"25" + b" " * (50 << 20) + b"\n"))
    check(s1 == 0 and s2 == 0, "huge profile: statuses %d %d" % (s1, s2))
    check(lines1 == 100001 and lines2 == 5000002, "huge profile: lines %d %d" % (lines1, lines2))
    check(b"radku 5000001, mimo rozsah 0," in err, "huge profile summary: %r" % err)
    check(large - small < 1024, "memory flat: %d KiB for 100 000 rows, %d KiB for 5 000 001" % (small, large))
    print("peak RSS: %d KiB for 100 000 rows, %d KiB for 5 000 001 rows" % (small, large))


def test_bad_line_deep_in_a_stream():
    block = block_of_powers(50000)

    def feed(pipe):
        for _ in range(20):
            pipe.write(block)
        pipe.write(b"12,5\n30\n")

    s, lines, last, err, _ = peak_rss_kib(["-d", DATA, "--csv"], feed)
    check(s == 2, "bad line: status 2, got %d" % s)
    check(err == b"mevratc: radek 1000001, sloupec 3: Please enter a number.\n", "bad line: %r" % err)
    check(lines == 1000002, "bad line: header, the rows before it, the last line: %d" % lines)
    check(last.endswith(b"\n# mevratc: radek 1000001, sloupec 3: Please enter a number., "
                        b"vystup je neuplny\n"), "bad line: output marked incomplete: %r" % last)


def png_pixels(path):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA non-interlaced PNG, as
    rsvg-convert writes them."""
    data = open(path, "rb").read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and colour in (2, 6) and interlace == 0, "8-bit RGB(A) expected"
            bpp = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows = zlib.decompress(idat), bpp * width, []
    prev = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        f, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], prev[i - bpp] if i >= bpp else 0
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - 2 * c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([tuple(line[x:x + 3]) for x in range(0, stride, bpp)])
        prev = line
    return width, height, rows


def test_plot_renders():
    renderer = shutil.which("rsvg-convert")
    check(renderer is not None, "rsvg-convert (librsvg2-bin) is installed")
    if renderer is None:
        return
    with tempfile.TemporaryDirectory() as d:
        svg, png = os.path.join(d, "plot.svg"), os.path.join(d, "plot.png")
        s, o, e = run(["-d", DATA, "--plot", svg, "25", "7.5", "40"])
        check(s == 1 and os.path.getsize(svg) > 0, "plot written, 40 kW out of range")
        r = subprocess.run([renderer, "-o", png, svg], capture_output=True)
        check(r.returncode == 0 and r.stderr == b"", "rsvg-convert renders the plot: %r" % r.stderr)
        width, height, rows = png_pixels(png)
        check((width, height) == (900, 560), "picture size %dx%d" % (width, height))
        # Both series' colours are drawn: points and segments of each.
        def count(rgb):
            return sum(1 for row in rows for pixel in row
                       if all(abs(pixel[i] - rgb[i]) < 8 for i in range(3)))
        check(count((0xc0, 0x39, 0x2b)) > 1000, "temperature series drawn")
        check(count((0x1f, 0x5f, 0xa8)) > 1000, "mass-flow series drawn")


for test in [test_messages_and_statuses, test_rows_match_the_float32_model,
             test_bad_line_deep_in_a_stream, test_huge_profile_in_flat_memory, test_plot_renders]:
    test()
    print("done:", test.__name__)
if failures:
    print("%d failure(s)" % len(failures), file=sys.stderr)
    sys.exit(1)
