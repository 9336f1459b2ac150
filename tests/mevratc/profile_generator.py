#!/usr/bin/env python3
"""Load-profile exports of shapes nobody wrote by hand, each with its truth, and the property
that mevratc reads every one right or refuses it: never a silently wrong reading.

A seed gives one file. Its shape is a choice from each of the tables below (delimiter, decimal
separator, grouping, encoding, line ends, language of the headings, the unit and where the
file says it, time form, interval, clock changes, order, preamble, footer, extra columns, gaps
and cells that are no number), so a new shape is a new row of a table. Its truth is what was
generated: the data rows, the interval and the totals of the summary, computed from the powers
in kW by the independent float32 model. mevratc's outcome must be one of
  - read right: exit 0 or 1 as the rows deserve, and the summary's rows, cells without a
    power, interval, hours and energies those of the truth;
  - refused: exit 2 with a message;
  - flagged: exit 1, every row out of range and 0 kWh, and the summary's first line says so,
    asking to check the unit and the sign ("mevratc: pozor: vsechny vykony jsou ..."): for
    every power below zero only where no heading says delivery (there the sign is turned);
and a file that does not say what it is (two equally plausible power columns, the unit nowhere;
every power 1.234, a decimal or a thousand's group, and the unit nowhere) must be refused.
A refusal's advice is followed with the truth's value (the interval it asks for; the unit or
the interval a file that does not say it lacks): then the reading must be right or refused.
Anything else fails and names the seed and its shape.

NOT_YET lists the shape features the reader does not read right yet; each switches its feature
off in the generated space, so the run is strict for everything else. Remove an entry when
the reader reads that feature right.

Usage:
  profile_generator.py MEVRATC DATA_FILE [--count N] [--first SEED]   check N files
  profile_generator.py MEVRATC DATA_FILE --all [--count N]           also the NOT_YET features,
                                                                     failures classified, exit 0
  profile_generator.py --seed N --write FILE                         one file, its truth printed
  profile_generator.py --selftest                                    the generator's own checks
"""

import argparse
import collections
import datetime
import json
import os
import random
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from float32_model import f32, g6, load_table, reference_point  # noqa: E402

# Features the reader does not read right yet: each is switched off in the generated space
# (its rows dropped from their table; "a+b", the shapes with both, drawn again) until the
# reader learns it. What the reader does today:
NOT_YET = {
}

# ---- the tables of choices: (name, weight, value) rows --------------------------------------

# fixed_width: the cells padded with spaces to their column's width, two or more between
# columns, numbers and times to the right, text to the left, a blank cell all spaces (what a
# spreadsheet's "formatted text" and a database's text output write).
FIXED_WIDTH = "  "
# psql: a query's output as PostgreSQL's console writes it, aligned by default (the headings
# centred, '|' between cells padded with a space either side, a rule of '-' and '+' under the
# header, numbers to the right, text to the left) or unaligned (-A: '|' alone); "(N rows)" below.
PSQL_ALIGNED = " | "
PSQL_UNALIGNED = "|"
DELIMITERS = [("semicolon", 4, ";"), ("comma", 2, ","), ("tab", 2, "\t"), ("one_column", 1, None),
              ("fixed_width", 1, FIXED_WIDTH), ("psql_aligned", 1, PSQL_ALIGNED),
              ("psql_unaligned", 1, PSQL_UNALIGNED)]
DECIMALS = [("decimal_comma", 3, ","), ("decimal_point", 2, ".")]
# A grouping shows only in numbers of four digits or more before the decimal separator.
# Whole numbers (a power in W without a fraction) grouped by a point or a comma show no
# decimal separator of their own: the other cells and the unit must tell.
GROUPINGS = [("no_grouping", 4, ("", False)), ("group_space", 1, (" ", False)), ("group_nbsp", 1, ("\u00a0", False)),
             ("group_narrow_nbsp", 1, ("\u202f", False)), ("group_point", 1, (".", False)),
             ("group_comma", 1, (",", False)), ("group_apostrophe", 1, ("'", False)),
             ("group_point_whole_numbers", 1, (".", True)), ("group_comma_whole_numbers", 1, (",", True))]
ENCODINGS = [("utf8", 4, ("utf-8", b"")), ("utf8_bom", 2, ("utf-8", b"\xef\xbb\xbf")),
             ("cp1250", 2, ("cp1250", b"")), ("utf16le_bom", 1, ("utf-16-le", b"\xff\xfe")),
             ("utf16be_bom", 1, ("utf-16-be", b"\xfe\xff"))]
LINE_ENDS = [("lf", 2, "\n"), ("crlf", 3, "\r\n"), ("cr", 1, "\r")]

# Heading words by language: time, power, energy, a power heading that names no power, and the
# unit line's label in a preamble.
LANGUAGES = [
    ("czech", 3, {"time": ["Datum", "Datum a čas", "Čas"], "date": "Datum", "clock": "Čas",
                  "hour": "Hodina", "power": ["Výkon", "Činný výkon", "Průměrný výkon"],
                  "energy": ["Energie", "Spotřeba", "Činná energie"], "plain": ["Odběr", "Hodnota"],
                  "unit": "Jednotka", "site": "Odběrné místo", "period": "Období"}),
    ("slovak", 1, {"time": ["Dátum", "Dátum a čas"], "date": "Dátum", "clock": "Čas", "hour": "Hodina",
                   "power": ["Výkon", "Činný výkon"], "energy": ["Energia", "Spotreba"],
                   "plain": ["Odber", "Hodnota"], "unit": "Jednotka", "site": "Odberné miesto",
                   "period": "Obdobie"}),
    ("german", 2, {"time": ["Zeitstempel", "Datum/Uhrzeit", "Zeit"], "date": "Datum", "clock": "Uhrzeit",
                   "hour": "Stunde", "power": ["Leistung", "Wirkleistung"], "energy": ["Energie", "Verbrauch"],
                   "plain": ["Bezug", "Wert"], "unit": "Einheit", "site": "Zählpunkt", "period": "Zeitraum"}),
    ("english", 2, {"time": ["Timestamp", "Date/Time", "Time"], "date": "Date", "clock": "Time",
                    "hour": "Hour", "power": ["Power", "Active power", "Load"], "energy": ["Energy", "Consumption"],
                    "plain": ["Consumption", "Value"], "unit": "Unit", "site": "Metering point",
                    "period": "Period"}),
    ("polish", 1, {"time": ["Data i czas", "Czas"], "date": "Data", "clock": "Godzina", "hour": "Godzina",
                   "power": ["Moc", "Moc czynna"], "energy": ["Energia", "Zużycie"], "plain": ["Pobór", "Wartość"],
                   "unit": "Jednostka", "site": "Punkt poboru", "period": "Okres"}),
    ("hungarian", 1, {"time": ["Időpont", "Dátum/idő"], "date": "Dátum", "clock": "Idő", "hour": "Óra",
                      "power": ["Teljesítmény", "Hatásos teljesítmény"], "energy": ["Energia", "Fogyasztás"],
                      "plain": ["Fogyasztás", "Érték"], "unit": "Mértékegység", "site": "Mérési pont",
                      "period": "Időszak"}),
]

# The unit of the power cells: kind (power or energy per row) and the factor to kW (for an
# energy: to kWh, divided by the row's hours).
UNITS = [("unit_kw", 5, ("kW", "power", 1.0)), ("unit_w", 2, ("W", "power", 0.001)),
         ("unit_mw", 1, ("MW", "power", 1000.0)), ("unit_kwh", 3, ("kWh", "energy", 1.0)),
         ("unit_wh", 2, ("Wh", "energy", 0.001)), ("unit_mwh", 1, ("MWh", "energy", 1000.0))]

# Where the file says the unit.
# A logger writes a row of how each value was taken (Avg, Smp) beside its units row.
UNIT_PLACES = [("unit_in_heading", 6, "heading"), ("unit_in_units_row", 1, "units_row"),
               ("units_and_processing_rows", 1, "units_processing"),
               ("unit_in_preamble", 1, "preamble"), ("unit_column", 1, "column"),
               ("unit_in_cells", 1, "cells"), ("unit_nowhere", 2, "nowhere"),
               ("unit_line_above_data", 1, "line_above_data")]  # Jednotka;kW, then rows without a header

# Forms of the time: how a local (or UTC, with a zone) time is written, in one or two cells.
# "days" forms write a date alone; "hour_number" forms need a row of an hour.
TIME_FORMS = [
    ("time_dmy", 5, "d.m.yyyy h:mm"), ("time_dmy_spaced", 1, "d. m. yyyy h:mm"),
    ("time_dmyy", 1, "dd.mm.yy hh:mm"), ("time_iso_space", 2, "yyyy-mm-dd hh:mm"),
    ("time_iso_seconds", 1, "yyyy-mm-dd hh:mm:ss"), ("time_iso_t", 1, "yyyy-mm-ddThh:mm:ss"),
    ("time_iso_zone", 1, "yyyy-mm-ddThh:mm:ss+hh:mm"), ("time_iso_fraction", 1, "yyyy-mm-dd hh:mm:ss.fff"),
    ("time_slash_dmy", 1, "dd/mm/yyyy hh:mm"), ("time_slash_mdy_ampm", 1, "m/d/yyyy h:mm AM"),
    ("time_date_and_clock", 2, "date;clock"), ("time_date_and_hour_number", 1, "date;hour 1-24"),
    ("time_date_and_span", 1, "date;hh:mm-hh:mm"), ("time_excel_days", 1, "excel serial"),
    ("time_none", 1, "none"),
    # read since the reading learnt them
    ("time_month_name", 1, "d. month yyyy h:mm"), ("time_hungarian", 1, "yyyy. mm. dd. h:mm"),
    ("time_hour_ending", 1, "d.m.yyyy h:mm hour-ending 1:00-24:00"), ("time_iso_one_digit_hour", 1, "yyyy-mm-dd h:mm"),
    ("time_epoch_seconds", 1, "epoch seconds"), ("time_epoch_ms", 1, "epoch milliseconds"),
]
DAY_FORMS = {"time_dmy": "d.m.yyyy", "time_dmy_spaced": "d. m. yyyy", "time_iso_space": "yyyy-mm-dd",
             "time_slash_dmy": "dd/mm/yyyy", "time_hungarian": "yyyy. mm. dd.", "time_month_name": "d. month yyyy",
             "time_none": "none"}

INTERVALS = [("interval_1", 1, 1), ("interval_5", 1, 5), ("interval_10", 1, 10), ("interval_15", 5, 15),
             ("interval_30", 1, 30), ("interval_60", 3, 60), ("interval_days", 1, 1440)]

CLOCKS = [("no_clock_change", 5, None), ("clock_spring", 1, "spring"), ("clock_autumn", 1, "autumn")]
ORDERS = [("oldest_first", 6, False), ("newest_first", 1, True)]
PREAMBLES = [("no_preamble", 3, 0), ("preamble", 2, 1)]
FOOTERS = [("no_footer", 3, None), ("footer_celkem", 1, "Celkem"), ("footer_total", 1, "Total"),
           ("footer_summe", 1, "Summe"), ("footer_prumer", 1, "Průměr"),
           ("footer_celkovy_soucet", 1, "Celkový součet"), ("footer_grand_total", 1, "Grand Total"),
           ("footer_gesamtergebnis", 1, "Gesamtergebnis"), ("footer_sigma", 1, "Σ"), ("footer_average_sign", 1, "Ø")]

# Columns beside the power: heading word, unit, values (from the row's power in kW).
EXTRA_COLUMNS = [
    ("extra_reactive", 1, ({"czech": "Jalový výkon", "german": "Blindleistung"}, "kvar",
                           lambda kw, r: kw * r.uniform(0.1, 0.5), 3)),
    ("extra_voltage", 1, ({"czech": "Napětí", "german": "Spannung", "english": "Voltage"}, "V",
                          lambda kw, r: r.uniform(225, 235), 1)),
    ("extra_current", 1, ({"czech": "Proud", "german": "Strom", "english": "Current"}, "A",
                          lambda kw, r: kw * 1000 / 400 / 1.732, 2)),
    ("extra_power_factor", 1, ({"czech": "Účiník", "german": "Leistungsfaktor", "english": "Power factor"}, "",
                               lambda kw, r: r.uniform(0.9, 0.99), 3)),
    ("extra_temperature", 1, ({"czech": "Teplota", "german": "Temperatur", "english": "Temperature"}, "°C",
                              lambda kw, r: r.uniform(-5, 30), 1)),
]
EXTRAS = [("no_extra_columns", 4, 0), ("extra_columns", 2, 1)]

# Cells of the power column that hold no power, and rows that are not there.
HOLES = [("no_holes", 4, None), ("empty_cells", 1, "empty"), ("not_a_number_cells", 1, "nan"),
         ("first_power_not_a_number", 1, "first_nan"), ("missing_rows", 1, "gap")]
NOT_NUMBER_TEXTS = ["#N/A", "-", "NaN", "#HODNOTA!", "Err:508"]

POWER_HEADINGS = [("power_heading_named", 5, "named"), ("power_heading_plain", 2, "plain")]
SIGNS = [("consumption", 8, 1), ("delivery_negative", 1, -1)]
# Two power columns with headings that name nothing, the unit nowhere: a tie the file leaves open.
TIES = [("no_tie", 12, False), ("two_plain_columns_tie", 1, True)]
CONSTANT_TIMES = [("no_constant_time", 8, False), ("constant_time_column", 1, True)]
# What the file holds besides one export's rows: two exports pasted together, their days
# overlapping (the rows repeated kept without results, not counted); a narrow export (a name,
# the time and the value on each row, P and Q interleaved), refused unless --tag names one;
# no data row at all (refused).
LAYOUTS = [("one_export", 24, None), ("pasted_overlap", 1, "pasted"), ("narrow_export", 1, "narrow"),
           ("narrow_export_tag", 1, "narrow_tag"), ("no_data_rows", 1, "empty")]
NARROW_NAMES = [("Name", "P", "Q"), ("Tag", "P_kW", "Q_kvar"), ("Kanal", "Wirkleistung", "Blindleistung")]
# Monthly or weekly exports pasted one after another: each part with the preamble and the header
# again (a file without a header has nothing to repeat: one export).
EXPORTS = [("single_export", 8, 1), ("exports_concatenated", 1, 2), ("three_exports_concatenated", 1, 3)]

# Quotes: where a cell needs them (the delimiter or a quote in it), around every cell, or around
# every cell with a letter in it (LibreOffice's "quote all text cells"); and a delimiter after
# each line's last cell (an empty column Excel keeps). Delimited files only.
QUOTINGS = [("quote_as_needed", 6, "needed"), ("quote_all", 1, "all"), ("quote_text", 1, "text")]
TRAILINGS = [("no_trailing_delimiter", 6, False), ("trailing_delimiter", 1, True)]

DIMENSIONS = [
    ("delimiter", DELIMITERS), ("decimal", DECIMALS), ("grouping", GROUPINGS), ("encoding", ENCODINGS),
    ("line_end", LINE_ENDS), ("language", LANGUAGES), ("unit", UNITS), ("unit_place", UNIT_PLACES),
    ("time_form", TIME_FORMS), ("interval", INTERVALS), ("clock", CLOCKS), ("order", ORDERS),
    ("preamble", PREAMBLES), ("footer", FOOTERS), ("extras", EXTRAS), ("holes", HOLES),
    ("power_heading", POWER_HEADINGS), ("sign", SIGNS), ("tie", TIES), ("constant_time", CONSTANT_TIMES),
    ("layout", LAYOUTS), ("exports", EXPORTS), ("quoting", QUOTINGS), ("trailing", TRAILINGS),
]

CZECH_MONTHS = ["ledna", "února", "března", "dubna", "května", "června", "července", "srpna", "září",
                "října", "listopadu", "prosince"]


class Shape:
    """One choice from each table: its row names (the shape's features) and values."""

    def __init__(self, rng, excluded):
        self.features, self.values = {}, {}
        for dimension, rows in DIMENSIONS:
            allowed = [row for row in rows if row[0] not in excluded] or rows[:1]
            name, _, value = rng.choices(allowed, weights=[w for _, w, _ in allowed])[0]
            self.features[dimension], self.values[dimension] = name, value

    def __getitem__(self, dimension):
        return self.values[dimension]

    def has(self, feature):
        return feature in self.features.values()

    def text(self):
        return " ".join(self.features[d] for d, _ in DIMENSIONS)


# ---- Central European time ------------------------------------------------------------------

def last_sunday(year, month):
    day = datetime.date(year, month + 1, 1) - datetime.timedelta(days=1)
    return day - datetime.timedelta(days=(day.weekday() + 1) % 7)


def summer_time_span(year):
    """The UTC instants of the year's summer time: from 01:00 UTC on March's last Sunday to
    01:00 UTC on October's."""
    start = datetime.datetime.combine(last_sunday(year, 3), datetime.time(1))
    end = datetime.datetime.combine(last_sunday(year, 10), datetime.time(1))
    return start, end


def local_of(utc):
    start, end = summer_time_span(utc.year)
    return utc + datetime.timedelta(hours=2 if start <= utc < end else 1)


# ---- cells ----------------------------------------------------------------------------------

def group(digits, separator):
    if not separator or len(digits) <= 3:
        return digits
    head = len(digits) % 3 or 3
    return digits[:head] + "".join(separator + digits[i:i + 3] for i in range(head, len(digits), 3))


def number_text(value, decimals, decimal, grouping):
    text = "%.*f" % (decimals, value)
    sign = "-" if text.startswith("-") else ""
    text = text.lstrip("-")
    whole, _, fraction = text.partition(".")
    return sign + group(whole, grouping) + (decimal + fraction if fraction else "")


def quoted(cell, delimiter, quoting="needed"):
    letter = any(c.isalpha() for c in cell)
    if delimiter and (delimiter in cell or '"' in cell or quoting == "all" or (quoting == "text" and letter)):
        return '"%s"' % cell.replace('"', '""')
    return cell


def psql_text(lines, header_line, line_end):
    """A query's output as psql writes it: aligned, each column as wide as its widest cell, the
    headings centred (the odd space on the right), a rule under them, a cell that starts as a
    number to the right, else to the left, nothing after the last; "(N rows)" and a blank line
    below. Unaligned (PSQL_UNALIGNED) is written as any delimited file, with the footer."""
    widths = [max(len(line[c]) for line in lines) for c in range(len(lines[header_line]))]

    def centred(cell, width):
        left = (width - len(cell)) // 2
        return " " * left + cell + " " * (width - len(cell) - left)

    out = []
    for i, cells in enumerate(lines):
        if i == header_line:
            out.append("|".join(" %s " % centred(c, w) for c, w in zip(cells, widths)))
            out.append("+".join("-" * (w + 2) for w in widths))
        else:
            out.append("|".join(" %s " % (c.rjust(w) if re.match(r"[-+]?\d", c) else c.ljust(w))
                                for c, w in zip(cells, widths)).rstrip(" "))
    return "".join(line + line_end for line in out + [psql_rows(len(lines) - header_line - 1), ""])


def psql_rows(count):
    return "(1 row)" if count == 1 else "(%d rows)" % count


def fixed_width_line(cells, lines):
    """A line in fixed column widths: each column as wide as its widest cell in the file, two
    spaces between, a cell that starts as a number or a time to the right, text to the left."""
    widths = [max(len(line[c]) for line in lines if c < len(line)) for c in range(len(cells))]
    return FIXED_WIDTH.join(c.rjust(w) if re.match(r"[-+]?\d", c) else c.ljust(w)
                            for c, w in zip(cells, widths)).rstrip(" ")


def time_cells(form, local, utc, interval, decimal):
    """The cells that say a row's time, for a form (one or two cells)."""
    if interval == 1440:
        date = local.date()
        return {"time_dmy": ["%d.%d.%d" % (date.day, date.month, date.year)],
                "time_dmy_spaced": ["%d. %d. %d" % (date.day, date.month, date.year)],
                "time_iso_space": [date.isoformat()],
                "time_slash_dmy": ["%02d/%02d/%d" % (date.day, date.month, date.year)],
                "time_hungarian": ["%d. %02d. %02d." % (date.year, date.month, date.day)],
                "time_month_name": ["%d. %s %d" % (date.day, CZECH_MONTHS[date.month - 1], date.year)],
                "time_none": []}[form]
    t = local
    if form == "time_dmy":
        return ["%d.%d.%d %d:%02d" % (t.day, t.month, t.year, t.hour, t.minute)]
    if form == "time_dmy_spaced":
        return ["%d. %d. %d %d:%02d" % (t.day, t.month, t.year, t.hour, t.minute)]
    if form == "time_dmyy":
        return ["%02d.%02d.%02d %02d:%02d" % (t.day, t.month, t.year % 100, t.hour, t.minute)]
    if form == "time_iso_space":
        return [t.strftime("%Y-%m-%d %H:%M")]
    if form == "time_iso_seconds":
        return [t.strftime("%Y-%m-%d %H:%M:%S")]
    if form == "time_iso_t":
        return [t.strftime("%Y-%m-%dT%H:%M:%S")]
    if form == "time_iso_zone":
        offset = int((local - utc).total_seconds() // 3600)
        return [t.strftime("%Y-%m-%dT%H:%M:%S") + "+%02d:00" % offset]
    if form == "time_iso_fraction":
        return [t.strftime("%Y-%m-%d %H:%M:%S") + ".000"]
    if form == "time_slash_dmy":
        return [t.strftime("%d/%m/%Y %H:%M")]
    if form == "time_slash_mdy_ampm":
        hour = t.hour % 12 or 12
        return ["%d/%d/%d %d:%02d %s" % (t.month, t.day, t.year, hour, t.minute, "AM" if t.hour < 12 else "PM")]
    if form == "time_date_and_clock":
        return ["%d.%d.%d" % (t.day, t.month, t.year), "%d:%02d" % (t.hour, t.minute)]
    if form == "time_date_and_hour_number":
        return ["%d.%d.%d" % (t.day, t.month, t.year), "%d" % (t.hour + 1)]
    if form == "time_date_and_span":
        end = t + datetime.timedelta(minutes=interval)
        return ["%d.%d.%d" % (t.day, t.month, t.year), "%02d:%02d-%02d:%02d" % (t.hour, t.minute, end.hour, end.minute)]
    if form == "time_excel_days":
        days = (t - datetime.datetime(1899, 12, 30)).total_seconds() / 86400
        return [("%.10f" % days).replace(".", decimal)]
    if form == "time_month_name":
        return ["%d. %s %d %d:%02d" % (t.day, CZECH_MONTHS[t.month - 1], t.year, t.hour, t.minute)]
    if form == "time_hungarian":
        return ["%d. %02d. %02d. %d:%02d" % (t.year, t.month, t.day, t.hour, t.minute)]
    if form == "time_hour_ending":
        end = t + datetime.timedelta(minutes=interval)
        if end.hour == 0 and end.minute == 0:
            return ["%d.%d.%d 24:00" % (t.day, t.month, t.year)]
        return ["%d.%d.%d %d:%02d" % (end.day, end.month, end.year, end.hour, end.minute)]
    if form == "time_iso_one_digit_hour":
        return ["%s %d:%02d" % (t.date().isoformat(), t.hour, t.minute)]
    if form == "time_epoch_seconds":
        return ["%d" % (utc - datetime.datetime(1970, 1, 1)).total_seconds()]
    if form == "time_epoch_ms":
        return ["%d" % ((utc - datetime.datetime(1970, 1, 1)).total_seconds() * 1000)]
    return []


# ---- one profile ----------------------------------------------------------------------------

def settle(shape, dimension, name):
    """The shape's choice in a dimension set to the row of that name."""
    shape.features[dimension] = name
    shape.values[dimension] = next(value for n, _, value in dict(DIMENSIONS)[dimension] if n == name)


def resolve(shape):
    """The choices that cannot stand together, each settled one way (the shape's features
    then name what the file really is)."""
    f, v = shape.features, shape.values
    if v["delimiter"] in (None, FIXED_WIDTH, PSQL_ALIGNED, PSQL_UNALIGNED):
        settle(shape, "quoting", "quote_as_needed")
        settle(shape, "trailing", "no_trailing_delimiter")
    if v["delimiter"] in (PSQL_ALIGNED, PSQL_UNALIGNED):
        # A query's output: its header, its rows and "(N rows)", a time in a column of its own.
        for dimension, name in [("preamble", "no_preamble"), ("footer", "no_footer"), ("exports", "single_export")]:
            settle(shape, dimension, name)
        if v["layout"] == "pasted":
            settle(shape, "layout", "one_export")
        if v["unit_place"] in ("preamble", "line_above_data", "units_row", "units_processing"):
            settle(shape, "unit_place", "unit_in_heading")
        if f["time_form"] == "time_none":
            settle(shape, "time_form", "time_iso_seconds")
    if v["layout"] in ("pasted", "narrow", "narrow_tag"):
        if f["delimiter"] == "one_column" or f["time_form"] == "time_none":
            settle(shape, "layout", "one_export")  # both are told by the rows' times
        else:
            settle(shape, "clock", "no_clock_change")  # the autumn hour's times twice are no overlap
    if v["layout"] in ("narrow", "narrow_tag"):
        for dimension, name in [("extras", "no_extra_columns"), ("tie", "no_tie"),
                                ("constant_time", "no_constant_time")]:
            settle(shape, dimension, name)
        if v["unit_place"] in ("column", "units_row", "units_processing", "line_above_data"):
            settle(shape, "unit_place", "unit_in_heading")
    if v["unit_place"] == "line_above_data":
        settle(shape, "extras", "no_extra_columns")  # without a header, nothing tells them apart
    if f["interval"] == "interval_days" and f["time_form"] not in DAY_FORMS:
        f["time_form"] = "time_dmy"
        v["time_form"] = "d.m.yyyy"
    if f["time_form"] in ("time_date_and_hour_number",) and f["interval"] != "interval_60":
        f["interval"], v["interval"] = "interval_60", 60
    if f["time_form"] in ("time_date_and_hour_number", "time_hour_ending") or f["interval"] == "interval_days":
        f["clock"], v["clock"] = "no_clock_change", None  # the hour numbers of a change day: not generated
    if f["time_form"] == "time_none":
        f["order"], v["order"] = "oldest_first", False
        f["clock"], v["clock"] = "no_clock_change", None
        f["constant_time"], v["constant_time"] = "no_constant_time", False
        if f["holes"] == "missing_rows":
            f["holes"], v["holes"] = "no_holes", None
    if f["delimiter"] == "one_column":
        f["time_form"], v["time_form"] = "time_none", "none"
        for dimension, name in [("extras", "no_extra_columns"), ("tie", "no_tie"), ("order", "oldest_first"),
                                ("constant_time", "no_constant_time"), ("clock", "no_clock_change")]:
            f[dimension] = name
            v[dimension] = dict((n, val) for n, _, val in dict(DIMENSIONS)[dimension])[name]
        if v["unit_place"] in ("column", "units_row", "units_processing"):
            f["unit_place"], v["unit_place"] = "unit_in_heading", "heading"
        if f["holes"] == "missing_rows":
            f["holes"], v["holes"] = "no_holes", None
    single = f["time_form"] == "time_none" and not (v["extras"] or v["tie"] or v["unit_place"] == "column")
    if single and v["holes"] == "empty":  # a row of one empty cell is a blank line, skipped
        f["holes"], v["holes"] = "not_a_number_cells", "nan"
    if f["time_form"] == "time_none" and f["interval"] != "interval_60":
        f["interval"], v["interval"] = "interval_60", 60  # no time: a row is an hour, as said
    # The decimal separator is never the delimiter (a comma file has decimal points) and the
    # grouping is neither (nor a space in a fixed-width sense: spaces are fine inside cells).
    if v["delimiter"] == v["decimal"]:
        f["decimal"], v["decimal"] = "decimal_point", "."
    if v["grouping"][0] in (v["decimal"], v["delimiter"]):
        f["grouping"], v["grouping"] = "no_grouping", ("", False)
    if v["grouping"][1]:
        f["unit_place"], v["unit_place"] = "unit_in_heading", "heading"
        energy = v["unit"][1] == "energy"
        f["unit"], v["unit"] = ("unit_wh", ("Wh", "energy", 0.001)) if energy else ("unit_w", ("W", "power", 0.001))
    if f["tie"] == "two_plain_columns_tie":
        f["unit_place"], v["unit_place"] = "unit_nowhere", "nowhere"
        # A delivery's unit is said (below), which would end the tie.
        f["sign"], v["sign"] = "consumption", 1
        f["power_heading"], v["power_heading"] = "power_heading_plain", "plain"
        f["extras"], v["extras"] = "no_extra_columns", 0
    if f["unit_place"] == "unit_nowhere":
        f["unit"], v["unit"] = "unit_kw", ("kW", "power", 1.0)  # kW, as assumed and said
    if f["sign"] == "delivery_negative" and f["unit_place"] == "unit_nowhere" and not v["tie"]:
        f["unit_place"], v["unit_place"] = "unit_in_heading", "heading"


def make_values(shape, rng, rows):
    """The power of each row in kW, as the file's unit will write it: (cell value, decimals)."""
    unit, kind, factor = shape["unit"]
    interval = shape["interval"]
    decimals = 0 if shape["grouping"][1] else {"kW": 3, "W": 1, "MW": 6, "kWh": 3, "Wh": 1, "MWh": 6}[unit]
    values = []
    for _ in range(rows):
        kw = rng.uniform(0.5, 31.5) if rng.random() < 0.9 else rng.uniform(30.2, 40)
        per_row = kw * interval / 60 if kind == "energy" else kw
        values.append(round(per_row / factor, decimals))
    return values, decimals


def power_kw(value, shape):
    """The kW the reading must make of a cell's value: in double, then single precision."""
    unit, kind, factor = shape["unit"]
    interval = shape["interval"]
    if kind == "energy":
        return f32(value * factor * 60 / interval)
    return f32(value * factor)


def generate(seed, excluded=()):
    """The file's bytes, its truth and its shape, all from the seed."""
    rng = random.Random(seed)
    singles = set(e for e in excluded if "+" not in e)
    combinations = [e.split("+") for e in excluded if "+" in e]
    while True:
        shape = Shape(rng, singles)
        resolve(shape)
        if not any(shape.has(e) for e in singles) and \
                not any(all(shape.has(e) for e in both) for both in combinations):
            break
    v, f = shape.values, shape.features
    interval = v["interval"]
    delimiter = v["delimiter"]
    d = delimiter or ""
    decimal, grouping = v["decimal"], v["grouping"][0]
    words = v["language"]
    rows = rng.randint(8, 60 if interval in (1440, 60) else 200)

    # The instants of the rows (UTC), around a change of the clocks when asked for.
    year = rng.choice([2024, 2025])
    if v["clock"]:
        spring, autumn = summer_time_span(year)
        change = spring if v["clock"] == "spring" else autumn
        start = change - datetime.timedelta(minutes=interval * rng.randint(1, max(1, rows - 2)))
    elif interval == 1440:
        start = datetime.datetime(year, rng.randint(1, 12), rng.randint(1, 28)) - datetime.timedelta(hours=1)
    else:
        day = datetime.datetime(year, 1, 1) + datetime.timedelta(days=rng.randint(0, 364))
        start = day - datetime.timedelta(hours=1) + datetime.timedelta(minutes=interval * rng.randint(0, 40))
        while local_of(start).date() in (last_sunday(year, 3), last_sunday(year, 10)):
            start += datetime.timedelta(days=2)
    steps = list(range(rows))
    if v["holes"] == "gap":
        gap_at, gap = rng.randint(2, rows - 3), rng.randint(1, 3)
        steps = steps[:gap_at] + [s + gap for s in steps[gap_at:]]
    instants = [start + datetime.timedelta(minutes=interval * s) for s in steps]
    if interval == 1440:
        locals_ = [local_of(t).replace(hour=0, minute=0) for t in instants]
    else:
        locals_ = [local_of(t) for t in instants]
    clock_changes = sum(1 for a, b in zip(instants, instants[1:])
                        if (local_of(b) - b) != (local_of(a) - a)) if interval < 1440 else 0

    values, decimals = make_values(shape, rng, rows)
    sign = v["sign"]
    holes = {}
    if v["holes"] in ("empty", "nan"):
        # Never in the first row written: that is the feature first_power_not_a_number.
        first_written = rows - 1 if v["order"] else 0
        for i in rng.sample([i for i in range(rows) if i != first_written], rng.randint(1, 3)):
            holes[i] = "" if v["holes"] == "empty" else rng.choice(NOT_NUMBER_TEXTS)
    elif v["holes"] == "first_nan":
        holes[0] = rng.choice(NOT_NUMBER_TEXTS)
    unit = v["unit"][0]
    place = v["unit_place"]

    def power_text(value):
        text = number_text(sign * value, decimals, decimal, grouping)
        return text + " " + unit if place == "cells" else text

    # The columns: time cells, power (and its tie partner), extras.
    time_form = f["time_form"]
    time_count = len(time_cells(time_form, locals_[0], instants[0], interval, decimal))
    heading_kind = "energy" if v["unit"][1] == "energy" else "power"
    if v["power_heading"] == "plain":
        power_word = rng.choice(words["plain"])
    else:
        power_word = rng.choice(words[heading_kind])
    if sign < 0:
        power_word = {"czech": "Dodávka", "slovak": "Dodávka", "german": "Einspeisung",
                      "english": "Delivery", "polish": "Oddanie", "hungarian": "Betáplálás"}[f["language"]]
    power_heading = power_word + (" [%s]" % unit if place == "heading" else "")
    headings = []
    if v["constant_time"]:
        headings.append("_start")
    if time_count == 1:
        headings.append(rng.choice(words["time"]))
    elif time_count == 2:
        headings += [words["date"], words["hour"] if time_form == "time_date_and_hour_number" else words["clock"]]
    if time_form in ("time_epoch_seconds", "time_epoch_ms", "time_excel_days"):
        headings[-1] = words["time"][0]
    power_index = len(headings)
    headings.append(power_heading)
    if v["tie"]:
        headings.append(power_word + " 2")
    unit_column = place == "column"
    if unit_column:
        headings.append(words["unit"])
    extras = []
    if v["extras"]:
        extras = rng.sample(EXTRA_COLUMNS, rng.randint(1, 3))
        for name, _, (heading_words, extra_unit, _, _) in extras:
            word = heading_words.get(f["language"], heading_words.get("english", next(iter(heading_words.values()))))
            headings.append(word + (" [%s]" % extra_unit if extra_unit else ""))
    header_block = []
    if place in ("units_row", "units_processing"):
        units_row = [""] * len(headings)
        units_row[power_index] = unit
        for k, (_, _, (_, extra_unit, _, _)) in enumerate(extras):
            units_row[len(headings) - len(extras) + k] = extra_unit
        header_block.append(units_row)
    if place == "units_processing":
        processing = [""] * power_index + [rng.choice(["Avg", "Smp", "Mean", "Max", "Inst"])
                                           for _ in headings[power_index:]]
        header_block.insert(rng.randint(0, 1), processing)

    lines = []
    if v["preamble"]:
        lines.append([words["site"], "859182400000%06d" % rng.randint(0, 999999)])
        lines.append([words["period"], "%s - %s" % (locals_[0].strftime("%d.%m.%Y"), locals_[-1].strftime("%d.%m.%Y"))])
    if place == "preamble":
        lines.append([words["unit"], unit] if delimiter else ["%s: %s" % (words["unit"], unit)])
    if v["preamble"] or place == "preamble":
        lines.append([])
    if place == "line_above_data":
        lines.append([words["unit"], unit] if delimiter else ["%s: %s" % (words["unit"], unit)])
    has_header = place != "line_above_data" and (delimiter is not None or place == "heading" or rng.random() < 0.5)
    if delimiter is None and place == "heading":
        has_header = True
    narrow = v["layout"] in ("narrow", "narrow_tag")
    if narrow:
        tag_heading, p_name, q_name = rng.choice(NARROW_NAMES)
        headings.insert(0, tag_heading)
        power_index += 1
        q_first = rng.random() < 0.5
    header = (headings[power_index:power_index + 1] if delimiter is None else headings)
    header_line = len(lines)
    if has_header:
        lines.append(header)
        lines += header_block
    data_rows, extra_texts = [], []
    constant = time_cells("time_iso_t", locals_[0], instants[0], 60, decimal)[0] if v["constant_time"] else None
    for i in range(rows):
        cells = []
        if constant:
            cells.append(constant)
        cells += time_cells(time_form, locals_[i], instants[i], interval, decimal)
        power = holes[i] if i in holes else power_text(values[i])
        cells.append(power)
        if v["tie"]:
            cells.append(number_text(values[i] * rng.uniform(0.2, 0.9), decimals, decimal, grouping))
        if unit_column:
            cells.append(unit)
        for _, _, (_, _, make, places) in extras:
            cells.append(number_text(make(power_kw(values[i], shape), rng), places, decimal, ""))
            extra_texts.append(cells[-1])
        if narrow:
            q = sign * values[i] * rng.uniform(0.1, 0.5)  # delivered as the active power is
            q_row = [q_name] + cells[:-1] + [number_text(q, decimals, decimal, grouping)]
            extra_texts.append(q_row[-1])
            data_rows += [q_row, [p_name] + cells] if q_first else [[p_name] + cells, q_row]
        else:
            data_rows.append(cells if delimiter else [power])
    if v["order"]:
        data_rows.reverse()
    if v["layout"] == "pasted":
        # The second export starts within the first one's last rows: those rows twice.
        overlap = rng.randint(1, max(1, rows // 4))
        cut = rng.randint(overlap + 1, rows - 1)
        again = [header] if has_header and not header_block and rng.random() < 0.5 else []
        data_rows = data_rows[:cut] + again + data_rows[cut - overlap:]
    if v["layout"] == "empty":
        data_rows = []
    # Exports one after another: of one export's rows, told by their times.
    if not has_header or v["layout"]:
        f["exports"], v["exports"] = "single_export", 1
    head_lines = list(lines)
    cuts = sorted(rng.sample(range(2, rows - 2), v["exports"] - 1))
    for start, end in zip([0] + cuts, cuts + [len(data_rows)]):
        lines += (head_lines if start else []) + data_rows[start:end]
    footer_total = None
    if v["footer"] and delimiter and data_rows:
        footer_total = power_text(sum(values[i] for i in range(rows) if i not in holes))
        lines.append([v["footer"]] + [""] * (power_index - 1) + [footer_total])

    # A preamble's label and value in one cell when the file has one column.
    if delimiter == FIXED_WIDTH:
        text = "".join(fixed_width_line(cells, lines) + v["line_end"] for cells in lines)
    elif delimiter == PSQL_ALIGNED:
        text = psql_text(lines, header_line, v["line_end"])
    elif delimiter == PSQL_UNALIGNED:
        text = "".join(d.join(cells) + v["line_end"] for cells in lines) + psql_rows(len(lines) - 1) + v["line_end"]
    else:
        after_last = d if v["trailing"] else ""
        text = "".join((d.join(quoted(c, delimiter, v["quoting"]) for c in cells) + after_last if delimiter
                        else ": ".join(cells)) + v["line_end"] for cells in lines)
    encoding, bom = v["encoding"]
    try:
        data = bom + text.encode(encoding)
    except UnicodeEncodeError:
        # The file's words cannot be written in this code page: the file is written in UTF-8.
        f["encoding"], v["encoding"] = "utf8", ("utf-8", b"")
        data = text.encode("utf-8")

    # The truth, from the powers in kW.
    table = load_table(DATA) if DATA else None
    truth = {"rows": rows, "interval_minutes": interval, "clock_changes": clock_changes,
             "missing": sum(1 for t in holes.values() if t == ""),
             "not_numbers": sum(1 for t in holes.values() if t != ""), "must_refuse": bool(v["tie"]),
             "all_negative": sign < 0, "sign_said": sign < 0 and has_header}
    if v["layout"] in ("narrow", "empty"):
        truth["must_refuse"] = True  # several quantities under one time, or nothing to read
    if v["layout"] == "narrow_tag":
        truth["arguments"] = ["--tag", p_name]
    if v["unit"][1] == "energy" and time_form == "time_none":
        truth["must_refuse"] = True  # an energy per row without its interval
        truth["advice"] = ["--interval", str(interval)]
    bare = delimiter is None and not has_header and not v["preamble"] and decimal == "."
    # (Other columns' numbers may tell, and so may the other names' in a narrow export, and a
    # footer's total: 3538,311 is no thousands' grouping; 726,077 tells nothing.)
    def either_way(text):
        return re.fullmatch(r"-?[1-9]\d{0,2}[.,]\d{3}", text)
    def tells(text):
        return re.search(r"[.,]", text) and not either_way(text)
    if place == "nowhere" and not bare and not any(map(tells, extra_texts)) and time_form != "time_excel_days" and \
            (footer_total is None or either_way(footer_total)) and \
            all(either_way(power_text(values[i])) for i in range(rows) if i not in holes):
        truth["must_refuse"] = True  # every number 1.234: 1.234 or 1234, and no unit to tell
        truth["advice"] = ["--unit", v["unit"][0]]
    if table:
        real = flue = highest = 0.0
        out_of_range = 0
        for i in range(rows):
            if i in holes:
                continue
            values_, in_range = reference_point(table, power_kw(values[i], shape))
            if in_range:
                real += values_[0]
                flue += values_[3]
                highest = max(highest, values_[3])
            else:
                out_of_range += 1
        hours = interval / 60
        truth.update({"out_of_range": out_of_range, "hours": (rows - len(holes)) * hours,
                      "hours_out_of_range": out_of_range * hours, "energy": real * hours,
                      "flue_energy": flue * hours, "highest": highest})
    return data, truth, shape


# ---- the property ---------------------------------------------------------------------------

SUMMARY = re.compile(r"radku (\d+), mimo rozsah (\d+), chybi (\d+), neni cislo (\d+), hodin ([\d.]+), "
                     r"hodin mimo rozsah ([\d.]+), el\. energie (-?[\d.]+) kWh, energie ve spalinach ([\d.]+) "
                     r"kWh, nejvyssi energie ve spalinach (\S+) kW")
INTERVAL = re.compile(r"mevratc: interval (\S+) min")
# The first line of a summary whose every row is doubtful.
ALARM = re.compile(r"mevratc: pozor: vsechny vykony jsou (zaporne|mimo rozsah charakteristiky); "
                   r"zkontrolujte jednotku \(\S+\) a znamenko$")


def close(got, expected, absolute):
    return abs(got - expected) <= absolute + 1e-6 * abs(expected)


def flagged(truth, status, stderr, got):
    """Whether a reading says first that none of its rows can be trusted, and why: every power
    below zero, or every one out of the characteristic's range, with 0 kWh and a request to
    check the unit and the sign. For every power below zero that is the reading the truth asks
    for where no heading says delivery; every one out of range says a unit or a number was
    misread, which the reading has said itself. Nothing else is flagged."""
    first = next((line for line in stderr.splitlines() if line.startswith("mevratc: ")), "")
    alarm = ALARM.match(first)
    if not alarm or status != 1:
        return False
    rows, out_of_range, missing, not_numbers = (int(n) for n in got[:4])
    if out_of_range != rows - missing - not_numbers or out_of_range == 0 or float(got[6]) != 0:
        return False  # the alarm is not what the summary says
    if alarm.group(1) == "zaporne":
        return truth["all_negative"] and not truth["sign_said"]
    return True


def judge(truth, status, stderr):
    """The outcome ("right", "flagged", "refused" or "wrong") and, when wrong, what is wrong."""
    if status == 2:
        return ("refused", None) if "mevratc: " in stderr else ("wrong", "exit 2 without a message")
    if status not in (0, 1):
        return "wrong", "exit %d" % status
    if truth["must_refuse"]:
        return "wrong", "read (exit %d) a file that does not say what it is" % status
    summary, interval = SUMMARY.search(stderr), INTERVAL.search(stderr)
    if not summary or not interval:
        return "wrong", "exit %d without a summary" % status
    got = summary.groups()
    wrong = []
    for what, index, expected in [("rows", 0, truth["rows"]), ("out of range", 1, truth["out_of_range"]),
                                  ("missing", 2, truth["missing"]), ("not numbers", 3, truth["not_numbers"])]:
        if int(got[index]) != expected:
            wrong.append("%s %s, truly %d" % (what, got[index], expected))
    if float(interval.group(1)) != truth["interval_minutes"]:
        wrong.append("interval %s min, truly %d" % (interval.group(1), truth["interval_minutes"]))
    for what, index, expected, absolute in [("hours", 4, truth["hours"], 0.0015),
                                            ("el. energie", 6, truth["energy"], 0.002),
                                            ("energie ve spalinach", 7, truth["flue_energy"], 0.002),
                                            ("nejvyssi", 8, truth["highest"], 0.0002)]:
        if not close(float(got[index]), expected, absolute):
            wrong.append("%s %s, truly %.3f" % (what, got[index], expected))
    expected_status = 1 if truth["out_of_range"] or truth["missing"] or truth["not_numbers"] else 0
    if status != expected_status:
        wrong.append("exit %d, truly %d" % (status, expected_status))
    if not wrong:
        return "right", None
    return ("flagged", None) if flagged(truth, status, stderr, got) else ("wrong", "; ".join(wrong))


def run_mevratc(path, arguments):
    p = subprocess.run([MEVRATC, "-d", DATA, "--csv", path] + arguments, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, timeout=60)
    return p.returncode, p.stderr.decode("utf-8", "replace")


def run_one(seed, excluded, folder):
    """The outcome, and for a file refused with the advice to give the interval, the outcome of
    following it: a refusal's advice must never lead to a wrong reading. (Not where exports
    were pasted over each other: with the time not read, their repeated rows are rows, as the
    summary's "bez casu (sloupec N necten, --interval)" says.)"""
    data, truth, shape = generate(seed, excluded)
    path = os.path.join(folder, "profil-%d.csv" % seed)
    with open(path, "wb") as f:
        f.write(data)
    arguments = truth.get("arguments", [])
    status, stderr = run_mevratc(path, arguments)
    outcome = judge(truth, status, stderr)
    advised = None
    if outcome[0] == "refused" and "--interval MINUTY" in stderr and not truth["must_refuse"] and \
            not shape.has("pasted_overlap"):
        advised = ["--interval", str(truth["interval_minutes"])]
    # What a file that does not say it needs, given: then it says what it is.
    if outcome[0] == "refused" and truth.get("advice") and truth["advice"][0] in stderr:
        advised = truth["advice"]
    if advised:
        followed, wrong = judge(dict(truth, must_refuse=False), *run_mevratc(path, arguments + advised))
        if followed == "wrong":
            outcome = (followed, "after %s, as the refusal advised: %s" % (" ".join(advised), wrong))
    os.unlink(path)
    return outcome + (shape,)


def has_feature(shape, entry):
    """Whether a shape has a NOT_YET entry: a feature, or every feature of an "a+b"."""
    return all(shape.has(e) for e in entry.split("+"))


def check(count, first, everything):
    excluded = () if everything else tuple(NOT_YET)
    failures, outcomes = [], []
    features, refused, flags = collections.Counter(), collections.Counter(), collections.Counter()
    with tempfile.TemporaryDirectory() as folder:
        for seed in range(first, first + count):
            outcome, wrong, shape = run_one(seed, excluded, folder)
            for feature in shape.features.values():
                features[feature] += 1
                refused[feature] += outcome == "refused"
                flags[feature] += outcome == "flagged"
            if wrong:
                failures.append((seed, wrong, shape))
            outcomes.append((shape, outcome))
    me = os.path.relpath(os.path.abspath(__file__))
    for seed, wrong, shape in failures:
        print("FAIL seed %d: %s\n  shape: %s\n  again: %s --seed %d --write profil.csv"
              % (seed, wrong, shape.text(), me, seed) + ("" if not everything else " --all"))
    if everything:
        wrong_by = collections.Counter(f for _, _, shape in failures for f in shape.features.values())
        classes = collections.defaultdict(list)
        for seed, wrong, shape in failures:
            classes[tuple(e for e in NOT_YET if has_feature(shape, e))].append(seed)
        print("wrong readings by the NOT_YET entries their shape has:")
        for cause, seeds in sorted(classes.items(), key=lambda c: -len(c[1])):
            print("  %4d  %-50s seeds %s" % (len(seeds), " + ".join(cause) or "(none: a new class)",
                                            " ".join(str(s) for s in seeds[:6])))
        print("NOT_YET entry: files with it, read wrong, refused, flagged, read right")
        for entry in NOT_YET:
            counts = collections.Counter(o for shape, o in outcomes if has_feature(shape, entry))
            print("  %-28s %5d %5d %5d %5d %5d" % (entry, sum(counts.values()), counts["wrong"],
                                                   counts["refused"], counts["flagged"], counts["right"]))
        print("feature: files, read wrong, refused, flagged")
        for feature, n in sorted(features.items()):
            print("  %-28s %5d %5d %5d %5d" % (feature, n, wrong_by[feature], refused[feature], flags[feature]))
    totals = collections.Counter(o for _, o in outcomes)
    print("%d files (seeds %d-%d): %d read wrong, %d refused, %d flagged, %d read right"
          % (count, first, first + count - 1, totals["wrong"], totals["refused"], totals["flagged"],
             totals["right"]))
    return failures


def selftest():
    """The generator's own truth, checked on shapes whose answer is known by hand."""
    global DATA
    DATA = DATA or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "data.txt")
    assert group("1234567", " ") == "1 234 567" and group("123", ".") == "123"
    assert number_text(12500, 0, ",", "\u00a0") == "12\u00a0500"
    assert number_text(-1234.5, 1, ",", ".") == "-1.234,5"
    # Summer time 2025: 30 March 01:00 UTC to 26 October 01:00 UTC.
    assert local_of(datetime.datetime(2025, 3, 30, 0, 59)).hour == 1
    assert local_of(datetime.datetime(2025, 3, 30, 1, 0)).hour == 3
    assert local_of(datetime.datetime(2025, 10, 26, 0, 30)).hour == 2
    assert local_of(datetime.datetime(2025, 10, 26, 1, 30)).hour == 2
    # Shapes pinned row by row: the truth again from the file's own cells, read here by hand.
    pinned = [
        ({"semicolon", "decimal_comma", "group_space", "utf8", "crlf", "czech", "unit_kwh", "unit_in_heading",
          "time_dmy", "interval_15", "clock_autumn", "oldest_first", "no_preamble", "no_footer",
          "no_extra_columns", "no_holes", "power_heading_named", "consumption", "no_tie", "no_constant_time",
          "one_export", "single_export", "quote_as_needed", "no_trailing_delimiter"},
         ";", ",", " ", 15, 4.0),
        ({"tab", "decimal_point", "group_nbsp", "cp1250", "lf", "german", "unit_w", "unit_in_heading",
          "time_iso_space", "interval_60", "clock_spring", "oldest_first", "preamble", "footer_summe",
          "no_extra_columns", "no_holes", "power_heading_named", "consumption", "no_tie", "no_constant_time",
          "one_export", "single_export", "quote_all", "trailing_delimiter"},
         "\t", ".", "\u00a0", 60, 0.001),
    ]
    table = load_table(DATA)
    for features, delimiter, decimal, grouping, interval, to_kw in pinned:
        others = [name for _, rows in DIMENSIONS for name, _, _ in rows if name not in features]
        data, truth, shape = generate(7, others)
        assert set(shape.features.values()) == features, shape.text()
        text = data.decode("cp1250" if "cp1250" in features else "utf-8")
        lines = text.replace("\r\n", "\n").split("\n")
        header = next(i for i, line in enumerate(lines) if "[" in line)
        rows = [line.replace('"', "").split(delimiter) for line in lines[header + 1:]
                if line and re.match(r'"?\d', line)]
        if "trailing_delimiter" in features:
            assert all(line.endswith(delimiter) for line in lines if line), "a delimiter after each line"
        assert len(rows) == truth["rows"] and truth["clock_changes"] == 1, (len(rows), truth)
        real = 0.0
        for cells in rows:
            kw = f32(float(cells[1].replace(grouping, "").replace(decimal, ".")) * to_kw)
            values, in_range = reference_point(table, kw)
            real += values[0] if in_range else 0.0
        assert abs(real * interval / 60 - truth["energy"]) < 1e-6, (real * interval / 60, truth["energy"])
        times = [cells[0] for cells in rows]
        if "clock_autumn" in features:
            assert len(set(times)) < len(times), "the autumn hour's times twice"
        else:
            assert len(set(times)) == len(times) and not any(
                t[11:13] == "02" and t[:10] == str(last_sunday(int(t[:4]), 3)) for t in times), "no spring hour 2"
    for seed in range(300):
        data, truth, shape = generate(seed)
        again = generate(seed)
        assert again[0] == data and again[2].text() == shape.text(), "seed %d gives one file" % seed
        assert truth["rows"] >= 8
        if shape.has("clock_spring") or shape.has("clock_autumn"):
            assert truth["clock_changes"] == 1, (seed, shape.text())
    # Each layout as its truth says, read from the file's lines.
    seen = set()
    for seed in range(1000):
        data, truth, shape = generate(seed)
        layout, delimiter = shape.features["layout"], shape["delimiter"] or ": "
        encoding, bom = shape["encoding"]
        lines = [line for line in re.split("\r\n|\r|\n", data[len(bom):].decode(encoding)) if line]
        if shape["quoting"] != "needed":
            lines = [line.replace('"', "") for line in lines]
        if shape["trailing"]:
            assert all(line.endswith(delimiter) for line in lines), (seed, "a delimiter after each line")
            lines = [line[:-1] for line in lines]
        if delimiter == FIXED_WIDTH:  # its cells as between delimiters: padding is no part of them
            lines, delimiter = [re.sub(r"  +", ";", line.strip()) for line in lines], ";"
        if delimiter in (PSQL_ALIGNED, PSQL_UNALIGNED):
            assert re.fullmatch(r"\((1 row|\d+ rows)\)", lines[-1]), (seed, lines[-1])
            assert delimiter == PSQL_UNALIGNED or re.fullmatch(r"[-+]+", lines[1]), (seed, "the rule", lines[1])
            lines, delimiter = [re.sub(r" *\| *", ";", line.strip()) for line in lines], ";"
        rows = [line for line in lines if re.match(r"-?\d", line)]
        seen.add(layout)
        if layout == "pasted_overlap":
            assert len(set(rows)) == truth["rows"] < len(rows), (seed, "rows twice, each counted once")
        if layout == "narrow_export_tag":
            tagged = [line for line in lines if line.startswith(truth["arguments"][1] + delimiter)]
            assert len(tagged) == truth["rows"] and len(lines) > 2 * truth["rows"], (seed, "P and Q rows")
        if layout in ("narrow_export", "no_data_rows"):
            assert truth["must_refuse"] and (layout == "narrow_export" or not rows), (seed, layout)
        if shape.has("unit_line_above_data") and layout == "one_export" and not shape.has("first_power_not_a_number"):
            unit_line = lines[lines.index(rows[0]) - 1]
            assert unit_line.endswith(delimiter + shape["unit"][0]), (seed, unit_line)
    assert seen == set(name for name, _, _ in LAYOUTS), seen
    print("selftest: ok")


def main():
    global MEVRATC, DATA
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("mevratc", nargs="?")
    parser.add_argument("data", nargs="?")
    parser.add_argument("--count", type=int, default=300)
    parser.add_argument("--first", type=int, default=0)
    parser.add_argument("--all", action="store_true")
    parser.add_argument("--seed", type=int)
    parser.add_argument("--write")
    parser.add_argument("--selftest", action="store_true")
    args = parser.parse_args()
    MEVRATC = args.mevratc and os.path.abspath(args.mevratc)
    DATA = args.data and os.path.abspath(args.data)
    if args.selftest:
        selftest()
        return 0
    if args.seed is not None and args.write:
        DATA = DATA or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "data.txt")
        data, truth, shape = generate(args.seed, () if args.all else tuple(NOT_YET))
        with open(args.write, "wb") as f:
            f.write(data)
        print("shape: %s" % shape.text())
        print("truth: %s" % json.dumps(truth))
        return 0
    if not MEVRATC or not DATA:
        parser.error("MEVRATC and DATA_FILE, or --seed N --write FILE, or --selftest")
    failures = check(args.count, args.first, args.all)
    return 0 if args.all or not failures else 1


MEVRATC = DATA = None
if __name__ == "__main__":
    sys.exit(main())
