/*
 * Builds an SVG drawing of a loaded characteristic as one string, with exhaust temperature against
 * the left axis and mass flow against the right one, both over real power. PlotSvg derives three
 * axes from the table, then appends the grid and frame, the two series and a mark for each
 * requested power inside the table. Curves and marks are placed through the same Axis objects, so
 * a mark falls on its curve. Order matters throughout, because SVG paints later elements over
 * earlier ones. Powers outside the table are gathered into one line of text at the bottom.
 */
#include "mevratc/svg_plot.h"

#include <charconv>
#include <cmath>

#include "field/field_text.h"
#include "mevratc/headings.h"
#include "mevratc/text_encoding.h"
#include "model/messages.h"
#include "model/operating_point.h"

namespace {

constexpr double kWidth = 900, kHeight = 560;
constexpr double kLeft = 90, kRight = 810, kTop = 60, kBottom = 470;  // the plot area
constexpr char kTemperatureColour[] = "#c0392b";
constexpr char kMassFlowColour[] = "#1f5fa8";

// Coordinates with two decimals, as text.
std::string Number(double value) {
    char text[32];
    // std::to_chars ignores the locale, so the decimal separator stays a point, as SVG requires;
    // 90 becomes 90.00.
    return std::string(text, std::to_chars(text, text + sizeof text, value,
                                           std::chars_format::fixed, 2).ptr);
}

// An axis from a range of values: rounded out to whole steps of 1, 2 or 5 times a power of
// ten, about six of them.
struct Axis {
    double low, high, step;
    // The pixel positions of low and high. pixelLow may be the larger one: the vertical axes pass
    // kBottom first, because SVG's y grows downwards.
    double pixelLow, pixelHigh;

    Axis(double min, double max, double pixelFrom, double pixelTo)
        : pixelLow(pixelFrom), pixelHigh(pixelTo) {
        // Equal values would give a range of zero, whose logarithm is minus infinity, so the axis
        // gets a length of 1 instead.
        if (!(max > min)) max = min + 1;
        const double rough = (max - min) / 6;
        const double unit = std::pow(10.0, std::floor(std::log10(rough)));
        // The raw step is rounded up to the next step of the 1, 2, 5 series. A range of 2 to 27
        // gives rough 4.17 and unit 1; the ratio lies above 2 but not above 5, so the step is 5
        // and the axis runs from 0 to 30.
        step = rough / unit <= 1 ? unit : rough / unit <= 2 ? 2 * unit : rough / unit <= 5 ? 5 * unit : 10 * unit;
        low = std::floor(min / step) * step;
        high = std::ceil(max / step) * step;
    }
    // Linear map from value to pixel. On an x axis from 0 to 30 the value 15 lands at 90 + 0.5 *
    // 720 = 450; with the pixel ends swapped the same formula runs upwards.
    double Pixel(double value) const {
        return pixelLow + (value - low) / (high - low) * (pixelHigh - pixelLow);
    }
    // The number of steps, one less than the number of tick marks, so callers loop up to and
    // including it. Rounding is needed because the quotient of doubles can fall just below the
    // whole number.
    int Ticks() const { return int(std::lround((high - low) / step)); }
    // Multiplying from low keeps rounding errors from adding up along the axis.
    double Tick(int i) const { return low + i * step; }
};

// Makes text fit for element content. Each input character is looked at once, so the ampersand of
// an inserted entity is not escaped again. Quotes pass unchanged, so this does not suit attribute
// values.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

// The attributes follow the closing quote of y directly, so a non-empty string must begin with a
// space. They are inserted as markup; only the text is escaped. Line, Circle and Square add that
// space themselves.
std::string Text(double x, double y, const std::string& text, const std::string& attributes = "") {
    return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\"" + attributes + ">" +
           Escaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const std::string& attributes) {
    return "<line x1=\"" + Number(x1) + "\" y1=\"" + Number(y1) + "\" x2=\"" + Number(x2) +
           "\" y2=\"" + Number(y2) + "\" " + attributes + "/>\n";
}

std::string Circle(double x, double y, double r, const std::string& attributes) {
    return "<circle cx=\"" + Number(x) + "\" cy=\"" + Number(y) + "\" r=\"" + Number(r) + "\" " +
           attributes + "/>\n";
}

// Takes the centre and half the side, so a square and a circle can be placed from the same
// coordinates.
std::string Square(double x, double y, double half, const std::string& attributes) {
    return "<rect x=\"" + Number(x - half) + "\" y=\"" + Number(y - half) + "\" width=\"" +
           Number(2 * half) + "\" height=\"" + Number(2 * half) + "\" " + attributes + "/>\n";
}

std::string AxesAndGrid(const Axis& x, const Axis& temperature, const Axis& flow) {
    std::string svg;
    for (int i = 0; i <= x.Ticks(); ++i) {
        const double px = x.Pixel(x.Tick(i));
        svg += Line(px, kTop, px, kBottom, "stroke=\"#dddddd\"");
        // Narrowing to float drops the noise of double arithmetic: 3 * 0.1 becomes the same float
        // as 0.3.
        svg += Text(px, kBottom + 18, FieldTextOf(float(x.Tick(i))), " text-anchor=\"middle\"");
    }
    for (int i = 0; i <= temperature.Ticks(); ++i) {
        const double py = temperature.Pixel(temperature.Tick(i));
        svg += Line(kLeft, py, kRight, py, "stroke=\"#dddddd\"");
        // The shift by 4 moves the baseline down so that the label looks centred on its grid line.
        svg += Text(kLeft - 8, py + 4, FieldTextOf(float(temperature.Tick(i))),
                    std::string(" text-anchor=\"end\" fill=\"") + kTemperatureColour + "\"");
    }
    for (int i = 0; i <= flow.Ticks(); ++i) {
        const double py = flow.Pixel(flow.Tick(i));
        // Mass flow gets short ticks outside the frame, not grid lines: its steps are chosen
        // independently of the temperature's, so a second set of lines need not coincide with the
        // first.
        svg += Line(kRight, py, kRight + 5, py, std::string("stroke=\"") + kMassFlowColour + "\"");
        svg += Text(kRight + 8, py + 4, FieldTextOf(float(flow.Tick(i))),
                    std::string(" fill=\"") + kMassFlowColour + "\"");
    }
    // Drawn after the grid, so the frame covers the ends of its lines.
    svg += "<rect x=\"" + Number(kLeft) + "\" y=\"" + Number(kTop) + "\" width=\"" +
           Number(kRight - kLeft) + "\" height=\"" + Number(kBottom - kTop) +
           "\" fill=\"none\" stroke=\"#333333\"/>\n";
    svg += Text((kLeft + kRight) / 2, kBottom + 42, kHeadingRealPower, " text-anchor=\"middle\"");
    const double middle = (kTop + kBottom) / 2;
    // The title sits at the origin and the transform places it. SVG applies the rotation first,
    // turning the text about its own anchor, and then the translation; a position in x and y would
    // be rotated too.
    svg += Text(0, 0, kHeadingExhaustTemp,
                " text-anchor=\"middle\" fill=\"" + std::string(kTemperatureColour) +
                    "\" transform=\"translate(" + Number(kLeft - 58) + " " + Number(middle) +
                    ") rotate(-90)\"");
    svg += Text(0, 0, kHeadingMassFlow,
                " text-anchor=\"middle\" fill=\"" + std::string(kMassFlowColour) +
                    "\" transform=\"translate(" + Number(kRight + 62) + " " + Number(middle) +
                    ") rotate(90)\"");
    return svg;
}

// One series: its segments as one polyline, then its points.
std::string Series(const PerformanceTable& table, TableRow row, const Axis& x, const Axis& y,
                   bool squares) {
    // The flag picks colour, class name and marker shape together, so the two series differ by
    // shape as well as by colour. The caller must pass the axis that belongs to the row.
    const char* colour = squares ? kMassFlowColour : kTemperatureColour;
    const char* name = squares ? "mass-flow" : "temperature";
    std::string points;
    std::string markers;
    for (int k = 0; k < kPointCount; ++k) {
        const double px = x.Pixel(TableEntry(table, kPowerRow, k));
        const double py = y.Pixel(TableEntry(table, row, k));
        // A space separates the coordinate pairs, with none before the first.
        points += (k ? " " : "") + Number(px) + "," + Number(py);
        const std::string style = std::string("class=\"") + name + "-point\" fill=\"" + colour + "\"";
        markers += squares ? Square(px, py, 3.5, style) : Circle(px, py, 3.5, style);
    }
    // The markers follow the polyline so that they are painted on top of it. Its straight pieces
    // match the linear interpolation used for operating points.
    return std::string("<polyline class=\"") + name + "-segments\" points=\"" + points +
           "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\"/>\n" + markers;
}

// Expects a point that is in range; an out-of-range one has zero temperature and flow. The mark
// stands at the real power, while its label shows the requested one: a request for 30 kW is drawn
// at 30 * 0.965 - 2.65 = 26.3.
std::string OperatingPointMark(float power, const OperatingPoint& point, const Axis& x,
                               const Axis& temperature, const Axis& flow) {
    const double px = x.Pixel(point.realPower);
    const double pt = temperature.Pixel(point.exhaustTemp);
    const double pf = flow.Pixel(point.massFlow);
    std::string svg = "<g class=\"operating-point\">\n";
    svg += Line(px, kTop, px, kBottom, "stroke=\"#555555\" stroke-dasharray=\"5,4\"");
    // Radius 6 with a white fill sets the mark apart from the solid 3.5 markers of the table
    // points, which it may cover.
    svg += Circle(px, pt, 6, std::string("class=\"operating-temperature\" fill=\"white\" stroke=\"") +
                                 kTemperatureColour + "\" stroke-width=\"2.5\"");
    svg += Square(px, pf, 6, std::string("class=\"operating-mass-flow\" fill=\"white\" stroke=\"") +
                                 kMassFlowColour + "\" stroke-width=\"2.5\"");
    // A white halo keeps a label readable where it crosses a curve.
    const std::string halo = " stroke=\"white\" stroke-width=\"4\" paint-order=\"stroke\"";
    svg += Text(px + 5, kTop + 16, FieldTextOf(power) + " kW", " font-weight=\"bold\"" + halo);
    // Up and left of the point, up and right the rising curve would run through it.
    svg += Text(px - 9, pt - 9, FieldTextOf(point.exhaustTemp) + " st. C",
                std::string(" text-anchor=\"end\" fill=\"") + kTemperatureColour + "\"" + halo);
    svg += Text(px + 9, pf + 20, FieldTextOf(point.massFlow) + " kg/s",
                std::string(" fill=\"") + kMassFlowColour + "\"" + halo);
    return svg + "</g>\n";
}

// Scans the whole row, because a load checks only the powers for ascending order; temperatures and
// flows may rise and fall.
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

// The table must come from a successful load. An empty list of powers gives the plain curves.
std::string PlotSvg(const PerformanceTable& table, const std::vector<float>& powers) {
    // Powers strictly ascend in a loaded table, so the first and last points are the extremes and
    // no scan is needed.
    const Axis x(TableEntry(table, kPowerRow, 0), TableEntry(table, kPowerRow, kPointCount - 1),
                 kLeft, kRight);
    const Axis temperature(Lowest(table, kTemperatureRow), Highest(table, kTemperatureRow),
                           kBottom, kTop);
    const Axis flow(Lowest(table, kMassFlowRow), Highest(table, kMassFlowRow), kBottom, kTop);

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(kWidth) +
                      "\" height=\"" + Number(kHeight) + "\" viewBox=\"0 0 " + Number(kWidth) +
                      " " + Number(kHeight) + "\" font-family=\"DejaVu Sans, Arial, sans-serif\" "
                      "font-size=\"13\">\n"
                      "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    svg += Text(kWidth / 2, 30, "Charakteristika mikroturbíny Capstone C30",
                " text-anchor=\"middle\" font-size=\"17\" font-weight=\"bold\"");
    svg += AxesAndGrid(x, temperature, flow);
    svg += Series(table, kTemperatureRow, x, temperature, false);
    svg += Series(table, kMassFlowRow, x, flow, true);

    std::string outside;
    for (float power : powers) {
        // Uses the model's own calculation, so the drawing and the computed results agree on
        // values and on what counts as out of range.
        const OperatingPoint point = CalculateOperatingPoint(table, power);
        if (point.inRange) svg += OperatingPointMark(power, point, x, temperature, flow);
        else outside += (outside.empty() ? "" : ", ") + FieldTextOf(power) + " kW";
    }
    // The message is stored as Windows-1250 and must be converted, since the document declares
    // UTF-8.
    if (!outside.empty())
        svg += Text(kLeft, kHeight - 14, Utf8FromWindows1250(kMsgOutOfRange) + " " + outside,
                    " class=\"out-of-range\"");
    return svg + "</svg>\n";
}
