#!/usr/bin/env python3
"""mevratc from outside: exit statuses and exact messages, CSV rows against an independent
float32 model of the calculation, a huge profile streamed in flat memory, a bad line deep in a
stream, and the plot rendered to a picture.

Usage: cli_test.py MEVRATC DATA_FILE VERSION_HEADER (the build's generated/version.h)
"""

import os
import random
import re
import resource
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from float32_model import data_numbers, load_table, reference_row
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from peak_memory import peak_rss_kib


def run(args, stdin=b"", cwd=None):
    p = subprocess.run([MEVRATC] + args, input=stdin, capture_output=True, cwd=cwd)
    return p.returncode, p.stdout, p.stderr


def run_with_file_limit(args, limit, cwd=None):
    """mevratc in a child that may write no file beyond LIMIT bytes (ulimit -f); its standard
    output and error are pipes, which the limit does not touch."""
    def limit_files():
        resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))
    p = subprocess.run([MEVRATC] + args, capture_output=True, cwd=cwd, preexec_fn=limit_files)
    return p.returncode, p.stdout, p.stderr


def content(path):
    with open(path, "rb") as f:
        return f.read()


def put(path, data):
    with open(path, "wb") as f:
        f.write(data)


SUMMARY_OF_25_30_75 = (b"mevratc: vstup: vykon na radek, jednotka kW (neuvedena)\n"
                       b"mevratc: interval 60 min (predpoklad: bez casu, radek je hodina)\n"
                       b"mevratc: radku 3, mimo rozsah 0, chybi 0, neni cislo 0, hodin 3.000, hodin mimo "
                       b"rozsah 0.000, "
                       b"el. energie 52.362 kWh, energie ve spalinach 204.889 kWh, nejvyssi energie ve "
                       b"spalinach 86.7815 kW\n"
                       b"mevratc: provozni hodiny 3.000 (radky v rozsahu), starty 1, behy 1, nejdelsi beh "
                       b"3.000 h, stredni beh 3.000 h\n"
                       b"mevratc: vymenik: neni\n")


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


class CsvRows(unittest.TestCase):
    def test_rows_match_the_float32_model(self):
        rng = random.Random(5)
        table = load_table(DATA)
        texts = [random_power_text(rng) for _ in range(40000)]
        texts += ["2", "30", "1", "0", "0.000", "29.999", "30.001", "1e30", "4e38"]
        status, out, err = run(["-d", DATA, "--csv"], ("\n".join(texts) + "\n").encode())
        lines = out.decode().split("\n")
        self.assertEqual(lines[0] + "\n", HEADER.decode(), "CSV header")
        want = [reference_row(table, t.strip()) for t in texts]
        got = lines[1:-1]
        self.assertEqual(len(got), len(want), "CSV row count")
        bad = [(t, g, w) for t, g, w in zip(texts, got, want) if g != w]
        self.assertFalse(bad, "CSV rows differ from the float32 model, first: %r" % (bad[:3],))
        self.assertEqual(status, 1, "some rows out of range")


class MessagesAndStatuses(unittest.TestCase):
    def test_bad_data_files(self):
        with tempfile.TemporaryDirectory() as d:
            def data_file(name, numbers):
                path = os.path.join(d, name)
                with open(path, "w") as f:
                    f.write(" ".join(numbers) + "\n")
                return path

            good = data_numbers(DATA)
            short = data_file("short.txt", good[:80])
            text = data_file("text.txt", good[:40] + ["abc"] + good[41:])
            huge = data_file("huge.txt", good[:30] + ["1e39"] + good[31:])
            flat = data_file("flat.txt", ["5"] * 2 + good[2:])
            cannot = "Vstupní soubor nelze otevrit."
            invalid = "Vstupní soubor je chybny: "
            cases = [
                (["-d", os.path.join(d, "missing.txt"), "25"], cannot),
                (["-d", d, "25"], cannot),  # a directory cannot be read
                (["-d", short, "25"], invalid + "cislo 81 chybi nebo neni cislo."),
                (["-d", text, "--csv"], invalid + "cislo 41 chybi nebo neni cislo."),
                (["-d", huge, "--table"], invalid + "cislo 31 je mimo rozsah."),
                (["-d", flat, "25"], invalid + "vykony nejsou vzestupne (bod 2)."),
            ]
            for args, message in cases:
                with self.subTest(args=args):
                    s, o, e = run(args)
                    self.assertEqual(s, 2, "status")
                    self.assertEqual(o, b"", "nothing on standard output")
                    # The message names the file, the argument after -d.
                    self.assertEqual(e, ("mevratc: %s: %s\n" % (args[1], message)).encode())

    def test_default_data_file_is_data_txt_in_the_working_directory(self):
        with tempfile.TemporaryDirectory() as d:
            shutil.copy(DATA, os.path.join(d, "data.txt"))
            s, o, e = run(["25"], cwd=d)
            self.assertEqual((s, o.count(b"\n"), e), (0, 2, b""), "default data.txt: %r" % o)

    def test_rejected_powers_are_each_named_and_nothing_is_computed(self):
        s, o, e = run(["-d", DATA, "25", "x", "7,5", "-0"])
        self.assertEqual((s, o), (2, b""), "rejected powers: status 2 and no rows")
        self.assertEqual(e, b"mevratc: argument 4, sloupec 1: Please enter a number.\n"
                            b"mevratc: argument 5, sloupec 2: Please enter a number.\n"
                            b"mevratc: argument 6, sloupec 1: Please enter a number.\n")

    def test_usage_help_and_a_row_out_of_range(self):
        s, o, e = run(["--nope"])
        self.assertEqual(s, 2, "usage error")
        self.assertTrue(e.startswith(b"mevratc: neznama volba --nope\nPouziti:"), "usage error: %r" % e)
        # An obvious typo: the option meant and the one-line usage, not the whole help.
        s, o, e = run(["--tabel"])
        self.assertEqual(s, 2, "typo")
        self.assertTrue(e.startswith(b"mevratc: neznama volba --tabel, myslite --table?\nPouziti: "), e)
        self.assertEqual(e.count(b"\n"), 2, "typo: %r" % e)
        s, o, e = run(["--help"])
        self.assertEqual((s, e), (0, b""), "help")
        # The form a user meets first, a profile named alone, comes first.
        self.assertTrue(o.startswith(b"Pouziti:\n  mevratc [-d SOUBOR] PROFIL.csv "), "help: %r" % o[:80])
        self.assertIn(b"PROFIL-vysledky.csv", o)
        self.assertIn(b"PROFIL-zprava.html", o)
        s, o, e = run(["-d", DATA, "25", "1"])
        self.assertEqual(s, 1, "out of range row")
        self.assertIn("Hodnota Realneho el. vykonu mimo rozsah.".encode(), o)

    def test_version_is_the_projects(self):
        # Written once, in CMakeLists.txt's project(); CMake writes it into the build's
        # generated/version.h for the dialog's version record and for mevratc.
        with open(VERSION_HEADER) as f:
            version, = re.findall(r'^#define MEVRAT_VERSION_TEXT "([0-9.]+)"$', f.read(), re.M)
        self.assertEqual(len(version.split(".")), 4, version)
        s, o, e = run(["--version"])
        self.assertEqual((s, o, e), (0, ("mevratc %s\n" % version).encode(), b""))


class CommandLine(unittest.TestCase):
    def test_an_option_of_only_dashes_is_an_unknown_option(self):
        for option in ["---", "--/", "----", "--/-/"]:
            with self.subTest(option=option):
                s, o, e = run([option])
                self.assertEqual((s, o), (2, b""), "status and no output: %r" % e)
                self.assertTrue(e.startswith(("mevratc: neznama volba %s\nPouziti:" % option).encode()), e)

    def test_a_dash_is_the_profile_from_standard_input(self):
        profile = b"25\n30\n7.5\n"
        want = run(["-d", DATA, "--csv"], profile)
        self.assertEqual(run(["-d", DATA, "--csv", "-"], profile), want)
        self.assertEqual(want[0], 0, want[2])

    def test_the_interval_reads_as_typed_and_at_most_a_day(self):
        s, o, e = run(["-d", DATA, "--csv", "--interval", "15.1"], b"25\n")
        self.assertEqual(s, 0, e)
        self.assertIn(b"\nmevratc: interval 15.1 min (--interval)\n", e)
        s, o, e = run(["-d", DATA, "--csv", "--interval", "1440"], b"25\n")
        self.assertEqual(s, 0, e)
        self.assertIn(b"\nmevratc: interval 1440 min (--interval)\n", e)
        s, o, e = run(["-d", DATA, "--csv", "--interval", "1441"], b"25\n")
        self.assertEqual((s, o), (2, b""))
        self.assertTrue(e.startswith(b"mevratc: --interval 1441: radek muze platit nejvyse den, "
                                     b"1440 minut\nPouziti:"), e)

    def test_the_tag_reads_a_narrow_export_for_one_name(self):
        narrow = b"Tag;Cas;Hodnota\nP;1.1.2025 0:00;25\nQ;1.1.2025 0:00;3\nP;1.1.2025 0:15;30\nQ;1.1.2025 0:15;4\n"
        s, o, e = run(["-d", DATA, "--csv", "--tag", "P"], narrow)
        self.assertEqual(s, 0, e)
        self.assertIn(b"nazev ve sloupci 1 (jen radky \"P\", ostatni bez vysledku)", e)
        self.assertIn(b"\nQ;1.1.2025 0:00;3\n", o)
        s, o, e = run(["-d", DATA, "--csv"], narrow)
        self.assertEqual((s, o), (2, b""))
        self.assertIn(b"vyberte jednu volbou --tag NAZEV\n", e)


class ExitStatuses(unittest.TestCase):
    """0: every row computed and in range; 1: a row out of range or without a result; 2:
    something asked for not delivered, with a message naming it."""

    def test_a_profile_gives_the_status_of_its_rows(self):
        header = "Datum;Výkon [kW]\r\n".encode()
        cases = [
            # profile, --column, status
            (b"25\n30\n", [], 0),
            (b"25\n1\n", [], 1),  # 1 kW is below the table
            (header + b"1.1.2025 0:00;25\r\n1.1.2025 0:15;\r\n", [], 1),  # a row without a power
            # No row with a power: the column must be named.
            (header + b"1.1.2025 0:00;\r\n1.1.2025 0:15;\r\n", ["--column", "Výkon [kW]"], 1),
            (b"25\n#N/A\n", [], 1),  # a cell that is no number: its row without a result
            (b"25\n7,5\n", [], 0),  # a decimal comma, read as one
            (b"25\n7\x005\n", [], 2),  # not text
        ]
        for profile, column, status in cases:
            with self.subTest(profile=profile):
                s, o, e = run(["-d", DATA, "--csv"] + column, profile)
                self.assertEqual(s, status, e)
                self.assertIn(b"radku 2, mimo rozsah" if status < 2 else b"", e)

    def test_a_profile_without_a_data_row_is_refused(self):
        refusal = b"mevratc: v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)\n"
        for profile in [b"", b"# profil\n\n", "Datum;Výkon [kW]\r\n".encode(),
                        b"Profil za leden bude doplnen.\n", content(DATA)]:
            with self.subTest(profile=profile[:40]):
                s, o, e = run(["-d", DATA, "--csv"], profile)
                self.assertEqual((s, e), (2, refusal))
                self.assertTrue(o.endswith(b"vystup je neuplny\n") or o.endswith(b"vystup je neuplny\r\n"), o)
        # The characteristic picked as the profile beside which the two files would go.
        with tempfile.TemporaryDirectory() as d:
            shutil.copy(DATA, os.path.join(d, "data.txt"))
            shutil.copy(DATA, os.path.join(d, "profil.txt"))
            s, o, e = run(["profil.txt"], cwd=d)
            self.assertEqual((s, o), (2, b""), e)
            self.assertEqual(e, b"mevratc: charakteristika: data.txt (pracovni adresar)\n" + refusal)
            self.assertEqual(sorted(os.listdir(d)), ["data.txt", "profil.txt"], "nothing written")

    def test_standard_error_that_cannot_be_written_is_a_failure(self):
        with open("/dev/full", "wb") as full:
            p = subprocess.run([MEVRATC, "-d", DATA, "--csv"], input=b"25\n", stdout=subprocess.PIPE,
                               stderr=full)
        self.assertEqual(p.returncode, 2, "the summary was not delivered")
        self.assertTrue(p.stdout.endswith(b"\n25,21.475,261.1,0.281,76.6684,0\n"), p.stdout)

    def test_a_report_or_plot_that_cannot_be_written_leaves_the_old_file(self):
        with tempfile.TemporaryDirectory() as d:
            profile, report, plot = (os.path.join(d, n) for n in ("profil.txt", "zprava.html", "obrazek.svg"))
            put(profile, b"25\n30\n7.5\n")
            old = b"<p>the report of last year</p>\n"
            put(report, old)
            put(plot, old)
            # The report and the plot are each far beyond 4 KiB.
            s, o, e = run_with_file_limit(["-d", DATA, "--csv", profile, "--report", report], 4096)
            self.assertEqual(s, 2, e)
            self.assertEqual(o.count(b"\n"), 4, "the CSV is complete: %r" % o)
            self.assertEqual(e, SUMMARY_OF_25_30_75 + (
                "mevratc: zprava nebyla zapsana: %s (zapis selhal, soubor zustal, jak byl); "
                "radky CSV a souhrn jsou uplne\n" % report).encode())
            self.assertEqual(content(report), old, "the old report as it was")

            s, o, e = run_with_file_limit(["-d", DATA, "--plot", plot, "25", "7.5"], 4096)
            self.assertEqual(s, 2, e)
            self.assertEqual(o.count(b"\n"), 3, "the rows are complete: %r" % o)
            self.assertEqual(e, ("mevratc: obrazek nebyl zapsan: %s (zapis selhal, soubor zustal, "
                                 "jak byl); radky jsou uplne\n" % plot).encode())
            self.assertEqual(content(plot), old, "the old plot as it was")
            self.assertEqual(sorted(os.listdir(d)), ["obrazek.svg", "profil.txt", "zprava.html"],
                             "no temporary file left")

            # Without the limit both are written, replacing the old ones.
            self.assertEqual(run(["-d", DATA, "--csv", profile, "--report", report])[0], 0)
            self.assertTrue(content(report).startswith(b"<!DOCTYPE html>"), content(report)[:40])
            self.assertEqual(run(["-d", DATA, "--plot", plot, "25"])[0], 0)
            self.assertTrue(content(plot).startswith(b"<?xml"), content(plot)[:40])


class NeverASilentNothing(unittest.TestCase):
    """A profile whose every power is out of range, or below zero, says so first: in the
    summary's first line and the report's first note, asking to check the unit and the sign."""

    def test_every_power_out_of_range_or_below_zero_comes_first(self):
        rows = lambda cells: "".join("1.1.2025 0:%02d;%s\r\n" % (15 * i, c) for i, c in enumerate(cells))
        cases = [
            # profile, the summary's first line (None: the input's), the report's first note
            ("Datum;Výkon [kW]\r\n" + rows(["-12,5", "-13", "-0,5"]),
             "mevratc: pozor: vsechny vykony jsou zaporne; zkontrolujte jednotku (kW) a znamenko",
             "note-all-negative"),
            ("Datum;Výkon [W]\r\n" + rows(["12,5", "13", ""]),
             "mevratc: pozor: vsechny vykony jsou mimo rozsah charakteristiky; zkontrolujte jednotku (W) "
             "a znamenko", "note-all-out-of-range"),
            ("Datum;Výkon [kW]\r\n" + rows(["-12,5", "13", "#N/A"]), None, "note-out-of-range"),
            # Delivery below zero: read with its sign turned, nothing amiss.
            ("Datum;Dodávka [kW]\r\n" + rows(["-12,5", "-13", "-20"]), None, "note-sign"),
        ]
        with tempfile.TemporaryDirectory() as folder:
            report = os.path.join(folder, "zprava.html")
            for profile, first, note in cases:
                with self.subTest(profile=profile):
                    s, o, e = run(["-d", DATA, "--csv", "--report", report], profile.encode())
                    self.assertIn(s, (0, 1), e)
                    lines = e.decode().splitlines()
                    if first:
                        self.assertEqual(lines[0], first)
                    else:
                        self.assertTrue(lines[0].startswith("mevratc: vstup: "), lines[0])
                        self.assertNotIn("pozor", e.decode())
                    page = content(report).decode()
                    self.assertEqual(re.search(r'<li id="([a-z-]+)">', page).group(1), note)


class OutputsNeverOverwriteInputs(unittest.TestCase):
    """An output that is an input or another output, however it is named, is refused before
    anything is read or written."""

    def test_each_output_that_is_an_input_is_refused(self):
        with tempfile.TemporaryDirectory() as d:
            data, profile = os.path.join(d, "data.txt"), os.path.join(d, "profil.csv")
            shutil.copy(DATA, data)
            put(profile, b"25\n30\n")
            os.link(profile, os.path.join(d, "odkaz.csv"))
            os.symlink("profil.csv", os.path.join(d, "symbolicky.csv"))
            before = {name: content(os.path.join(d, name)) for name in os.listdir(d)}
            both = "; zapis by ho prepsal, proto nebylo nic precteno ani zapsano"
            cases = [
                # arguments, standard streams opened on files in d (name, mode), message
                (["--csv", "profil.csv", "--report", "profil.csv"], {},
                 "zprava profil.csv je tentyz soubor jako profil profil.csv"),
                (["--csv", "profil.csv", "--report", "./odkaz.csv"], {},
                 "zprava ./odkaz.csv je tentyz soubor jako profil profil.csv"),
                (["--csv", "profil.csv", "--report", "symbolicky.csv"], {},
                 "zprava symbolicky.csv je tentyz soubor jako profil profil.csv"),
                (["--csv", "profil.csv", "--report", "data.txt"], {},
                 "zprava data.txt je tentyz soubor jako charakteristika data.txt"),
                (["--plot", "data.txt", "25"], {}, "obrazek data.txt je tentyz soubor jako charakteristika data.txt"),
                (["--plot", "%s/data.txt" % d, "--table"], {},
                 "obrazek %s/data.txt je tentyz soubor jako charakteristika data.txt" % d),
                (["--csv", "--report", "profil.csv"], {"stdin": ("profil.csv", "rb")},
                 "zprava profil.csv je tentyz soubor jako standardni vstup"),
                (["--csv", "profil.csv", "--report", "vystup.csv"], {"stdout": ("vystup.csv", "ab")},
                 "zprava vystup.csv je tentyz soubor jako standardni vystup"),
                (["--plot", "chyby.txt", "25"], {"stderr": ("chyby.txt", "ab")},
                 "obrazek chyby.txt je tentyz soubor jako chybovy vystup"),
                (["--csv", "profil.csv"], {"stdout": ("odkaz.csv", "ab")},
                 "standardni vystup je tentyz soubor jako profil profil.csv"),
                (["25"], {"stdout": ("data.txt", "ab")},
                 "standardni vystup je tentyz soubor jako charakteristika data.txt"),
            ]
            for args, streams, refusal in cases:
                with self.subTest(args=args, streams=streams):
                    for name in ["vystup.csv", "chyby.txt"]:
                        put(os.path.join(d, name), b"")
                    opened = {stream: open(os.path.join(d, name), mode) for stream, (name, mode) in streams.items()}
                    kwargs = {"stdin": subprocess.DEVNULL, "stdout": subprocess.PIPE, "stderr": subprocess.PIPE}
                    kwargs.update(opened)
                    p = subprocess.run([MEVRATC] + args, cwd=d, **kwargs)
                    for f in opened.values():
                        f.close()
                    err = p.stderr if "stderr" not in streams else content(os.path.join(d, "chyby.txt"))
                    self.assertEqual(p.returncode, 2, err)
                    self.assertEqual(err, ("mevratc: %s%s\n" % (refusal, both)).encode())
                    self.assertIn(p.stdout, (None, b""))
                    for name, data in before.items():
                        self.assertEqual(content(os.path.join(d, name)), data, name)
                    self.assertEqual(sorted(os.listdir(d)), sorted(list(before) + ["vystup.csv", "chyby.txt"]))

    def test_outputs_that_are_other_files_are_written(self):
        # A report beside its profile, and standard output and error on one file: no refusal.
        with tempfile.TemporaryDirectory() as d:
            profile = os.path.join(d, "profil.txt")
            put(profile, b"25\n30\n7.5\n")
            with open(os.path.join(d, "vse.txt"), "wb") as both:
                p = subprocess.run([MEVRATC, "-d", DATA, "--csv", profile, "--report", profile + ".html"],
                                   stdout=both, stderr=both)
            self.assertEqual(p.returncode, 0, content(os.path.join(d, "vse.txt")))
            self.assertTrue(content(os.path.join(d, "vse.txt")).endswith(SUMMARY_OF_25_30_75))
            self.assertTrue(content(profile + ".html").startswith(b"<!DOCTYPE html>"))


class OutputsThatAreNoRegularFiles(unittest.TestCase):
    """Only a regular file is replaced: a FIFO gets the output as it is written, a symbolic
    link's target is the file (the link stays a link)."""

    def test_a_report_into_a_fifo_reaches_its_reader(self):
        with tempfile.TemporaryDirectory() as d:
            fifo = os.path.join(d, "zprava.fifo")
            os.mkfifo(fifo)
            received = []
            reader = threading.Thread(target=lambda: received.append(content(fifo)), daemon=True)
            reader.start()
            s, o, e = run(["-d", DATA, "--csv", "--report", fifo], stdin=b"25\n30\n7.5\n")
            reader.join(10)
            if reader.is_alive():  # nothing was written into the FIFO: let the reader go
                os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
                reader.join()
            self.assertEqual((s, e), (0, SUMMARY_OF_25_30_75))
            self.assertTrue(received[0].startswith(b"<!DOCTYPE html>"), received[0][:40])
            self.assertTrue(received[0].rstrip().endswith(b"</html>"), "the whole report")
            self.assertTrue(os.path.exists(fifo) and not os.path.isfile(fifo), "still a FIFO")
            self.assertEqual(os.listdir(d), ["zprava.fifo"], "no temporary file left")

    def test_a_plot_through_a_symbolic_link_replaces_its_target(self):
        with tempfile.TemporaryDirectory() as d:
            os.mkdir(os.path.join(d, "obrazky"))
            target = os.path.join(d, "obrazky", "obrazek.svg")
            put(target, b"the old plot")
            os.symlink("obrazky/obrazek.svg", os.path.join(d, "odkaz.svg"))
            os.symlink("obrazky/novy.svg", os.path.join(d, "visici.svg"))
            for link, written in [("odkaz.svg", target), ("visici.svg", os.path.join(d, "obrazky", "novy.svg"))]:
                with self.subTest(link=link):
                    s, o, e = run(["-d", DATA, "--plot", os.path.join(d, link), "25"])
                    self.assertEqual((s, e), (0, b""))
                    self.assertTrue(os.path.islink(os.path.join(d, link)), "the link stays a link")
                    self.assertTrue(content(written).startswith(b"<?xml"), content(written)[:40])
            self.assertEqual(sorted(os.listdir(os.path.join(d, "obrazky"))), ["novy.svg", "obrazek.svg"])


class OutputTail:
    """The line count and the last bytes of a program's standard output, as it arrives."""
    def __init__(self):
        self.lines, self.last = 0, b""

    def __call__(self, piece):
        self.lines += piece.count(b"\n")
        self.last = (self.last + piece)[-200:]


def run_measured(args, pieces):
    """(status, output lines, last output bytes, stderr, peak resident set in KiB) of mevratc
    with the pieces on its standard input."""
    tail = OutputTail()
    status, err, peak, _ = peak_rss_kib([MEVRATC] + args, pieces, tail)
    return status, tail.lines, tail.last, err, peak


def block_of_powers(rows):
    rng = random.Random(rows)
    return ("".join("%.2f\n" % rng.uniform(2, 30) for _ in range(rows))).encode()


class LongProfiles(unittest.TestCase):
    def test_huge_profile_in_flat_memory(self):
        block = block_of_powers(50000)
        s1, lines1, _, _, small = run_measured(["-d", DATA, "--csv"], [block] * 2)
        # Five million rows, then one line of 50 MB (a power and blanks).
        s2, lines2, _, err, large = run_measured(["-d", DATA, "--csv"],
                                                 [block] * 100 + [b"25" + b" " * (50 << 20) + b"\n"])
        self.assertEqual((s1, s2), (0, 0), "huge profile: statuses")
        self.assertEqual((lines1, lines2), (100001, 5000002), "huge profile: lines")
        self.assertIn(b"radku 5000001, mimo rozsah 0,", err, "huge profile summary")
        self.assertLess(large - small, 1024, "memory flat: %d KiB for 100 000 rows, %d KiB for 5 000 001"
                        % (small, large))
        print("peak RSS: %d KiB for 100 000 rows, %d KiB for 5 000 001 rows" % (small, large))

    def test_bad_line_deep_in_a_stream(self):
        block = block_of_powers(50000)
        # A cell that is no number deep in the stream is a row without a result, named ...
        s, lines, last, err, _ = run_measured(["-d", DATA, "--csv"], [block] * 20 + [b"12,5\n30\n"])
        self.assertEqual(s, 1, "no number: status")
        self.assertEqual(lines, 1000003, "no number: header and every row")
        self.assertIn(b"radku 1000002, mimo rozsah 0, chybi 0, neni cislo 1,", err)
        self.assertTrue(err.endswith(b'\nmevratc: neni cislo: radek 1000001 "12,5"\nmevratc: vymenik: neni\n'), err)
        self.assertTrue(last.endswith(b'\n"12,5",,,,,neni cislo\n30,26.3,275,0.31,86.7815,0\n'), last)
        # ... a line that is no text stops it: the rows before it, then the mark.
        s, lines, last, err, _ = run_measured(["-d", DATA, "--csv"], [block] * 20 + [b"1\x002,5\n30\n"])
        self.assertEqual(s, 2, "bad line: status")
        self.assertEqual(err, b"mevratc: radek 1000001 obsahuje bajt NUL: soubor neni text (ulozte ho jako CSV)\n")
        self.assertEqual(lines, 1000002, "bad line: header, the rows before it, the last line")
        self.assertTrue(last.endswith(b"\n# mevratc: radek 1000001 obsahuje bajt NUL: soubor neni text (ulozte ho "
                                      b"jako CSV), vystup je neuplny\n"), "bad line: output marked incomplete: %r" % last)


def png_pixels(path):
    """Width, height and rows of (r, g, b) of a picture, as ImageMagick reads it."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, check=True).stdout
    width, height = map(int, size.split())
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    pixels = [tuple(rgb[i:i + 3]) for i in range(0, len(rgb), 3)]
    return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]


class Plot(unittest.TestCase):
    def test_plot_renders(self):
        renderer = shutil.which("rsvg-convert")
        self.assertIsNotNone(renderer, "rsvg-convert (librsvg2-bin) is installed")
        with tempfile.TemporaryDirectory() as d:
            svg, png = os.path.join(d, "plot.svg"), os.path.join(d, "plot.png")
            s, o, e = run(["-d", DATA, "--plot", svg, "25", "7.5", "40"])
            self.assertEqual(s, 1, "40 kW out of range")
            self.assertGreater(os.path.getsize(svg), 0, "plot written")
            r = subprocess.run([renderer, "-o", png, svg], capture_output=True)
            self.assertEqual((r.returncode, r.stderr), (0, b""), "rsvg-convert renders the plot")
            width, height, rows = png_pixels(png)
            self.assertEqual((width, height), (900, 560), "picture size")

            # Both series' colours are drawn: points and segments of each.
            def count(rgb):
                return sum(1 for row in rows for pixel in row
                           if all(abs(pixel[i] - rgb[i]) < 8 for i in range(3)))
            self.assertGreater(count((0xc0, 0x39, 0x2b)), 1000, "temperature series drawn")
            self.assertGreater(count((0x1f, 0x5f, 0xa8)), 1000, "mass-flow series drawn")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: cli_test.py MEVRATC DATA_FILE VERSION_HEADER")
    MEVRATC, DATA, VERSION_HEADER = (os.path.abspath(path) for path in sys.argv[1:])
    del sys.argv[1:]
    unittest.main(verbosity=2)
