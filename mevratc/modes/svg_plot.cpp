/*
 * Builds the picture by appending SVG elements in drawing order, later ones covering earlier ones:
 * background, title, grid, the two series, then the operating points. PlotSvg makes three scales
 * from the table once and hands them to the helpers, so that grid, curves and marks share the same
 * mapping from values to pixels. Powers outside the table are gathered while the marks are drawn
 * and end up in one line of text.
 */
#include "mevratc/modes/svg_plot.h"

#include <cmath>

#include "field/field_text.h"
#include "model/messages.h"
#include "model/operating_point.h"
#include "profile/cells/text_encoding.h"
#include "profile/report/svg_elements.h"
#include "profile/rows/headings.h"

namespace {

// SVG units with y growing downwards, hence kTop < kBottom. The margins, 90 on the left and on the
// right (900 - 810) and 90 below (560 - 470), hold the tick labels, the axis titles and the
// out-of-range line.
constexpr double kWidth = 900, kHeight = 560;
constexpr double kLeft = 90, kRight = 810, kTop = 60, kBottom = 470;  // the plot area
constexpr char kTemperatureColour[] = "#c0392b";
constexpr char kMassFlowColour[] = "#1f5fa8";

// The attributes go into the element verbatim, so the caller writes them complete with their
// quotes.
std::string Circle(double x, double y, double r, const std::string& attributes) {
    return "<circle cx=\"" + SvgNumber(x) + "\" cy=\"" + SvgNumber(y) + "\" r=\"" +
           SvgNumber(r) + "\" " + attributes + "/>\n";
}

// Centred on x, y: a half of 3.5 gives a side of 7, as wide as a circle of radius 3.5.
std::string Square(double x, double y, double half, const std::string& attributes) {
    return SvgRect(x - half, y - half, 2 * half, 2 * half, attributes);
}

// Power and temperature ticks run across the whole plot area as grey lines. Mass-flow ticks are
// stubs of 5 units outside the right edge, so the horizontal grid is to be read against the
// temperature axis only.
std::string AxesAndGrid(const Axis& x, const Axis& temperature, const Axis& flow) {
    std::string svg;
    for (int i = 0; i <= x.Ticks(); ++i) {
        const double px = x.Pixel(x.Tick(i));
        svg += SvgLine(px, kTop, px, kBottom, "stroke=\"#dddddd\"");
        svg += SvgText(px, kBottom + 18, FieldTextOf(float(x.Tick(i))), " text-anchor=\"middle\"");
    }
    for (int i = 0; i <= temperature.Ticks(); ++i) {
        const double py = temperature.Pixel(temperature.Tick(i));
        svg += SvgLine(kLeft, py, kRight, py, "stroke=\"#dddddd\"");
        // SVG places text by its baseline; 4 units further down brings the label roughly level
        // with its tick.
        svg += SvgText(kLeft - 8, py + 4, FieldTextOf(float(temperature.Tick(i))),
                       std::string(" text-anchor=\"end\" fill=\"") + kTemperatureColour + "\"");
    }
    for (int i = 0; i <= flow.Ticks(); ++i) {
        const double py = flow.Pixel(flow.Tick(i));
        svg += SvgLine(kRight, py, kRight + 5, py, std::string("stroke=\"") + kMassFlowColour + "\"");
        svg += SvgText(kRight + 8, py + 4, FieldTextOf(float(flow.Tick(i))),
                       std::string(" fill=\"") + kMassFlowColour + "\"");
    }
    // Drawn after the grid, so that the frame covers the ends of the grey lines.
    svg += SvgRect(kLeft, kTop, kRight - kLeft, kBottom - kTop, "fill=\"none\" stroke=\"#333333\"");
    svg += SvgText((kLeft + kRight) / 2, kBottom + 42, kHeadingRealPower, " text-anchor=\"middle\"");
    const double middle = (kTop + kBottom) / 2;
    // The text sits at 0, 0 and the transform places it. The rotation, written last, applies
    // first, so the title turns about its own middle and is then moved to x = 90 - 58 = 32, y =
    // (60 + 470) / 2 = 265.
    svg += SvgText(0, 0, kHeadingExhaustTemp,
                   " text-anchor=\"middle\" fill=\"" + std::string(kTemperatureColour) +
                       "\" transform=\"translate(" + SvgNumber(kLeft - 58) + " " + SvgNumber(middle) +
                       ") rotate(-90)\"");
    svg += SvgText(0, 0, kHeadingMassFlow,
                   " text-anchor=\"middle\" fill=\"" + std::string(kMassFlowColour) +
                       "\" transform=\"translate(" + SvgNumber(kRight + 62) + " " + SvgNumber(middle) +
                       ") rotate(90)\"");
    return svg;
}

// One series: its segments as one polyline, then its points.
std::string Series(const PerformanceTable& table, TableRow row, const Axis& x, const Axis& y,
                   bool squares) {
    // The flag selects colour, class name and marker shape together, so it must agree with the row
    // and the y axis passed in: false for temperature, true for mass flow.
    const char* colour = squares ? kMassFlowColour : kTemperatureColour;
    const char* name = squares ? "mass-flow" : "temperature";
    std::string points;
    // Kept apart from the coordinates: one loop yields both, but the markers must follow the
    // finished polyline to lie on top of it.
    std::string markers;
    for (int k = 0; k < kPointCount; ++k) {
        const double px = x.Pixel(TableEntry(table, kPowerRow, k));
        const double py = y.Pixel(TableEntry(table, row, k));
        points += (k ? " " : "") + SvgNumber(px) + "," + SvgNumber(py);
        const std::string style = std::string("class=\"") + name + "-point\" fill=\"" + colour + "\"";
        markers += squares ? Square(px, py, 3.5, style) : Circle(px, py, 3.5, style);
    }
    return std::string("<polyline class=\"") + name + "-segments\" points=\"" + points +
           "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n" + markers;
}

// For points in range only, which PlotSvg checks. The dashed line stands at the real power, while
// the label beside it shows the power as requested, so the two can differ.
std::string OperatingPointMark(float power, const OperatingPoint& point, const Axis& x,
                               const Axis& temperature, const Axis& flow) {
    const double px = x.Pixel(point.realPower);
    const double pt = temperature.Pixel(point.exhaustTemp);
    const double pf = flow.Pixel(point.massFlow);
    std::string svg = "<g class=\"operating-point\">\n";
    svg += SvgLine(px, kTop, px, kBottom, "stroke=\"#555555\" stroke-dasharray=\"5,4\"");
    svg += Circle(px, pt, 6, std::string("class=\"operating-temperature\" fill=\"white\" stroke=\"") +
                                 kTemperatureColour + "\" stroke-width=\"2.5\"");
    svg += Square(px, pf, 6, std::string("class=\"operating-mass-flow\" fill=\"white\" stroke=\"") +
                                 kMassFlowColour + "\" stroke-width=\"2.5\"");
    // A white halo keeps a label readable where it crosses a curve.
    const std::string halo = " stroke=\"white\" stroke-width=\"4\" paint-order=\"stroke\"";
    svg += SvgText(px + 5, kTop + 16, FieldTextOf(power) + " kW", " font-weight=\"bold\"" + halo);
    // Up and left of the point, up and right the rising curve would run through it.
    svg += SvgText(px - 9, pt - 9, FieldTextOf(point.exhaustTemp) + " st. C",
                   std::string(" text-anchor=\"end\" fill=\"") + kTemperatureColour + "\"" + halo);
    svg += SvgText(px + 9, pf + 20, FieldTextOf(point.massFlow) + " kg/s",
                   std::string(" fill=\"") + kMassFlowColour + "\"" + halo);
    return svg + "</g>\n";
}

// fmin ignores a NaN when its other operand is a number, so a single NaN entry does not spoil the
// end of the axis.
double Lowest(const PerformanceTable& table, TableRow row) {
    double low = TableEntry(table, row, 0);
    for (int k = 1; k < kPointCount; ++k) low = std::fmin(low, TableEntry(table, row, k));
    return low;
}

double Highest(const PerformanceTable& table, TableRow row) {
    double high = TableEntry(table, row, 0);
    for (int k = 1; k < kPointCount; ++k) high = std::fmax(high, TableEntry(table, row, k));
    return high;
}

}  // namespace

std::string PlotSvg(const PerformanceTable& table, const std::vector<float>& powers) {
    // The power axis takes the first and last entries as its ends, which relies on ascending
    // powers. The other two rows are searched for their extremes instead. Their axes get kBottom
    // before kTop, so that larger values lie higher although y grows downwards.
    const Axis x(TableEntry(table, kPowerRow, 0), TableEntry(table, kPowerRow, kPointCount - 1),
                 kLeft, kRight);
    const Axis temperature(Lowest(table, kTemperatureRow), Highest(table, kTemperatureRow),
                           kBottom, kTop);
    const Axis flow(Lowest(table, kMassFlowRow), Highest(table, kMassFlowRow), kBottom, kTop);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + SvgNumber(kWidth) +
                      "\" height=\"" + SvgNumber(kHeight) + "\" viewBox=\"0 0 " + SvgNumber(kWidth) +
                      " " + SvgNumber(kHeight) + "\" font-family=\"DejaVu Sans, Arial, sans-serif\" "
                      "font-size=\"13\">\n"
                      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += SvgText(kWidth / 2, 30, "Charakteristika mikroturbíny Capstone C30",
                   " text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
    svg += AxesAndGrid(x, temperature, flow);
    svg += Series(table, kTemperatureRow, x, temperature, false);
    svg += Series(table, kMassFlowRow, x, flow, true);

    std::string outside;
    for (float power : powers) {
        const OperatingPoint point = CalculateOperatingPoint(table, power);
        if (point.inRange) svg += OperatingPointMark(power, point, x, temperature, flow);
        else outside += (outside.empty() ? "" : ", ") + FieldTextOf(power) + " kW";
    }
    if (!outside.empty())
        svg += SvgText(kLeft, kHeight - 14, Utf8FromWindows1250(kMsgOutOfRange) + " " + outside,
                       " class=\"out-of-range\"");
    return svg + "</svg>\n";
}
