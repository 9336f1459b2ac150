#!/usr/bin/python3
"""Checks of the built mevratc.exe read back from the file with pefile: a console program with
the application's icon in full colour (the picture Explorer shows and files are dropped on) and
a version record in the project's version.

Usage: check_mevratc_exe.py PATH/TO/mevratc.exe
"""
import os
import struct
import sys
import unittest
import zlib

import pefile

import pe_resources

if len(sys.argv) != 2:
    sys.exit("usage: check_mevratc_exe.py PATH/TO/mevratc.exe")
EXE_PATH = os.path.abspath(sys.argv.pop(1))
ICON_SIZES = [16, 32, 48, 256]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
CZECH_UNICODE = "040504B0"


def setUpModule():
    global image, resources
    image = pefile.PE(EXE_PATH)
    resources = pe_resources.data(image)


def png_alpha(data):
    """The alpha values of an 8-bit RGBA PNG without interlace, and its (width, height)."""
    at, chunks = len(PNG_SIGNATURE), []
    while at < len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        chunks.append((kind, data[at + 8:at + 8 + length]))
        at += 12 + length
    kinds = [kind for kind, _ in chunks]
    assert kinds[0] == b"IHDR" and kinds[-1] == b"IEND", kinds
    width, height, depth, colour_type, _, _, interlace = struct.unpack(">IIBBBBB", chunks[0][1])
    assert (depth, colour_type, interlace) == (8, 6, 0), (depth, colour_type, interlace)
    raw = zlib.decompress(b"".join(body for kind, body in chunks if kind == b"IDAT"))
    stride = 1 + 4 * width
    assert len(raw) == stride * height, len(raw)
    # Each row starts with its filter byte; alpha is not undone from the filters, so only rows
    # without a filter (0) are read.
    alpha = [raw[row * stride + 4 + 4 * x] for row in range(height) if raw[row * stride] == 0
             for x in range(width)]
    return alpha, (width, height)


def bitmap_alpha(data, size):
    """The alpha values of a 32-bit icon bitmap, checked against its mask."""
    header = struct.unpack_from("<IiiHHI", data)
    assert header == (40, size, 2 * size, 1, 32, 0), header
    mask_stride = (size + 31) // 32 * 4
    assert len(data) == 40 + 4 * size * size + mask_stride * size, len(data)
    colour = data[40:40 + 4 * size * size]
    alpha = list(colour[3::4])
    mask = data[40 + 4 * size * size:]
    # Both bottom-up: the i-th pixel is in the same row and column of the mask.
    for i, a in enumerate(alpha):
        row, column = i // size, i % size
        transparent = mask[row * mask_stride + column // 8] >> (7 - column % 8) & 1
        assert transparent == (a == 0), "mask and alpha disagree at row %d from the bottom, column %d" % (row, column)
    return alpha


class Icon(unittest.TestCase):
    def test_one_icon_group(self):
        groups = [key for key in resources if key[0] == pe_resources.RT_GROUP_ICON]
        self.assertEqual(len(groups), 1, groups)

    def test_full_colour_images_of_four_sizes(self):
        (group_key,) = [key for key in resources if key[0] == pe_resources.RT_GROUP_ICON]
        group = resources[group_key]
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind), (0, 1))
        sizes = []
        for i in range(count):
            width, height, colours, _, planes, bits, length, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
            size = width or 256
            data = resources[(pe_resources.RT_ICON, icon_id, group_key[2])]
            with self.subTest(size=size):
                self.assertEqual((width, height, colours, planes, bits), (width, height, 0, 1, 32))
                self.assertEqual(length, len(data))
                if data.startswith(PNG_SIGNATURE):
                    self.assertEqual(size, 256, "Windows XP reads no PNG image of a smaller icon")
                    alpha, dimensions = png_alpha(data)
                    self.assertEqual(dimensions, (256, 256))
                else:
                    alpha = bitmap_alpha(data, size)
                # A wheel in transparent corners, with smooth edges between.
                self.assertIn(0, alpha)
                self.assertIn(255, alpha)
                self.assertTrue(any(0 < a < 255 for a in alpha), "no smooth edge")
            sizes.append(size)
        self.assertEqual(sorted(sizes), ICON_SIZES)


class ConsoleProgram(unittest.TestCase):
    def test_is_a_32_bit_console_program(self):
        self.assertEqual(image.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"])
        self.assertEqual(image.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"])


class VersionRecord(unittest.TestCase):
    def setUp(self):
        self.assertEqual([key[:2] for key in resources if key[0] == pe_resources.RT_VERSION],
                         [(pe_resources.RT_VERSION, 1)])
        self.fixed, = image.VS_FIXEDFILEINFO
        self.file_info, = image.FileInfo

    def test_fixed_part_has_the_project_version(self):
        major, minor, patch, tweak = pe_resources.project_version()
        version = (major << 16 | minor, patch << 16 | tweak)
        fixed = self.fixed
        self.assertEqual(fixed.Signature, 0xFEEF04BD)
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), version)
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), version)
        self.assertEqual(fixed.FileFlags, 0, "a release build: no debug, pre-release or patched flag")
        self.assertEqual(fixed.FileType, 0x1, "VFT_APP")

    def test_strings_in_czech_name_the_program_and_its_version(self):
        parts = {part.Key: part for part in self.file_info}
        self.assertEqual(set(parts), {b"StringFileInfo", b"VarFileInfo"})
        tables = parts[b"StringFileInfo"].StringTable
        self.assertEqual([table.LangID.decode().upper() for table in tables], [CZECH_UNICODE])
        values = {key.decode(): value.decode() for key, value in tables[0].entries.items()}
        version = ".".join(str(n) for n in pe_resources.project_version())
        expected = {"FileVersion": version, "ProductVersion": version, "InternalName": "mevratc",
                    "OriginalFilename": "mevratc.exe", "ProductName": "mevrat"}
        for key, value in expected.items():
            with self.subTest(key=key):
                self.assertEqual(values.get(key), value)
        self.assertIn("profily zatížení", values.get("FileDescription", ""), "Czech letters lost")
        self.assertTrue(values.get("LegalCopyright"), "legal notice missing")
        translation, = parts[b"VarFileInfo"].Var
        self.assertEqual(translation.entry, {b"Translation": "0x0405 0x04b0"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
