#!/usr/bin/env python3
"""mevratc --csv on every real-shaped profile (tests/mevratc/profiles/real), each against the
truth it was made from (NAME.truth.json), never against what the file says: every line of
the input is the same line of the output (above, inside and below the table), each data row
gets the results of its true power in kW (the independent float32 model), a cell that is no
number gets its mark, the totals are the true powers' over the true interval, and the
summary says what was read: encoding, delimiter, decimal separator, line ends, where the
table lay, the time's columns and form, the unit, the interval and where it came from, the
changes of the clock, the period and the cells that were no number. The same again with
--column naming the true column, and from standard input as "-".

Usage: real_profiles_test.py MEVRATC DATA_FILE PROFILES_REAL_DIR
"""

import csv
import datetime
import io
import json
import os
import re
import subprocess
import sys
import unittest

from float32_model import f32, g6, load_table, reference_point

MEVRATC, DATA, FOLDER = (os.path.abspath(a) for a in sys.argv[1:4])
TABLE = load_table(DATA)
HEADINGS = ["Realny el. vykon [kW]", "Výstupní teplota [st. C]", "Hmotnostní tok [kg/s]",
            "Energie ve spalinach [kW]", "Mimo rozsah"]
UNITS = ["kW", "st. C", "kg/s", "kW", ""]
LINE_ENDS = {"CRLF": b"\r\n", "LF": b"\n", "CR": b"\r"}
ENCODINGS = {"utf-8": "UTF-8", "cp1250": "Windows-1250", "utf-16": "UTF-16 LE s BOM"}
# " ": text in aligned columns, cells between runs of spaces.
DELIMITERS = {";": "oddelovac strednik", ",": "oddelovac carka", "\t": "oddelovac tabulator",
              "|": "oddelovac svisla cara", " ": "oddelovac mezery (zarovnane sloupce)"}
ALIGNED_WIDTH = 12  # the narrowest column of a result in aligned columns
NOT_A_NUMBER = "neni cislo"
MISSING = "chybi"  # a cell listed among the not_numbers with an empty text: empty, a gap


def run(args, stdin=b""):
    p = subprocess.run([MEVRATC, "-d", DATA, "--csv"] + args, input=stdin, capture_output=True)
    return p.returncode, p.stdout, p.stderr.decode("utf-8")


def truths():
    for name in sorted(os.listdir(FOLDER)):
        if name.endswith(".truth.json"):
            with open(os.path.join(FOLDER, name), encoding="utf-8") as f:
                yield json.load(f)


def as_utf8(truth, data):
    """A UTF-16 file (or output) as the UTF-8 with a BOM it is read as, so that its lines can
    be split and compared as bytes; any other as it is."""
    if truth["encoding"] != "utf-16":
        return data
    assert data.startswith(b"\xff\xfe"), "UTF-16 little-endian with its BOM"
    return data.decode("utf-16").encode("utf-8-sig")


def records_and_lines(truth, data):
    """The CSV records of the file (RFC 4180, as Python's csv reads them) and, for each, the
    index of its last physical line (from 0)."""
    text = data.decode("utf-8-sig" if truth["encoding"] in ("utf-8", "utf-16") else truth["encoding"])
    if truth["delimiter"] == " ":
        lines = text.split(LINE_ENDS[truth["line_end"]].decode())[:-1]
        return [re.split(r"  +", line.strip()) for line in lines], list(range(len(lines)))
    reader = csv.reader(io.StringIO(text, newline=""), delimiter=truth["delimiter"])
    records, ends = [], []
    for record in iter(lambda: next(reader, None), None):
        records.append(record)
        ends.append(reader.line_num - 1)
    return records, ends


def number_text(value, truth):
    text = g6(value).replace(".", truth["decimal"])
    return '"%s"' % text if truth["decimal"] == truth["delimiter"] else text


def lines_text(first, last):
    return "radek %d" % first if first == last else "radky %d-%d" % (first, last)


class Expected:
    """What the run must give, from the truth alone."""

    def __init__(self, truth, data):
        self.truth = truth
        end = LINE_ENDS[truth["line_end"]]
        # A UTF-16 profile's output is its UTF-8 one's, in UTF-16.
        data = as_utf8(truth, data)
        encoding = "utf-8" if truth["encoding"] == "utf-16" else truth["encoding"]
        bom = data.startswith(b"\xef\xbb\xbf")
        lines = data[3 if bom else 0:].split(end)
        assert lines[-1] == b"", "every line ends"
        lines = lines[:-1]
        records, ends = records_and_lines(truth, data)
        starts = [0] + [e + 1 for e in ends[:-1]]
        assert ends[-1] == len(lines) - 1, (truth["file"], ends[-1], len(lines))
        # A file of one column gets its results after the delimiter of its decimal separator.
        self.one_column = all(len(r) <= 1 for r in records)
        d = (";" if truth["decimal"] == "," else ",") if self.one_column else truth["delimiter"]
        converted = truth["power_unit"] != "kW"
        first, last = truth["data_records"]
        out = list(lines)
        # A database's table drawn with a rule under its header gets its results so too, each a
        # cell between bars.
        rule = truth["header_record"] and truth["header_record"] < first - 1 and \
            re.fullmatch(r"[-+]{3,}", "|".join(records[truth["header_record"]]).strip())
        aligned = truth["delimiter"] == " " or (truth["delimiter"] == "|" and bool(rule))
        separator = " | " if truth["delimiter"] == "|" else "  "
        headings = (["Výkon [kW]"] if converted else []) + HEADINGS
        if aligned:
            # The results in columns of their own after the head's widest line.
            texts = [line.decode(encoding) for line in lines]
            width = max(len(t) for t in texts[:200])
            widths = [max(len(h), ALIGNED_WIDTH) for h in headings]

            def laid_out(line, fields, left=False):
                text = texts[line].ljust(width) + "".join(
                    separator + (f.ljust(w) if left else f.rjust(w)) for f, w in zip(fields, widths))
                return text.rstrip(" ").encode(encoding)
        powers = truth["powers_kw"]
        missing = {r for r, text in truth["not_numbers"] if text == ""}
        self.real = self.flue = self.highest = 0.0
        self.out_of_range = 0
        for record in range(first, last + 1):
            power = powers[record - first]
            line = ends[record - 1]
            if power is None:
                mark = MISSING if record in missing else NOT_A_NUMBER
                results = d * (6 if converted else 5) + mark
                fields = [""] * (5 if converted else 4) + [mark]
            else:
                kw = f32(power)
                values, in_range = reference_point(TABLE, kw)
                shown = ([kw] if converted else []) + values
                results = "".join(d + number_text(v, truth) for v in shown) + d + ("0" if in_range else "1")
                fields = [number_text(v, truth) for v in shown] + ["0" if in_range else "1"]
                if in_range:
                    self.real += values[0]
                    self.flue += values[3]
                    self.highest = max(self.highest, values[3])
                else:
                    self.out_of_range += 1
            if aligned:
                out[line] = laid_out(line, fields)
            else:
                out[line] += results.encode(encoding)
        if truth["header_record"]:
            line = ends[truth["header_record"] - 1]
            if aligned:
                out[line] = laid_out(line, headings, left=True)
            else:
                out[line] += "".join(d + h for h in headings).encode(encoding)
        if truth["units_record"]:
            units = (["kW"] if converted else []) + UNITS
            line = ends[truth["units_record"] - 1]
            if aligned:
                out[line] = laid_out(line, units, left=True)
            else:
                out[line] += "".join(d + u for u in units).encode(encoding)
        self.output = (b"\xef\xbb\xbf" if bom else b"") + b"".join(line + end for line in out)
        if truth["encoding"] == "utf-16":
            self.output = b"\xff\xfe" + self.output.decode("utf-8-sig").encode("utf-16-le")
        self.starts, self.ends, self.rule = starts, ends, bool(rule)
        self.missing = len(missing)
        self.not_numbers = len(truth["not_numbers"]) - self.missing
        self.status = 1 if self.out_of_range or self.not_numbers or self.missing else 0

    def line(self, record):
        """The first line of a record (from 1)."""
        return self.starts[record - 1] + 1

    def summary_parts(self):
        """Texts each summary line must hold, by the line's start."""
        t = self.truth
        hours = t["interval_minutes"] / 60
        rows = t["rows"]
        first, last = t["data_records"]
        layout = [ENCODINGS[t["encoding"]],
                  "jeden sloupec" if self.one_column else DELIMITERS[t["delimiter"]],
                  "desetinna carka" if t["decimal"] == "," else "desetinna tecka",
                  "konce radku " + {"CRLF": "CR LF", "LF": "LF", "CR": "CR"}[t["line_end"]],
                  "zahlavi" if t["header_record"] else "bez zahlavi",
                  "vykon ve sloupci %d" % t["power_column"], "jednotka %s" % t["power_unit"]]
        if t["power_heading"]:
            layout.append("(%s)" % t["power_heading"].replace("\n", " "))
        if t["time_columns"]:
            layout += ["ve sloupci %d" % c for c in t["time_columns"]] + ["(%s" % t["time_form"]]
        else:
            layout.append("bez casu")
        table = []
        if t["preamble_records"]:
            table.append("uvod " + lines_text(1, self.ends[t["preamble_records"] - 1] + 1))
        if t["header_record"]:
            h = t["header_record"]
            # A database's rule under the header ("-----+-----") is the header's last line.
            table.append("zahlavi " + lines_text(self.line(h), self.ends[h if self.rule else h - 1] + 1))
        if t["units_record"]:
            table.append("jednotky radek %d" % self.line(t["units_record"]))
        table.append("data " + lines_text(self.line(first), self.ends[last - 1] + 1))
        if t["footer_records"]:
            table.append("zapati " + lines_text(self.line(last + 1), self.ends[-1] + 1))
        interval = ["interval %s min" % g6(t["interval_minutes"])]
        if t["time_columns"]:
            interval += ["(nejcastejsi krok casu)", "zmeny casu %d" % t["clock_changes"],
                         "od %s" % self.first_time()]
        else:
            interval.append("(predpoklad: bez casu, radek je hodina)")
        totals = ("radku %d, mimo rozsah %d, chybi %d, neni cislo %d, hodin %.3f, hodin mimo rozsah "
                  "%.3f, el. energie %.3f kWh, energie ve spalinach %.3f kWh, nejvyssi energie ve "
                  "spalinach %s kW" % (rows, self.out_of_range, self.missing, self.not_numbers,
                                       (rows - self.not_numbers - self.missing) * hours, self.out_of_range * hours,
                                       self.real * hours, self.flue * hours, g6(self.highest)))
        parts = {"vstup: ": layout, "tabulka: ": [", ".join(table)], "interval ": interval,
                 "radku ": [totals],
                 "provozni hodiny ": ["provozni hodiny %.3f" % ((rows - self.not_numbers - self.missing -
                                                                 self.out_of_range) * hours)],
                 "vymenik: neni": []}
        if self.not_numbers:
            named = [n for n in t["not_numbers"] if n[1] != ""][:5]
            parts["neni cislo: "] = [", ".join('radek %d "%s"' % (self.line(r), text) for r, text in named)]
        return parts

    def first_time(self):
        """The first row's time as the summary writes it: its wall clock, or UTC's for a
        time written with a zone or counted from 1970."""
        first = datetime.datetime.strptime(self.truth["first_time"], "%Y-%m-%d %H:%M")
        if self.truth["time_form"].endswith("1.1.1970 UTC"):
            return first.strftime("%Y-%m-%d %H:%M UTC")
        with open(os.path.join(FOLDER, self.truth["file"]), "rb") as f:
            data = f.read()
        # After a space (+01:00), or right after the seconds as psql writes it (+01).
        zone = (re.search(rb"\d\d:\d\d(?::\d\d(?:[.,]\d+)?)? ([+-])(\d\d):?(\d\d)[;,\r\n]", data) or
                re.search(rb"\d\d:\d\d:\d\d([+-])(\d\d)(?::?(\d\d))?[;,| \r\n]", data))
        if not zone:
            return first.strftime("%Y-%m-%d %H:%M")
        offset = datetime.timedelta(hours=int(zone.group(2)), minutes=int(zone.group(3) or 0))
        return (first - offset if zone.group(1) == b"+" else first + offset).strftime("%Y-%m-%d %H:%M UTC")


class RealProfiles(unittest.TestCase):
    maxDiff = None

    def test_every_real_profile_is_read_as_its_truth_says(self):
        count = 0
        for truth in truths():
            count += 1
            path = os.path.join(FOLDER, truth["file"])
            with open(path, "rb") as f:
                data = f.read()
            want = Expected(truth, data)
            with self.subTest(profile=truth["file"]):
                status, out, err = run([path])
                self.assertEqual(status, want.status, err)
                self.assert_lines(as_utf8(truth, out), as_utf8(truth, want.output), LINE_ENDS[truth["line_end"]])
                self.assertEqual(out, want.output, "the output in the input's encoding")
                self.assert_summary(err, want.summary_parts())
                # The true column named, or the input as standard input: the same run.
                self.assertEqual(run([path, "--column", str(truth["power_column"])]), (status, out, err))
                self.assertEqual(run(["-"], data), (status, out, err))
        self.assertGreaterEqual(count, 30)

    def assert_lines(self, got, want, end):
        got_lines, want_lines = got.split(end), want.split(end)
        self.assertEqual(len(got_lines), len(want_lines), "every input line is an output line")
        for number, (g, w) in enumerate(zip(got_lines, want_lines), 1):
            self.assertEqual(g, w, "output line %d" % number)

    def assert_summary(self, err, parts):
        lines = err.splitlines()
        self.assertTrue(all(line.startswith("mevratc: ") for line in lines), err)
        for start, texts in parts.items():
            found = [line for line in lines if line.startswith("mevratc: " + start)]
            self.assertEqual(len(found), 1, "one summary line %r in\n%s" % (start, err))
            for text in texts:
                self.assertIn(text, found[0])
        self.assertEqual(len(lines), len(parts), err)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
