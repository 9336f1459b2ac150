#!/usr/bin/env python3
"""Compares the main dialog's layout at 96 DPI with the one at a higher DPI, as mevrat-layout
printed them: the dialog must have grown with its font (its client area and every control by
the ratio of the DPIs, within the rounding of dialog units to pixels), and stay whole (every
control inside the client area, every label's and button's text as wide and high as its
control at most). Names each fault; exit status 1 when there is one.

Usage: compare_layouts.py LAYOUT-96.txt LAYOUT-HIGHER.txt
"""
import sys

# Dialog units become pixels through the font's average character width and height, which do
# not grow exactly with the DPI: a tenth either way, and a pixel or two of rounding.
RELATIVE_TOLERANCE = 0.1
PIXELS_TOLERANCE = 2


def read(path):
    layout = {"controls": []}
    with open(path, encoding="utf-8") as f:
        for line in f:
            word, *values = line.split()
            if word == "dpi":
                layout["dpi"] = int(values[0])
            elif word in ("window", "client"):
                layout[word] = tuple(int(v) for v in values)
            elif word == "control":
                cid, cls, *numbers = values
                layout["controls"].append((int(cid), cls, tuple(int(n) for n in numbers)))
    return layout


def whole(layout):
    """The faults of one layout: a control outside the client area, a text too big for its control."""
    width, height = layout["client"]
    for cid, cls, (left, top, right, bottom, text_width, text_height) in layout["controls"]:
        name = "%s %d at %d DPI" % (cls, cid, layout["dpi"])
        if left < 0 or top < 0 or right > width or bottom > height:
            yield "%s (%d, %d, %d, %d) reaches out of the client area %dx%d" % (
                name, left, top, right, bottom, width, height)
        if text_width > right - left or text_height > bottom - top:
            yield "%s: its text (%dx%d) does not fit it (%dx%d)" % (
                name, text_width, text_height, right - left, bottom - top)


def scaled(small, large, ratio):
    return abs(large - small * ratio) <= RELATIVE_TOLERANCE * small * ratio + PIXELS_TOLERANCE


def faults(base, high):
    if base.get("dpi") != 96 or high.get("dpi", 96) <= 96:
        yield "not a layout at 96 DPI and one above it: %s and %s DPI" % (base.get("dpi"), high.get("dpi"))
        return
    ratio = high["dpi"] / base["dpi"]
    yield from whole(base)
    yield from whole(high)
    if not base["controls"]:
        yield "no controls read"
    if [c[:2] for c in base["controls"]] != [c[:2] for c in high["controls"]]:
        yield "other controls at %d DPI than at 96" % high["dpi"]
        return
    for what in ("client", "window"):
        if not all(scaled(s, l, ratio) for s, l in zip(base[what], high[what])):
            yield "the %s area is %s at 96 DPI, %s at %d DPI: not %.2f times" % (
                what, base[what], high[what], high["dpi"], ratio)
    for (cid, cls, small), (_, _, large) in zip(base["controls"], high["controls"]):
        if not all(scaled(s, l, ratio) for s, l in zip(small[:4], large[:4])):
            yield "%s %d is %s at 96 DPI, %s at %d DPI: not %.2f times" % (
                cls, cid, small[:4], large[:4], high["dpi"], ratio)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: compare_layouts.py LAYOUT-96.txt LAYOUT-HIGHER.txt")
    base, high = read(sys.argv[1]), read(sys.argv[2])
    found = list(faults(base, high))
    for fault in found:
        print(fault)
    if found:
        return 1
    print("the dialog at %d DPI: %dx%d client area for %dx%d at 96 DPI, %d controls scaled and whole" % (
        high["dpi"], *high["client"], *base["client"], len(base["controls"])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
