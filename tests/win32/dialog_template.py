"""DIALOG and DIALOGEX templates as the resource compiler writes them, read into dicts: the
one part of mevrat.exe's resources that pefile leaves as raw bytes."""
import struct

DS_SETFONT = 0x40


class Reader:
    """Sequential little-endian reads from a template's bytes."""

    def __init__(self, data):
        self.data, self.at = data, 0

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.at)
        self.at += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def align(self):
        self.at = (self.at + 3) // 4 * 4

    def text(self):
        end = self.at
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        value = self.data[self.at:end].decode("utf-16-le")
        self.at = end + 2
        return value

    def text_or_ordinal(self):
        if struct.unpack_from("<H", self.data, self.at) == (0xFFFF,):
            self.at += 2
            return self.take("H")
        return self.text()


def dialog(data):
    """A template as a dict: its header's fields and a list of its controls."""
    r = Reader(data)
    extended = struct.unpack_from("<HH", data) == (1, 0xFFFF)
    if extended:
        _, _, help_id, exstyle, style = r.take("HHIII")
    else:
        style, exstyle = r.take("II")
    count, x, y, cx, cy = r.take("Hhhhh")
    result = {"extended": extended, "style": style, "exstyle": exstyle, "rect": (x, y, cx, cy),
              "menu": r.text_or_ordinal(), "class": r.text_or_ordinal(), "caption": r.text()}
    if style & DS_SETFONT:
        result["point_size"] = r.take("H")
        if extended:
            result["weight"], result["italic"], result["charset"] = r.take("HBB")
        result["font"] = r.text()
    controls = []
    for _ in range(count):
        r.align()
        if extended:
            _, item_exstyle, item_style, x, y, cx, cy, item_id = r.take("IIIhhhhi")
        else:
            item_style, item_exstyle, x, y, cx, cy, item_id = r.take("IIhhhhH")
        control = {"id": item_id, "style": item_style, "exstyle": item_exstyle, "rect": (x, y, cx, cy),
                   "class": r.text_or_ordinal(), "text": r.text_or_ordinal()}
        creation_data = r.take("H")
        r.at += creation_data
        controls.append(control)
    result["controls"] = controls
    return result
