#!/usr/bin/env python3
"""Checks of the built mevrat.exe read back from the file with pefile: its PE header and imports,
and its resources (dialog templates, icon, strings, version record) against the documented tables.

Usage: check_exe.py PATH/TO/mevrat.exe
"""
import struct
import sys
import unittest

import pefile

import dialog_template

RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON, RT_VERSION = (
    pefile.RESOURCE_TYPE[name] for name in ("RT_ICON", "RT_DIALOG", "RT_STRING", "RT_GROUP_ICON", "RT_VERSION"))

ENGLISH_US, CZECH = 1033, 1029
BUTTON, EDIT, STATIC = 0x80, 0x81, 0x82
STATIC_ID = 0xFFFF  # id -1 of a DIALOG item, 16 bits wide
STATIC_ID_EX = -1   # id -1 of a DIALOGEX item, 32 bits wide

# The DLLs of every Windows installation; anything else would have to ship with the exe.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll", "advapi32.dll",
               "shell32.dll", "comctl32.dll", "ole32.dll", "ntdll.dll"}

EDIT_INPUT = 0x50810080
EDIT_READ_ONLY = 0x50810880
LABEL = 0x50020000
# Template 102: (id, class, text, x, y, cx, cy, style, extended style), in template order.
MAIN_DIALOG_CONTROLS = [
    (1001, EDIT, "", 21, 59, 60, 19, EDIT_INPUT, 0x00021200),
    (1004, BUTTON, "Nacti data z disku", 21, 160, 65, 18, 0x50010000, 0),
    (1005, BUTTON, "Výpocet", 105, 160, 65, 18, 0x50010000, 0),
    (1, BUTTON, "Konec", 276, 177, 50, 14, 0x50010001, 0),
    (1002, EDIT, "", 107, 59, 60, 19, EDIT_READ_ONLY, 0x00001000),
    (1003, EDIT, "", 217, 59, 60, 19, EDIT_READ_ONLY, 0x00001000),
    (STATIC_ID_EX, STATIC, "Výkon [kW]", 21, 45, 60, 8, LABEL, 0),
    (STATIC_ID_EX, STATIC, "Hmotnostní tok [kg/s]", 216, 45, 76, 10, LABEL, 0),
    (STATIC_ID_EX, STATIC, "Výstupní teplota [st. C]", 106, 45, 87, 9, LABEL, 0),
    (STATIC_ID_EX, STATIC, "Vypocet pracovnich parametru Mikroturbiny  Capstone C30.  ",
     22, 18, 289, 14, LABEL, 0),
    (1006, EDIT, "", 106, 115, 60, 19, EDIT_READ_ONLY, 0x00001000),
    (1007, EDIT, "", 216, 115, 60, 19, EDIT_READ_ONLY, 0x00001000),
    (1008, STATIC, "Realny el. vykon [kW]", 106, 100, 71, 9, LABEL, 0),
    (1009, STATIC, "Energie ve spalinach [kW]", 215, 100, 86, 10, LABEL, 0),
]
# Template 100; the text of the authorship line is the program's own choice.
ABOUT_BOX_CONTROLS = [
    (STATIC_ID, STATIC, "Mevrat", 17, 15, 119, 8, 0x50020080, 0),
    (STATIC_ID, STATIC, None, 17, 61, 119, 8, LABEL, 0),
    (1, BUTTON, "OK", 121, 65, 50, 14, 0x50030001, 0),
    (STATIC_ID, STATIC, "Program pro vypocet pracovnich parametru Mikroturbiny  Capstone C30.",
     17, 31, 139, 22, LABEL, 0),
]


def resource_entries(image):
    """(type, name, language, entry) of every resource; ids where they are numbers."""
    for rtype in image.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in rtype.directory.entries:
            for language in name.directory.entries:
                yield rtype.id, name.id if name.name is None else str(name.name), language.id, language


def setUpModule():
    global image, resources, strings
    image = pefile.PE(EXE_PATH)
    resources = {(rtype, name, lang): image.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size)
                 for rtype, name, lang, entry in resource_entries(image)}
    # {id: text} of every string block, as pefile reads them.
    strings = {sid: text for rtype in image.DIRECTORY_ENTRY_RESOURCE.entries if rtype.id == RT_STRING
               for block in rtype.directory.entries for sid, text in block.directory.strings.items()}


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
        for control, (cid, cls, text, x, y, cx, cy, style, exstyle) in zip(template["controls"], expected):
            with self.subTest(id=cid, text=text):
                self.assertEqual(control["id"], cid)
                self.assertEqual(control["class"], cls)
                if text is not None:
                    self.assertEqual(control["text"], text)
                self.assertEqual(control["rect"], (x, y, cx, cy))
                self.assertEqual(control["style"], style)
                self.assertEqual(control["exstyle"], exstyle)

    def test_main_dialog(self):
        template = dialog_template.dialog(resources[(RT_DIALOG, 102, ENGLISH_US)])
        self.assertTrue(template["extended"])
        self.assertEqual(template["style"], 0x90C800C0)
        self.assertEqual(template["exstyle"], 0x00040000)
        self.assertEqual(template["rect"], (0, 0, 333, 198))
        self.assertEqual(template["caption"], "mevrat")
        self.assertEqual((template["point_size"], template["font"]), (8, "MS Sans Serif"))
        self.assertEqual((template["weight"], template["italic"], template["charset"]), (0, 0, 1))
        self.check_controls(template, MAIN_DIALOG_CONTROLS)

    def test_about_box(self):
        template = dialog_template.dialog(resources[(RT_DIALOG, 100, ENGLISH_US)])
        self.assertFalse(template["extended"])
        self.assertEqual(template["style"], 0x80C800C0)
        self.assertEqual(template["rect"], (0, 0, 178, 86))
        self.assertEqual(template["caption"], "About mevrat")
        self.assertEqual((template["point_size"], template["font"]), (8, "MS Sans Serif"))
        self.check_controls(template, ABOUT_BOX_CONTROLS)
        self.assertTrue(template["controls"][1]["text"].strip(), "empty authorship line")

    def test_czech_letters_are_utf16_in_the_template(self):
        # The raw template holds "ý" as the UTF-16 unit 0x00FD and "í" as 0x00ED.
        raw = resources[(RT_DIALOG, 102, ENGLISH_US)]
        self.assertIn("Výpocet".encode("utf-16-le"), raw)
        self.assertIn("Hmotnostní".encode("utf-16-le"), raw)
        self.assertNotIn("Ã".encode("utf-16-le"), raw, "UTF-8 bytes read as single-byte text")


class Icon(unittest.TestCase):
    def test_group_128_is_czech_with_32_and_16_pixel_16_colour_images(self):
        group = resources[(RT_GROUP_ICON, 128, CZECH)]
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
        self.assertEqual(groups, [(RT_GROUP_ICON, 128, CZECH)])


class Strings(unittest.TestCase):
    def test_string_table(self):
        languages = {lang for rtype, _, lang in resources if rtype == RT_STRING}
        self.assertEqual(languages, {ENGLISH_US})
        self.assertEqual(strings.get(101), "&About mevrat...")
        self.assertEqual(strings.get(61713), "Please enter a number.")
        self.assertEqual(strings.get(61703), "Failed to launch help.")

    def test_no_application_name_string(self):
        # Without string 57344, in any language, the application is named after its executable.
        self.assertNotIn(57344, strings)


class VersionRecord(unittest.TestCase):
    def setUp(self):
        # pefile reads the record of the one version resource.
        self.assertEqual([key for key in resources if key[0] == RT_VERSION], [(RT_VERSION, 1, ENGLISH_US)])
        self.fixed, = image.VS_FIXEDFILEINFO
        self.file_info, = image.FileInfo

    def test_fixed_part(self):
        fixed = self.fixed
        self.assertEqual(fixed.Signature, 0xFEEF04BD)
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0x00000001))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0x00000001))
        self.assertEqual((fixed.FileFlagsMask, fixed.FileFlags), (0x3F, 0x1))
        self.assertEqual((fixed.FileOS, fixed.FileType, fixed.FileSubtype), (0x4, 0x1, 0x0))
        self.assertEqual((fixed.FileDateMS, fixed.FileDateLS), (0, 0))

    def test_strings_and_translation(self):
        parts = {part.Key: part for part in self.file_info}
        self.assertEqual(set(parts), {b"StringFileInfo", b"VarFileInfo"})
        tables = parts[b"StringFileInfo"].StringTable
        self.assertEqual([table.LangID.upper() for table in tables], [b"040904B0"])
        values = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        expected = {
            "CompanyName": "",
            "FileDescription": "mevrat MFC Application",
            "FileVersion": "1, 0, 0, 1",
            "InternalName": "mevrat",
            "LegalTrademarks": "",
            "OriginalFilename": "mevrat.EXE",
            "ProductName": "mevrat Application",
            "ProductVersion": "1, 0, 0, 1",
        }
        for key, value in expected.items():
            with self.subTest(key=key):
                self.assertEqual(values.get(key), value)
        self.assertTrue(values.get("LegalCopyright"), "legal notice missing")
        translation, = parts[b"VarFileInfo"].Var
        self.assertEqual(translation.ValueLength, 4, "one language and code page")
        self.assertEqual(translation.entry, {b"Translation": "0x0409 0x04b0"})


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: check_exe.py PATH/TO/mevrat.exe")
    EXE_PATH = sys.argv[1]
    del sys.argv[1:]
    unittest.main(verbosity=2)
