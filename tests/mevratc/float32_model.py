"""The float32 model of mevratc's calculation, independent of the program: each stored
quantity rounded to single precision, each computation in double, as the program documents
it; formatting by Python's own correctly rounded %g."""

import struct


def f32(x):
    try:
        return struct.unpack("f", struct.pack("f", x))[0]
    except OverflowError:
        return float("inf") if x > 0 else float("-inf")


def data_numbers(path):
    """The 87 number texts of a data file."""
    with open(path) as f:
        return f.read().split()[:87]


def load_table(path):
    numbers = [f32(float(t)) for t in data_numbers(path)]
    p = [f32(x * 0.965 - 2.65) for x in numbers[:29]]
    t, m = numbers[29:58], numbers[58:87]
    ts = [f32((t[i + 1] - t[i]) / (p[i + 1] - p[i])) for i in range(28)]
    ms = [f32((m[i + 1] - m[i]) / (p[i + 1] - p[i])) for i in range(28)]
    return p, t, m, ts, ms


def g6(x):
    text = "%.6g" % x
    if "e" in text:
        mantissa, exponent = text.split("e")
        text = "%se%s%03d" % (mantissa, exponent[0], int(exponent[1:]))
    return text


def segment(table, b):
    """The segment of the characteristic that a real power within it is interpolated in:
    the first i with p[i] <= b <= p[i + 1]."""
    p = table[0]
    i = 0
    while i < 27 and not (p[i] <= b and not (b > p[i + 1])):
        i += 1
    return i


def reference_point(table, power):
    """Real power, exhaust temperature, mass flow, flue-gas energy (floats) and whether the
    power lies in the table, for a requested power."""
    p, t, m, ts, ms = table
    b = f32(power * 0.965 - 2.65)
    if not (b >= p[0]) or b > p[28]:
        return [b, 0.0, 0.0, 0.0], False
    i = segment(table, b)
    temp = f32((b - p[i]) * ts[i] + t[i])
    flow = f32((b - p[i]) * ms[i] + m[i])
    return [b, temp, flow, f32(((temp + 273.15) * flow) * 0.5107)], True


def reference_row(table, text):
    power = f32(float(text))
    values, in_range = reference_point(table, power)
    return ",".join(g6(v) for v in [power] + values) + "," + ("0" if in_range else "1")
