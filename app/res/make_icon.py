#!/usr/bin/env python3
"""Draws the application icon, a turbine wheel in its casing, into a Windows .ico file.

The dialog's icon: two images, 32x32 and 16x16, 16 colours each (4 bits per pixel, with a
transparency mask). With --full-colour, the icon Explorer shows for mevratc.exe: the same wheel
at 16, 32, 48 and 256 pixels in 32-bit colour with smooth edges (an alpha channel), the 256-pixel
image PNG-compressed as Windows Vista and later read it.
Usage: make_icon.py [--full-colour] OUTPUT.ico
"""
import math
import struct
import sys
import zlib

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
FULL_COLOUR_SIZES = [16, 32, 48, 256]
PNG_FROM = 256  # images this large are stored as PNG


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


def shaded_at(u, v):
    """(red, green, blue) of the point in full colour: the 16-colour picture lit from the top
    left, each colour lighter towards the light and darker away from it (black starts as a dark
    grey, so that the casing's rim shows the light too); None is transparent."""
    index = colour_at(u, v)
    if index is TRANSPARENT:
        return None
    light = 1.0 + 0.35 * ((0.5 - u) + (0.5 - v))
    return tuple(min(255.0, max(0.0, c * light + (24 if c == 0 else 0))) for c in PALETTE[index])


def bgra_pixels(size):
    """The image's rows top-down, each a list of (blue, green, red, alpha); every pixel the mean
    of 4x4 samples, so that the edges are smooth."""
    samples = 4
    rows = []
    for row in range(size):
        pixels = []
        for column in range(size):
            total, covered = [0.0, 0.0, 0.0], 0
            for sy in range(samples):
                for sx in range(samples):
                    colour = shaded_at((column + (sx + 0.5) / samples) / size,
                                       (row + (sy + 0.5) / samples) / size)
                    if colour is not None:
                        covered += 1
                        total = [t + c for t, c in zip(total, colour)]
            if covered:
                red, green, blue = (round(t / covered) for t in total)
                pixels.append((blue, green, red, round(255 * covered / samples ** 2)))
            else:
                pixels.append((0, 0, 0, 0))
        rows.append(pixels)
    return rows


def padded(data):
    return data.ljust((len(data) + 3) // 4 * 4, b"\0")


def mask_row(transparent):
    """One row of the AND mask: a bit for each pixel, 1 where the pixel is transparent."""
    return padded(bytes(sum(bit << (7 - k) for k, bit in enumerate(transparent[i:i + 8]))
                        for i in range(0, len(transparent), 8)))


def image(size):
    """The BITMAPINFOHEADER, palette, colour bits and mask of one 16-colour icon image."""
    # Rows bottom-up, each padded to four bytes.
    colour_rows, mask_rows = [], []
    for row in range(size - 1, -1, -1):
        indices, mask_bits = [], []
        for column in range(size):
            colour = colour_at((column + 0.5) / size, (row + 0.5) / size)
            mask_bits.append(1 if colour is TRANSPARENT else 0)
            indices.append(0 if colour is TRANSPARENT else colour)
        packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
        colour_rows.append(padded(packed))
        mask_rows.append(mask_row(mask_bits))
    bits = b"".join(colour_rows) + b"".join(mask_rows)
    # The height counts the colour image and the mask together.
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 4, 0, len(bits), 0, 0, 16, 0)
    palette = b"".join(struct.pack("BBBB", b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bits


def full_colour_bitmap(rows):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows bottom-up, and the mask that Windows
    uses where it cannot draw the alpha channel."""
    size = len(rows)
    colour = b"".join(bytes(channel for pixel in row for channel in pixel) for row in reversed(rows))
    mask = b"".join(mask_row([1 if pixel[3] == 0 else 0 for pixel in row]) for row in reversed(rows))
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, len(colour) + len(mask),
                         0, 0, 0, 0)
    return header + colour + mask


def png(rows):
    """The image as a PNG file: 8-bit RGBA, no interlace."""
    size = len(rows)
    raw = b"".join(b"\0" + bytes(channel for b, g, r, a in row for channel in (r, g, b, a))
                   for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
            + chunk(b"IEND", b""))


def icon_file(images):
    """An .ico file of [(size, colours, bits per pixel, image data)]."""
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, colours, bits, data in images:
        # 0 in the width and height bytes stands for 256.
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return directory + entries + b"".join(data for _, _, _, data in images)


def classic_icon():
    return icon_file([(size, 16, 4, image(size)) for size in (32, 16)])


def full_colour_icon():
    images = []
    for size in FULL_COLOUR_SIZES:
        rows = bgra_pixels(size)
        images.append((size, 0, 32, png(rows) if size >= PNG_FROM else full_colour_bitmap(rows)))
    return icon_file(images)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    full_colour = arguments[:1] == ["--full-colour"]
    if full_colour:
        arguments = arguments[1:]
    if len(arguments) != 1:
        sys.exit("usage: make_icon.py [--full-colour] OUTPUT.ico")
    with open(arguments[0], "wb") as out:
        out.write(full_colour_icon() if full_colour else classic_icon())
