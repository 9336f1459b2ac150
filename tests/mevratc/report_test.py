#!/usr/bin/env python3
"""mevratc --report from outside: the page is well-formed XHTML and self-contained, every
number on it is the summary's and an independent float32 computation's (totals, power bands,
the duration curve read back from its picture), its memory does not grow with the profile,
the months of a profile with timestamps add
up to its totals, and headless Chromium renders it to a picture with its charts drawn and
prints it on two A4 pages.

Usage: report_test.py MEVRATC DATA_FILE
"""

import collections
import datetime
import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from float32_model import f32, g6, load_table, reference_point, segment
from peak_memory import peak_rss_kib

XHTML, SVG = "{http://www.w3.org/1999/xhtml}", "{http://www.w3.org/2000/svg}"


def model(path):
    """For a power text: (real power, flue-gas energy, segment), or None out of range."""
    table = load_table(path)

    def row(text):
        values, in_range = reference_point(table, f32(float(text)))
        return (values[0], values[3], segment(table, values[0])) if in_range else None
    return row


SUMMARY_TOTALS = re.compile(
    rb"mevratc: radku (?P<rows>\d+), mimo rozsah (?P<out>\d+), chybi (?P<missing>\d+), "
    rb"hodin (?P<hours>\S+), hodin mimo rozsah (?P<hours_out>\S+), el\. energie (?P<el>\S+) kWh, "
    rb"energie ve spalinach (?P<energy>\S+) kWh, nejvyssi energie ve spalinach (?P<max>\S+) kW\n")


def summary_numbers(stderr):
    """The summary's numbers, under the ids of the page's cells."""
    interval = re.search(rb"^mevratc: interval (\S+) min", stderr, re.M)
    totals = SUMMARY_TOTALS.search(stderr)
    assert interval and totals, stderr
    names = {"rows": "rows", "out": "out-of-range-rows", "missing": "missing-rows",
             "hours": "hours-covered", "hours_out": "hours-out-of-range",
             "el": "electrical-energy-kwh", "energy": "flue-gas-energy-kwh",
             "max": "max-flue-gas-energy"}
    numbers = {names[k]: v.decode() for k, v in totals.groupdict().items()}
    numbers["interval-minutes"] = interval[1].decode()
    return numbers


def parse(path):
    with open(path, "rb") as f:
        text = f.read()
    return text, ET.fromstring(text)


def row_cells(page):
    """Each table row with an id: its cells' texts."""
    return {tr.get("id"): [td.text for td in tr.iter(XHTML + "td")]
            for tr in page.iter(XHTML + "tr") if tr.get("id")}


def span(page, id):
    return next(e.text for e in page.iter(XHTML + "span") if e.get("id") == id)


def chart(page, name):
    return next(e for e in page.iter(SVG + "svg") if e.get("class") == name)


def axis_map(labels):
    """Pixel to value along an axis, from its first and last tick labels (position, text)."""
    (p0, v0), (p1, v1) = labels[0], labels[-1]
    return lambda pixel: v0 + (pixel - p0) * (v1 - v0) / (p1 - p0)


# --- Chromium: the page rendered and printed as a browser does it.

def chromium(*args):
    browser = shutil.which("chromium")
    if browser is None:
        # A rendering test that skips itself would pass unseen: make test installs Chromium.
        raise AssertionError("chromium is not installed (tools/install-prerequisites test)")
    with tempfile.TemporaryDirectory() as profile:
        command = [browser, "--headless", "--disable-gpu", "--hide-scrollbars",
                   "--user-data-dir=" + profile] + list(args)
        if os.geteuid() == 0:
            command.insert(1, "--no-sandbox")  # Chromium refuses root without it
        subprocess.run(command, capture_output=True, timeout=120, check=True)


def colour_counts(png):
    raw = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True,
                         check=True).stdout
    return collections.Counter(raw[i:i + 3] for i in range(0, len(raw), 3))


def pixels_near(counts, rgb, tolerance=6):
    return sum(n for c, n in counts.items() if all(abs(c[i] - rgb[i]) <= tolerance for i in range(3)))


def over_white(rgb, opacity):
    return tuple(round(255 - (255 - c) * opacity) for c in rgb)


ENERGY, HOURS = (0xc0, 0x39, 0x2b), (0xe3, 0xa1, 0x3b)  # the charts' two colours


class Report(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.dir = cls.work.name
        # A year of hourly powers across the table and below it, with its ends exactly.
        rng = random.Random(10)
        cls.powers = ["%.2f" % rng.uniform(0, 33) for _ in range(8757)] + ["2", "30", "0"]
        cls.page_path = os.path.join(cls.dir, "profil.html")
        p = subprocess.run([MEVRATC, "-d", DATA, "--csv", "--report", cls.page_path],
                           input=("\n".join(cls.powers) + "\n").encode(), capture_output=True)
        cls.status, cls.stderr = p.returncode, p.stderr
        cls.text, cls.page = parse(cls.page_path)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_the_page_is_czech_xhtml_without_anything_from_outside(self):
        self.assertEqual(self.status, 1, "rows below the table")
        self.assertTrue(self.text.startswith(b"<!DOCTYPE html>\n"))
        self.assertEqual(self.page.tag, XHTML + "html")
        self.assertEqual(self.page.get("lang"), "cs")
        self.assertIn(b'<meta charset="utf-8"/>', self.text)
        tags = {e.tag.split("}")[1] for e in self.page.iter()}
        self.assertLessEqual({"table", "svg", "style", "section"}, tags)
        for forbidden in ["script", "img", "link", "iframe", "object", "embed", "image", "use"]:
            self.assertNotIn(forbidden, tags)
        for e in self.page.iter():
            for name in e.attrib:
                self.assertFalse(name.endswith("href") or name == "src" or name.startswith("on"),
                                 "%s %s" % (e.tag, name))
        style = "".join(e.text for e in self.page.iter(XHTML + "style"))
        self.assertNotIn("url(", style)
        self.assertNotIn("@import", style)
        self.assertEqual(set(re.findall(rb"https?://[^\"]*", self.text)),
                         {b"http://www.w3.org/1999/xhtml", b"http://www.w3.org/2000/svg"})
        # The dialog's words for its quantities.
        words = "".join(self.page.itertext())
        for label in ["Realny el. vykon [kW]", "Energie ve spalinach [kW]", "Capstone C30"]:
            self.assertIn(label, words)

    def test_the_totals_are_the_summarys_and_the_float32_models(self):
        row = model(DATA)
        points = [row(text) for text in self.powers]
        inside = [pt for pt in points if pt]
        electrical, energy = 0.0, 0.0
        for b, e, _ in inside:  # in the program's order, so the same double sums
            electrical += b
            energy += e
        out = len(points) - len(inside)
        want = {
            "rows": str(len(points)), "missing-rows": "0", "out-of-range-rows": str(out),
            "interval-minutes": "60", "hours-covered": "%.3f" % len(points),
            "hours-out-of-range": "%.3f" % out, "electrical-energy-kwh": "%.3f" % electrical,
            "flue-gas-energy-kwh": "%.3f" % energy,
            "max-flue-gas-energy": g6(max(e for _, e, _ in inside)),
        }
        cells = row_cells(self.page)
        self.assertEqual({k: cells[k][1] for k in want}, want)
        summary = summary_numbers(self.stderr)
        self.assertEqual({k: cells[k][1] for k in summary}, summary)

        bands = collections.Counter(i for _, _, i in inside)
        self.assertEqual([cells["band-%d" % (k + 1)][3] for k in range(28)],
                         ["%.3f" % bands[k] for k in range(28)])
        self.assertEqual(span(self.page, "period-hours"), "%.3f" % len(points))

    def test_the_duration_curve_gives_the_hours_with_at_least_each_energy(self):
        self.assertEqual(span(self.page, "resolution"), "0.1")
        row = model(DATA)
        bins = collections.Counter(int(pt[1] * 10) for pt in map(row, self.powers) if pt)
        svg = chart(self.page, "duration-curve")
        # The tick labels: under the curve centred, at the left ending at the axis.
        ticks = [(t.get("text-anchor"), float(t.get("x")), float(t.get("y")), t.text)
                 for t in svg.iter(SVG + "text") if re.fullmatch(r"[0-9.]+", t.text)]
        hours = axis_map([(x, float(s)) for anchor, x, y, s in ticks if anchor == "middle"])
        energy = axis_map([(y - 4, float(s)) for anchor, x, y, s in ticks if anchor == "end"])
        path = next(e for e in svg.iter(SVG + "path") if e.get("class") == "duration").get("d")
        steps = re.findall(r"V([0-9.]+)H([0-9.]+)", path)
        self.assertEqual(len(steps), len(bins), "a step for each bin with a row")
        for (y, x), b in zip(steps, sorted(bins, reverse=True)):
            at_least = sum(n for k, n in bins.items() if k >= b)
            self.assertAlmostEqual(energy(float(y)), b / 10, delta=0.02)
            self.assertAlmostEqual(hours(float(x)), at_least, delta=0.2)  # 0.01 pixel

    def test_chromium_draws_the_charts_and_prints_two_a4_pages(self):
        png, pdf = os.path.join(self.dir, "profil.png"), os.path.join(self.dir, "profil.pdf")
        url = "file://" + self.page_path
        chromium("--window-size=800,1800", "--screenshot=" + png, url)
        chromium("--no-pdf-header-footer", "--print-to-pdf=" + pdf, url)
        counts = colour_counts(png)
        total = sum(counts.values())
        self.assertEqual(total, 800 * 1800)
        self.assertGreater(len(counts), 100, "text and charts, anti-aliased")
        self.assertGreater(total - counts[b"\xff\xff\xff"], total // 10, "not a blank page")
        self.assertGreater(pixels_near(counts, ENERGY), 600, "energy lines and labels")
        self.assertGreater(pixels_near(counts, over_white(HOURS, 0.55)), 25000, "the power bands")
        self.assertGreater(pixels_near(counts, over_white(ENERGY, 0.18)), 30000, "the duration curve")
        with open(pdf, "rb") as f:
            printed = f.read()
        self.assertEqual(re.findall(rb"/Type /Pages\b.*?/Count (\d+)", printed, re.S), [b"2"])
        self.assertEqual(set(re.findall(rb"/MediaBox \[0 0 (\d+)[.\d]* (\d+)", printed)),
                         {(b"594", b"841")}, "A4")


class LongProfile(unittest.TestCase):
    def test_the_report_of_a_long_profile_needs_no_more_memory(self):
        with tempfile.TemporaryDirectory() as work:
            peaks = []
            for rows in [20000, 2000000]:
                profile, page = os.path.join(work, "profil.txt"), os.path.join(work, "profil.html")
                rng = random.Random(rows)
                with open(profile, "w") as f:
                    f.write("".join("%.2f\n" % rng.uniform(2, 30) for _ in range(rows)))
                with open(profile, "rb") as f:
                    status, _, peak, _ = peak_rss_kib([MEVRATC, "-d", DATA, "--csv", "--report", page],
                                                   f.read())
                self.assertEqual(status, 0)
                self.assertIn('<td class="number">%d</td>' % rows, parse(page)[0].decode())
                peaks.append(peak)
            self.assertLess(peaks[1] - peaks[0], 1024, "peak RSS %d KiB and %d KiB" % tuple(peaks))


def months_profile(path, months):
    """Quarter-hour rows `d.m.yyyy h:mm;power` with decimal commas, as Czech Excel writes
    them, through MONTHS calendar months from January 2025: a day and a season in the power,
    an empty cell now and then, a few powers below the table."""
    start = datetime.datetime(2025, 1, 1)
    end = datetime.datetime(2025 + months // 12, months % 12 + 1, 1)
    lines, row = ["Datum;Vykon [kW]"], 0
    while start + datetime.timedelta(minutes=15 * row) < end:
        at = start + datetime.timedelta(minutes=15 * row)
        season = math.cos(2 * math.pi * (at.month - 1) / 12)  # January at the top
        day = math.sin(2 * math.pi * (at.hour * 4 + at.minute // 15) / 96)
        power = 17 + 9 * season + 5 * day + math.sin(row * 12.9898) * 3
        cell = "" if row % 997 == 0 else ("%.2f" % power).replace(".", ",")
        lines.append("%d.%d.%d %d:%02d;%s" % (at.day, at.month, at.year, at.hour, at.minute, cell))
        row += 1
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")


class MonthsReport(unittest.TestCase):
    """The page of a profile with timestamps."""

    def page(self, months):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        profile, path = os.path.join(work, "profil.csv"), os.path.join(work, "profil.html")
        months_profile(profile, months)
        p = subprocess.run([MEVRATC, "-d", DATA, "--csv", profile, "--report", path],
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.assertIn(p.returncode, (0, 1), p.stderr)
        self.assertIn(b"mevratc: interval 15 min", p.stderr)
        return path, parse(path)[1], summary_numbers(p.stderr)

    def test_the_months_add_up_to_the_totals(self):
        for months, prefix, count in [(12, "month-2025-", 12), (30, "year-", 3)]:
            _, page, summary = self.page(months)
            cells = row_cells(page)
            self.assertEqual({k: cells[k][1] for k in summary}, summary)
            periods = [v for k, v in cells.items() if k.startswith(prefix)]
            self.assertEqual(len(periods), count)
            for column, total in [(1, "hours-covered"), (2, "missing-rows"),
                                  (3, "flue-gas-energy-kwh")]:
                self.assertAlmostEqual(sum(float(p[column]) for p in periods),
                                       float(cells[total][1]), delta=0.001 * count)
            bars = [e for e in chart(page, "months").iter(SVG + "rect") if e.get("class") == "month"]
            self.assertEqual(len(bars), months)

    def test_chromium_draws_the_months_and_prints_two_a4_pages(self):
        for months in [12, 60]:
            path, _, _ = self.page(months)
            png, pdf = path + ".png", path + ".pdf"
            chromium("--window-size=800,2600", "--screenshot=" + png, "file://" + path)
            chromium("--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + path)
            counts = colour_counts(png)
            self.assertGreater(pixels_near(counts, over_white(ENERGY, 0.75)), 15000, "month bars")
            with open(pdf, "rb") as f:
                self.assertEqual(re.findall(rb"/Type /Pages\b.*?/Count (\d+)", f.read(), re.S),
                                 [b"2"], "%d months" % months)


if __name__ == "__main__":
    MEVRATC, DATA = (os.path.abspath(a) for a in sys.argv[1:3])
    unittest.main(argv=sys.argv[:1], verbosity=2)
