"""The dialogs of a resource script as its author wrote them: each DIALOG or DIALOGEX statement
with its size, caption, font and controls (ids resolved through the #define lines of the headers
it includes with quotes, texts, positions and sizes). Styles are left to the resource compiler.
Only the statements that mevrat.rc uses are understood; anything else in a dialog is an error."""
import csv
import os
import re

# The ids of windows.h that mevrat.rc uses.
WINDOWS_IDS = {"IDOK": 1, "IDCANCEL": 2}
# Control statement: (window class atom, whether a text comes before the id).
BUTTON, EDIT, STATIC, LISTBOX = 0x80, 0x81, 0x82, 0x83
CONTROLS = {"LTEXT": (STATIC, True), "PUSHBUTTON": (BUTTON, True), "DEFPUSHBUTTON": (BUTTON, True),
            "EDITTEXT": (EDIT, False), "LISTBOX": (LISTBOX, False)}


def ids(script, include_dirs):
    """{name: number} of the "#define NAME number" lines of the headers that the script
    includes with quotes, found in the first of include_dirs that has them, and of the ids it
    takes from windows.h."""
    found = dict(WINDOWS_IDS)
    with open(script, encoding="utf-8") as f:
        headers = re.findall(r'^#include\s+"([^"]+)"', f.read(), re.M)
    for header in headers:
        paths = [os.path.join(d, header) for d in include_dirs if os.path.exists(os.path.join(d, header))]
        if not paths:
            raise FileNotFoundError("%s is in none of %s" % (header, include_dirs))
        with open(paths[0], encoding="utf-8") as f:
            for name, value in re.findall(r"^#define\s+(\w+)\s+\(?(-?(?:0x[0-9A-Fa-f]+|\d+))\)?", f.read(), re.M):
                found[name] = int(value, 0)
    return found


def fields(text):
    """The comma-separated fields of a statement, quoted texts unquoted (blanks kept)."""
    return next(csv.reader([text], skipinitialspace=True))


def dialogs(script, id_of):
    """{dialog id: dict like dialog_template.dialog()'s, with the .rc's own values}."""
    with open(script, encoding="utf-8") as f:
        lines = [line.split("//")[0].rstrip() for line in f]
    found = {}
    at = 0
    while at < len(lines):
        header = re.match(r"(\w+)\s+(DIALOG|DIALOGEX)\s+(.*)", lines[at])
        at += 1
        if not header:
            continue
        name, kind, rect = header.groups()
        dialog = {"extended": kind == "DIALOGEX", "rect": tuple(int(v) for v in fields(rect)),
                  "controls": []}
        found[id_of[name]] = dialog
        while lines[at].strip() != "BEGIN":
            keyword, _, rest = lines[at].strip().partition(" ")
            if keyword == "CAPTION":
                dialog["caption"] = fields(rest)[0]
            elif keyword == "FONT":
                values = fields(rest)
                dialog["point_size"], dialog["font"] = int(values[0]), values[1]
                if dialog["extended"]:
                    dialog["weight"], dialog["italic"], dialog["charset"] = (int(v, 0) for v in values[2:])
            elif keyword not in ("STYLE", "EXSTYLE"):
                raise ValueError("%s: unknown dialog statement %r" % (script, lines[at]))
            at += 1
        at += 1
        statements = []
        while lines[at].strip() != "END":
            line = lines[at].strip()
            if statements and statements[-1].endswith(","):  # the statement goes on
                statements[-1] += " " + line
            elif line:
                statements.append(line)
            at += 1
        for statement in statements:
            keyword, _, rest = statement.partition(" ")
            if keyword not in CONTROLS:
                raise ValueError("%s: unknown control statement %r" % (script, statement))
            window_class, has_text = CONTROLS[keyword]
            values = fields(rest)
            text = values.pop(0) if has_text else ""
            dialog["controls"].append({"class": window_class, "text": text, "id": id_of[values[0]],
                                       "rect": tuple(int(v) for v in values[1:5])})
    return found
