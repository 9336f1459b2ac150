"""A small reader of 32-bit PE executables: headers, imported DLLs and the resource tree."""
import struct

RT_ICON, RT_DIALOG, RT_STRING, RT_GROUP_ICON, RT_VERSION = 3, 5, 6, 14, 16


class PeImage:
    def __init__(self, data):
        self.data = data
        (pe_offset,) = struct.unpack_from("<I", data, 0x3C)
        if data[:2] != b"MZ" or data[pe_offset:pe_offset + 4] != b"PE\0\0":
            raise ValueError("not a PE file")
        coff = pe_offset + 4
        (self.machine, section_count, _, _, _, optional_size,
         self.characteristics) = struct.unpack_from("<HHIIIHH", data, coff)
        optional = coff + 20
        (self.magic,) = struct.unpack_from("<H", data, optional)
        if self.magic != 0x10B:
            raise ValueError("not PE32")
        self.subsystem, self.dll_characteristics = struct.unpack_from("<HH", data, optional + 68)
        (directory_count,) = struct.unpack_from("<I", data, optional + 92)
        self.directories = [struct.unpack_from("<II", data, optional + 96 + 8 * i)
                            for i in range(directory_count)]
        self.sections = []
        table = optional + optional_size
        for i in range(section_count):
            name, virtual_size, rva, raw_size, raw_offset = struct.unpack_from(
                "<8sIIII", data, table + 40 * i)
            self.sections.append((name.rstrip(b"\0").decode(), rva, max(virtual_size, raw_size), raw_offset))

    def offset(self, rva):
        for _, start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError("RVA %#x outside every section" % rva)

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imported_dlls(self):
        rva, _ = self.directories[1]
        names, at = [], self.offset(rva)
        while True:
            lookup, _, _, name_rva, thunks = struct.unpack_from("<IIIII", self.data, at)
            if name_rva == 0 and thunks == 0:
                return names
            names.append(self.c_string(name_rva))
            at += 20

    def relocation_size(self):
        return self.directories[5][1]

    def resources(self):
        """{(type, name, language): bytes}; names and types are ints or strings."""
        rva, _ = self.directories[2]
        base = self.offset(rva)
        found = {}

        def entries(directory):
            named, numbered = struct.unpack_from("<HH", self.data, base + directory + 12)
            for i in range(named + numbered):
                key, target = struct.unpack_from("<II", self.data, base + directory + 16 + 8 * i)
                if key & 0x80000000:
                    (length,) = struct.unpack_from("<H", self.data, base + (key & 0x7FFFFFFF))
                    start = base + (key & 0x7FFFFFFF) + 2
                    key = self.data[start:start + 2 * length].decode("utf-16-le")
                yield key, target

        for rtype, types in entries(0):
            for name, names in entries(types & 0x7FFFFFFF):
                for language, leaf in entries(names & 0x7FFFFFFF):
                    data_rva, size, _, _ = struct.unpack_from("<IIII", self.data, base + leaf)
                    start = self.offset(data_rva)
                    found[(rtype, name, language)] = self.data[start:start + size]
        return found


class Reader:
    """Sequential reads from a resource's bytes."""

    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def take(self, fmt):
        values = struct.unpack_from("<" + fmt, self.data, self.at)
        self.at += struct.calcsize("<" + fmt)
        return values if len(values) > 1 else values[0]

    def align(self, boundary=4):
        self.at = (self.at + boundary - 1) // boundary * boundary

    def text(self):
        end = self.at
        while self.data[end:end + 2] != b"\0\0":
            end += 2
        value = self.data[self.at:end].decode("utf-16-le")
        self.at = end + 2
        return value

    def text_or_ordinal(self):
        (first,) = struct.unpack_from("<H", self.data, self.at)
        if first == 0xFFFF:
            self.at += 2
            return self.take("H")
        return self.text()


def dialog(data):
    """A DIALOG or DIALOGEX template as a dict with its controls."""
    r = Reader(data)
    extended = struct.unpack_from("<HH", data) == (1, 0xFFFF)
    if extended:
        _, _, help_id, exstyle, style = r.take("HHIII")
    else:
        style, exstyle = r.take("II")
    count, x, y, cx, cy = r.take("Hhhhh")
    result = {"extended": extended, "style": style, "exstyle": exstyle, "rect": (x, y, cx, cy),
              "menu": r.text_or_ordinal(), "class": r.text_or_ordinal(), "caption": r.text()}
    if style & 0x40:  # DS_SETFONT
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


def string_table(resources, language):
    """{id: text} of every string of the given language."""
    strings = {}
    for (rtype, block, lang), data in resources.items():
        if rtype != RT_STRING or lang != language:
            continue
        r = Reader(data)
        for i in range(16):
            length = r.take("H")
            if length:
                strings[(block - 1) * 16 + i] = data[r.at:r.at + 2 * length].decode("utf-16-le")
                r.at += 2 * length
    return strings


def version_info(data):
    """(fixed file info tuple, {block: {key: value}}, translations) of a version record."""

    def node(at):
        r = Reader(data, at)
        length, value_length, value_type = r.take("HHH")
        key = r.text()
        r.align()
        if value_type == 1:
            value = data[r.at:r.at + 2 * value_length].decode("utf-16-le").rstrip("\0")
            r.at += 2 * value_length
        else:
            value = data[r.at:r.at + value_length]
            r.at += value_length
        children = []
        r.align()
        while r.at < at + length:
            child, end = node(r.at)
            children.append(child)
            r.at = end
            r.align()
        return (key, value, children), at + length

    (key, fixed, children), _ = node(0)
    assert key == "VS_VERSION_INFO"
    fixed_info = struct.unpack("<13I", fixed)
    strings, translations = {}, []
    for child_key, _, blocks in children:
        if child_key == "StringFileInfo":
            for block_key, _, values in blocks:
                strings[block_key.upper()] = {k: v for k, v, _ in values}
        elif child_key == "VarFileInfo":
            for var_key, value, _ in blocks:
                if var_key == "Translation":
                    translations = list(struct.unpack("<%dH" % (len(value) // 2), value))
    return fixed_info, strings, translations
