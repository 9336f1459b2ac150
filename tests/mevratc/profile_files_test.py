#!/usr/bin/env python3
"""mevratc --csv on load profiles shaped like real exports (tests/mevratc/profiles): every
data row gives one output row, the input's bytes first, then the results in the input's own
delimiter, decimal separator, encoding and line ends; the summary's interval, steps and
totals against a computation of their own here (Python's csv and datetime, the float32
model); hostile inputs end with a clear message in bounded time and memory.

Usage: profile_files_test.py MEVRATC DATA_FILE PROFILES_DIR
"""

import collections
import csv
import datetime
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

from float32_model import f32, g6, load_table, reference_point
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from peak_memory import file_pieces, peak_rss_kib

MEVRATC, DATA, PROFILES = (os.path.abspath(a) for a in sys.argv[1:4])
TABLE = load_table(DATA)
HEADINGS = ["Realny el. vykon [kW]", "Výstupní teplota [st. C]", "Hmotnostní tok [kg/s]",
            "Energie ve spalinach [kW]", "Mimo rozsah"]


def run(args, stdin=b""):
    p = subprocess.run([MEVRATC, "-d", DATA] + args, input=stdin, capture_output=True)
    return p.returncode, p.stdout, p.stderr


# What each fixture is, as a person reading it sees it: encoding, delimiter, decimal
# separator, which columns hold the time and the power, and how the time is written.
Fixture = collections.namedtuple(
    "Fixture", "name encoding delimiter decimal time_columns time_format power_column args "
               "description steps")
FIXTURES = [
    Fixture("excel-windows-1250.csv", "cp1250", ";", ",", [0], "%d.%m.%Y %H:%M", 1, [],
            "Windows-1250, oddelovac strednik, desetinna carka, konce radku CR LF, zahlavi, "
            "cas ve sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (Výkon [kW]), jednotka kW (ze zahlavi)",
            "mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 1"),
    Fixture("excel-utf8-bom.csv", "utf-8-sig", ";", ",", [0], "%d.%m.%Y %H:%M", 1, [],
            "UTF-8 s BOM, oddelovac strednik, desetinna carka, konce radku CR LF, zahlavi, "
            "cas ve sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (Výkon [kW]), jednotka kW (ze zahlavi)",
            "mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 1"),
    Fixture("portal-date-and-time.csv", "utf-8", ";", ",", [0, 1], "%d.%m.%Y %H:%M:%S", 2, [],
            "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, datum ve "
            "sloupci 1 a cas ve sloupci 2 (d.m.rrrr h:mm), vykon ve sloupci 3 (Činný výkon [kW]), "
            "jednotka kW (ze zahlavi)",
            "mezery 1 (chybi kroku 8), navraty casu 0, kratsi kroky 0, zmeny casu 0"),
    Fixture("iso-with-zone.csv", "utf-8", ",", ".", [0], "iso", 2, [],
            "UTF-8, oddelovac carka, desetinna tecka, konce radku LF, zahlavi, cas ve sloupci 1 "
            "(ISO 8601, s pasmem), vykon ve sloupci 3 (vykon_kw), jednotka kW (ze zahlavi)",
            "mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 0"),
    Fixture("several-columns.tsv", "utf-8", "\t", ",", [0], "%Y-%m-%d %H:%M", 1, [],
            "UTF-8, oddelovac tabulator, desetinna carka, konce radku CR LF, zahlavi, cas ve "
            "sloupci 1 (rrrr-mm-dd hh:mm), vykon ve sloupci 2 (P [kW]), jednotka kW (ze zahlavi)",
            "mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 0"),
    # --column by the start of a heading, whatever its case; a column that says it is no power
    # only with --unit.
    Fixture("several-columns.tsv", "utf-8", "\t", ",", [0], "%Y-%m-%d %H:%M", 2,
            ["--column", "q", "--unit", "kW"],
            "UTF-8, oddelovac tabulator, desetinna carka, konce radku CR LF, zahlavi, cas ve "
            "sloupci 1 (rrrr-mm-dd hh:mm), vykon ve sloupci 3 (Q [kvar]), jednotka kW (--unit)",
            "mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 0"),
    Fixture("several-columns.tsv", "utf-8", "\t", ",", [0], "%Y-%m-%d %H:%M", 3,
            ["--column", "4", "--interval", "30", "--unit", "kW"],
            "UTF-8, oddelovac tabulator, desetinna carka, konce radku CR LF, zahlavi, cas ve "
            "sloupci 1 (rrrr-mm-dd hh:mm), vykon ve sloupci 4 (teplota [°C]), jednotka kW (--unit)",
            "mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 0"),
]


def timestamp(fixture, cells):
    text = " ".join(cells[c] for c in fixture.time_columns)
    if fixture.time_format == "iso":
        return datetime.datetime.fromisoformat(text).timestamp()
    if fixture.time_format.endswith("%S") and len(text) == len("1.1.2025 0:00"):
        text += ":00"
    # Wall-clock time as written: the clocks' changes are single odd steps among many
    # regular ones, so the most common step is the same either way.
    return datetime.datetime.strptime(text, fixture.time_format).replace(
        tzinfo=datetime.timezone.utc).timestamp()


def number_text(value, fixture):
    text = g6(value).replace(".", fixture.decimal)
    return '"%s"' % text if fixture.decimal == fixture.delimiter else text


def expected(fixture, raw):
    """The output bytes and the summary's last two lines, computed here."""
    bom = raw.startswith(b"\xef\xbb\xbf")
    end = b"\r\n" if b"\r\n" in raw else b"\n"
    raw_lines = raw[3 if bom else 0:].split(end)[:-1]
    text_lines = [line.decode(fixture.encoding.replace("-sig", "")) for line in raw_lines]
    rows = list(csv.reader(io.StringIO("\n".join(text_lines)), delimiter=fixture.delimiter))
    d = fixture.delimiter
    out = [raw_lines[0] + (d + d.join(HEADINGS)).encode(fixture.encoding.replace("-sig", ""))]
    times, sums = [], collections.Counter()
    highest = 0.0
    last, run, longest = "out", 0, 0  # the row before: the profile's start counts as out of range
    for raw_line, cells in zip(raw_lines[1:], rows[1:]):
        times.append(timestamp(fixture, cells))
        power_text = cells[fixture.power_column].strip()
        sums["rows"] += 1
        if not power_text:
            sums["missing"] += 1
            last = "missing"
            out.append(raw_line + (d * 5 + "chybi").encode())
            continue
        power = f32(float(power_text.replace(fixture.decimal, ".")))
        values, in_range = reference_point(TABLE, power)
        out.append(raw_line + "".join(d + number_text(v, fixture) for v in values).encode() +
                   (d + ("0" if in_range else "1")).encode())
        if in_range:
            sums["real"] += values[0]
            sums["flue"] += values[3]
            highest = max(highest, values[3])
            sums["runs"] += last != "in"
            sums["starts"] += last == "out"
            run = run + 1 if last == "in" else 1
            longest = max(longest, run)
            last = "in"
        else:
            sums["out"] += 1
            last = "out"
    steps = collections.Counter(b - a for a, b in zip(times, times[1:]))
    step = steps.most_common(1)[0][0]
    minutes = step / 60
    if "--interval" in fixture.args:
        minutes = float(fixture.args[fixture.args.index("--interval") + 1])
    hours = minutes / 60
    source = "(--interval)" if "--interval" in fixture.args else "(nejcastejsi krok casu)"
    # The period as the summary writes it: wall clocks, or UTC's for times with a zone.
    zone = " UTC" if fixture.time_format == "iso" else ""
    period = ["%s%s" % (datetime.datetime.fromtimestamp(t, datetime.timezone.utc).strftime("%Y-%m-%d %H:%M"),
                        zone) for t in (times[0], times[-1])]
    interval = "mevratc: interval %s min %s, %s, od %s do %s" % (
        ("%g" % minutes), source, fixture.steps, period[0], period[1])
    table = "mevratc: tabulka: zahlavi radek 1, data radky 2-%d" % len(raw_lines)
    totals = ("mevratc: radku %d, mimo rozsah %d, chybi %d, neni cislo 0, hodin %.3f, hodin mimo rozsah %.3f, "
              "el. energie %.3f kWh, energie ve spalinach %.3f kWh, nejvyssi energie ve spalinach "
              "%s kW" % (sums["rows"], sums["out"], sums["missing"],
                         (sums["rows"] - sums["missing"]) * hours, sums["out"] * hours,
                         sums["real"] * hours, sums["flue"] * hours, g6(highest)))
    operating = sums["rows"] - sums["missing"] - sums["out"]
    totals += ("\nmevratc: provozni hodiny %.3f (radky v rozsahu), starty %d, behy %d, nejdelsi beh %.3f h, "
               "stredni beh %.3f h\nmevratc: vymenik: neni" % (
                   operating * hours, sums["starts"], sums["runs"], longest * hours,
                   operating * hours / sums["runs"] if sums["runs"] else 0))
    return (b"\xef\xbb\xbf" if bom else b"") + b"".join(line + end for line in out), \
        table + "\n" + interval, totals, sums["out"] + sums["missing"] > 0


class ProfileFiles(unittest.TestCase):
    def check(self, condition, what):
        # Every case is checked and reported, not only the first that fails.
        with self.subTest(what=what.split("\n")[0][:120]):
            self.assertTrue(condition, what)

    def test_fixtures_give_aligned_rows_and_the_right_totals(self):
        for fixture in FIXTURES:
            path = os.path.join(PROFILES, fixture.name)
            raw = open(path, "rb").read()
            # A row out of range or without a power: status 1.
            want_out, interval, totals, row_out_or_missing = expected(fixture, raw)
            status, out, err = run(["--csv", path] + fixture.args)
            name = "%s %s" % (fixture.name, " ".join(fixture.args))
            self.check(status == (1 if row_out_or_missing else 0), "%s: status %d" % (name, status))
            self.check(out == want_out, "%s: rows differ, first: %r" % (name, next(
                ((g, w) for g, w in zip(out.split(b"\n"), want_out.split(b"\n")) if g != w), None)))
            want_err = "mevratc: vstup: %s\n%s\n%s\n" % (fixture.description, interval, totals)
            self.check(err.decode() == want_err, "%s: summary\n got %s\nwant %s" % (name, err.decode(), want_err))
            # Standard input gives the same as the path.
            s2, out2, err2 = run(["--csv"] + fixture.args, raw)
            self.check((s2, out2, err2) == (status, out, err), "%s: from standard input" % name)

    def test_a_utf16_profile_comes_out_as_its_utf8_twin_in_utf16(self):
        # Every profile here in UTF-16 with its BOM, in both byte orders, against the same text
        # in UTF-8 with a BOM: the same status and summary but for the encoding's name, and
        # rows that are the UTF-8 run's in UTF-16. So is the report (but for that name), and
        # so are the files written beside the profile.
        orders = [("utf-16-le", b"\xff\xfe", "UTF-16 LE s BOM"), ("utf-16-be", b"\xfe\xff", "UTF-16 BE s BOM")]
        with tempfile.TemporaryDirectory() as d:
            def run_in(folder, name, data, *args):
                os.makedirs(folder, exist_ok=True)
                with open(os.path.join(folder, name), "wb") as f:
                    f.write(data)
                p = subprocess.run([MEVRATC, "-d", DATA] + list(args) + [name], cwd=folder, capture_output=True,
                                   env=dict(os.environ, SOURCE_DATE_EPOCH="1767225600"))
                return p.returncode, p.stdout, p.stderr.decode()

            def read(folder, name):
                with open(os.path.join(folder, name), "rb") as f:
                    return f.read()

            for fixture in FIXTURES[:-2]:
                with open(os.path.join(PROFILES, fixture.name), "rb") as f:
                    text = f.read().decode(fixture.encoding)
                utf8 = run_in(os.path.join(d, "utf8"), "profil.csv", "\ufeff".encode() + text.encode(),
                              "--csv", "--report", "profil.html")
                report8 = read(os.path.join(d, "utf8"), "profil.html").decode()
                self.check(utf8[0] in (0, 1) and "vstup: UTF-8 s BOM" in utf8[2], "%s: %r" % (fixture.name, utf8))
                for codec, bom, name in orders:
                    folder = os.path.join(d, codec)
                    status, out, err = run_in(folder, "profil.csv", bom + text.encode(codec),
                                              "--csv", "--report", "profil.html")
                    what = "%s in %s" % (fixture.name, name)
                    self.check(status == utf8[0], "%s: status %d" % (what, status))
                    self.check(err == utf8[2].replace("UTF-8 s BOM", name), "%s: summary %r" % (what, err))
                    self.check(out.startswith(bom) and out[2:].decode(codec).encode() == utf8[1][3:],
                               "%s: rows %r" % (what, out[:200]))
                    report = read(folder, "profil.html").decode()
                    self.check(name in report and report == report8.replace("UTF-8 s BOM", name),
                               "%s: report" % what)
                    # The job of a profile named alone: its rows as --csv writes them.
                    beside = run_in(folder, "profil.csv", bom + text.encode(codec))
                    self.check(beside[0] == status and read(folder, "profil-vysledky.csv") == out,
                               "%s: beside %r" % (what, beside))
                    self.check(read(folder, "profil-zprava.html").decode() == report, "%s: report beside" % what)

    def test_edge_files_and_refusals(self):
        p = lambda name: os.path.join(PROFILES, name)  # noqa: E731
        no_data_row = "v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)"
        header_only = ("Datum;Výkon [kW];" + ";".join(HEADINGS) + "\r\n# mevratc: " + no_data_row +
                       ", vystup je neuplny\r\n").encode("cp1250")
        cases = [
            # args, status, standard output, standard error
            # No data row: nothing to compute is refused, not summed to zero.
            (["--csv", p("empty.csv")], 2, None, "mevratc: %s\n" % no_data_row),
            (["--csv", p("header-only.csv")], 2, header_only, "mevratc: %s\n" % no_data_row),
            # A point in a file of decimal commas: the cell is no number, its row kept and named.
            (["--csv", p("not-a-number.csv")], 1, None,
             "mevratc: vstup: Windows-1250, oddelovac strednik, desetinna carka, konce radku CR LF, "
             "zahlavi, cas ve sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (Výkon [kW]), jednotka kW "
             "(ze zahlavi)\nmevratc: tabulka: zahlavi radek 1, data radky 2-4\nmevratc: interval 15 min "
             "(nejcastejsi krok casu), mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny "
             "casu 0, od 2025-06-01 00:00 do 2025-06-01 00:30\nmevratc: radku 3, mimo rozsah 0, chybi 0, "
             "neni cislo 1, hodin 0.500, hodin mimo rozsah 0.000, el. energie 4.827 kWh, energie ve "
             "spalinach 26.958 kWh, nejvyssi energie ve spalinach 54.4548 kW\n"
             "mevratc: provozni hodiny 0.500 (radky v rozsahu), starty 1, behy 2, nejdelsi beh 0.250 h, "
             "stredni beh 0.250 h\n"
             "mevratc: neni cislo: radek 3 \"12.5\"\nmevratc: vymenik: neni\n"),
            (["--csv", p("several-columns.tsv"), "--column", "9"], 2, b"",
             "mevratc: sloupec 9 neexistuje, profil ma sloupcu 4\n"),
            (["--csv", p("several-columns.tsv"), "--column", "S [kVA]"], 2, b"",
             "mevratc: sloupec \"S [kVA]\" v zahlavi neni\n"),
            (["--csv", p("several-columns.tsv"), "--column", "q"], 2, b"",
             "mevratc: sloupec 3 (Q [kvar]) neni cinny vykon (jalovy vykon); vyberte vykon volbou "
             "--column CISLO|NAZEV, nebo je-li to prece vykon, zadejte i --unit\n"),
            (["--csv", p("no-such-file.csv")], 2, b"",
             "mevratc: profil nelze otevrit: %s\n" % p("no-such-file.csv")),
            (["--csv", PROFILES], 2, None, "mevratc: profil %s nelze cist\n" % PROFILES),
        ]
        for args, status, out, err in cases:
            s, o, e = run(args)
            self.check(s == status, "%s: status %d, want %d" % (args, s, status))
            if out is not None:
                self.check(o == out, "%s: output %r" % (args, o[:300]))
            self.check(e.decode() == err, "%s: message %r" % (args, e.decode()))
        # A cell that is no number: its row with the mark, the rows after it, in the input's
        # line ends.
        s, o, e = run(["--csv", p("not-a-number.csv")])
        self.check(o.endswith(b"\r\n1.6.2025 0:15;12.5;;;;;neni cislo\r\n1.6.2025 0:30;13;9,895;231;0,2115;"
                              b"54,4548;0\r\n") and o.count(b"\r\n") == 4, "no number output %r" % o)

    def test_hostile_profiles_end_clearly_in_bounded_time_and_memory(self):
        head = "Datum;Výkon [kW]\r\n1.1.2025 0:00;12,5\r\n".encode()
        with tempfile.TemporaryDirectory() as d:
            def write(name, *pieces):
                path = os.path.join(d, name)
                with open(path, "wb") as f:
                    for piece, times in pieces:
                        for _ in range(times):
                            f.write(piece)
                return path

            cases = [
                # A line of 200 MB in a delimited profile, after its first rows.
                (write("long-line.csv", (head, 1), (b"1.1.2025 0:15;" + b"7" * (1 << 20), 200),
                       (b"\r\n", 1)),
                 r"mevratc: radek 3 je delsi nez 1048576 bajtu\n"),
                # A line of 200 MB as the first: no row of cells to tell the columns by.
                (write("one-line.csv", (b"x;" * (1 << 20), 100)),
                 r"mevratc: radek 1 je delsi nez 1048576 bajtu\n"),
                # 10^8 columns in a line of 200 MB.
                (write("columns.csv", (head, 1), (b"1;" * (1 << 20), 96), (b"\r\n", 1)),
                 r"mevratc: radek 3 je delsi nez 1048576 bajtu\n"),
                (write("nul.csv", (head, 1), (b"1.1.2025 0:15;1\x002,5\r\n", 1)),
                 r"mevratc: radek 3 obsahuje bajt NUL: soubor neni text \(ulozte ho jako CSV\)\n"),
                (write("nul-head.csv", (b"\x00\x01\x02\x03" * 4096, 1)),
                 r"mevratc: radek 1 obsahuje bajt NUL: soubor neni text \(ulozte ho jako CSV\)\n"),
                (write("bom-inside.csv", (head, 1), (b"\xef\xbb\xbf" + head, 1)),
                 r"mevratc: radek 3 zacina znackou BOM: uprostred profilu zacina dalsi soubor\n"),
                (write("utf16-without-bom.csv", ("Datum;Výkon\r\n1.1.2025 0:00;12,5\r\n".encode("utf-16-le"), 1)),
                 r"mevratc: profil je v UTF-16 bez znacky BOM; ulozte ho jako CSV \(UTF-8 nebo Windows-1250\) "
                 r"nebo jako Text v kodovani Unicode \(UTF-16 s BOM\)\n"),
                # UTF-16 with its BOM: a line of 32 MB, decoded as it comes, is only shortened.
                (write("utf16-long-line.csv", (b"\xff\xfe" + (head.decode() + "1.1.2025 0:15;").encode("utf-16-le"), 1),
                       ("7".encode("utf-16-le") * (1 << 20), 16), ("\r\n".encode("utf-16-le"), 1)),
                 r"mevratc: radek 3 je delsi nez 1048576 bajtu\n"),
                # Far below the head, half of a surrogate pair, then the rest of a long file.
                (write("utf16-unpaired.csv", (b"\xff\xfe" + head.decode().encode("utf-16-le"), 1),
                       ("1.1.2025 0:15;12,5\r\n".encode("utf-16-le"), 300000), (b"\x3d\xd8", 1),
                       ("1.1.2025 0:15;12,5\r\n".encode("utf-16-le"), 300000)),
                 r"mevratc: radek 300003: neplatne UTF-16, polovina dvojice U\+D83D bez druhe poloviny\n"),
            ]
            for path, message in cases:
                status, err, peak, seconds = peak_rss_kib([MEVRATC, "-d", DATA, "--csv"], file_pieces(path))
                err = err.decode()
                name = os.path.basename(path)
                self.check(status == 2, "%s: status %d" % (name, status))
                self.check(re.fullmatch(message, err), "%s: message %r" % (name, err[:300]))
                self.check(seconds < 20, "%s: %.1f s" % (name, seconds))
                self.check(peak < 64 * 1024, "%s: peak %d KiB" % (name, peak))
                print("%s: %.2f s, peak %d KiB" % (name, seconds, peak))

    def test_memory_flat_in_the_length_of_a_delimited_profile(self):
        def rows(count):
            start = datetime.datetime(2025, 1, 1)
            return "".join("%s;%s\r\n" % (
                (start + datetime.timedelta(minutes=15 * i)).strftime("%d.%m.%Y %H:%M"),
                ("%.2f" % (3 + (i * 7919 % 2700) / 100)).replace(".", ","))
                for i in range(count)).encode()

        block = rows(100000)  # 1.1.2025 to 8.11.2027

        def later(k):  # the block three years later for each k, a gap between them
            shifted = block
            for year in (2027, 2026, 2025):
                shifted = shifted.replace(b".%d " % year, b".%d " % (year + 3 * k))
            return shifted

        small = b"Datum;Vykon\r\n" + block[:block.index(b"\r\n", 10000 * 24) + 2]
        large = b"Datum;Vykon\r\n" + b"".join(later(k) for k in range(30))
        command = [MEVRATC, "-d", DATA, "--csv"]
        s1, e1, peak_small, _ = peak_rss_kib(command, small)
        s2, e2, peak_large, _ = peak_rss_kib(command, large)
        self.assertEqual((s1, s2), (0, 0), "flat memory runs: %r %r" % (e1, e2))
        self.assertIn(b"radku 3000000,", e2, "flat memory: large summary")
        self.assertGreater(peak_small, 0, "the small run's peak was read")
        self.assertLess(peak_large - peak_small, 1024,
                        "memory flat: %d KiB, %d KiB" % (peak_small, peak_large))

    def test_memory_flat_in_the_length_of_a_utf16_profile(self):
        # Decoded as it is read and encoded back as it is written: 10 times longer, no larger.
        def profile(days):
            start = datetime.datetime(2025, 1, 1)
            text = "Datum\tVýkon [kW]\r\n" + "".join("%s\t%s\r\n" % (
                (start + datetime.timedelta(minutes=15 * i)).strftime("%d.%m.%Y %H:%M"),
                ("%.2f" % (3 + (i * 7919 % 2700) / 100)).replace(".", ",")) for i in range(96 * days))
            return b"\xff\xfe" + text.encode("utf-16-le")

        command = [MEVRATC, "-d", DATA, "--csv"]
        s1, e1, peak_small, _ = peak_rss_kib(command, profile(365))
        s2, e2, peak_large, _ = peak_rss_kib(command, profile(3650))
        self.assertEqual((s1, s2), (0, 0), "UTF-16 runs: %r %r" % (e1, e2))
        self.assertIn(b"vstup: UTF-16 LE s BOM, oddelovac tabulator", e2, "UTF-16: what was read")
        self.assertIn(b"radku 350400,", e2, "UTF-16: large summary")
        self.assertGreater(peak_small, 0, "the small run's peak was read")
        self.assertLess(peak_large - peak_small, 1024,
                        "memory flat: %d KiB, %d KiB" % (peak_small, peak_large))

    def test_memory_flat_in_the_width_of_the_rows(self):
        # Rows of nearly the line capacity (1 MiB), a note column beside the power: the rows
        # waiting in a batch are bounded in bytes, not only in number.
        def rows(count, note):
            return b"Datum;Vykon;Poznamka\r\n" + b"".join(
                b"%d.1.2025 %d:%02d;%d,5;%s\r\n" % (1 + i // 96, i % 96 // 4, i % 4 * 15,
                                                     3 + i % 27, note) for i in range(count))

        command = [MEVRATC, "-d", DATA, "--csv"]
        s1, e1, narrow, _ = peak_rss_kib(command, rows(300, b"x"))
        s2, e2, wide, _ = peak_rss_kib(command, rows(300, b"x" * 1000000))
        self.assertEqual((s1, s2), (0, 0), "wide rows: %r %r" % (e1, e2))
        self.assertIn(b"radku 300,", e2, "wide rows: summary")
        self.assertGreater(narrow, 0, "the narrow run's peak was read")
        self.assertLess(wide - narrow, 8 * 1024,
                        "memory flat in the width: %d KiB, %d KiB" % (narrow, wide))

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
