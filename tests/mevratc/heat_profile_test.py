#!/usr/bin/env python3
"""A profile with a heat exchanger, from outside: the worked example's four hourly rows
(power, demand) give its totals in the summary, the rows and the report; a demand cell that
is no demand leaves its row's split empty; every bad exchanger file or demand column stops
the run with its message and nothing written; the profile named alone finds vymenik.txt
beside its data.txt.

Usage: heat_profile_test.py MEVRATC DATA_TXT
"""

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

from report_test import chromium, colour_counts, pixels_near, printed_pages

EXCHANGER = ("cp_spalin = 1.047\nt_zpatecka = 50\ndt_min = 30\nt_spalin_min = 60\nt_vody_max = 90\n"
             "cp_vody = 4.186\nt_vystup = 70\nt_ref = 15\nsloupec_tepla = Potreba\n")
PROFILE = (b"Datum;Vykon [kW];Potreba [kW]\r\n1.1.2025 0:00;25;40\r\n1.1.2025 1:00;25;70\r\n"
           b"1.1.2025 2:00;0;30\r\n1.1.2025 3:00;30;80\r\n")


class HeatProfile(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        shutil.copy(DATA, os.path.join(self.dir, "data.txt"))
        self.write("vymenik.txt", EXCHANGER.encode())
        self.write("p.csv", PROFILE)

    def tearDown(self):
        shutil.rmtree(self.dir)

    def write(self, name, data):
        with open(os.path.join(self.dir, name), "wb") as f:
            f.write(data)

    def run_mevratc(self, *args):
        run = subprocess.run([MEVRATC, "-d", "data.txt"] + list(args), cwd=self.dir, capture_output=True,
                             env=dict(os.environ, SOURCE_DATE_EPOCH="1767225600"))
        return run.returncode, run.stdout, run.stderr.decode()

    def test_the_worked_example_gives_the_designs_totals(self):
        status, out, err = self.run_mevratc("--csv", "p.csv", "--report", "p.html")
        self.assertEqual(status, 1, err)  # the row of 0 kW is out of range
        self.assertIn("el. energie 69.250 kWh", err)
        self.assertIn("mevratc: teplo do vody 169.853 kWh, nejvyssi teplo do vody 63.2911 kW, teplo spalin "
                      "nad t_ref 229.197 kWh, potreba tepla 220.000 kWh, vyuzite 156.572 kWh, nevyuzite "
                      "13.281 kWh, nepokryto 63.428 kWh (z toho mimo rozsah 30.000 kWh), radku bez potreby 0\n",
                      err)
        self.assertIn("nejnizsi teplota spalin 80 st. C", err)
        self.assertIn("mevratc: provozni hodiny 3.000 (radky v rozsahu), starty 2, behy 2, nejdelsi beh 2.000 h", err)
        lines = out.split(b"\r\n")
        self.assertTrue(lines[0].endswith(b";Mimo rozsah;Teplo do vody [kW];Spaliny za vymenikem [st. C];"
                                          b"Voda za vymenikem [st. C];Prutok vody [kg/s];Teplo spalin nad t_ref "
                                          b"[kW];Potreba tepla [kW];Vyuzite teplo [kW];Nevyuzite teplo [kW];"
                                          b"Nepokryto [kW];Omezeni tepla"), lines[0])
        self.assertEqual(lines[1], b"1.1.2025 0:00;25;40;21,475;261,1;0,281;76,6684;0;53,2809;80;70;0,636418;"
                                   b"72,4043;40;40;13,2809;0;")
        self.assertEqual(lines[2].split(b";")[-5:], [b"70", b"53,2809", b"0", b"16,7191", b""])
        # Out of range: no heat, the temperatures and the flow empty, the demand uncovered.
        self.assertEqual(lines[3], b"1.1.2025 2:00;0;30;-2,65;0;0;0;1;0;;;;0;30;0;0;30;")
        page = open(os.path.join(self.dir, "p.html"), encoding="utf-8").read()
        cells = dict(re.findall(r'<tr id="([^"]+)"><td>[^<]*</td><td class="number">([^<]*)</td></tr>', page))
        nb = "\u00a0"
        # Energies as the report's totals write them (MWh above 10 000 kWh).
        self.assertEqual(cells["heat-kwh"], "169,9" + nb + "kWh")
        self.assertEqual(cells["useful-kwh"], "156,6" + nb + "kWh")
        self.assertEqual(cells["uncovered-kwh"], "63,4" + nb + "kWh")
        self.assertEqual(cells["heat-to-power"], "2,2610")
        self.assertEqual(cells["heat-full-load-hours"], "2,474" + nb + "h")
        self.assertEqual(cells["coverage"], "71,17" + nb + "%")
        self.assertEqual(cells["use"], "92,18" + nb + "%")
        self.assertEqual(cells["highest-heat"], "63,29" + nb + "kW")
        self.assertIn("(63,29" + nb + "kW)", page)  # the divisor, stated
        # Each quantity at the decimals of the report's other tables: kW 2, °C 1, kg/s 4.
        point = re.search(r'<tr id="heat-point-24">(.*?)</tr>', page)[1]
        self.assertEqual(re.findall(r"<td[^>]*>([^<]*)</td>", point), ["24", "21,48", "53,28", "80,0", "70,0",
                                                                       "0,6364", ""])
        self.assertIn("nejnižší teplota spalin za výměníkem 80,0 °C", page)
        self.assertIn('<tr id="setting-cp_vody"><td>cp_vody</td><td class="number">4,186</td>', page)  # as written
        self.assertIn('id="note-demand-out-of-range"', page)
        self.assertIn('class="demand-duration"', page)
        self.assertIn("od absolutní nuly (0 K)", page)

    def test_without_a_row_in_range_the_figures_that_need_one_have_no_value(self):
        self.write("p.csv", b"Datum;Vykon [kW];Potreba [kW]\n1.1.2025 0:00;0;40\n1.1.2025 1:00;40;70\n")
        status, _, err = self.run_mevratc("--csv", "p.csv", "--report", "p.html")
        self.assertEqual(status, 1, err)
        page = open(os.path.join(self.dir, "p.html"), encoding="utf-8").read()
        cells = dict(re.findall(r'<tr id="([^"]+)"><td>[^<]*</td><td class="number">([^<]*)</td></tr>', page))
        self.assertEqual(cells["coverage"], "0,00\u00a0%")
        for id in ["use", "heat-to-power"]:
            self.assertEqual(cells[id], "\u2013", id)
        ranges = re.search(r'<table class="heat-ranges">(.*?)</table>', page, re.S)[1]
        self.assertEqual(re.findall(r'<td class="number">([^<]*)</td>', ranges), ["\u2013"] * 6)

    def test_a_cell_that_is_no_demand_leaves_the_split_empty(self):
        self.write("p.csv", b"Datum;Vykon [kW];Potreba [kW]\n1.1.2025 0:00;25;\n1.1.2025 1:00;25;x\n"
                            b"1.1.2025 2:00;25;-5\n1.1.2025 3:00;;40\n1.1.2025 4:00;25;10\n")
        status, out, err = self.run_mevratc("--csv", "p.csv")
        self.assertEqual(status, 1, err)
        lines = out.split(b"\n")
        for line in lines[1:4]:
            self.assertTrue(line.endswith(b";0,636418;72,4043;;;;;"), line)
        self.assertTrue(lines[4].endswith(b";40;;;;;chybi;;;;;;;;;;"), lines[4])  # no power: every heat cell empty
        self.assertIn("potreba tepla 10.000 kWh, vyuzite 10.000 kWh, nevyuzite 43.281 kWh, nepokryto 0.000 kWh "
                      "(z toho mimo rozsah 0.000 kWh), radku bez potreby 3", err)

    def test_the_profile_named_alone_finds_the_exchanger_beside_its_data_file(self):
        status, _, err = self.run_mevratc("p.csv")
        self.assertEqual(status, 1, err)
        self.assertIn("mevratc: teplo do vody 169.853 kWh", err)
        rows = open(os.path.join(self.dir, "p-vysledky.csv"), "rb").read()
        self.assertIn(b";Omezeni tepla\r\n", rows)
        self.assertIn(b'id="heat"', open(os.path.join(self.dir, "p-zprava.html"), "rb").read())

    def test_every_bad_input_gives_its_message_and_nothing_written(self):
        cases = [
            # (exchanger file, extra arguments, message part)
            (EXCHANGER.replace("dt_min = 30", "dt_min = 300"), [], "dt_min"),
            (EXCHANGER + "neznamy = 1\n", [], "neznamy"),
            (EXCHANGER + "cp_vody = 4.18\n", [], "cp_vody"),
            (EXCHANGER.replace("t_vystup = 70\n", ""), [], "t_vystup"),
            (EXCHANGER.replace("sloupec_tepla = Potreba", "sloupec_tepla = Teplo"), [],
             'sloupec tepla: sloupec "Teplo" v zahlavi neni'),
            (EXCHANGER, ["--teplo", "9"], "sloupec tepla: sloupec 9 neexistuje"),
            (EXCHANGER, ["--teplo", "2", "--column", "2"], "sloupec tepla: sloupec 2 (Vykon [kW]) je sloupec vykonu"),
        ]
        for exchanger, extra, message in cases:
            with self.subTest(message=message):
                self.write("vymenik.txt", exchanger.encode())
                status, out, err = self.run_mevratc("--csv", "p.csv", *extra)
                self.assertEqual(status, 2, err)
                self.assertIn(message, err)
                self.assertEqual(out, b"")
                if extra:
                    continue
                status, _, err = self.run_mevratc("p.csv")  # the job beside the profile
                self.assertEqual(status, 2, err)
                self.assertIn(message, err)
                self.assertFalse(os.path.exists(os.path.join(self.dir, "p-vysledky.csv")), err)
                self.assertFalse(os.path.exists(os.path.join(self.dir, "p-zprava.html")), err)

    def test_a_years_report_with_heat_renders_and_prints_without_cuts(self):
        rng = random.Random(21)
        lines = [b"Datum;Vykon [kW];Potreba [kW]"]
        for h in range(8760):
            day, hour = divmod(h, 24)
            winter = math.cos(day / 365 * 2 * math.pi)
            power = 0 if hour < 5 else min(30, max(0, 18 + 10 * winter + rng.gauss(0, 4)))
            demand = max(0, 45 + 35 * winter + rng.gauss(0, 5))
            date = datetime.date(2025, 1, 1) + datetime.timedelta(days=day)
            lines.append(("%d.%d.%d %d:00;%s;%s" % (date.day, date.month, date.year, hour,
                                                    ("%.2f" % power).replace(".", ","),
                                                    ("%.1f" % demand).replace(".", ","))).encode())
        self.write("rok.csv", b"\r\n".join(lines) + b"\r\n")
        status, _, err = self.run_mevratc("rok.csv")
        self.assertEqual(status, 1, err)
        page = os.path.join(self.dir, "rok-zprava.html")
        text = open(page, encoding="utf-8").read()
        self.assertEqual(len(re.findall(r'<tr id="heat-month-2025-\d\d">', text)), 12)
        self.assertEqual(len(re.findall(r'<tr id="heat-point-\d+">', text)), 29)
        png = page + ".png"
        chromium("--window-size=800,6000", "--screenshot=" + png, "file://" + page)
        counts = colour_counts(png)
        self.assertGreater(pixels_near(counts, (0xa0, 0x40, 0x00)), 5000, "the useful heat's bars")
        self.assertGreater(pixels_near(counts, (0xf0, 0xb2, 0x7a)), 300, "the unused heat's bars")
        self.assertGreater(pixels_near(counts, (0x1b, 0x26, 0x31), 30), 1000, "the demand's outlines and curve")
        self.assertEqual(printed_pages(self, page, "rok.csv"), 5)

    def test_without_an_exchanger_the_summary_says_so(self):
        os.remove(os.path.join(self.dir, "vymenik.txt"))
        status, out, err = self.run_mevratc("--csv", "p.csv", "--column", "2")
        self.assertEqual(status, 1, err)
        self.assertTrue(err.endswith("mevratc: vymenik: neni\n"), err)
        self.assertTrue(out.split(b"\r\n")[0].endswith(b"Energie ve spalinach [kW];Mimo rozsah"), out)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: heat_profile_test.py MEVRATC DATA_TXT")
    MEVRATC, DATA = (os.path.abspath(p) for p in sys.argv[1:])
    del sys.argv[1:]
    unittest.main(verbosity=2)
