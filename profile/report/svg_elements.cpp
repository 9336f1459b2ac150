#include "profile/report/svg_elements.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "decimal/power_of_ten.h"
#include "profile/cells/text_encoding.h"

namespace {

// Far beyond any float and the sums of floats, far within the doubles: the steps and ends of
// an axis over such values stay finite.
constexpr double kAxisLimit = 1e300;

double OnAxis(double value) {
    if (!(value == value)) return 0;
    return std::clamp(value, -kAxisLimit, kAxisLimit);
}

}  // namespace

std::string SvgNumber(double value) {
    constexpr double kLimit = 1e9;
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text,
                                           value == value ? std::clamp(value, -kLimit, kLimit) : 0.0,
                                           std::chars_format::fixed, 2).ptr);
}

namespace {

// The length of the UTF-8 sequence at text[i] of a character that XML allows, or 0.
std::size_t XmlCharacterLength(const std::string& text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r';
    std::uint32_t code;
    const int length = Utf8SequenceAt(text.data() + i, text.data() + text.size(), code);
    if (length <= 0 || code == 0xFFFE || code == 0xFFFF) return 0;
    return std::size_t(length);
}

}  // namespace

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t length = XmlCharacterLength(text, i);
        if (length == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that is no such character
            ++i;
            continue;
        }
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out.append(text, i, length);
        i += length;
    }
    return out;
}

Axis::Axis(double min, double max, double pixelFrom, double pixelTo, bool endsAtMax)
    : pixelLow(pixelFrom), pixelHigh(pixelTo), endsAtMax(endsAtMax) {
    min = OnAxis(min);
    max = OnAxis(max);
    // A flat range gets a width of its own: 1, or a millionth of its values when they are
    // large (then the width is well above the doubles' spacing there). So does one too narrow
    // for a sixth of it to be a normal double.
    if (!(max - min > std::max(std::fabs(min) * 1e-9, 1e-290)))
        max = min + std::max(1.0, std::fabs(min) * 1e-6);
    const double rough = max / 6 - min / 6;  // not (max - min) / 6, which may overflow
    const double unit = PowerOfTen(DecimalExponent(rough));
    step = rough / unit <= 1 ? unit : rough / unit <= 2 ? 2 * unit : rough / unit <= 5 ? 5 * unit : 10 * unit;
    low = std::floor(min / step) * step;
    high = endsAtMax ? max : std::ceil(max / step) * step;
}

int Axis::Ticks() const {
    const double steps = (high - low) / step;
    // A tick within a millionth of a step of the end is the end's.
    return int(endsAtMax ? std::floor(steps + 1e-6) : std::lround(steps));
}

bool Drawable(double value) { return std::isfinite(value); }

std::string SvgText(double x, double y, const std::string& text, const std::string& attributes) {
    return "<text x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\"" + attributes + ">" +
           XmlEscaped(text) + "</text>\n";
}

std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& attributes) {
    return "<line x1=\"" + SvgNumber(x1) + "\" y1=\"" + SvgNumber(y1) + "\" x2=\"" + SvgNumber(x2) +
           "\" y2=\"" + SvgNumber(y2) + "\" " + attributes + "/>\n";
}

std::string SvgRect(double x, double y, double width, double height, const std::string& attributes) {
    return "<rect x=\"" + SvgNumber(x) + "\" y=\"" + SvgNumber(y) + "\" width=\"" +
           SvgNumber(width) + "\" height=\"" + SvgNumber(height) + "\" " + attributes + "/>\n";
}
