#!/usr/bin/env python3
"""mevratc --report from outside: the page is well-formed XHTML and self-contained; its head
names the inputs, the period, the interval, when and by what it was made; its box "Co je
třeba vědět" is there exactly when the summary shows something assumed or irregular, with
the summary's figures; every number on it is the summary's and an independent float32
computation's (totals, sizing figures, power bands, months, days, the duration curve read
back from its picture); its memory does not grow with the profile; tables at the ends of the
float range give a page of numbers in bounded time; a year of quarter hours stays under
1.5 MB; and headless Chromium renders it with its charts drawn and prints it on A4 portrait
pages, counted, with no chart or table cut by a page break, each page headed by the profile's
name and numbered of the total, and none but the last more than a third empty.

Usage: report_test.py MEVRATC DATA_FILE PROFILES_DIR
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
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(ROOT, "bench"))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from hourly_year import year_of_hours
from peak_memory import peak_rss_kib

XHTML, SVG = "{http://www.w3.org/1999/xhtml}", "{http://www.w3.org/2000/svg}"
NNBSP, NBSP = "\u202f", "\u00a0"
MADE_AT = "1767225600"  # 1.1.2026 0:00 UTC, as SOURCE_DATE_EPOCH


def model(path):
    """For a power text: (real power, exhaust temperature, mass flow, flue-gas energy,
    segment), or None out of range."""
    table = load_table(path)

    def row(text):
        values, in_range = reference_point(table, f32(float(text)))
        return tuple(values) + (segment(table, values[0]),) if in_range else None
    return row


def real_power(text):
    return f32(f32(float(text)) * 0.965 - 2.65)


SUMMARY_TOTALS = re.compile(
    rb"mevratc: radku (?P<rows>\d+), mimo rozsah (?P<out>\d+), chybi (?P<missing>\d+), "
    rb"neni cislo (?P<not_numbers>\d+), hodin (?P<hours>\S+), hodin mimo rozsah (?P<hours_out>\S+), el\. energie (?P<el>\S+) kWh, "
    rb"energie ve spalinach (?P<energy>\S+) kWh, nejvyssi energie ve spalinach (?P<max>\S+) kW\n")
SUMMARY_STEPS = re.compile(
    rb"mezery (?P<gaps>\d+) \(chybi kroku (?P<skipped>\d+)\), navraty casu (?P<backwards>\d+), "
    rb"kratsi kroky (?P<shorter>\d+), zmeny casu (?P<changes>\d+)")


def summary_numbers(stderr):
    """The summary's numbers as floats, under the ids of the page's cells; its interval
    and steps too."""
    interval = re.search(rb"^mevratc: interval (\S+) min \(([^)]*)\)", stderr, re.M)
    totals = SUMMARY_TOTALS.search(stderr)
    assert interval and totals, stderr
    names = {"rows": "rows", "out": "out-of-range-rows", "missing": "missing-rows",
             "not_numbers": "not-number-rows",
             "hours": "hours-covered", "hours_out": "hours-out-of-range",
             "el": "electrical-energy-kwh", "energy": "flue-gas-energy-kwh",
             "max": "max-flue-gas-energy"}
    numbers = {names[k]: float(v) for k, v in totals.groupdict().items()}
    numbers["interval-minutes"] = float(interval[1])
    steps = SUMMARY_STEPS.search(stderr)
    numbers["steps"] = {k: int(v) for k, v in steps.groupdict().items()} if steps else None
    numbers["interval-source"] = interval[2].decode()
    # What the reading found: a unit that is not kW, lines above and below the table.
    unit = re.search(rb", jednotka (\S+) \((?!neuvedena)", stderr)
    numbers["unit"] = unit[1].decode() if unit else None
    table = re.search(rb"^mevratc: tabulka: (.*)$", stderr, re.M)
    numbers["preamble"] = bool(table) and b"uvod " in table[1]
    numbers["footer"] = bool(table) and b"zapati " in table[1]
    # How the time was read, where the summary says it.
    for key, said in [("jittered", b", kroky o par sekund vedle cele minuty "), ("newest-first", b", od nejnovejsiho"),
                      ("slash-order", b", poradi dne a mesice predpokladano"),
                      ("hour-numbering", b", cislovani hodin predpokladano"),
                      ("date-carried", b", datum jen v prvnim radku dne"), ("repeated", b", opakovane radky "),
                      ("repeated-header", b", opakovane zahlavi "), ("other-names", b", radky jinych nazvu ")]:
        numbers[key] = said in stderr
    return numbers


def number(text):
    """A Czech number of the page as a float, and its unit: "12,35 MWh" -> (12.35, "MWh")."""
    text = text.replace(NBSP, " ").strip()
    value, _, unit = text.partition(" ")
    return float(value.replace(NNBSP, "").replace(",", ".").replace("−", "-")), unit


def kwh(text):
    value, unit = number(text)
    return value * {"kWh": 1, "MWh": 1000}[unit], {"kWh": 0.05, "MWh": 5}[unit]


def parse(path):
    with open(path, "rb") as f:
        text = f.read()
    return text, ET.fromstring(text)


def row_cells(page):
    """Each table row with an id: its cells' texts."""
    return {tr.get("id"): ["".join(td.itertext()) for td in tr.iter(XHTML + "td")]
            for tr in page.iter(XHTML + "tr") if tr.get("id")}


def by_id(page, id):
    return next(("".join(e.itertext()) for e in page.iter() if e.get("id") == id), None)


def chart(page, name):
    return next(e for e in page.iter(SVG + "svg") if e.get("class") == name)


def axis_map(labels):
    """Pixel to value along an axis, from its first and last tick labels (position, text)."""
    (p0, v0), (p1, v1) = labels[0], labels[-1]
    return lambda pixel: v0 + (pixel - p0) * (v1 - v0) / (p1 - p0)


def run(args, stdin=b"", env=None):
    """mevratc with SOURCE_DATE_EPOCH fixed: (exit status, standard error)."""
    environment = dict(os.environ, SOURCE_DATE_EPOCH=MADE_AT)
    environment.update(env or {})
    p = subprocess.run([MEVRATC] + args, input=stdin, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, env=environment, timeout=120)
    return p.returncode, p.stderr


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


ENERGY, HOURS, ELECTRIC = (0xc0, 0x39, 0x2b), (0xe3, 0xa1, 0x3b), (0x1f, 0x5f, 0xa8)


def marked(html):
    """The page with a mark at the top and the bottom of each chart (tiny text in its
    corners) and in the first and the last cell of each table, for finding them in print:
    "QaNQ" and "QzNQ" for the Nth. The layout stays as it was."""
    count = [0]

    def svg(match):
        count[0] += 1
        height = float(re.search(r'viewBox="0 0 [\d.]+ ([\d.]+)"', match[1])[1])
        mark = '<text x="1" y="%s" font-size="3">Q%s%dQ</text>'
        return match[1] + mark % (3, "a", count[0]) + match[2] + mark % (height - 1, "z", count[0]) + "</svg>"

    def table(match):
        count[0] += 1
        body = re.sub(r"(<t[hd](?=[ >])[^>]*>)", r"\1Qa%dQ " % count[0], match[2], count=1)
        at = body.rfind("</td>")
        return match[1] + body[:at] + " Qz%dQ" % count[0] + body[at:] + "</table>"
    html = re.sub(r"(<svg [^>]*>)(.*?)</svg>", svg, html, flags=re.S)
    html = re.sub(r"(<table[^>]*>)(.*?)</table>", table, html, flags=re.S)
    return html, count[0]


def page_count(pdf):
    info = subprocess.run(["pdfinfo", pdf], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)", info, re.M)[1])


def page_margins_mm(html):
    """The top and bottom margins of the page's @page rule, in mm."""
    margins = re.search(r"@page \{[^}]*?margin: ([\d.]+)mm [\d.]+mm ([\d.]+)mm", html)
    return float(margins[1]), float(margins[2])


def gray_rows(pdf, page, dpi):
    """A printed page as rows of grey levels (0 black, 255 white)."""
    raw = subprocess.run(["pdftoppm", "-f", str(page), "-l", str(page), "-r", str(dpi), "-gray",
                          pdf], capture_output=True, check=True).stdout
    magic, size, depth, pixels = raw.split(b"\n", 3)  # PGM: P5, width height, 255, the pixels
    width, height = map(int, size.split())
    return [pixels[y * width:(y + 1) * width] for y in range(height)]


def margin_text(pdf, page, top, height_pt):
    """The text printed in a band of the page's full width, from top, height_pt high (pt)."""
    return subprocess.run(["pdftotext", "-f", str(page), "-l", str(page), "-x", "0", "-y",
                           str(int(top)), "-W", "1000", "-H", str(int(height_pt)), pdf, "-"],
                          capture_output=True, text=True, check=True).stdout


def printed_pages(test, page_path, name):
    """Prints the page with Chromium as a user prints it from the browser (its own header and
    footer off: what heads the pages is the report's) and checks that every page is A4
    portrait, headed "Profil: name" and numbered "i/n" in its margins, not blank, and, but the
    last, not more than a third empty below its last ink; then that no chart or table is cut by
    a page break: its top and bottom marks stand on the same printed page. Returns the count of
    pages."""
    with open(page_path, encoding="utf-8") as f:
        html = f.read()
    top_mm, bottom_mm = page_margins_mm(html)
    pdf = page_path + ".pdf"
    chromium("--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + page_path)
    pages = page_count(pdf)
    pt = 72 / 25.4
    for i in range(1, pages + 1):
        size = subprocess.run(["pdfinfo", "-f", str(i), "-l", str(i), pdf], capture_output=True,
                              text=True, check=True).stdout
        width, height = map(float, re.search(r"size:\s+([\d.]+) x ([\d.]+) pts", size).groups())
        test.assertEqual((round(width), round(height)), (595, 842), "page %d is not A4 portrait" % i)
        head = margin_text(pdf, i, 0, top_mm * pt)
        foot = margin_text(pdf, i, height - bottom_mm * pt, bottom_mm * pt)
        test.assertEqual(" ".join(head.split()), "Profil: " + name, "page %d" % i)
        test.assertEqual("".join(foot.split()), "%d/%d" % (i, pages), "page %d" % i)
        # The body between the margins, empty below its last row with any ink.
        dpi = 50
        rows = gray_rows(pdf, i, dpi)
        px = dpi / 25.4
        body = range(math.ceil(top_mm * px), len(rows) - math.ceil(bottom_mm * px))
        inked = [y for y in body if min(rows[y]) < 250]
        test.assertTrue(inked, "page %d is blank" % i)
        empty = (body.stop - 1 - inked[-1]) / len(body)
        if i < pages:
            test.assertLessEqual(empty, 1 / 3, "page %d of %d is %.0f %% empty" % (i, pages, 100 * empty))
    marked_html, pieces = marked(html)
    test.assertGreater(pieces, 5)
    copy = page_path + ".marked.html"
    with open(copy, "w", encoding="utf-8") as f:
        f.write(marked_html)
    chromium("--no-pdf-header-footer", "--print-to-pdf=" + pdf, "file://" + copy)
    count = page_count(pdf)
    texts = [subprocess.run(["pdftotext", "-f", str(i), "-l", str(i), pdf, "-"],
                            capture_output=True, text=True, check=True).stdout
             for i in range(1, count + 1)]
    for n in range(1, pieces + 1):
        where = [[i + 1 for i, t in enumerate(texts) if "Q%s%dQ" % (end, n) in t] for end in "az"]
        test.assertEqual(len(where[0]), 1, "mark %d at the top: pages %s" % (n, where[0]))
        test.assertEqual(where[0], where[1], "piece %d cut between pages" % n)
    return pages


class PrintedSampleYears(unittest.TestCase):
    """The sample years as a user prints them from the browser: the year of the report's
    picture (tools/hourly_year.py) and the package's profile (data/profil.csv)."""

    def test_every_page_is_named_and_numbered_and_none_but_the_last_a_third_empty(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        # A name with Czech letters and what a style sheet must escape.
        hourly = os.path.join(work, "roční profil (Novák & syn's).csv")
        with open(hourly, "w", encoding="utf-8", newline="") as f:
            f.write("".join(year_of_hours()))
        for profile in [hourly, os.path.join(ROOT, "data", "profil.csv")]:
            name = os.path.basename(profile)
            with self.subTest(name):
                page = os.path.join(work, "zprava.html")
                status, stderr = run(["-d", DATA, "--csv", profile, "--report", page])
                self.assertIn(status, (0, 1), stderr)
                self.assertEqual(printed_pages(self, page, name), 3, "a year with its times on three pages (README)")


class Report(unittest.TestCase):
    """A year of hourly bare powers across the table and beyond it on both sides."""

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.TemporaryDirectory()
        cls.dir = cls.work.name
        rng = random.Random(10)
        cls.powers = ["%.2f" % rng.uniform(0, 33) for _ in range(8757)] + ["2", "30", "0"]
        cls.page_path = os.path.join(cls.dir, "profil.html")
        cls.status, cls.stderr = run(["-d", DATA, "--csv", "--report", cls.page_path],
                                     ("\n".join(cls.powers) + "\n").encode())
        cls.text, cls.page = parse(cls.page_path)
        cls.row = model(DATA)
        cls.points = [cls.row(text) for text in cls.powers]
        cls.table = load_table(DATA)

    @classmethod
    def tearDownClass(cls):
        cls.work.cleanup()

    def test_the_page_is_czech_xhtml_without_anything_from_outside(self):
        self.assertEqual(self.status, 1, "rows outside the table")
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
        words = "".join(t for e in self.page.iter() if e.tag != XHTML + "style"
                        for t in [e.text, e.tail] if t)
        # The quantities' names with their diacritics and °C, and the report's own Czech.
        for label in ["Reálný el. výkon [kW]", "Energie ve spalinách [kW]", "Výstupní teplota [°C]",
                      "Capstone C30", "Co je třeba vědět", "Křivka trvání energie ve spalinách",
                      "Výstupní teplota a hmotnostní tok spalin", "Hodiny plného výkonu",
                      "výkon na řádek"]:
            self.assertIn(label, words)
        for plain in ["Realny", "vykon", "spalinach", "st. C", "radek"]:
            self.assertNotIn(plain, words)
        # Negative numbers with the minus sign, in the tables and on the axes alike.
        numbers = [t for e in self.page.iter() if e.tag in (XHTML + "td", SVG + "text")
                   for t in [e.text] if t and re.fullmatch(r"[-−]?[\d\u202f,]+", t)]
        self.assertIn("−0,72", numbers)
        self.assertIn("−5", numbers)
        self.assertEqual([t for t in numbers if t.startswith("-")], [])

    def test_the_head_names_the_inputs_and_when_and_by_what_it_was_made(self):
        cells = {tr.get("id"): "".join(tr.find(XHTML + "td").itertext())
                 for tr in self.page.iter(XHTML + "tr") if (tr.get("id") or "").startswith("head-")}
        self.assertEqual(cells["head-profile"], "standardní vstup")
        self.assertTrue(cells["head-characteristic"].startswith(DATA + ", reálný el. výkon −0,72 až 26,30 kW"))
        self.assertEqual(cells["head-period"].replace(NNBSP, " "),
                         "8 760 řádků, bez časových údajů (8 760 h)")
        self.assertEqual(cells["head-interval"], "60 min (předpoklad, viz níže)")
        self.assertEqual(cells["head-made"].replace(NBSP, " "), "1. 1. 2026 0:00 (UTC)")
        version = subprocess.run([MEVRATC, "--version"], capture_output=True, text=True).stdout.strip()
        self.assertEqual(cells["head-program"], version)

    def test_the_totals_are_the_summarys_and_the_float32_models(self):
        inside = [pt for pt in self.points if pt]
        electrical, energy = 0.0, 0.0
        for pt in inside:  # in the program's order, so the same double sums
            electrical += pt[0]
            energy += pt[3]
        out = len(self.points) - len(inside)
        want = {
            "rows": len(self.points), "missing-rows": 0, "out-of-range-rows": out,
            "interval-minutes": 60, "hours-covered": len(self.points), "hours-out-of-range": out,
            "electrical-energy-kwh": electrical, "flue-gas-energy-kwh": energy,
            "max-flue-gas-energy": float(g6(max(pt[3] for pt in inside))),
        }
        summary = summary_numbers(self.stderr)
        cells = row_cells(self.page)
        for key, value in want.items():
            with self.subTest(key):
                self.assertAlmostEqual(summary[key], value, delta=0.0005 + 1e-9 * value)
                if key.endswith("kwh"):
                    shown, within = kwh(cells[key][1])
                else:
                    shown, within = number(cells[key][1])[0], 0.005
                self.assertAlmostEqual(shown, summary[key], delta=within)

        bands = collections.Counter(pt[4] for pt in inside)
        self.assertEqual([number(cells["band-%d" % (k + 1)][3])[0] for k in range(28)],
                         [bands[k] for k in range(28)])
        self.assertEqual(number(by_id(self.page, "period-hours"))[0], len(self.points))

    def test_the_sizing_figures_are_the_float32_models(self):
        p = self.table[0]
        below = sum(real_power(t) < p[0] for t in self.powers)
        above = sum(real_power(t) > p[28] for t in self.powers)
        inside = [pt for pt in self.points if pt]
        electrical = sum(pt[0] for pt in inside)
        cells = row_cells(self.page)
        self.assertGreater(below, 0)
        self.assertGreater(above, 0)
        self.assertEqual(number(cells["hours-below"][1]), (below, "h"))
        self.assertEqual(number(cells["hours-above"][1]), (above, "h"))
        # Over the operating hours: the rows in range.
        self.assertAlmostEqual(number(cells["mean-power"][1])[0], electrical / len(inside), delta=0.005)
        self.assertEqual(number(cells["mean-power"][1])[1], "kW")
        self.assertAlmostEqual(number(cells["full-load-hours"][1])[0], electrical / p[28], delta=0.005)
        for id, column in [("exhaust-temperature", 1), ("mass-flow", 2)]:
            values = [pt[column] for pt in inside]
            shown = [number(c)[0] for c in cells[id][1:4]]
            with self.subTest(id):
                # To a tenth of a degree, to a tenth of a gram a second.
                decimals = {"exhaust-temperature": 1, "mass-flow": 4}[id]
                self.assertEqual(cells[id][1], ("%.*f" % (decimals, min(values))).replace(".", ","))
                self.assertEqual(cells[id][3], ("%.*f" % (decimals, max(values))).replace(".", ","))
                self.assertAlmostEqual(shown[1], sum(values) / len(values),
                                       delta=0.5 * 10 ** -decimals + 1e-5 * shown[1])
        # The box: the rows out of range by kind, as the summary counts them.
        self.assertEqual(number(by_id(self.page, "note-out-of-range-rows"))[0], below + above)
        self.assertEqual(number(by_id(self.page, "note-below-rows"))[0], below)
        self.assertEqual(number(by_id(self.page, "note-above-rows"))[0], above)

    def duration_axes(self, svg):
        """The hours and value axes of a duration chart, from its tick labels."""
        ticks = [(t.get("text-anchor"), float(t.get("x")), float(t.get("y")), t.text)
                 for t in svg.iter(SVG + "text") if re.fullmatch(r"[0-9, \u202f]+", t.text)]
        hours = axis_map([(x, number(s)[0]) for anchor, x, y, s in ticks if anchor == "middle"])
        value = axis_map([(y - 4, number(s)[0]) for anchor, x, y, s in ticks if anchor == "end"])
        return hours, value, ticks

    def test_the_duration_curve_gives_the_hours_with_at_least_each_energy(self):
        self.assertEqual(by_id(self.page, "resolution"), "0,1")
        bins = collections.Counter(int(pt[3] * 10) for pt in self.points if pt)
        svg = chart(self.page, "duration-curve")
        hours, energy, ticks = self.duration_axes(svg)
        end = [t for t in svg.iter(SVG + "text") if t.get("class") == "axis-end"]
        self.assertEqual([number(t.text)[0] for t in end], [8760], "the axis ends at the period")
        path = next(e for e in svg.iter(SVG + "path") if e.get("class") == "duration").get("d")
        steps = re.findall(r"V([0-9.]+)H([0-9.]+)", path)
        self.assertEqual(len(steps) - 1, len(bins), "a step for each bin with a row, then the bottom")
        for (y, x), b in zip(steps, sorted(bins, reverse=True)):
            at_least = sum(n for k, n in bins.items() if k >= b)
            self.assertAlmostEqual(energy(float(y)), b / 10, delta=0.02)
            self.assertAlmostEqual(hours(float(x)), at_least, delta=0.2)  # 0.01 pixel
        # The hours without energy: a band of their own from the curve's end to the period's.
        out = len(self.points) - sum(bins.values())
        bands = {e.get("class"): e for e in svg.iter(SVG + "rect") if "without" in (e.get("class") or "")}
        self.assertEqual(set(bands), {"without without-below", "without without-above"})
        left = min(float(e.get("x")) for e in bands.values())
        right = max(float(e.get("x")) + float(e.get("width")) for e in bands.values())
        self.assertAlmostEqual(hours(left), len(self.points) - out, delta=0.2)
        self.assertAlmostEqual(hours(right), len(self.points), delta=0.2)
        legend = " ".join(t.text for t in svg.iter(SVG + "text"))
        self.assertIn("pod charakteristikou", legend)

    def test_the_exhaust_duration_curves_give_the_hours_with_at_least_each_value(self):
        svg = chart(self.page, "exhaust")
        paths = {e.get("class"): e.get("d") for e in svg.iter(SVG + "path")}
        for name, column in [("temperature-duration", 1), ("mass-flow-duration", 2)]:
            resolution = number(by_id(self.page, name.replace("duration", "resolution")))[0]
            values = collections.Counter(math.floor(pt[column] / resolution + 1e-9) for pt in self.points if pt)
            steps = re.findall(r"V([0-9.]+)H([0-9.]+)", paths[name])
            with self.subTest(name):
                self.assertEqual(len(steps), len(values))

    def test_chromium_draws_the_charts_and_prints_a4_pages_without_cuts(self):
        png = os.path.join(self.dir, "profil.png")
        chromium("--window-size=800,3600", "--screenshot=" + png, "file://" + self.page_path)
        counts = colour_counts(png)
        total = sum(counts.values())
        self.assertEqual(total, 800 * 3600)
        self.assertGreater(len(counts), 100, "text and charts, anti-aliased")
        self.assertGreater(total - counts[b"\xff\xff\xff"], total // 10, "not a blank page")
        self.assertGreater(pixels_near(counts, ENERGY), 600, "energy lines and labels")
        self.assertGreater(pixels_near(counts, over_white(HOURS, 0.55)), 25000, "the power bands")
        self.assertGreater(pixels_near(counts, over_white(ENERGY, 0.18)), 30000, "the duration curve")
        self.assertEqual(printed_pages(self, self.page_path, "standardní vstup"), 2)


class HeadAndBox(unittest.TestCase):
    """Profiles as they come, each with the box exactly when its summary shows something
    assumed or irregular, and the box's figures the summary's."""

    def report(self, args, stdin=b""):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        path = os.path.join(work, "zpráva.html")
        status, stderr = run(["-d", DATA, "--csv"] + args + ["--report", path], stdin)
        self.assertIn(status, (0, 1), stderr)
        return parse(path)[1], summary_numbers(stderr)

    def test_the_box_appears_exactly_when_something_was_assumed_or_irregular(self):
        in_range = "".join("%.1f\n" % (3 + i % 270 / 10) for i in range(500)).encode()
        gap = "Datum;Výkon [kW]\n" + "".join(
            "1.3.2025 %d:%02d;%d\n" % (m // 60, m % 60, 10 + m % 7)
            for m in range(0, 600, 15) if not 120 <= m < 180)
        def quarters(first, count, seconds=lambda m: ""):
            return "".join("1.3.2025 %d:%02d%s;%d\n" % (m // 60, m % 60, seconds(m), 10 + m % 7)
                           for m in range(first, first + 15 * count, 15))
        narrow = "Tag;Cas;Hodnota\n" + "".join(
            "P;1.3.2025 %d:%02d;%d\nQ;1.3.2025 %d:%02d;3\n" % (m // 60, m % 60, 10 + m % 7, m // 60, m % 60)
            for m in range(0, 600, 15))
        one_day = "Date,P\n" + "".join("01/02/2025 %d:%02d,12\n" % (m // 60, m % 60) for m in range(300))
        fixtures = [
            ("two exports pasted over each other", [], ("Datum;Výkon [kW]\n" + quarters(0, 20) + quarters(150, 20)).encode()),
            ("two exports one after another", [],
             ("Období;1.3.2025\nDatum;Výkon [kW]\n" + quarters(0, 20) + "Období;1.3.2025\nDatum;Výkon [kW]\n" +
              quarters(300, 20)).encode()),
            ("a logger's clock a few seconds off", [],
             ("Datum;Výkon [kW]\n" + quarters(0, 20, lambda m: ":%02d" % (m % 4))).encode()),
            ("slash dates that read alike either way", [], one_day.encode()),
            ("hour numbers that read alike from 0 and from 1", [],
             ("Datum;Hodina;Výkon [kW]\n" + "".join("1.3.2025;%d;12\n" % h for h in range(5, 18))).encode()),
            ("a narrow export, --tag", ["--tag", "P"], narrow.encode()),
            ("bare powers, all in range, --interval", ["--interval", "15"], in_range),
            ("bare powers, an hour assumed", [], in_range),
            ("quarter hours with a gap", [], gap.encode()),
            ("several columns", [os.path.join(PROFILES, "several-columns.tsv"), "--column", "P [kW]"], b""),
        ] + [("profile " + name, [os.path.join(PROFILES, name)], b"")
             for name in sorted(os.listdir(PROFILES))
             if os.path.isfile(os.path.join(PROFILES, name))
             and name not in ("empty.csv", "header-only.csv", "not-a-number.csv", "several-columns.tsv")
             ] + [("real profile " + name, [os.path.join(PROFILES, "real", name)], b"")
                  for name in sorted(os.listdir(os.path.join(PROFILES, "real"))) if name.endswith(".csv")]
        seen = set()
        for name, args, stdin in fixtures:
            with self.subTest(name):
                page, summary = self.report(args, stdin)
                steps = summary["steps"] or {"gaps": 0, "skipped": 0, "backwards": 0, "shorter": 0,
                                             "changes": 0}
                assumed = summary["interval-source"].startswith("predpoklad")
                want = {"interval": assumed, "gaps": steps["gaps"] > 0, "backwards": steps["backwards"] > 0,
                        "shorter": steps["shorter"] > 0, "jittered": summary["jittered"],
                        "newest-first": summary["newest-first"], "slash-order": summary["slash-order"],
                        "hour-numbering": summary["hour-numbering"],
                        "date-carried": summary["date-carried"], "repeated": summary["repeated"],
                        "repeated-header": summary["repeated-header"], "other-names": summary["other-names"], "clock-changes": steps["changes"] > 0,
                        "out-of-range": summary["out-of-range-rows"] > 0,
                        "missing": summary["missing-rows"] > 0, "not-number": summary["not-number-rows"] > 0,
                        "unit": summary["unit"] not in (None, "kW"), "preamble": summary["preamble"],
                        "footer": summary["footer"]}
                want = [k for k, v in want.items() if v]
                notes = [e.get("id")[5:] for e in page.iter(XHTML + "li") if (e.get("id") or "").startswith("note-")]
                self.assertEqual(notes, want)
                box = [e for e in page.iter(XHTML + "section") if e.get("id") == "notes"]
                self.assertEqual(len(box), 1 if want else 0)
                seen.add(bool(want))
                figures = {"gaps": steps["gaps"], "skipped-steps": steps["skipped"],
                           "backwards": steps["backwards"], "shorter": steps["shorter"],
                           "note-out-of-range-rows": summary["out-of-range-rows"],
                           "note-missing-rows": summary["missing-rows"],
                           "assumed-interval": summary["interval-minutes"]}
                for id, value in figures.items():
                    shown = by_id(page, id)
                    if shown is not None:
                        self.assertEqual(number(shown)[0], value, id)
                head = {tr.get("id"): "".join(tr.find(XHTML + "td").itertext())
                        for tr in page.iter(XHTML + "tr") if (tr.get("id") or "").startswith("head-")}
                self.assertEqual(head["head-profile"], args[0] if args and not args[0].startswith("--")
                                 else "standardní vstup")
                self.assertTrue(head["head-characteristic"].startswith(DATA + ", "))
                minutes, _, rest = head["head-interval"].partition(" min (")
                self.assertEqual(number(minutes)[0], summary["interval-minutes"], head["head-interval"])
                self.assertTrue(rest, head["head-interval"])
        self.assertEqual(seen, {True, False}, "both kinds among the fixtures")

    def test_the_time_made_is_source_date_epoch_or_now(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        page = os.path.join(work, "zpráva.html")
        for epoch, shown in [("0", "1. 1. 1970 0:00 (UTC)"), ("951782400", "29. 2. 2000 0:00 (UTC)")]:
            status, stderr = run(["-d", DATA, "--csv", "--report", page], b"20\n", {"SOURCE_DATE_EPOCH": epoch})
            self.assertEqual(status, 0, stderr)
            self.assertEqual(row_cells(parse(page)[1])["head-made"][0].replace(NBSP, " "), shown)
        for bad in ["", "12a", "-5", "1e9", "1234567890123"]:
            if os.path.exists(page):
                os.remove(page)
            status, stderr = run(["-d", DATA, "--csv", "--report", page], b"20\n", {"SOURCE_DATE_EPOCH": bad})
            self.assertEqual(status, 2, bad)
            self.assertIn(b"SOURCE_DATE_EPOCH", stderr)
            self.assertFalse(os.path.exists(page), "no report for a time it cannot state")
        # Without it: now, in the local clock, and the offset said.
        environment = {k: v for k, v in os.environ.items() if k != "SOURCE_DATE_EPOCH"}
        environment["TZ"] = "CET-1CEST,M3.5.0,M10.5.0/3"  # Prague's, without a zone file
        before = datetime.datetime.now(datetime.timezone.utc)
        subprocess.run([MEVRATC, "-d", DATA, "--csv", "--report", page], input=b"20\n",
                       stdout=subprocess.DEVNULL, env=environment, check=True)
        made = row_cells(parse(page)[1])["head-made"][0].replace(NBSP, " ")
        when, zone = re.fullmatch(r"(.*) \(UTC([+-]\d+):00\)", made).groups()
        local = datetime.datetime.strptime(when, "%d. %m. %Y %H:%M" + (":%S" if when.count(":") == 2 else "")).replace(
            tzinfo=datetime.timezone(datetime.timedelta(hours=int(zone))))
        self.assertIn(zone, ("+1", "+2"))
        self.assertLess(abs((local - before).total_seconds()), 120)

    def test_a_name_that_is_not_utf8_keeps_the_page_well_formed(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        profile = os.path.join(work.encode(), b"m\xec\xf8en\xed <&\">.csv")
        with open(profile, "wb") as f:
            f.write(b"Datum;V\xfdkon [kW]\r\n1.1.2025 0:00;12,5\r\n1.1.2025 0:15;13\r\n")
        page = os.path.join(work, "zpráva.html")
        status, stderr = run(["-d", DATA, "--csv", profile.decode("utf-8", "surrogateescape"),
                              "--report", page])
        self.assertEqual(status, 0, stderr)
        _, tree = parse(page)
        head = next(tr for tr in tree.iter(XHTML + "tr") if tr.get("id") == "head-profile")
        self.assertTrue(head.find(XHTML + "td").text.endswith("m\ufffd\ufffden\ufffd <&\">.csv"))


def months_profile(path, months, first=datetime.datetime(2025, 1, 1)):
    """Quarter-hour rows `d.m.yyyy h:mm;power` with decimal commas, as Czech Excel writes
    them, through MONTHS calendar months from FIRST (a fraction: days): a day and a season in
    the power, an empty cell now and then, a few powers below the table. Returns the rows'
    (time, power text or None)."""
    end = first + datetime.timedelta(days=30.44 * months) if months % 1 else \
        datetime.datetime(first.year + (first.month - 1 + months) // 12, (first.month - 1 + months) % 12 + 1, 1)
    lines, rows, row = ["Datum;Vykon [kW]"], [], 0
    while first + datetime.timedelta(minutes=15 * row) < end:
        at = first + datetime.timedelta(minutes=15 * row)
        season = math.cos(2 * math.pi * (at.month - 1) / 12)  # January at the top
        day = math.sin(2 * math.pi * (at.hour * 4 + at.minute // 15) / 96)
        power = 17 + 9 * season + 5 * day + math.sin(row * 12.9898) * 3
        text = None if row % 997 == 0 else "%.2f" % power
        lines.append("%d.%d.%d %d:%02d;%s" % (at.day, at.month, at.year, at.hour, at.minute,
                                              (text or "").replace(".", ",")))
        rows.append((at, text))
        row += 1
    with open(path, "w", newline="") as f:
        f.write("\r\n".join(lines) + "\r\n")
    return rows


class MonthsReport(unittest.TestCase):
    """The page of a profile with timestamps."""

    def page(self, months):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        profile, path = os.path.join(work, "profil.csv"), os.path.join(work, "profil.html")
        rows = months_profile(profile, months)
        status, stderr = run(["-d", DATA, "--csv", profile, "--report", path])
        self.assertIn(status, (0, 1), stderr)
        self.assertIn(b"mevratc: interval 15 min", stderr)
        return path, parse(path)[1], summary_numbers(stderr), rows

    def test_the_months_are_the_float32_models_and_add_up_to_the_totals(self):
        row = model(DATA)
        for months, by_year in [(12, False), (30, True)]:
            with self.subTest(months=months):
                _, page, summary, rows = self.page(months)
                want = collections.defaultdict(lambda: [0.0, 0, 0.0, 0.0])
                for at, text in rows:
                    sums = want[at.year if by_year else (at.year, at.month)]
                    if text is None:
                        sums[1] += 1
                        continue
                    sums[0] += 0.25
                    pt = row(text)
                    if pt:
                        sums[2] += pt[0] * 0.25
                        sums[3] += pt[3] * 0.25
                cells = row_cells(page)
                headings = [th.text for th in page.iter(XHTML + "th")]
                unit = "MWh" if "El. energie [MWh]" in headings else "kWh"
                scale, within = (1e-3, 0.005) if unit == "MWh" else (1, 0.05)
                for key, sums in want.items():
                    id = "year-%d" % key if by_year else "month-%d-%02d" % key
                    got = cells[id]
                    self.assertEqual(got[0], str(key) if by_year else
                                     ["leden", "únor", "březen", "duben", "květen", "červen", "červenec",
                                      "srpen", "září", "říjen", "listopad", "prosinec"][key[1] - 1] + " %d" % key[0])
                    self.assertAlmostEqual(number(got[1])[0], sums[0], delta=0.005)
                    self.assertEqual(number(got[2])[0], sums[1])
                    self.assertAlmostEqual(number(got[3])[0], sums[2] * scale, delta=within)
                    self.assertAlmostEqual(number(got[4])[0], sums[3] * scale, delta=within)
                self.assertEqual(len([k for k in cells if k.startswith("year-" if by_year else "month-")]), len(want))
                self.assertAlmostEqual(sum(s[3] for s in want.values()), summary["flue-gas-energy-kwh"], delta=0.01)
                bars = [e for e in chart(page, "months").iter(SVG + "rect") if e.get("class") == "bar electric"]
                self.assertEqual(len(bars), months)
                period = row_cells(page)["head-period"][0].replace(NBSP, " ").replace(NNBSP, " ")
                last = rows[-1][0]
                self.assertTrue(period.startswith("1. 1. 2025 0:00 až %d. %d. %d %d:%02d (" % (
                    last.day, last.month, last.year, last.hour, last.minute)), period)

    def test_a_profile_shorter_than_two_months_shows_its_days(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        profile, path = os.path.join(work, "profil.csv"), os.path.join(work, "profil.html")
        rows = months_profile(profile, 0.66, datetime.datetime(2025, 2, 10))  # 20 days
        status, stderr = run(["-d", DATA, "--csv", profile, "--report", path])
        page = parse(path)[1]
        row = model(DATA)
        days = collections.defaultdict(lambda: [0.0, 0.0])
        for at, text in rows:
            pt = row(text) if text else None
            if pt:
                days[at.date()][0] += pt[0] * 0.25
                days[at.date()][1] += pt[3] * 0.25
        cells = row_cells(page)
        self.assertEqual(len([k for k in cells if k.startswith("day-")]), len(days))
        for day, (electrical, energy) in days.items():
            got = cells["day-%s" % day.isoformat()]
            self.assertEqual(got[0].replace(NBSP, " "), "%d. %d. %d" % (day.day, day.month, day.year))
            self.assertAlmostEqual(number(got[3])[0], electrical, delta=0.05)
            self.assertAlmostEqual(number(got[4])[0], energy, delta=0.05)
        self.assertIsNone(by_id(page, "months"))
        bars = [e for e in chart(page, "days").iter(SVG + "rect") if e.get("class") == "bar flue-gas"]
        self.assertEqual(len(bars), len(days))

    def test_chromium_draws_the_months_and_prints_a4_pages_without_cuts(self):
        for months, pages in [(12, 3), (60, 3)]:
            with self.subTest(months=months):
                path, page, _, _ = self.page(months)
                png = path + ".png"
                chromium("--window-size=800,4000", "--screenshot=" + png, "file://" + path)
                counts = colour_counts(png)
                self.assertGreater(pixels_near(counts, over_white(ENERGY, 0.8), 10), 8000, "month bars")
                self.assertGreater(pixels_near(counts, over_white(ELECTRIC, 0.8), 10), 3000, "month bars")
                self.assertEqual(printed_pages(self, path, "profil.csv"), pages)


class QuarterHourYear(unittest.TestCase):
    def test_a_year_of_quarter_hours_gets_a_carpet_under_one_and_a_half_megabytes(self):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        profile, path = os.path.join(work, "rok.csv"), os.path.join(work, "rok.html")
        months_profile(profile, 12)
        status, stderr = run(["-d", DATA, "--csv", profile, "--report", path])
        self.assertIn(status, (0, 1), stderr)
        self.assertLess(os.path.getsize(path), 1_500_000)
        text, page = parse(path)
        carpet = chart(page, "carpet")
        cells = sum(int(n) for p in carpet.iter(SVG + "path") for n in re.findall(r"h(\d+)", p.get("d")))
        self.assertEqual(cells, 365 * 96, "a cell for each row")
        legend = " ".join(t.text for t in carpet.iter(SVG + "text"))
        for label in ["Reálný el. výkon [kW]:", "pod charakteristikou", "bez výkonu", "led", "pro"]:
            self.assertIn(label, legend)


class ExtremeTables(unittest.TestCase):
    """Tables the loader accepts, at the ends of the float range: the report ends, is a page
    of numbers, and says what overflowed."""

    def test_the_report_ends_and_draws_only_numbers(self):
        powers = " ".join(str(k + 2) for k in range(29))
        tables = {
            "huge": ("1e20 " * 29, "1e20 " * 29),
            "flat": ("1e17 " * 29, " ".join("%g" % (0.1 + k / 100) for k in range(29))),
            "alternating": (" ".join(("-" if k % 2 else "") + "1e38" for k in range(29)), "3e38 " * 29),
        }
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work)
        profile = "".join("%d.1.2025 %d:00;%.1f\n" % (1 + h // 24, h % 24, h % 33) for h in range(24 * 20))
        for name, (temperatures, flows) in tables.items():
            with self.subTest(name):
                data, path = os.path.join(work, name + ".txt"), os.path.join(work, name + ".html")
                with open(data, "w") as f:
                    f.write("%s\n%s\n%s\n" % (powers, temperatures, flows))
                status, stderr = run(["-d", data, "--csv", "--report", path],
                                     ("Datum;Vykon\n" + profile).encode())
                self.assertIn(status, (0, 1), stderr)
                text, page = parse(path)
                for e in page.iter():
                    for value in e.attrib.values():
                        self.assertIsNone(re.search(r"nan|inf", value, re.I), "%s %s" % (e.tag, value))
                overflowed = not math.isfinite(summary_numbers(stderr)["flue-gas-energy-kwh"])
                self.assertEqual(by_id(page, "note-not-finite") is not None, overflowed)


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
                self.assertEqual(row_cells(parse(page)[1])["rows"][1].replace(NNBSP, ""), str(rows))
                peaks.append(peak)
            self.assertLess(peaks[1] - peaks[0], 1024, "peak RSS %d KiB and %d KiB" % tuple(peaks))


if __name__ == "__main__":
    MEVRATC, DATA, PROFILES = (os.path.abspath(a) for a in sys.argv[1:4])
    unittest.main(argv=sys.argv[:1], verbosity=2)
