#pragma once
// The pieces that mevratc's pictures are drawn with: coordinates as text, axes with round
// steps, and the few SVG elements the plot and the report use.

#include <string>

// A coordinate with two decimals.
std::string SvgNumber(double value);

// Text with the characters that XML reserves written as entities.
std::string XmlEscaped(const std::string& text);

// An axis from a range of values: rounded out to whole steps of 1, 2 or 5 times a power of
// ten, about six of them, mapped onto pixels.
struct Axis {
    double low, high, step;
    double pixelLow, pixelHigh;

    Axis(double min, double max, double pixelFrom, double pixelTo);
    double Pixel(double value) const {
        return pixelLow + (value - low) / (high - low) * (pixelHigh - pixelLow);
    }
    int Ticks() const;
    double Tick(int i) const { return low + i * step; }
};

std::string SvgText(double x, double y, const std::string& text, const std::string& attributes = "");
std::string SvgLine(double x1, double y1, double x2, double y2, const std::string& attributes);
std::string SvgRect(double x, double y, double width, double height, const std::string& attributes);
