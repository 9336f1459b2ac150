#include "profile/report/svg_elements.h"

#include <charconv>
#include <cmath>

#include "decimal/power_of_ten.h"

std::string SvgNumber(double value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value,
                                           std::chars_format::fixed, 2).ptr);
}

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '"') out += "&quot;";
        else out += c;
    }
    return out;
}

Axis::Axis(double min, double max, double pixelFrom, double pixelTo)
    : pixelLow(pixelFrom), pixelHigh(pixelTo) {
    if (!(max > min)) max = min + 1;
    const double rough = (max - min) / 6;
    const double unit = PowerOfTen(DecimalExponent(rough));
    step = rough / unit <= 1 ? unit : rough / unit <= 2 ? 2 * unit : rough / unit <= 5 ? 5 * unit : 10 * unit;
    low = std::floor(min / step) * step;
    high = std::ceil(max / step) * step;
}

int Axis::Ticks() const { return int(std::lround((high - low) / step)); }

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
