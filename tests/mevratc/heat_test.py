#!/usr/bin/env python3
"""mevratc's heat to water from outside: the design's table of cases through `mevratc POWER`
with the matching vymenik.txt, to six significant digits; the exchanger file found beside the
data file in use or named, refused with its message and nothing written, and without one every
output as it was.

Usage: heat_test.py MEVRATC DATA_FILE
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

# The worked example's circuit (an example, not defaults).
EXAMPLE = [("cp_spalin", "1.047"), ("t_zpatecka", "50"), ("dt_min", "30"),
           ("t_spalin_min", "60"), ("t_vody_max", "90"), ("cp_vody", "4.186"),
           ("t_vystup", "70"), ("t_ref", "15")]

HEAT = "Teplo do vody [kW]"
STACK = "Spaliny za vymenikem [st. C]"
OUTLET = "Voda za vymenikem [st. C]"
FLOW = "Prutok vody [kg/s]"
REFERENCE = "Teplo spalin nad t_ref [kW]"
MARK = "Omezeni tepla"


def exchanger(changes=(), drop=()):
    """The example's file with keys changed (a key to None: left out) or added."""
    keys = dict(EXAMPLE)
    for key, value in changes:
        keys[key] = value
    return "".join("%s = %s\n" % (k, v) for k, v in keys.items() if v is not None and k not in drop)


def run(args, cwd, stdin=b""):
    p = subprocess.run([MEVRATC] + args, input=stdin, capture_output=True, cwd=cwd)
    return p.returncode, p.stdout, p.stderr


def columns(text):
    """The console table as rows of {heading: cell}: each cell right-aligned under its heading,
    two blanks between columns, the cells after the last heading (a message) under ''."""
    lines = text.split("\n")[:-1]
    header = lines[0]
    spans, start = [], 0
    while start < len(header):
        end = header.find("  ", start)
        end = len(header) if end < 0 else end
        heading = header[start:end].strip()
        if heading:
            spans.append((heading, end))
        start = end + 1
        while start < len(header) and header[start] == " ":
            start += 1
    rows = []
    for line in lines[1:]:
        row, begin = {}, 0
        for heading, end in spans:
            row[heading] = line[begin:end].strip()
            begin = end + 2
        row[""] = line[begin:].strip()
        rows.append(row)
    return [h for h, _ in spans], rows


class Fixture(unittest.TestCase):
    def setUp(self):
        self.temporary = tempfile.TemporaryDirectory()
        self.dir = self.temporary.name
        shutil.copy(DATA, os.path.join(self.dir, "data.txt"))

    def tearDown(self):
        self.temporary.cleanup()

    def copy_data(self, folder):
        os.makedirs(os.path.join(self.dir, folder), exist_ok=True)
        shutil.copy(DATA, os.path.join(self.dir, folder, "data.txt"))

    def put(self, name, text, encoding="utf-8"):
        path = os.path.join(self.dir, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(text.encode(encoding) if isinstance(text, str) else text)
        return path


class DesignTable(Fixture):
    # (case, changes to the example, power, Q, T_stack, outlet, flow, mark)
    CASES = [
        ("base", [], "25", "53.2809", "80", "70", "0.636418", ""),
        ("base", [], "30", "63.2911", "80", "70", "0.755986", ""),
        ("base", [], "2", "11.2623", "80", "70", "0.134524", ""),
        ("t_spalin_min 200", [("t_spalin_min", "200")], "5", "0", "196.7", "50", "0", "mez"),
        ("t_spalin_min 200", [("t_spalin_min", "200")], "25", "17.976", "200", "70", "0.214716", ""),
        ("t_vystup 140", [("t_vystup", "140"), ("dt_min", "40"), ("t_vody_max", "150")], "2",
         "0", "177.7", "50", "0", "nedosazitelna"),
        ("prutok_vody 0.6", [("t_vystup", None), ("prutok_vody", "0.6")], "25",
         "53.2809", "80", "71.2139", "0.6", ""),
        ("prutok_vody 0.3", [("t_vystup", None), ("prutok_vody", "0,3")], "25",
         "50.232", "90.3631", "90", "0.3", "max"),
        ("prutok_vody 0.02", [("t_vystup", None), ("prutok_vody", "0.02"), ("dt_min", "40"),
                              ("t_vody_max", "150")], "2", "7.34224", "114.007", "137.7", "0.02",
         "horky konec"),
        ("out of range", [], "1", "0", "", "", "", ""),
    ]

    def test_each_case_to_six_digits(self):
        for name, changes, power, heat, stack, outlet, flow, mark in self.CASES:
            with self.subTest(case=name, power=power):
                self.put("vymenik.txt", exchanger(changes))
                status, out, err = run([power], self.dir)
                self.assertEqual(err, b"")
                self.assertEqual(status, 1 if name == "out of range" else 0)
                headings, rows = columns(out.decode())
                self.assertEqual(headings[5:], [HEAT, STACK, OUTLET, FLOW, REFERENCE, MARK])
                row = rows[0]
                self.assertEqual((row[HEAT], row[STACK], row[OUTLET], row[FLOW], row[MARK]),
                                 (heat, stack, outlet, flow, mark))

    def test_the_reference_heat_only_with_t_ref(self):
        self.put("vymenik.txt", exchanger())
        _, out, _ = run(["25", "1"], self.dir)
        headings, rows = columns(out.decode())
        self.assertEqual([r[REFERENCE] for r in rows], ["72.4043", "0"])
        self.assertEqual(rows[1][""], "Hodnota Realneho el. vykonu mimo rozsah.")
        self.put("vymenik.txt", exchanger([("t_ref", None)]))
        _, out, _ = run(["25"], self.dir)
        headings, rows = columns(out.decode())
        self.assertEqual(headings[5:], [HEAT, STACK, OUTLET, FLOW, MARK])

    def test_the_table_gives_the_heat_at_each_point(self):
        self.put("vymenik.txt", exchanger())
        status, out, err = run(["--table"], self.dir)
        self.assertEqual((status, err), (0, b""))
        headings, rows = columns(out.decode())
        self.assertEqual(headings[6:], [HEAT, STACK, OUTLET, FLOW, REFERENCE, MARK])
        self.assertEqual(len(rows), 29)
        self.assertEqual((rows[0][HEAT], rows[0][FLOW]), ("11.2623", "0.134524"))
        # The last point starts no segment: its slopes empty, its heat under its heading.
        last = rows[28]
        self.assertEqual((last["Sklon teploty [st. C/kW]"], last[HEAT], last[FLOW], last[REFERENCE]),
                         ("", "63.2911", "0.755986", "84.3882"))


class WhereTheFileIs(Fixture):
    def test_without_one_every_output_is_as_it_was(self):
        for args in (["25", "7.5", "1"], ["--table"]):
            with self.subTest(args=args):
                before = run(args, self.dir)
                # Beside the -d file only: a vymenik.txt in the working directory is another
                # characteristic's.
                self.copy_data("jinde")
                self.put("vymenik.txt", exchanger())
                without = run(["-d", os.path.join("jinde", "data.txt")] + args, self.dir)
                os.remove(os.path.join(self.dir, "vymenik.txt"))
                self.assertEqual(without, before)
                self.assertNotIn(HEAT.encode(), before[1])

    def test_beside_the_data_file_in_use_or_named(self):
        self.copy_data("c30")
        self.put("c30/vymenik.txt", exchanger())
        self.put("mode-b.txt", exchanger([("t_vystup", None), ("prutok_vody", "0.3")]))
        cases = [
            (["-d", "c30/data.txt", "25"], ""),
            (["-d", "c30/data.txt", "--vymenik", "mode-b.txt", "25"], "max"),
            (["--vymenik", "mode-b.txt", "25"], "max"),
        ]
        for args, mark in cases:
            with self.subTest(args=args):
                status, out, err = run(args, self.dir)
                self.assertEqual((status, err), (0, b""))
                _, rows = columns(out.decode())
                self.assertEqual(rows[0][MARK], mark)

    def test_windows_1250_and_utf8_with_a_bom(self):
        text = "# výměník z datového listu\r\n" + exchanger([("sloupec_tepla", "Teplo [kW]")]).replace("\n", "\r\n")
        for encoding, prefix in (("cp1250", b""), ("utf-8", b"\xef\xbb\xbf")):
            with self.subTest(encoding=encoding):
                self.put("vymenik.txt", prefix + text.encode(encoding))
                status, out, err = run(["25"], self.dir)
                self.assertEqual((status, err), (0, b""))
                self.assertIn(b"53.2809", out)
        # A key with Czech letters is named in the console's UTF-8 whatever the file's encoding.
        self.put("vymenik.txt", ("teplota_zpátečky = 50\n" + exchanger()).encode("cp1250"))
        _, _, err = run(["25"], self.dir)
        self.assertTrue(err.decode().startswith(
            "mevratc: vymenik.txt, radek 1: neznamy klic teplota_zpátečky (klice: "), err)


class Refused(Fixture):
    def test_a_bad_file_stops_every_usage_and_nothing_is_written(self):
        self.put("vymenik.txt", exchanger([("cp_spalin", "1047")]))
        self.put("leto.csv", "Datum;Výkon [kW]\r\n1.1.2025 0:00;25\r\n")
        message = (b"mevratc: vymenik.txt, radek 1: cp_spalin = 1047 je mimo rozsah 0.95 az 1.3 "
                   b"kJ/(kg.K) (zadano v J/(kg.K)? zadejte kJ/(kg.K))\n")
        for args, stdin in ((["25"], b""), (["--table"], b""), (["--csv", "--report", "r.html"], b"25\n")):
            with self.subTest(args=args):
                status, out, err = run(args, self.dir, stdin)
                self.assertEqual((status, out, err), (2, b"", message))
                self.assertFalse(os.path.exists(os.path.join(self.dir, "r.html")))
        status, out, err = run(["leto.csv"], self.dir)
        self.assertEqual((status, out), (2, b""))
        self.assertEqual(err, b"mevratc: charakteristika: data.txt (pracovni adresar)\n" + message)
        self.assertEqual(sorted(os.listdir(self.dir)), ["data.txt", "leto.csv", "vymenik.txt"])

    def test_a_named_file_must_be_there_and_teplo_needs_an_exchanger(self):
        cases = [
            (["--vymenik", "nic.txt", "25"], b"mevratc: vymenik nelze otevrit: nic.txt\n"),
            (["--vymenik", ".", "25"], b"mevratc: vymenik nelze otevrit: .\n"),
            (["--csv", "--teplo", "2"],
             b"mevratc: --teplo bez vymeniku: vymenik.txt neni, zadejte ho nebo --vymenik SOUBOR\n"),
        ]
        for args, message in cases:
            with self.subTest(args=args):
                self.assertEqual(run(args, self.dir, b"25\n"), (2, b"", message))

    def test_an_output_may_not_overwrite_the_exchanger_file(self):
        self.put("vymenik.txt", exchanger())
        status, out, err = run(["25", "--plot", "vymenik.txt"], self.dir)
        self.assertEqual((status, out), (2, b""))
        self.assertEqual(err, b"mevratc: obrazek vymenik.txt je tentyz soubor jako vymenik "
                              b"vymenik.txt; zapis by ho prepsal, proto nebylo nic precteno ani zapsano\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: heat_test.py MEVRATC DATA_FILE")
    MEVRATC, DATA = (os.path.abspath(path) for path in sys.argv[1:])
    del sys.argv[1:]
    unittest.main(verbosity=2)
