#!/usr/bin/env python3
"""Checks of the built mevrat.exe read back from the file with pefile: its PE header and imports,
and its resources (dialog templates, icon, strings, version record) against the documented tables.
The dialogs' positions and sizes have their home in app/mevrat.rc: the templates must be what it
says, and laid out as a user needs them.

Usage: check_exe.py PATH/TO/mevrat.exe
"""
import os
import re
import struct
import sys
import unittest

import pefile

import dialog_template
import pe_resources
import resource_script

RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON, RT_VERSION = (
    pefile.RESOURCE_TYPE[name] for name in ("RT_ICON", "RT_DIALOG", "RT_STRING", "RT_GROUP_ICON", "RT_VERSION"))

if len(sys.argv) != 2:
    sys.exit("usage: check_exe.py PATH/TO/mevrat.exe")
EXE_PATH = os.path.abspath(sys.argv.pop(1))
# The build tree of the exe, with the header that CMake writes (generated/version.h).
BUILD_DIR = os.path.dirname(EXE_PATH)

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
RESOURCE_SCRIPT = os.path.join(ROOT, "app", "mevrat.rc")
# The ids by name, from the headers of the resource script (app/resource.h).
id_of = resource_script.ids(RESOURCE_SCRIPT, [ROOT, BUILD_DIR])
ENGLISH_US, CZECH = 1033, 1029
MAIN_DIALOG, ABOUT_BOX, TAG_CHOICE = id_of["IDD_MEVRAT_DIALOG"], id_of["IDD_ABOUTBOX"], id_of["IDD_TAG_CHOICE"]
BUTTON, EDIT, STATIC = resource_script.BUTTON, resource_script.EDIT, resource_script.STATIC
STATIC_ID = 0xFFFF  # id -1 of a DIALOG item, 16 bits wide
STATIC_ID_EX = -1   # id -1 of a DIALOGEX item, 32 bits wide

# The DLLs of every Windows installation; anything else would have to ship with the exe.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll",
               "shell32.dll", "comctl32.dll", "comdlg32.dll", "ole32.dll", "ntdll.dll"}

WS_TABSTOP = 0x00010000
EDIT_INPUT = 0x50810080
EDIT_READ_ONLY = 0x50810880
LABEL = 0x50020000
# The main dialog's template: (id, class, text, style, extended style), in template order.
MAIN_DIALOG_CONTROLS = [
    (id_of["IDC_POWER"], EDIT, "", EDIT_INPUT, 0x00021200),
    (id_of["IDC_LOAD_DATA"], BUTTON, "Nacti data z disku", 0x50010000, 0),
    (id_of["IDC_CALCULATE"], BUTTON, "Výpocet", 0x50010000, 0),
    (id_of["IDOK"], BUTTON, "Konec", 0x50010001, 0),
    (id_of["IDC_EXHAUST_TEMP"], EDIT, "", EDIT_READ_ONLY, 0x00001000),
    (id_of["IDC_MASS_FLOW"], EDIT, "", EDIT_READ_ONLY, 0x00001000),
    (STATIC_ID_EX, STATIC, "Výkon [kW]", LABEL, 0),
    (STATIC_ID_EX, STATIC, "Hmotnostní tok [kg/s]", LABEL, 0),
    (STATIC_ID_EX, STATIC, "Výstupní teplota [st. C]", LABEL, 0),
    (STATIC_ID_EX, STATIC, "Vypocet pracovnich parametru Mikroturbiny  Capstone C30.  ", LABEL, 0),
    (id_of["IDC_REAL_POWER"], EDIT, "", EDIT_READ_ONLY, 0x00001000),
    (id_of["IDC_FLUE_GAS_ENERGY"], EDIT, "", EDIT_READ_ONLY, 0x00001000),
    (id_of["IDC_REAL_POWER_LABEL"], STATIC, "Realny el. vykon [kW]", LABEL, 0),
    (id_of["IDC_FLUE_GAS_ENERGY_LABEL"], STATIC, "Energie ve spalinach [kW]", LABEL, 0),
]
# The About box's template; the text of the authorship line is the program's own choice.
ABOUT_BOX_CONTROLS = [
    (STATIC_ID, STATIC, "Mevrat", 0x50020080, 0),
    (STATIC_ID, STATIC, None, LABEL, 0),
    (id_of["IDOK"], BUTTON, "OK", 0x50030001, 0),
    (STATIC_ID, STATIC, "Program pro vypocet pracovnich parametru Mikroturbiny  Capstone C30.", LABEL, 0),
]
# The label above each field of the main dialog.
FIELD_LABELS = {"IDC_POWER": "Výkon [kW]", "IDC_EXHAUST_TEMP": "Výstupní teplota [st. C]",
                "IDC_MASS_FLOW": "Hmotnostní tok [kg/s]", "IDC_REAL_POWER": "Realny el. vykon [kW]",
                "IDC_FLUE_GAS_ENERGY": "Energie ve spalinach [kW]"}


def setUpModule():
    global image, resources, strings, templates
    image = pefile.PE(EXE_PATH)
    resources = pe_resources.data(image)
    # {id: text} of every string block, as pefile reads them.
    strings = {sid: text for rtype in image.DIRECTORY_ENTRY_RESOURCE.entries if rtype.id == RT_STRING
               for block in rtype.directory.entries for sid, text in block.directory.strings.items()}
    templates = {name: dialog_template.dialog(data) for (rtype, name, _), data in resources.items()
                 if rtype == RT_DIALOG}


class PeHeader(unittest.TestCase):
    def test_is_a_32_bit_gui_program(self):
        self.assertEqual(image.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"])
        self.assertEqual(image.OPTIONAL_HEADER.Magic, pefile.OPTIONAL_HEADER_MAGIC_PE)
        self.assertEqual(image.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertFalse(image.FILE_HEADER.IMAGE_FILE_DLL, "a DLL, not a program")

    def test_asks_for_aslr_and_dep(self):
        self.assertTrue(image.OPTIONAL_HEADER.IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE, "DYNAMIC_BASE missing")
        self.assertTrue(image.OPTIONAL_HEADER.IMAGE_DLLCHARACTERISTICS_NX_COMPAT, "NX_COMPAT missing")

    def test_keeps_its_relocations_so_it_can_move(self):
        self.assertFalse(image.FILE_HEADER.IMAGE_FILE_RELOCS_STRIPPED, "relocations stripped")
        relocations = image.OPTIONAL_HEADER.DATA_DIRECTORY[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
        self.assertGreater(relocations.Size, 0)

    def test_imports_only_system_dlls(self):
        dlls = {entry.dll.decode("ascii").lower() for entry in image.DIRECTORY_ENTRY_IMPORT}
        self.assertIn("user32.dll", dlls)
        self.assertEqual(dlls - SYSTEM_DLLS, set())


class DialogTemplates(unittest.TestCase):
    def check_controls(self, template, expected):
        self.assertEqual(len(template["controls"]), len(expected))
        for control, (cid, cls, text, style, exstyle) in zip(template["controls"], expected):
            with self.subTest(id=cid, text=text):
                self.assertEqual(control["id"], cid)
                self.assertEqual(control["class"], cls)
                if text is not None:
                    self.assertEqual(control["text"], text)
                self.assertEqual(control["style"], style)
                self.assertEqual(control["exstyle"], exstyle)

    def test_main_dialog(self):
        self.assertIn((RT_DIALOG, MAIN_DIALOG, ENGLISH_US), resources)
        template = templates[MAIN_DIALOG]
        self.assertTrue(template["extended"])
        self.assertEqual(template["style"], 0x90C800C0)
        self.assertEqual(template["exstyle"], 0x00040000)
        self.assertEqual(template["caption"], "mevrat")
        self.assertEqual((template["point_size"], template["font"]), (8, "MS Sans Serif"))
        self.assertEqual((template["weight"], template["italic"], template["charset"]), (0, 0, 1))
        self.check_controls(template, MAIN_DIALOG_CONTROLS)

    def test_about_box(self):
        self.assertIn((RT_DIALOG, ABOUT_BOX, ENGLISH_US), resources)
        template = templates[ABOUT_BOX]
        self.assertFalse(template["extended"])
        self.assertEqual(template["style"], 0x80C800C0)
        self.assertEqual(template["caption"], "About mevrat")
        self.assertEqual((template["point_size"], template["font"]), (8, "MS Sans Serif"))
        self.check_controls(template, ABOUT_BOX_CONTROLS)
        self.assertTrue(template["controls"][1]["text"].strip(), "empty authorship line")

    def test_templates_are_what_the_resource_script_says(self):
        script = resource_script.dialogs(RESOURCE_SCRIPT, id_of)
        self.assertEqual(set(templates), set(script))
        for name, written in script.items():
            template = templates[name]
            with self.subTest(dialog=name):
                for key in written.keys() - {"controls"}:
                    self.assertEqual(template[key], written[key], key)
                # A DIALOG item's id is 16 bits wide, a DIALOGEX item's 32.
                width = 0xFFFFFFFF if template["extended"] else 0xFFFF
                built = [(c["id"] & width, c["class"], c["text"], c["rect"]) for c in template["controls"]]
                self.assertEqual(built, [(c["id"] & width, c["class"], c["text"], c["rect"])
                                         for c in written["controls"]])

    def test_tag_choice(self):
        # A narrow export's names: in the file's order (no LBS_SORT), a double click reported
        # (LBS_NOTIFY); the list takes the focus first, then OK, then Storno.
        LBS_NOTIFY, LBS_SORT = 0x0001, 0x0002
        self.assertIn((RT_DIALOG, TAG_CHOICE, ENGLISH_US), resources)
        template = templates[TAG_CHOICE]
        self.assertEqual(template["caption"], "Profil zatížení")
        self.assertEqual((template["point_size"], template["font"]), (8, "MS Sans Serif"))
        controls = template["controls"]
        self.assertEqual([c["text"] for c in controls if c["class"] == STATIC],
                         ["Profil obsahuje několik veličin pod sebou. Vyberte, kterou spočítat:"])
        self.assertEqual([(c["id"], c["text"]) for c in controls if c["class"] == BUTTON],
                         [(id_of["IDOK"], "OK"), (id_of["IDCANCEL"], "Storno")])
        names = [c for c in controls if c["id"] == id_of["IDC_TAG_NAMES"]]
        self.assertEqual([c["class"] for c in names], [resource_script.LISTBOX])
        self.assertEqual(names[0]["style"] & (LBS_NOTIFY | LBS_SORT), LBS_NOTIFY)
        order = [c["id"] for c in controls if c["style"] & WS_TABSTOP]
        self.assertEqual(order, [id_of[name] for name in ("IDC_TAG_NAMES", "IDOK", "IDCANCEL")])

    def test_czech_letters_are_utf16_in_the_template(self):
        # The raw template holds "ý" as the UTF-16 unit 0x00FD and "í" as 0x00ED.
        raw = resources[(RT_DIALOG, MAIN_DIALOG, ENGLISH_US)]
        self.assertIn("Výpocet".encode("utf-16-le"), raw)
        self.assertIn("Hmotnostní".encode("utf-16-le"), raw)
        self.assertNotIn("Ã".encode("utf-16-le"), raw, "UTF-8 bytes read as single-byte text")


def overlap(a, b):
    (ax, ay, aw, ah), (bx, by, bw, bh) = a, b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


class DialogLayout(unittest.TestCase):
    """The templates as a user meets them, in dialog units: (x, y, width, height)."""

    def controls(self, dialog):
        return templates[dialog]["controls"]

    def control(self, name):
        found = [c for c in self.controls(MAIN_DIALOG) if c["id"] == id_of[name]]
        self.assertEqual(len(found), 1, name)
        return found[0]

    def test_controls_lie_inside_their_dialog(self):
        for dialog in (MAIN_DIALOG, ABOUT_BOX, TAG_CHOICE):
            _, _, width, height = templates[dialog]["rect"]
            for c in self.controls(dialog):
                x, y, cx, cy = c["rect"]
                with self.subTest(dialog=dialog, id=c["id"], text=c["text"]):
                    self.assertTrue(x >= 0 and y >= 0 and x + cx <= width and y + cy <= height, c["rect"])

    def overlapping(self, dialog):
        controls = self.controls(dialog)
        return [(a["text"], b["text"]) for i, a in enumerate(controls) for b in controls[i + 1:]
                if overlap(a["rect"], b["rect"])]

    def test_no_two_controls_of_the_main_dialog_or_the_tag_choice_overlap(self):
        self.assertEqual(self.overlapping(MAIN_DIALOG), [])
        self.assertEqual(self.overlapping(TAG_CHOICE), [])

    def test_in_the_about_box_only_the_authorship_line_reaches_under_ok(self):
        # Its rectangle is wider than its short text, which ends left of the button.
        authorship = self.controls(ABOUT_BOX)[1]["text"]
        self.assertEqual(self.overlapping(ABOUT_BOX), [(authorship, "OK")])

    def test_each_label_stands_just_above_its_field(self):
        labels = {c["text"]: c["rect"] for c in self.controls(MAIN_DIALOG) if c["class"] == STATIC}
        for field, text in FIELD_LABELS.items():
            x, y, _, _ = self.control(field)["rect"]
            lx, ly, _, lh = labels[text]
            with self.subTest(field=field):
                self.assertTrue(0 <= y - (ly + lh) < 8, "gap below the label: %d" % (y - ly - lh))
                self.assertLessEqual(abs(x - lx), 1, "left edges of label and field")

    def test_fields_stand_in_two_rows_of_one_size(self):
        rows = [["IDC_POWER", "IDC_EXHAUST_TEMP", "IDC_MASS_FLOW"], ["IDC_REAL_POWER", "IDC_FLUE_GAS_ENERGY"]]
        rects = [[self.control(name)["rect"] for name in row] for row in rows]
        self.assertEqual({r[2:] for row in rects for r in row}, {rects[0][0][2:]}, "field sizes")
        for row in rects:
            self.assertEqual({r[1] for r in row}, {row[0][1]}, "tops in a row")
            self.assertEqual([r[0] for r in row], sorted(r[0] for r in row), "left to right")
        self.assertLess(rects[0][0][1], rects[1][0][1], "the input row first")

    def test_buttons(self):
        load, calculate, close = (self.control(name)["rect"] for name in ("IDC_LOAD_DATA", "IDC_CALCULATE", "IDOK"))
        self.assertEqual((load[1], load[2:]), (calculate[1], calculate[2:]), "load and calculate side by side")
        self.assertLess(load[0] + load[2], calculate[0], "load left of calculate")
        others = [c["rect"] for c in self.controls(MAIN_DIALOG) if c["id"] != id_of["IDOK"]]
        self.assertTrue(all(close[0] + close[2] > r[0] + r[2] for r in others), "Konec at the right")
        self.assertTrue(all(close[1] + close[3] > r[1] + r[3] for r in others), "Konec at the bottom")

    def test_tab_order(self):
        # The focus starts in the power field; Tab goes through the buttons, then the results.
        order = [c["id"] for c in self.controls(MAIN_DIALOG) if c["style"] & WS_TABSTOP]
        self.assertEqual(order, [id_of[name] for name in (
            "IDC_POWER", "IDC_LOAD_DATA", "IDC_CALCULATE", "IDOK",
            "IDC_EXHAUST_TEMP", "IDC_MASS_FLOW", "IDC_REAL_POWER", "IDC_FLUE_GAS_ENERGY")])
        about = [c["id"] for c in self.controls(ABOUT_BOX) if c["style"] & WS_TABSTOP]
        self.assertEqual(about, [id_of["IDOK"]], "OK is the only control of the About box to take the focus")


class Icon(unittest.TestCase):
    def test_main_group_is_czech_with_32_and_16_pixel_16_colour_images(self):
        group = resources[(RT_GROUP_ICON, id_of["IDR_MAINFRAME"], CZECH)]
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind), (0, 1))
        sizes = []
        for i in range(count):
            width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from(
                "<BBBBHHIH", group, 6 + 14 * i)
            image_data = resources[(RT_ICON, icon_id, CZECH)]
            header = struct.unpack_from("<IiiHHIIiiII", image_data)
            with self.subTest(size=width):
                self.assertEqual((width, height, colours, bits), (width, width, 16, 4))
                self.assertEqual(size, len(image_data))
                # The bitmap's height counts the colour image and the mask.
                self.assertEqual(header[:5], (40, width, 2 * width, 1, 4))
                pixels = image_data[40 + 16 * 4:40 + 16 * 4 + width * width // 2]
                self.assertGreater(len(set(pixels)), 2, "a blank picture")
            sizes.append(width)
        self.assertEqual(sorted(sizes), [16, 32])

    def test_no_other_icon_group(self):
        groups = [key for key in resources if key[0] == RT_GROUP_ICON]
        self.assertEqual(groups, [(RT_GROUP_ICON, id_of["IDR_MAINFRAME"], CZECH)])


class Strings(unittest.TestCase):
    def test_string_table(self):
        languages = {lang for rtype, _, lang in resources if rtype == RT_STRING}
        self.assertEqual(languages, {ENGLISH_US})
        self.assertEqual(strings.get(id_of["IDS_ABOUTBOX"]), "&About mevrat...")
        # Czech letters reach the UTF-16 table through the script's code page.
        self.assertEqual(strings.get(id_of["IDS_PROFILE"]), "&Profil zatížení...")
        self.assertEqual(strings.get(id_of["IDS_PROFILE_FILTER"]),
                         "Profily (*.csv;*.txt)|*.csv;*.txt|Všechny soubory (*.*)|*.*||")
        self.assertEqual(strings.get(id_of["IDS_PROFILE_TITLE"]), "Profil zatížení")
        self.assertEqual(strings.get(61713), "Please enter a number.")
        self.assertEqual(strings.get(61703), "Failed to launch help.")

    def test_no_application_name_string(self):
        # Without string 57344, in any language, the application is named after its executable.
        self.assertNotIn(57344, strings)


def project_version():
    """The four numbers of the project's version, as CMake wrote them for the build."""
    with open(os.path.join(BUILD_DIR, "generated", "version.h"), encoding="utf-8") as f:
        text, = re.findall(r'^#define MEVRAT_VERSION_TEXT "([0-9.]+)"$', f.read(), re.M)
    numbers = tuple(int(n) for n in text.split("."))
    assert len(numbers) == 4, text
    return numbers


class VersionRecord(unittest.TestCase):
    def setUp(self):
        # pefile reads the record of the one version resource.
        self.assertEqual([key for key in resources if key[0] == RT_VERSION], [(RT_VERSION, 1, ENGLISH_US)])
        self.fixed, = image.VS_FIXEDFILEINFO
        self.file_info, = image.FileInfo

    def test_fixed_part(self):
        fixed = self.fixed
        self.assertEqual(fixed.Signature, 0xFEEF04BD)
        major, minor, patch, tweak = project_version()
        version = (major << 16 | minor, patch << 16 | tweak)
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), version)
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), version)
        self.assertEqual((fixed.FileFlagsMask, fixed.FileFlags), (0x3F, 0x1))
        self.assertEqual((fixed.FileOS, fixed.FileType, fixed.FileSubtype), (0x4, 0x1, 0x0))
        self.assertEqual((fixed.FileDateMS, fixed.FileDateLS), (0, 0))

    def test_strings_and_translation(self):
        parts = {part.Key: part for part in self.file_info}
        self.assertEqual(set(parts), {b"StringFileInfo", b"VarFileInfo"})
        tables = parts[b"StringFileInfo"].StringTable
        self.assertEqual([table.LangID.upper() for table in tables], [b"040904B0"])
        values = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        version = ", ".join(str(n) for n in project_version())
        expected = {
            "CompanyName": "",
            "FileDescription": "mevrat MFC Application",
            "FileVersion": version,
            "InternalName": "mevrat",
            "LegalTrademarks": "",
            "OriginalFilename": "mevrat.EXE",
            "ProductName": "mevrat Application",
            "ProductVersion": version,
        }
        for key, value in expected.items():
            with self.subTest(key=key):
                self.assertEqual(values.get(key), value)
        self.assertTrue(values.get("LegalCopyright"), "legal notice missing")
        translation, = parts[b"VarFileInfo"].Var
        self.assertEqual(translation.ValueLength, 4, "one language and code page")
        self.assertEqual(translation.entry, {b"Translation": "0x0409 0x04b0"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
