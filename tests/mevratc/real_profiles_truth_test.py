#!/usr/bin/env python3
"""The real-shaped profiles (tests/mevratc/profiles/real) and their truth stay one set: every
profile has a truth file beside it, every truth file parses and describes its profile (the
encoding decodes it, the line ends are those written, the data records are where it says,
a cell that is no number is the text it names), and the sums agree with the powers listed.

Usage: real_profiles_truth_test.py PROFILES_REAL_DIR
"""

import csv
import io
import json
import os
import re
import sys
import unittest

FOLDER = os.path.abspath(sys.argv[1])
NOT_PROFILES = {"README.md", "make_fixtures.py"}
KEYS = {
    "file": str, "made_with": str, "shows": str, "encoding": str, "line_end": str,
    "delimiter": str, "decimal": str, "preamble_records": int, "header_record": (int, type(None)),
    "units_record": (int, type(None)), "footer_records": int, "data_records": list,
    "data_lines": list, "rows": int, "time_columns": list, "time_form": str, "first_time": str,
    "interval_minutes": int, "clock_changes": int, "power_column": int, "power_heading": str,
    "power_unit": str, "not_numbers": list, "sum_kw": (int, float), "powers_kw": list,
}
LINE_ENDS = {"CRLF": "\r\n", "LF": "\n", "CR": "\r"}


def line_end_of(text):
    if "\r\n" in text:
        return "CRLF"
    return "CR" if "\r" in text and "\n" not in text else "LF"


def fixed_width_records(text, truth):
    """Text in fixed column widths (delimiter " "), each line cut where a column starts: where
    the header's headings start, as a spreadsheet writes them at the left of their cells."""
    lines = text.split(LINE_ENDS[truth["line_end"]])[:-1]
    header = lines[truth["header_record"] - 1]
    starts = [m.start() for m in re.finditer(r"(?:^|(?<=  ))\S", header)]
    bounds = list(zip(starts, starts[1:] + [None]))
    return [[line[a:b].strip() for a, b in bounds] for line in lines]


class RealProfiles(unittest.TestCase):
    def test_every_profile_has_a_truth_and_every_truth_a_profile(self):
        names = set(os.listdir(FOLDER)) - NOT_PROFILES
        truths = {n for n in names if n.endswith(".truth.json")}
        profiles = names - truths
        self.assertGreater(len(profiles), 0)
        for profile in sorted(profiles):
            self.assertIn(os.path.splitext(profile)[0] + ".truth.json", truths, profile)
        for name in sorted(truths):
            with self.subTest(truth=name):
                with open(os.path.join(FOLDER, name), encoding="utf-8") as f:
                    truth = json.load(f)
                self.assertEqual(os.path.splitext(truth["file"])[0] + ".truth.json", name)
                self.assertIn(truth["file"], profiles)

    def test_each_truth_describes_its_profile(self):
        for name in sorted(os.listdir(FOLDER)):
            if not name.endswith(".truth.json"):
                continue
            with self.subTest(truth=name):
                with open(os.path.join(FOLDER, name), encoding="utf-8") as f:
                    truth = json.load(f)
                self.assertEqual(set(truth), set(KEYS))
                for key, kind in KEYS.items():
                    self.assertIsInstance(truth[key], kind, key)
                with open(os.path.join(FOLDER, truth["file"]), "rb") as f:
                    data = f.read()
                self.assertLess(len(data), 20 * 1024, "kept small")
                text = data.decode("utf-8-sig" if truth["encoding"] == "utf-8" else truth["encoding"])
                self.assertEqual(line_end_of(text), truth["line_end"])
                if truth["delimiter"] == " ":
                    records = fixed_width_records(text, truth)
                    starts = list(range(1, len(records) + 1))
                else:
                    reader = csv.reader(io.StringIO(text, newline=""), delimiter=truth["delimiter"])
                    records, starts = [], []
                    for record in iter(lambda: next(reader, None), None):
                        records.append(record)
                        starts.append(reader.line_num - sum(
                            c.count("\n") + c.count("\r") - c.count("\r\n") for c in record))

                first, last = truth["data_records"]
                powers = truth["powers_kw"]
                self.assertEqual(truth["rows"], len(powers))
                self.assertEqual(last - first + 1, len(powers))
                self.assertEqual(len(records), last + truth["footer_records"])
                # A database's rule under the header ("-----+-----") is no row and no header.
                header = truth["header_record"]
                rule = int(header is not None and bool(re.fullmatch(r"[-+]{3,}", "|".join(records[header]).strip())))
                self.assertEqual(first - 1, truth["preamble_records"] + (header is not None) +
                                 (truth["units_record"] is not None) + rule)
                self.assertEqual(truth["data_lines"], [starts[first - 1], starts[last - 1]])
                if truth["header_record"] is not None:
                    self.assertEqual(records[truth["header_record"] - 1][truth["power_column"] - 1].strip(),
                                     truth["power_heading"])
                for column in truth["time_columns"] + [truth["power_column"]]:
                    self.assertTrue(all(len(r) >= column for r in records[first - 1:last]), column)
                self.assertAlmostEqual(sum(p for p in powers if p is not None), truth["sum_kw"], places=6)
                self.assertTrue(truth["interval_minutes"] > 0)
                for record, cell in truth["not_numbers"]:
                    self.assertTrue(first <= record <= last, record)
                    self.assertIsNone(powers[record - first])
                    self.assertEqual(records[record - 1][truth["power_column"] - 1].strip(), cell)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
