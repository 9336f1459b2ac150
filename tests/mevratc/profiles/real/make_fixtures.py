#!/usr/bin/env python3
"""Makes the profiles in this folder and the truth beside each (NAME.truth.json).

The lo-* files are written by LibreOffice itself: a sheet is made here as flat ODF
(.fods) with typed cells (dates as dates, powers as numbers, formulas), or a CSV as a portal
writes it is opened, and headless LibreOffice saves it as CSV in the locale of a fresh user
profile (LANG). The other files have shapes LibreOffice cannot give and are written here
byte for byte. The truth is what the sheet was made of: the true powers in kW and the
interval, never read back from the file.

The psql-* files are written by PostgreSQL's psql from a table filled here; the server is a
throwaway cluster (see README.md), named by the usual PGHOST, PGPORT, PGUSER and PGDATABASE.

Usage: make_fixtures.py [SOFFICE]   (run again only to remake the files; they are committed)
       make_fixtures.py --by-hand    (only the files written by hand, without LibreOffice)
       make_fixtures.py --psql       (only the files psql writes)
"""

import csv
import datetime
import io
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
BY_HAND_ONLY = sys.argv[1:] == ["--by-hand"]
PSQL_ONLY = sys.argv[1:] == ["--psql"]
SOFFICE = sys.argv[1] if len(sys.argv) > 1 and not BY_HAND_ONLY and not PSQL_ONLY else "soffice"
START = datetime.datetime(2025, 1, 1, 0, 0)
QUARTER = datetime.timedelta(minutes=15)

# LibreOffice's CSV filter options: field separator and text delimiter (as character codes),
# character set (76 UTF-8, 33 Windows-1250, 65535 UTF-16), first line (import), cell formats (import),
# language (import), then quote all text cells = false (as the save dialog has it), detect
# special numbers (import), save cell contents as shown = true.
def csv_options(delimiter, charset=76, language=0):
    return "%d,34,%d,1,,%d,false,true,true" % (ord(delimiter), charset, language)


def powers_kw(count, salt=0):
    """Powers in kW with two decimals, spread over the turbine's range."""
    return [round(1.5 + ((i * 7919 + salt * 104729 + 13) % 2801) / 100, 2) for i in range(count)]


def quarter_hours(count, start=START):
    return [start + i * QUARTER for i in range(count)]


def decimal_text(value, decimal, places=2):
    return ("%.*f" % (places, value)).replace(".", decimal)


# ---- flat ODF sheets ---------------------------------------------------------------------

FODS_HEAD = """<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
%s
</office:styles>
<office:body><office:spreadsheet><table:table table:name="Profil">
"""
FODS_TAIL = "</table:table></office:spreadsheet></office:body></office:document>\n"

# Data styles by name: the date formats of the sheets and the numbers with a thousands
# grouping. Each becomes a cell style of the same name.
DATE_PARTS = {
    "d.m.yyyy h:mm": [("day", ""), (".",), ("month", ""), (".",), ("year", "long"), (" ",),
                      ("hours", ""), (":",), ("minutes", "long")],
    "dd.mm.yyyy hh:mm": [("day", "long"), (".",), ("month", "long"), (".",), ("year", "long"),
                         (" ",), ("hours", "long"), (":",), ("minutes", "long")],
    "dd/mm/yyyy hh:mm:ss": [("day", "long"), ("/",), ("month", "long"), ("/",), ("year", "long"),
                            (" ",), ("hours", "long"), (":",), ("minutes", "long"), (":",),
                            ("seconds", "long")],
}


def styles_xml():
    out = []
    for i, (name, parts) in enumerate(DATE_PARTS.items()):
        items = []
        for part in parts:
            if len(part) == 1:
                items.append("<number:text>%s</number:text>" % escape(part[0]))
            else:
                style = ' number:style="long"' if part[1] else ""
                items.append("<number:%s%s/>" % (part[0], style))
        out.append('<number:date-style style:name="D%d">%s</number:date-style>' % (i, "".join(items)))
        out.append('<style:style style:name="%s" style:family="table-cell" '
                   'style:data-style-name="D%d"/>' % (escape(name), i))
    out.append('<number:number-style style:name="G1"><number:number number:decimal-places="1" '
               'number:min-integer-digits="1" number:grouping="true"/></number:number-style>')
    out.append('<style:style style:name="grouped" style:family="table-cell" style:data-style-name="G1"/>')
    out.append('<number:number-style style:name="G0"><number:number number:decimal-places="0" '
               'number:min-integer-digits="1" number:grouping="true"/></number:number-style>')
    out.append('<style:style style:name="whole grouped" style:family="table-cell" '
               'style:data-style-name="G0"/>')
    out.append('<number:number-style style:name="F2"><number:number number:decimal-places="2" '
               'number:min-integer-digits="1"/></number:number-style>')
    out.append('<style:style style:name="two places" style:family="table-cell" style:data-style-name="F2"/>')
    return "\n".join(out)


def cell(value, style=None):
    """A cell of the sheet: text (a line break makes a paragraph each), a number, a date
    (datetime), a formula ("=..."), or None for an empty one."""
    attributes = ' table:style-name="%s"' % escape(style) if style else ""
    if value is None:
        return "<table:table-cell/>"
    if isinstance(value, datetime.datetime):
        return '<table:table-cell%s office:value-type="date" office:date-value="%s"/>' % (
            attributes, value.strftime("%Y-%m-%dT%H:%M:%S"))
    if isinstance(value, (int, float)):
        return '<table:table-cell%s office:value-type="float" office:value="%r"/>' % (attributes, value)
    if value.startswith("="):
        return '<table:table-cell%s table:formula="of:%s"/>' % (attributes, escape(value, {'"': "&quot;"}))
    paragraphs = "".join("<text:p>%s</text:p>" % escape(p) for p in value.split("\n"))
    return '<table:table-cell office:value-type="string">%s</table:table-cell>' % paragraphs


def fods(rows, widths=()):
    """The sheet; widths: of its first columns ("1.5in"), which a fixed-width save keeps."""
    body = "".join("<table:table-row>%s</table:table-row>\n" % "".join(
        cell(*c) if isinstance(c, tuple) else cell(c) for c in row) for row in rows)
    head = FODS_HEAD % styles_xml()
    if widths:
        columns = "".join('<style:style style:name="co%d" style:family="table-column">'
                          '<style:table-column-properties style:column-width="%s"/></style:style>' % (i, w)
                          for i, w in enumerate(widths))
        head = head.replace("<office:body>", "<office:automatic-styles>%s</office:automatic-styles>"
                            "<office:body>" % columns)
        head += "".join('<table:table-column table:style-name="co%d"/>' % i for i in range(len(widths)))
    return head + body + FODS_TAIL


class LibreOffice:
    """Headless soffice with a fresh user profile for each locale, whose default locale (the
    one the cells are shown in) follows LANG."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="mevrat-fixtures-")
        self.version = subprocess.run([SOFFICE, "--version"], capture_output=True, text=True,
                                      check=True).stdout.strip()

    def save_as_csv(self, source_name, source, locale, options, import_options=None):
        """options: as csv_options gives them, or with FIX for the separator: text in fixed
        column widths (the sheet's), the spreadsheet's "formatted text"."""
        work = tempfile.mkdtemp(dir=self.dir)
        path = os.path.join(work, source_name)
        with open(path, "wb") as f:
            f.write(source)
        env = dict(os.environ, LANG=locale, LC_ALL=locale)
        command = [SOFFICE, "-env:UserInstallation=file://%s/profile-%s" % (self.dir, locale),
                   "--headless"]
        if import_options:
            command.append("--infilter=Text - txt - csv (StarCalc):" + import_options)
        command += ["--convert-to", "csv:Text - txt - csv (StarCalc):" + options,
                    "--outdir", os.path.join(work, "out"), path]
        subprocess.run(command, env=env, check=True, capture_output=True, timeout=300)
        with open(os.path.join(work, "out", os.path.splitext(source_name)[0] + ".csv"), "rb") as f:
            return f.read()

    def how(self, locale, options, import_options=None, source="a sheet made as flat ODF"):
        text = "%s, LANG=%s, from %s" % (self.version, locale, source)
        if import_options:
            text += ", opened with the CSV options %s" % import_options
        return text + ", saved with the CSV options %s" % options

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)


# ---- the truth ---------------------------------------------------------------------------

def write(name, data, truth):
    """The file and its truth; the truth's table positions are checked against the bytes."""
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)
    encoding = truth["encoding"]
    text = data.decode("utf-8-sig" if encoding == "utf-8" else encoding)
    reader = csv.reader(io.StringIO(text, newline=""), delimiter=truth["delimiter"])
    starts, records = [], []
    while True:
        start = reader.line_num + 1
        try:
            record = next(reader)
        except StopIteration:
            break
        starts.append(start)
        records.append(record)
    first = truth["preamble_records"] + (truth["header_record"] is not None) + \
        (truth["units_record"] is not None) + rule_records(records, truth)
    rows = len(truth["powers_kw"])
    assert first + rows + truth["footer_records"] == len(records), (name, len(records))
    truth["rows"] = rows
    truth["data_records"] = [first + 1, first + rows]
    truth["data_lines"] = [starts[first], starts[first + rows - 1]]
    truth["sum_kw"] = round(sum(p for p in truth["powers_kw"] if p is not None), 6)
    ordered = ["file", "made_with", "shows", "encoding", "line_end", "delimiter", "decimal",
               "preamble_records", "header_record", "units_record", "footer_records",
               "data_records", "data_lines", "rows", "time_columns", "time_form", "first_time",
               "interval_minutes", "clock_changes", "power_column", "power_heading",
               "power_unit", "not_numbers", "sum_kw", "powers_kw"]
    assert set(ordered) == set(truth) | {"file"}, set(ordered) ^ (set(truth) | {"file"})
    truth["file"] = name
    text = "{\n" + ",\n".join(" %s: %s" % (json.dumps(k), json.dumps(truth[k], ensure_ascii=False))
                              for k in ordered) + "\n}\n"
    with open(os.path.join(HERE, os.path.splitext(name)[0] + ".truth.json"), "w", encoding="utf-8") as f:
        f.write(text)


def rule_records(records, truth):
    """A database's rule under the header ("-----+-----"), which is no row and no header: 1 or 0."""
    header = truth["header_record"]
    return int(header is not None and header < len(records) and
               bool(re.fullmatch(r"[-+]{3,}", "|".join(records[header]).strip())))


def truth(made_with, shows, powers, *, encoding="utf-8", line_end="LF", delimiter=";",
          decimal=",", preamble=0, header=1, units=None, footer=0, time_columns=(1,),
          time_form="d.m.rrrr h:mm", first_time=START, interval=15, clock_changes=0,
          power_column=2, power_heading="Výkon [kW]", power_unit="kW", not_numbers=()):
    return {
        "made_with": made_with, "shows": shows, "encoding": encoding, "line_end": line_end,
        "delimiter": delimiter, "decimal": decimal, "preamble_records": preamble,
        "header_record": header, "units_record": units, "footer_records": footer,
        "time_columns": list(time_columns), "time_form": time_form,
        "first_time": first_time.strftime("%Y-%m-%d %H:%M") if first_time else "",
        "interval_minutes": interval,
        "clock_changes": clock_changes, "power_column": power_column,
        "power_heading": power_heading, "power_unit": power_unit,
        "not_numbers": [list(n) for n in not_numbers], "powers_kw": list(powers),
    }


def portal_csv(times, values, time_heading="Datum", heading="Výkon [kW]",
               time_format="%-d.%-m.%Y %-H:%M", decimal=",", delimiter=";", end="\r\n"):
    """A profile as a metering portal writes it, for LibreOffice to open."""
    lines = ["%s%s%s" % (time_heading, delimiter, heading)]
    lines += ["%s%s%s" % (t.strftime(time_format), delimiter, decimal_text(v, decimal))
              for t, v in zip(times, values)]
    return (end.join(lines) + end).encode()


# ---- the fixtures ------------------------------------------------------------------------

def libreoffice_fixtures(lo):
    day = quarter_hours(96)
    noon = quarter_hours(96, START + datetime.timedelta(hours=12))  # over midnight

    # Czech LibreOffice, dates formatted d.m.yyyy h:mm, saved as Windows-1250.
    p = powers_kw(96, 1)
    options = csv_options(";", charset=33)
    sheet = [["Datum a čas", "Výkon [kW]"]] + [[(t, "d.m.yyyy h:mm"), v] for t, v in zip(day, p)]
    write("lo-cs-windows-1250.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "Czech LibreOffice's own CSV: Windows-1250, "
                "semicolons, decimal commas, d.m.yyyy h:mm as the cells were formatted", p,
                encoding="cp1250", power_heading="Výkon [kW]"))

    # A portal's profile opened in LibreOffice and saved again: its default date format.
    # German LibreOffice writes the same bytes (checked, not kept).
    p = powers_kw(96, 2)
    options, opened = csv_options(";"), csv_options(";", language=1029)
    source = portal_csv(noon, p)
    data = lo.save_as_csv("profil.csv", source, "cs_CZ.UTF-8", options, opened)
    assert data == lo.save_as_csv("profil.csv", source, "de_DE.UTF-8", options,
                                  csv_options(";", language=1031))
    write("lo-cs-resaved.csv", data, truth(
        lo.how("cs_CZ.UTF-8", options, opened, "a portal's CSV (d.m.yyyy h:mm, CR LF)"),
        "a profile opened and saved again: dd.mm.yy hh:mm, the year in two digits, LF",
        p, time_form="dd.mm.rr h:mm", first_time=noon[0]))

    # English LibreOffice: comma, decimal point, dd/mm/yyyy hh:mm:ss (UK).
    p = powers_kw(96, 3)
    options = csv_options(",")
    sheet = [["Date", "Power [kW]"]] + [[(t, "dd/mm/yyyy hh:mm:ss"), v] for t, v in zip(noon, p)]
    write("lo-en-gb.csv", lo.save_as_csv("profile.fods", fods(sheet).encode(), "en_GB.UTF-8", options),
          truth(lo.how("en_GB.UTF-8", options), "English (UK) LibreOffice: commas, decimal points, "
                "dd/mm/yyyy hh:mm:ss, day first (told by the rows over midnight)", p,
                delimiter=",", decimal=".", time_form="d/m/rrrr h:mm", first_time=noon[0],
                power_heading="Power [kW]"))

    # A US portal's CSV opened in English (US) LibreOffice and saved: m/d/yy h:mm AM/PM.
    p = powers_kw(96, 4)
    options, opened = csv_options(","), csv_options(",", language=1033)
    data = lo.save_as_csv("profile.csv", portal_csv(noon, p, "Date", "Power [kW]", "%-m/%-d/%Y %-H:%M", ".", ","),
                          "en_US.UTF-8", options, opened)
    write("lo-en-us-resaved.csv", data, truth(
        lo.how("en_US.UTF-8", options, opened, "a CSV with m/d/yyyy h:mm"),
        "English (US) LibreOffice saving again: mm/dd/yy hh:mm AM/PM, month first (told by the "
        "rows over midnight)", p, delimiter=",", decimal=".", time_form="m/d/rr h:mm AM/PM",
        first_time=noon[0], power_heading="Power [kW]"))

    # A note column with line breaks in its cells, and a heading over two lines.
    p = powers_kw(96, 5)
    notes = {10: "měření přerušeno\nodečet ručně", 40: "kontrola", 41: "výměna\nelektroměru\n2. fáze"}
    options = csv_options(";")
    sheet = [["Datum", "Výkon\n[kW]", "Poznámka"]] + [
        [(t, "d.m.yyyy h:mm"), v, notes.get(i)] for i, (t, v) in enumerate(zip(day, p))]
    write("lo-cs-line-breaks.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "quoted cells holding line breaks: a note in "
                "three rows, the power's heading wrapped over two lines", p,
                power_heading="Výkon\n[kW]"))

    # A units row under the heading.
    p = powers_kw(96, 6)
    options = csv_options(";")
    sheet = [["Datum", "P", "U", "I"], [None, "kW", "V", "A"]] + [
        [(t, "d.m.yyyy h:mm"), v, round(400 + (i % 7) * 0.5, 1), round(v * 1000 / (400 * 1.732), 1)]
        for i, (t, v) in enumerate(zip(day, p))]
    write("lo-cs-units-row.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "a units row (;kW;V;A) under the heading; "
                "three numeric columns, the power named P", p, units=2, power_heading="P"))

    # A totals row and an average row below the table, as formulas.
    p = powers_kw(96, 7)
    options = csv_options(";")
    sheet = [["Datum", "U [V]", "I [A]", "P [kW]"]] + [
        [(t, "d.m.yyyy h:mm"), 400, round(v * 1000 / (400 * 1.732), 1), v]
        for t, v in zip(day, p)]
    sheet += [["Celkem", None, None, "=SUM([.D2:.D97])"],
              ["Průměr", None, None, ("=AVERAGE([.D2:.D97])", "two places")]]
    write("lo-cs-totals.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "a totals row (Celkem;;;SUM) and an average "
                "row (Průměr) below the table, the sums as LibreOffice computed them", p,
                footer=2, power_column=4, power_heading="P [kW]"))

    # Cells that are errors of formulas among the powers.
    p = powers_kw(96, 8)
    errors = {5: ("=NA()", "#N/A"), 6: ("=NA()", "#N/A"), 30: ("=1/0", "#DIV/0!"),
              50: ('=VALUE("n/a")', "Err:502"), 70: ('=1+"x"', "#VALUE!")}
    options = csv_options(";")
    sheet = [["Datum", "Výkon [kW]"]] + [
        [(t, "d.m.yyyy h:mm"), errors[i][0] if i in errors else v] for i, (t, v) in enumerate(zip(day, p))]
    write("lo-cs-error-cells.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "formula errors among the powers: #N/A, "
                "#DIV/0!, Err:502, #VALUE!", [None if i in errors else v for i, v in enumerate(p)],
                not_numbers=[(i + 2, errors[i][1]) for i in sorted(errors)]))

    # Powers in W with thousands grouping: a no-break space in Czech, a point in German.
    watts = [round(1500 + (i * 7919) % 28000 + (i % 10) / 10, 1) for i in range(96)]
    for locale, name, group, date_style in (("cs_CZ.UTF-8", "lo-cs-watts-grouped.csv", "a no-break space",
                                             "d.m.yyyy h:mm"),
                                            ("de_DE.UTF-8", "lo-de-watts-grouped.csv", "a point",
                                             "dd.mm.yyyy hh:mm")):
        options = csv_options(";")
        sheet = [["Datum", "Výkon [W]"]] + [[(t, date_style), (w, "grouped")] for t, w in zip(day, watts)]
        write(name, lo.save_as_csv("profil.fods", fods(sheet).encode(), locale, options),
              truth(lo.how(locale, options), "powers in W with one decimal and %s grouping the "
                    "thousands (17 271,6)" % group, [round(w / 1000, 4) for w in watts],
                    time_form="d.m.rrrr h:mm", power_heading="Výkon [W]", power_unit="W"))

    # Whole watts grouped: a point in German, a comma in English (US), the cell then quoted;
    # no decimal separator shows, the unit tells that the three digits are a thousand's.
    whole = [1500 + (i * 7919) % 28000 for i in range(96)]
    for locale, name, delimiter, decimal, shown in (("de_DE.UTF-8", "lo-de-watts-whole.csv", ";", ",", "12.500"),
                                                    ("en_US.UTF-8", "lo-en-us-watts-whole.csv", ",", ".",
                                                     '"12,500"')):
        options = csv_options(delimiter)
        sheet = [["Datum", "Leistung [W]"]] + [[(t, "dd.mm.yyyy hh:mm"), (w, "whole grouped")]
                                               for t, w in zip(day, whole)]
        write(name, lo.save_as_csv("profil.fods", fods(sheet).encode(), locale, options),
              truth(lo.how(locale, options), "whole watts with their thousands grouped (%s), every "
                    "one of them 1 000 W or more" % shown, [w / 1000 for w in whole], delimiter=delimiter,
                    decimal=decimal, power_heading="Leistung [W]", power_unit="W"))

    # Swiss settings group thousands by an apostrophe: 12'345.6.
    options = csv_options(";")
    sheet = [["Datum", "Leistung [W]"]] + [[(t, "dd.mm.yyyy hh:mm"), (w, "grouped")] for t, w in zip(day, watts)]
    write("lo-de-ch-watts-apostrophe.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "de_CH.UTF-8", options),
          truth(lo.how("de_CH.UTF-8", options), "powers in W with one decimal, the thousands grouped by an "
                "apostrophe as Swiss settings write them (17'271.6)", [round(w / 1000, 4) for w in watts],
                decimal=".", power_heading="Leistung [W]", power_unit="W"))

    # Dates without a date format: LibreOffice writes their numbers, as Excel counts days.
    p = powers_kw(96, 9)
    options = csv_options(";")
    sheet = [["Datum", "Výkon [kW]"]] + [[t, v] for t, v in zip(day, p)]
    write("lo-cs-serial-dates.csv", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "date cells without a date format: Excel's day "
                "numbers with a decimal comma (45658,0104166667) under the heading Datum", p,
                time_form="seriove cislo Excelu"))


def libreoffice_utf16_fixture(lo):
    """Czech LibreOffice saving as UTF-16 ("Unicode"), tab-delimited, as Excel's "Text v
    kódování Unicode" is: little-endian with its BOM; a note beyond the BMP is a surrogate
    pair."""
    day = quarter_hours(96)
    p = powers_kw(96, 30)
    notes = {3: "výměna elektroměru \U0001F527", 20: "měření přerušeno – odečet ručně", 95: "Ø ověřeno"}
    options = csv_options("\t", charset=65535)
    sheet = [["Datum a čas", "Činný výkon [kW]", "Poznámka"]] + [
        [(t, "d.m.yyyy h:mm"), v, notes.get(i)] for i, (t, v) in enumerate(zip(day, p))]
    write("lo-cs-utf16.txt", lo.save_as_csv("profil.fods", fods(sheet).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "Czech LibreOffice's Unicode text: UTF-16 little-endian "
                "with its BOM, tabs, decimal commas, a note with a character beyond the BMP", p,
                encoding="utf-16", delimiter="\t", power_heading="Činný výkon [kW]"))


def fixed_width_fixture(lo):
    """Text in the sheet's column widths (the field separator FIX): cells padded with
    spaces, numbers to the right, text to the left, as a spreadsheet's "formatted text
    (space delimited)" has them; a formula's #N/A among the powers."""
    day = quarter_hours(96)
    p = powers_kw(96, 15)
    volts = [round(229 + (i * 37 % 30) / 10, 1) for i in range(96)]
    options = "FIX,34,76,1,,0,false,true,true"
    sheet = [["Datum a čas", "Výkon [kW]", "Napětí [V]"]] + [
        [(t, "d.m.yyyy h:mm"), "=NA()" if i == 40 else v, u] for i, (t, v, u) in enumerate(zip(day, p, volts))]
    write("lo-cs-fixed-width.prn",
          lo.save_as_csv("profil.fods", fods(sheet, ("1.5in", "1in", "1in")).encode(), "cs_CZ.UTF-8", options),
          truth(lo.how("cs_CZ.UTF-8", options), "text in fixed column widths (the sheet's: 1.5, 1 and 1 "
                "inch): the date and time right-aligned in one cell with one space, decimal commas, "
                "the headings to the left, a #N/A", [None if i == 40 else v for i, v in enumerate(p)],
                delimiter=" ", not_numbers=[(42, "#N/A")]))


def hand_fixtures():
    day = quarter_hours(96)
    hand = "by hand (make_fixtures.py)"

    def rows_text(times, values, time_format="%-d.%-m.%Y %-H:%M", value_text=None):
        value_text = value_text or (lambda v: decimal_text(v, ","))
        return ["%s;%s" % (t.strftime(time_format), value_text(v)) for t, v in zip(times, values)]

    # A portal's export: who, where and when above the table.
    p = powers_kw(96, 10)
    lines = ["Zákazník;Teplárna Příklad s.r.o.", "EAN odběrného místa;859182400000123456",
             "Období;1.1.2025 - 1.1.2025", "Veličina;Činný výkon - odběr", "Jednotka;kW", "",
             "Datum a čas;Výkon [kW]"] + rows_text(day, p)
    write("portal-preamble.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "a portal's export with six lines above the table (customer, metering "
                "point, period, quantity, unit, a blank line), Windows-1250, CR LF", p,
                encoding="cp1250", line_end="CRLF", preamble=6, header=7))

    # Hours numbered 1 to 24, with the 25th on the day the clocks go back.
    dates = [datetime.date(2025, 10, 25), datetime.date(2025, 10, 26), datetime.date(2025, 10, 27)]
    counts = [24, 25, 24]
    total = sum(counts)
    p = powers_kw(total, 11)
    lines, i = ["Datum;Hodina;Výkon [kW]"], 0
    for date, count in zip(dates, counts):
        for hour in range(1, count + 1):
            lines.append("%d.%d.%d;%d;%s" % (date.day, date.month, date.year, hour, decimal_text(p[i], ",")))
            i += 1
    write("hour-numbers.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a date and the hour's number 1 to 24, 25 on 26.10.2025 (the clocks go "
                "back), hourly", p, line_end="CRLF", time_columns=(1, 2),
                time_form="datum a hodina 1-24", first_time=datetime.datetime(2025, 10, 25),
                interval=60, clock_changes=1, power_column=3))

    # A date and the interval as a range.
    p = powers_kw(96, 12)
    lines = ["Datum;Interval;Výkon [kW]"] + [
        "%s;%s-%s;%s" % (t.strftime("%-d.%-m.%Y"), t.strftime("%H:%M"), (t + QUARTER).strftime("%H:%M"),
                         decimal_text(v, ",")) for t, v in zip(day, p)]
    write("interval-range.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a date and the interval as a range, 00:00-00:15 ... 23:45-00:00",
                p, line_end="CRLF", time_columns=(1, 2), time_form="datum a interval od-do",
                power_column=3))

    # Old Mac line ends: CR alone.
    p = powers_kw(96, 13)
    lines = ["Datum;Výkon [kW]"] + rows_text(day, p)
    write("mac-cr.csv", ("\r".join(lines) + "\r").encode("cp1250"),
          truth(hand, "line ends of CR alone (old Mac)", p, encoding="cp1250", line_end="CR"))

    # Excel's line naming the delimiter above the heading.
    p = powers_kw(96, 14)
    lines = ["sep=;", "Datum;Výkon [kW]"] + rows_text(day, p)
    write("sep-line.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "Excel's first line sep=; naming the delimiter, then the heading", p,
                encoding="cp1250", line_end="CRLF", preamble=1, header=2))

    # Energies of the quarter hours in kWh.
    energies = [round(((i * 7919 + 5) % 7000) / 1000 + 0.4, 3) for i in range(96)]
    lines = ["Datum;Energie [kWh]"] + rows_text(day, energies, value_text=lambda e: decimal_text(e, ",", 3))
    write("energies-kwh.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "the energy of each quarter hour in kWh (the mean power is four times "
                "it)", [round(4 * e, 3) for e in energies], line_end="CRLF",
                power_heading="Energie [kWh]", power_unit="kWh"))

    # Powers in W with a space or a narrow no-break space grouping the thousands.
    watts = [round(1500 + (i * 6007) % 28000 + (i % 10) / 10, 1) for i in range(96)]
    for name, space, what in (("watts-space.csv", " ", "a space"),
                              ("watts-narrow-no-break-space.csv", "\u202f", "a narrow no-break space")):
        def grouped(w, space=space):
            whole, fraction = ("%.1f" % w).split(".")
            groups = []
            while len(whole) > 3:
                groups.insert(0, whole[-3:])
                whole = whole[:-3]
            return space.join([whole] + groups) + "," + fraction
        lines = ["Datum;Výkon [W]"] + rows_text(day, watts, value_text=grouped)
        write(name, ("\r\n".join(lines) + "\r\n").encode(),
              truth(hand, "powers in W with %s grouping the thousands (17%s271,6)" % (what, space),
                    [round(w / 1000, 4) for w in watts], line_end="CRLF",
                    power_heading="Výkon [W]", power_unit="W"))

    # A US portal: m/d/yyyy h:mm AM/PM, comma and decimal point.
    june = quarter_hours(96, datetime.datetime(2025, 6, 1, 12, 0))
    p = powers_kw(96, 15)

    def us_time(t):
        return "%02d/%02d/%d %02d:%02d %s" % (t.month, t.day, t.year, (t.hour + 11) % 12 + 1, t.minute,
                                              "AM" if t.hour < 12 else "PM")
    lines = ["Date,Power (kW)"] + ["%s,%s" % (us_time(t), decimal_text(v, ".")) for t, v in zip(june, p)]
    write("us-portal-12h.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a US portal: mm/dd/yyyy hh:mm AM/PM (06/02/2025 12:15 AM), month first "
                "(told by the rows over midnight), commas, decimal points", p, line_end="CRLF",
                delimiter=",", decimal=".", time_form="m/d/rrrr h:mm AM/PM", first_time=june[0],
                power_heading="Power (kW)"))

    # Czech Excel's odd cells: an error, a dash, a negative zero; delimiter-only rows and a
    # blank line below the table.
    p = powers_kw(96, 16)
    odd = {3: ("#HODNOTA!", None), 20: ("-", None), 21: ("-0,00", 0.0), 60: ("#DIV/0!", None)}
    lines = ["Datum;Výkon [kW]"] + [
        "%s;%s" % (t.strftime("%-d.%-m.%Y %-H:%M"), odd[i][0] if i in odd else decimal_text(v, ","))
        for i, (t, v) in enumerate(zip(day, p))] + [";", ";", ""]
    write("excel-cs-odd-cells.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "Czech Excel's cells that are not numbers (#HODNOTA!, -, #DIV/0!) and a "
                "negative zero (-0,00, zero power); two delimiter-only rows and a blank line "
                "below the table", [odd[i][1] if i in odd else v for i, v in enumerate(p)],
                encoding="cp1250", line_end="CRLF", footer=3,
                not_numbers=[(i + 2, odd[i][0]) for i in sorted(odd) if odd[i][1] is None]))


def local_quarter_hours(start, end):
    """The quarter hours of Central European local time from start to end (wall clocks, end
    excluded), as a local export writes them: the hour the clocks skip in spring is not there,
    the hour they repeat in autumn comes twice."""
    import zoneinfo
    zone = zoneinfo.ZoneInfo("Europe/Prague")
    utc = start.replace(tzinfo=zone).astimezone(datetime.timezone.utc)
    times = []
    while True:
        wall = utc.astimezone(zone).replace(tzinfo=None)
        if wall >= end:
            return times
        times.append(wall)
        utc += QUARTER


def shapes_by_hand():
    """The shapes of the request's list that neither LibreOffice nor the first hand files
    show: one column, lines above the heading, the changes of the clock, more time forms."""
    day = quarter_hours(96)
    hand = "by hand (make_fixtures.py)"
    hours = [START + datetime.timedelta(hours=i) for i in range(48)]

    # A single column of decimal-comma powers, without a heading and with one.
    p = powers_kw(48, 17)
    write("one-column-comma.csv", ("\r\n".join(decimal_text(v, ",") for v in p) + "\r\n").encode(),
          truth(hand, "a single column of powers with decimal commas (12,5), no heading, no time",
                p, line_end="CRLF", header=None, time_columns=(), time_form="", first_time=None,
                interval=60, power_column=1, power_heading=""))
    p = powers_kw(48, 18)
    cells = [decimal_text(v, ",") for v in p]
    cells[9] = "#N/A"
    write("one-column-comma-heading.csv", ("\r\n".join(["Výkon [kW]"] + cells) + "\r\n").encode("cp1250"),
          truth(hand, "a single column of powers with decimal commas under a heading, one #N/A among "
                "them, no time", [None if i == 9 else v for i, v in enumerate(p)], encoding="cp1250",
                line_end="CRLF", time_columns=(), time_form="", first_time=None, interval=60,
                power_column=1, not_numbers=[(11, "#N/A")]))

    def rows_text(times, values, time_format="%-d.%-m.%Y %-H:%M", decimal=",", delimiter=";"):
        return ["%s%s%s" % (t.strftime(time_format), delimiter, decimal_text(v, decimal))
                for t, v in zip(times, values)]

    # A blank line above the heading, and one below the table.
    p = powers_kw(96, 19)
    lines = ["", "Datum;Výkon [kW]"] + rows_text(day, p) + [""]
    write("leading-blank-line.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "a blank line above the heading and one blank line below the table", p,
                encoding="cp1250", line_end="CRLF", preamble=1, header=2, footer=1))

    # A comment line above the heading.
    p = powers_kw(96, 20)
    lines = ["# export z měřicího systému, odběrné místo 12", "Datum;Výkon [kW]"] + rows_text(day, p)
    write("comment-line.csv", ("\n".join(lines) + "\n").encode(),
          truth(hand, "a comment line (#) above the heading", p, preamble=1, header=2))

    # Local time over the changes of the clock: the skipped hour in spring, the repeated one
    # in autumn.
    for name, start, season in (("clock-spring.csv", datetime.datetime(2025, 3, 29, 12), "spring"),
                                ("clock-autumn.csv", datetime.datetime(2025, 10, 25, 12), "autumn")):
        times = local_quarter_hours(start, start + datetime.timedelta(days=1))
        p = powers_kw(len(times), 21 if season == "spring" else 22)
        lines = ["Datum;Výkon [kW]"] + rows_text(times, p)
        write(name, ("\r\n".join(lines) + "\r\n").encode("cp1250"),
              truth(hand, "quarter hours of local time over the %s change of the clock (%d rows in "
                    "the day)" % (season, len(times)), p, encoding="cp1250", line_end="CRLF",
                    first_time=start, clock_changes=1))

    # Czech Windows' own short date, with spaces: 1. 1. 2025 0:15.
    p = powers_kw(96, 23)
    lines = ["Datum;Výkon [kW]"] + [
        "%d. %d. %d %d:%02d;%s" % (t.day, t.month, t.year, t.hour, t.minute, decimal_text(v, ","))
        for t, v in zip(day, p)]
    write("czech-windows-spaced.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "Czech Windows' short date with spaces (1. 1. 2025 0:15)", p,
                encoding="cp1250", line_end="CRLF", time_form="d. m. rrrr h:mm"))

    # Seconds with a fraction, as loggers write them.
    p = powers_kw(96, 24)
    lines = ["timestamp,power_kw"] + rows_text(day, p, "%Y-%m-%d %H:%M:%S.000", ".", ",")
    write("fraction-seconds.csv", ("\n".join(lines) + "\n").encode(),
          truth(hand, "seconds with a fraction (2025-01-01 00:15:00.000), commas, decimal points",
                p, delimiter=",", decimal=".", time_form="rrrr-mm-dd hh:mm",
                power_heading="power_kw"))

    # A zone after a space.
    p = powers_kw(96, 25)
    lines = ["Čas;Výkon [kW]"] + rows_text(day, p, "%Y-%m-%d %H:%M:%S +01:00")
    write("zone-after-space.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a zone after a space (2025-01-01 00:15:00 +01:00)", p, line_end="CRLF",
                time_form="rrrr-mm-dd hh:mm"))

    # Hours numbered from 0, over the spring change: 23 hours that day.
    dates = [datetime.date(2025, 3, 29), datetime.date(2025, 3, 30), datetime.date(2025, 3, 31)]
    counts = [24, 23, 24]
    p = powers_kw(sum(counts), 26)
    lines, i = ["Datum;Hod;Výkon [kW]"], 0
    for date, count in zip(dates, counts):
        for hour in range(count):
            lines.append("%d.%d.%d;%d;%s" % (date.day, date.month, date.year, hour, decimal_text(p[i], ",")))
            i += 1
    write("hour-numbers-from-zero.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a date and the hour's number 0 to 23, 0 to 22 on 30.3.2025 (the clocks go "
                "forward), hourly", p, line_end="CRLF", time_columns=(1, 2),
                time_form="datum a hodina 0-23", first_time=datetime.datetime(2025, 3, 29),
                interval=60, clock_changes=1, power_column=3))

    # The interval as a range with blanks around the dash.
    p = powers_kw(96, 27)
    lines = ["Datum;Od - do;Výkon [kW]"] + [
        "%s;%d:%02d - %d:%02d;%s" % (t.strftime("%d.%m.%Y"), t.hour, t.minute, (t + QUARTER).hour,
                                     (t + QUARTER).minute, decimal_text(v, ",")) for t, v in zip(day, p)]
    write("interval-range-spaced.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a date and the interval as a range with blanks, 0:00 - 0:15 ... 23:45 - 0:00",
                p, line_end="CRLF", time_columns=(1, 2), time_form="datum a interval od-do",
                power_column=3, power_heading="Výkon [kW]"))

    # A date alone, a row a day: the rows are days.
    days = [START + datetime.timedelta(days=i) for i in range(31)]
    p = powers_kw(31, 28)
    lines = ["Datum;Průměrný výkon [kW]"] + rows_text(days, p, "%-d.%-m.%Y")
    write("days.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a date alone, one row a day: the mean power of each day of January", p,
                line_end="CRLF", time_form="d.m.rrrr", interval=1440,
                power_heading="Průměrný výkon [kW]"))

    # The unit written in each cell, none in the heading.
    p = powers_kw(96, 29)
    lines = ["Datum;Výkon"] + ["%s;%s kW" % (t.strftime("%-d.%-m.%Y %-H:%M"), decimal_text(v, ","))
                               for t, v in zip(day, p)]
    write("units-in-cells.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "the unit in each cell as a number formatted with it is written (12,50 kW), "
                "none in the heading", p, encoding="cp1250", line_end="CRLF", power_heading="Výkon"))


CZECH_GENITIVE = ["ledna", "února", "března", "dubna", "května", "června", "července", "srpna",
                  "září", "října", "listopadu", "prosince"]
GERMAN_MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                 "Oktober", "November", "Dezember"]
ENGLISH_MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
                  "September", "October", "November", "December"]


def time_forms_by_hand():
    """Times as other settings and programs write them: months by name, the year first with
    points, one-digit hours in the ISO form, hours ending at 24:00, seconds since 1970, the
    newest row first, and a date only on the first row of its day."""
    hand = "by hand (make_fixtures.py)"

    def lines_of(times, values, when, decimal=",", delimiter=";"):
        return ["%s%s%s" % (when(t), delimiter, decimal_text(v, decimal)) for t, v in zip(times, values)]

    # Czech month names in the genitive, Windows-1250, over the end of January.
    start = datetime.datetime(2025, 1, 31, 12)
    times = quarter_hours(96, start)
    p = powers_kw(96, 40)
    lines = ["Datum;Výkon [kW]"] + lines_of(
        times, p, lambda t: "%d. %s %d %d:%02d" % (t.day, CZECH_GENITIVE[t.month - 1], t.year, t.hour, t.minute))
    write("month-names-cs.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "Czech month names in the genitive (31. ledna 2025 12:00, 1. února 2025 0:00), "
                "Windows-1250", p, encoding="cp1250", line_end="CRLF", time_form="d. mesic rrrr h:mm",
                first_time=start))

    # German month names over the end of February.
    start = datetime.datetime(2025, 2, 28, 12)
    times = quarter_hours(96, start)
    p = powers_kw(96, 41)
    lines = ["Zeitstempel;Leistung [kW]"] + lines_of(
        times, p, lambda t: "%02d. %s %d %02d:%02d" % (t.day, GERMAN_MONTHS[t.month - 1], t.year, t.hour, t.minute))
    write("month-names-de.csv", ("\n".join(lines) + "\n").encode(),
          truth(hand, "German month names (28. Februar 2025 12:00, 01. März 2025 00:00)", p,
                time_form="d. mesic rrrr h:mm", first_time=start, power_heading="Leistung [kW]"))

    # English month names, the month first, with AM and PM.
    start = datetime.datetime(2025, 1, 30, 12)
    times = quarter_hours(96, start)
    p = powers_kw(96, 42)
    lines = ["Time,Power [kW]"] + lines_of(
        times, p, lambda t: '"%s %d, %d %d:%02d %s"' % (ENGLISH_MONTHS[t.month - 1], t.day, t.year,
                                                       (t.hour + 11) % 12 + 1, t.minute,
                                                       "AM" if t.hour < 12 else "PM"), ".", ",")
    write("month-names-en.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, 'English month names, month first, 12-hour times ("January 30, 2025 12:00 PM")',
                p, line_end="CRLF", delimiter=",", decimal=".", time_form="mesic d, rrrr h:mm",
                first_time=start, power_heading="Power [kW]"))

    # Hungarian settings: the year first, a point after each number.
    p = powers_kw(96, 43)
    lines = ["Dátum;Teljesítmény [kW]"] + lines_of(
        quarter_hours(96), p, lambda t: "%d. %02d. %02d. %d:%02d" % (t.year, t.month, t.day, t.hour, t.minute))
    write("hungarian-dotted.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "Hungarian dates, the year first with points (2025. 01. 01. 0:15)", p,
                line_end="CRLF", time_form="rrrr. mm. dd. h:mm", power_heading="Teljesítmény [kW]"))

    # ISO dates with one-digit hours: 6:00 before 10:00.
    start = datetime.datetime(2025, 1, 6)
    p = powers_kw(96, 44)
    lines = ["Zeit;Leistung [kW]"] + lines_of(
        quarter_hours(96, start), p, lambda t: "%s %d:%02d" % (t.strftime("%Y-%m-%d"), t.hour, t.minute))
    write("iso-one-digit-hours.csv", ("\n".join(lines) + "\n").encode(),
          truth(hand, "ISO dates with one-digit hours (2025-01-06 6:00, then 2025-01-06 10:00)", p,
                time_form="rrrr-mm-dd hh:mm", first_time=start, power_heading="Leistung [kW]"))

    # Hours ending at 1:00 ... 24:00, one-digit, in the ISO form.
    p = powers_kw(48, 45)
    ends = [START + datetime.timedelta(hours=i + 1) for i in range(48)]
    lines = ["Datum;Výkon [kW]"] + lines_of(
        ends, p, lambda t: "%s %d:00" % ((t - datetime.timedelta(hours=1)).strftime("%Y-%m-%d"),
                                        t.hour if t.hour else 24))
    write("hour-ending-24.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "hourly, each hour by its end, 1:00 to 24:00 (2025-01-01 24:00)", p,
                line_end="CRLF", time_form="rrrr-mm-dd hh:mm", first_time=ends[0], interval=60))

    # Seconds since 1970 under a time's heading, as databases and loggers write them.
    p = powers_kw(96, 46)
    epoch = datetime.datetime(1970, 1, 1)
    lines = ["unix_time\tpower [kW]"] + lines_of(
        quarter_hours(96), p, lambda t: "%d" % (t - epoch).total_seconds(), ".", "\t")
    write("epoch-seconds.csv", ("\n".join(lines) + "\n").encode(),
          truth(hand, "seconds since 1970 (UTC) under the heading unix_time, tab-delimited", p,
                delimiter="\t", decimal=".", time_form="sekundy od 1.1.1970 UTC",
                power_heading="power [kW]"))

    # The newest row first, over the autumn change of the clock.
    start = datetime.datetime(2025, 10, 25, 12)
    times = local_quarter_hours(start, start + datetime.timedelta(days=1))
    p = powers_kw(len(times), 47)
    lines = ["Datum;Výkon [kW]"] + list(reversed(lines_of(times, p, lambda t: t.strftime("%-d.%-m.%Y %-H:%M"))))
    write("newest-first.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "the newest row first, quarter hours over the autumn change of the clock", list(reversed(p)),
                line_end="CRLF", first_time=start, clock_changes=1))

    # An Excel report whose date cell is merged over the day: the date on its first row only.
    p = powers_kw(48, 48)
    hours = [START + datetime.timedelta(hours=i) for i in range(48)]
    lines = ["Datum;Čas;Výkon [kW]"] + ["%s;%d:00;%s" % (t.strftime("%-d.%-m.%Y") if t.hour == 0 else "", t.hour,
                                                        decimal_text(v, ",")) for t, v in zip(hours, p)]
    write("date-carried.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "the date only on the first row of its day (a cell merged over the day), the time "
                "of day on every row", p, encoding="cp1250", line_end="CRLF", time_columns=(1, 2),
                interval=60, power_column=3))


def evidence_shapes():
    """Where the unit and the power column are said other than in the power's heading: a
    unit line in the preamble, a column of units, numeric columns beside the active power
    that are no power, the totals' labels of pivot tables and reports."""
    day = quarter_hours(96)
    hand = "by hand (make_fixtures.py)"

    def rows_text(times, cells, time_format="%-d.%-m.%Y %-H:%M"):
        return ["%s;%s" % (t.strftime(time_format), c) for t, c in zip(times, cells)]

    # The unit in the preamble only: energies of the quarter hours under "Odběr".
    p = powers_kw(96, 30)
    energies = [round(v / 4, 4) for v in p]
    lines = ["Zákazník;Teplárna Příklad s.r.o.", "EAN;859182400000123456", "Jednotka;kWh",
             "Datum;Odběr"] + rows_text(day, [decimal_text(e, ",", 4) for e in energies])
    write("preamble-unit-kwh.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "the unit only in a preamble line (Jednotka;kWh) above the heading Odběr, "
                "energies of the quarter hours", [e * 60 / 15 for e in energies], encoding="cp1250",
                line_end="CRLF", preamble=3, header=4, power_heading="Odběr", power_unit="kWh"))

    # A column of units after the values, and a status after it, on every row.
    p = powers_kw(96, 31)
    energies = [round(v / 4, 3) for v in p]
    lines = ["Datum;Hodnota;MJ;Stav"] + rows_text(day, ["%s;kWh;platná" % decimal_text(e, ",", 3)
                                                       for e in energies])
    write("unit-column.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "the unit in a column of its own after the values (;2,274;kWh;platná), the "
                "heading Hodnota", [e * 60 / 15 for e in energies], line_end="CRLF",
                power_heading="Hodnota", power_unit="kWh"))

    # The active power among reactive power, voltage, current and power factor.
    p = powers_kw(96, 32)
    cells = ["%s;%s;%s;%s;%s" % (decimal_text(v, ","), decimal_text(v * 0.3, ","),
                                 decimal_text(229 + (i % 5), ",", 1), decimal_text(v * 1.45, ","),
                                 decimal_text(0.95 + (i % 4) / 100, ",")) for i, v in enumerate(p)]
    lines = ["Datum;Činný výkon [kW];Jalový výkon [kVAr];Napětí [V];Proud [A];Účiník"] + rows_text(day, cells)
    write("active-among-others.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth(hand, "the active power beside reactive power, voltage, current and power factor, "
                "each named by its heading", p, encoding="cp1250", line_end="CRLF",
                power_heading="Činný výkon [kW]"))

    # German: the unit in the preamble after a colon, the consumption beside reactive energy.
    p = powers_kw(96, 33)
    watt_hours = [v * 250 for v in p]
    cells = ["%s;%s" % (decimal_text(w, ",", 1), decimal_text(w * 0.2, ",", 1)) for w in watt_hours]
    lines = ["Messstelle;DE0001234567890000000000000012345", "Einheit: Wh", "",
             "Zeitstempel;Verbrauch;Blindleistung [varh]"] + rows_text(day, cells, "%d.%m.%Y %H:%M")
    write("einheit-wh.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "German: Einheit: Wh in the preamble, Verbrauch beside Blindleistung [varh]",
                [w * 60 / (1000 * 15) for w in watt_hours], line_end="CRLF", preamble=3, header=4,
                power_heading="Verbrauch", power_unit="Wh"))

    # A logger's energies in megajoules.
    p = powers_kw(96, 34)
    megajoules = [round(v * 0.9, 3) for v in p]
    lines = ["Datum;Energie [MJ]"] + rows_text(day, [decimal_text(m, ",", 3) for m in megajoules])
    write("megajoules.csv", ("\n".join(lines) + "\n").encode(),
          truth(hand, "the energy of each quarter hour in MJ", [m * 1000 / (60 * 15) for m in megajoules],
                power_heading="Energie [MJ]", power_unit="MJ"))

    # The unit line right above header-less data.
    p = powers_kw(96, 35)
    lines = ["Jednotka;kW"] + rows_text(day, [decimal_text(v, ",") for v in p])
    write("unit-line-no-header.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a unit line (Jednotka;kW) right above data without a heading", p,
                line_end="CRLF", preamble=1, header=None, power_heading=""))

    # The hour's number without a heading, under a unit line, for a part of a day: the numbers
    # count the hours of their date, from 1 assumed (no hour 0 or 24 among them).
    p = powers_kw(8, 38)
    lines = ["Unit,W"] + ["16.11.2025,%d,%s" % (15 + i, decimal_text(v * 1000, ".", 1)) for i, v in enumerate(p)]
    write("hours-without-heading.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "a date and the hour's number (15 to 22) without a header, under Unit,W; "
                "hours from 1 assumed", p, line_end="CRLF", delimiter=",", decimal=".", preamble=1,
                header=None, time_columns=(1, 2),
                time_form="datum a hodina 1-24, cislovani hodin predpokladano (od 1, hodina 1 je 0:00-1:00), "
                          "radky ho neurci", first_time=datetime.datetime(2025, 11, 16, 14), interval=60,
                power_column=3, power_heading="", power_unit="W"))

    # The totals of a report below the table, labelled as pivot tables and reports label them.
    p = powers_kw(96, 36)
    total = decimal_text(sum(p), ",")
    lines = ["Datum;Výkon [kW]"] + rows_text(day, [decimal_text(v, ",") for v in p]) + [
        "Celkový součet;" + total, "Σ;" + total, "Ø;" + decimal_text(sum(p) / 96, ","),
        "Maximum;" + decimal_text(max(p), ",")]
    write("totals-labels.csv", ("\r\n".join(lines) + "\r\n").encode(),
          truth(hand, "totals below the table labelled Celkový součet, Σ, Ø and Maximum", p,
                line_end="CRLF", footer=4))


def first_row_without_a_value():
    """A portal's export whose first power is #N/A (the meter not read yet): the row is a row,
    its header the header, whatever stands above."""
    day = quarter_hours(96)
    p = powers_kw(96, 37)
    cells = ["#N/A"] + [decimal_text(v, ",") for v in p[1:]]
    lines = ["Odběrné místo;859182400000123456", "Období;1.1.2025 - 1.1.2025", "",
             "Datum;Výkon [kW]"] + ["%s;%s" % (t.strftime("%-d.%-m.%Y %-H:%M"), c) for t, c in zip(day, cells)]
    write("first-row-not-a-number.csv", ("\r\n".join(lines) + "\r\n").encode("cp1250"),
          truth("by hand (make_fixtures.py)", "the first row's power #N/A under a portal's preamble",
                [None] + p[1:], encoding="cp1250", line_end="CRLF", preamble=3, header=4,
                not_numbers=[(5, "#N/A")]))


def psql_fixtures():
    """What psql (PostgreSQL's console) writes for a query: aligned by default (headings
    centred, '|' between the cells, a rule of '-' and '+' under the header, numbers to the
    right, "(96 rows)" and a blank line below), unaligned with -A ('|' alone, the same footer).
    A NULL is an empty cell."""
    def psql(*args, timezone="UTC"):
        env = dict(os.environ, PGTZ=timezone)
        return subprocess.run(["psql", "-X", "-v", "ON_ERROR_STOP=1"] + list(args), env=env, check=True,
                              capture_output=True).stdout
    version = psql("-A", "-t", "-c", "SELECT version()").decode().split(" on ")[0]
    how = "%s, psql %s" % (version, subprocess.run(["psql", "--version"], capture_output=True, text=True,
                                                    check=True).stdout.split()[2])
    # The powers as numeric(6,2), made by the formula of powers_kw; the 41st a NULL.
    psql("-q", "-c", """
        DROP TABLE IF EXISTS profil, mereni;
        CREATE TABLE profil (cas timestamp PRIMARY KEY, vykon_kw numeric(6,2), stav text);
        INSERT INTO profil SELECT timestamp '2025-01-01 00:00' + i * interval '15 minutes',
            CASE WHEN i = 40 THEN NULL ELSE round(1.5 + ((i * 7919 + 16 * 104729 + 13) % 2801) / 100.0, 2) END,
            CASE WHEN i = 40 THEN 'porucha' ELSE 'ok' END
          FROM generate_series(0, 95) AS i;
        CREATE TABLE mereni (cas timestamptz PRIMARY KEY, vykon_kw numeric(6,2));
        INSERT INTO mereni SELECT timestamptz '2025-03-30 00:00 Europe/Prague' + i * interval '15 minutes',
            round(1.5 + ((i * 7919 + 17 * 104729 + 13) % 2801) / 100.0, 2)
          FROM generate_series(0, 91) AS i;""")
    query = "SELECT cas, vykon_kw, stav FROM profil ORDER BY cas"
    p = [None if i == 40 else v for i, v in enumerate(powers_kw(96, 16))]
    write("psql-aligned.txt", psql("-c", query),
          truth(how + ", aligned (its default): psql -c '%s'" % query,
                "psql's aligned output: centred headings, '|' between cells padded with spaces, a rule "
                "of '-' and '+' under the header, timestamp as 2025-01-01 00:15:00, a NULL power an empty "
                "cell, a text column, (96 rows) and a blank line below", p, delimiter="|", decimal=".",
                footer=2, time_form="rrrr-mm-dd hh:mm", power_heading="vykon_kw", not_numbers=[(43, "")]))
    write("psql-unaligned.txt", psql("-A", "-c", query),
          truth(how + ", unaligned: psql -A -c '%s'" % query,
                "psql's unaligned output (-A): '|' between the cells, nothing padded, a NULL power an empty "
                "cell, (96 rows) below", p, delimiter="|", decimal=".", footer=1,
                time_form="rrrr-mm-dd hh:mm", power_heading="vykon_kw", not_numbers=[(42, "")]))
    query = "SELECT cas, vykon_kw FROM mereni ORDER BY cas"
    write("psql-timestamptz.txt", psql("-c", query, timezone="Europe/Prague"),
          truth(how + ", aligned, PGTZ=Europe/Prague: psql -c '%s'" % query,
                "psql's aligned output of a timestamptz over the spring change of the clock in "
                "Europe/Prague: 2025-03-30 01:45:00+01, then 03:00:00+02 (92 rows)", powers_kw(92, 17),
                delimiter="|", decimal=".", footer=2, time_form="rrrr-mm-dd hh:mm",
                first_time=datetime.datetime(2025, 3, 30, 0, 0), power_heading="vykon_kw"))


def main():
    if PSQL_ONLY:
        return psql_fixtures()
    if not BY_HAND_ONLY:
        lo = LibreOffice()
        try:
            libreoffice_fixtures(lo)
            libreoffice_utf16_fixture(lo)
            fixed_width_fixture(lo)
        finally:
            lo.close()
    hand_fixtures()
    shapes_by_hand()
    time_forms_by_hand()
    evidence_shapes()
    first_row_without_a_value()


if __name__ == "__main__":
    main()
