#!/usr/bin/env python3
"""Draws the application icon, a turbine wheel in its casing, into a Windows .ico file.

Two images, 32x32 and 16x16, 16 colours each (4 bits per pixel, with a transparency mask).
Usage: make_icon.py OUTPUT.ico
"""
import math
import struct
import sys

# The 16 colours of the images, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, NAVY, SILVER, GREY, RED, YELLOW, BLUE, WHITE = 0, 4, 7, 8, 9, 11, 12, 15
TRANSPARENT = None
BLADES = 7


def colour_at(u, v):
    """Colour index of the point (u, v) of the unit square, y downwards; None is transparent."""
    dx, dy = u - 0.5, v - 0.5
    r = math.hypot(dx, dy)
    if r > 0.49:
        return TRANSPARENT
    if r > 0.43:
        return BLACK
    if r > 0.36:
        return GREY
    if r < 0.07:
        return YELLOW
    if r < 0.13:
        return RED
    # Swept blades: the blade edge turns with the radius.
    angle = math.atan2(dy, dx) + 2.2 * r
    phase = (angle / (2 * math.pi) * BLADES) % 1.0
    if phase < 0.45:
        return BLUE if phase < 0.25 else NAVY
    return WHITE if r < 0.2 else SILVER


def image(size):
    """The BITMAPINFOHEADER, palette, colour bits and mask of one icon image."""
    # Rows bottom-up, each padded to four bytes.
    colour_rows, mask_rows = [], []
    for row in range(size - 1, -1, -1):
        indices, mask_bits = [], []
        for column in range(size):
            colour = colour_at((column + 0.5) / size, (row + 0.5) / size)
            mask_bits.append(1 if colour is TRANSPARENT else 0)
            indices.append(0 if colour is TRANSPARENT else colour)
        packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
        colour_rows.append(packed.ljust((len(packed) + 3) // 4 * 4, b"\0"))
        mask = bytes(
            sum(bit << (7 - k) for k, bit in enumerate(mask_bits[i:i + 8]))
            for i in range(0, size, 8))
        mask_rows.append(mask.ljust((len(mask) + 3) // 4 * 4, b"\0"))
    bits = b"".join(colour_rows) + b"".join(mask_rows)
    # The height counts the colour image and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(bits), 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bits


def icon_file(sizes):
    images = [image(size) for size in sizes]
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, data in zip(sizes, images):
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(images)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: make_icon.py OUTPUT.ico")
    with open(sys.argv[1], "wb") as out:
        out.write(icon_file([32, 16]))
