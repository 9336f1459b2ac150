#pragma once
// The pieces that mevratc's pictures are drawn with: coordinates as text, axes with round
// steps, and the few SVG elements the plot and the report use. Any table the loader accepts
// may hold values up to the float range, and their products may overflow: an axis built from
// any values stays finite, and a coordinate is always written as a number.

#include <string>

// A coordinate with two decimals. One beyond a billion (off any picture) is written as a
// billion of its sign and a NaN as 0, so that the text is a number on every build.
std::string SvgNumber(double value);

// Text with the characters that XML reserves written as entities, and every byte that is not
// part of a character XML allows (a control character, a byte of no UTF-8 sequence, as a
// file name may hold) written as U+FFFD: the page stays well-formed whatever it quotes.
std::string XmlEscaped(const std::string& text);

// Text as a string of a style sheet inside the page ("..." with the quotes): each character
// that would end the string or the style element, or that XML reserves ("\\", "<", "&" ...),
// written as a CSS escape, and every byte that XmlEscaped replaces, as U+FFFD.
std::string CssString(const std::string& text);

// An axis from a range of values: steps of 1, 2 or 5 times a power of ten, about six of
// them, mapped onto pixels. The range is rounded out to whole steps, or, with endsAtMax, ends
// at max itself (a period's length), with the steps' ticks up to it. A value that is not
// finite counts as 1e300 of its sign (NaN as 0), and a range narrower than a billionth of its
// values (or than 1e-290) is widened, so that the steps are never 0, infinite or NaN.
struct Axis {
    double low, high, step;
    double pixelLow, pixelHigh;
    bool endsAtMax;

    Axis(double min, double max, double pixelFrom, double pixelTo, bool endsAtMax = false);
    double Pixel(double value) const {
        return pixelLow + (value - low) / (high - low) * (pixelHigh - pixelLow);
    }
    // The ticks are Tick(0) .. Tick(Ticks()).
    int Ticks() const;
    double Tick(int i) const { return low + i * step; }
};

// Whether a value may be drawn: only finite ones are.
bool Drawable(double value);

std::string SvgText(double x, double y, const std::string& text, const std::string& attributes = "");
std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& attributes);
std::string SvgRect(double x, double y, double width, double height, const std::string& attributes);
