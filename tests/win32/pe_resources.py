"""The resources of a Windows program as pefile reads them, and the version that the build
gives every program: the one of project() in CMakeLists.txt."""
import os
import re

import pefile

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = (
    pefile.RESOURCE_TYPE[name] for name in ("RT_ICON", "RT_GROUP_ICON", "RT_VERSION", "RT_MANIFEST"))
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def entries(image):
    """(type, name, language, entry) of every resource; ids where they are numbers."""
    directory = getattr(image, "DIRECTORY_ENTRY_RESOURCE", None)
    for rtype in directory.entries if directory else []:
        for name in rtype.directory.entries:
            for language in name.directory.entries:
                yield rtype.id, name.id if name.name is None else str(name.name), language.id, language


def data(image):
    """{(type, name, language): bytes} of every resource."""
    return {(rtype, name, lang): image.get_data(entry.data.struct.OffsetToData, entry.data.struct.Size)
            for rtype, name, lang, entry in entries(image)}


def project_version():
    """The four numbers of project(mevrat VERSION ...) in CMakeLists.txt."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        text, = re.findall(r"^project\(mevrat VERSION ([0-9.]+)\b", f.read(), re.M)
    numbers = tuple(int(n) for n in text.split("."))
    assert len(numbers) == 4, text
    return numbers
