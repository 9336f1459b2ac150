/*
 * Builds charts as SVG text, each chart function returning one whole svg element. The carpet
 * scales a grid of cells of its own; the other charts place their data through Axis objects, which
 * turn values into pixels of a common plot area. Curves and energy bars leave out values that fail
 * Drawable. Elements are painted in the order they are appended, so that order decides what covers
 * what. The helpers return fragments and share no state, but the band of hours without a value
 * also adds legend entries, so the legend has to be written after it.
 */
#include "profile/report/charts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "decimal/power_of_ten.h"
#include "model/operating_point_search.h"
#include "profile/report/czech_text.h"
#include "profile/report/svg_elements.h"
#include "profile/report/quantity_names.h"

namespace {

constexpr double kWidth = 700;
// SVG counts y downwards, so kBottom is the larger number, and upright axes get kBottom as their
// low end and kTop as their high end. A box on the baseline starts at the pixel of its value and
// is kBottom minus that pixel high.
constexpr double kLeft = 72, kRight = 628, kTop = 16, kBottom = 262;  // the plot area
constexpr char kEnergyColour[] = "#c0392b";
constexpr char kElectricColour[] = "#1f5fa8";
constexpr char kHoursColour[] = "#e3a13b";
constexpr char kGridColour[] = "#dddddd";

// Leaves the svg element open: each chart appends the closing tag itself. Only a viewBox is given,
// so all coordinates are units that scale with the size the page gives the picture.
std::string Start(const char* name, double height) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"") + name +
           "\" viewBox=\"0 0 " + SvgNumber(kWidth) + " " + SvgNumber(height) +
           "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
}

std::string Colour(const char* attribute, const char* colour) {
    return std::string(" ") + attribute + "=\"" + colour + "\"";
}

// A tick's value with the decimals of the axis's step (1, 2 or 5 times a power of ten), so
// that the labels of an axis read alike: "0,10" to "0,35" by 0,05. Whole steps, and steps too
// fine for a reader, as the dialog shows a value.
std::string TickText(const Axis& axis, double value) {
    // A step of 0.05 has the exponent -2 and so gives two decimals. Whole steps give zero or less,
    // and steps under a millionth more than six; both go to CzechFieldText.
    const int decimals = -DecimalExponent(axis.step);
    return decimals > 0 && decimals <= 6 ? CzechFixed(value, decimals) : CzechFieldText(float(value));
}

// A value axis at the left (with grid lines) or the right edge of the plot area, its title
// turned along it.
std::string ValueAxis(const Axis& y, bool left, const std::string& title, const char* colour) {
    std::string svg;
    for (int i = 0; i <= y.Ticks(); ++i) {
        const double py = y.Pixel(y.Tick(i));
        if (left) svg += SvgLine(kLeft, py, kRight, py, std::string("stroke=\"") + kGridColour + "\"");
        else svg += SvgLine(kRight, py, kRight + 5, py, std::string("stroke=\"") + colour + "\"");
        svg += SvgText(left ? kLeft - 7 : kRight + 8, py + 4, TickText(y, y.Tick(i)),
                       (left ? " text-anchor=\"end\"" : "") + Colour("fill", colour));
    }
    const double middle = (kTop + kBottom) / 2;
    // Placed at the origin and then moved and turned, because rotate turns about the origin and
    // would swing a text with coordinates of its own away from the axis. The middle is (16 + 262)
    // / 2 = 139; the left title stands at x 16, the right one at 700 - 12 = 688.
    svg += SvgText(0, 0, title,
                   " text-anchor=\"middle\"" + Colour("fill", colour) + " transform=\"translate(" +
                       SvgNumber(left ? 16 : kWidth - 12) + " " + SvgNumber(middle) + ") rotate(" +
                       (left ? "-90" : "90") + ")\"");
    return svg;
}

// The axis under the plot, with grid lines; an axis that ends at its maximum has that
// labelled too, unless a tick stands too close to it.
std::string BottomAxis(const Axis& x, const std::string& title) {
    std::string svg;
    int ticks = x.Ticks();
    // The small tolerance keeps a maximum that falls on the last tick from being labelled twice.
    // With a step of 1000 and the last tick at 8000, a maximum of 8760 gets its own label beside
    // that tick, while one of 8300 is nearer than 450 and replaces it, grid line included.
    const bool end = x.endsAtMax && x.high - x.Tick(ticks) > 1e-6 * x.step;
    if (end && x.high - x.Tick(ticks) < 0.45 * x.step) --ticks;
    for (int i = 0; i <= ticks; ++i) {
        const double px = x.Pixel(x.Tick(i));
        svg += SvgLine(px, kTop, px, kBottom, std::string("stroke=\"") + kGridColour + "\"");
        svg += SvgText(px, kBottom + 17, TickText(x, x.Tick(i)), " text-anchor=\"middle\"");
    }
    if (end)
        svg += SvgText(x.Pixel(x.high), kBottom + 17, CzechHours(x.high),
                       " class=\"axis-end\" text-anchor=\"middle\" font-weight=\"bold\"");
    return svg + SvgText((kLeft + kRight) / 2, kBottom + 40, title, " text-anchor=\"middle\"");
}

std::string Border(double bottom = kBottom) {
    return SvgRect(kLeft, kTop, kRight - kLeft, bottom - kTop, "fill=\"none\" stroke=\"#333333\"");
}

// A row of legend entries from the left, each a swatch (a box, or a line for a curve) and
// its text, wrapped onto a new line when the row is full.
struct LegendEntry {
    std::string swatch;  // the attributes of its box or line
    std::string text;
    bool line;
};

// Continuation bytes of UTF-8 have 10 as their top two bits and are not counted: "Měsíc" is 7
// bytes but 5 characters, so 32 px. The result is an estimate and good only for spacing.
double TextWidth(const std::string& text) {
    double characters = 0;
    for (unsigned char c : text) characters += (c & 0xC0) != 0x80;  // code points
    return characters * 6.4;  // 11 px DejaVu Sans, on average
}

std::string Legend(const std::vector<LegendEntry>& entries, double y) {
    std::string svg = "<g class=\"legend\" font-size=\"11\">\n";
    double x = kLeft;
    for (const LegendEntry& entry : entries) {
        const double width = 18 + TextWidth(entry.text) + 14;
        // An entry already at the left edge is not wrapped, however wide: a new row would give it
        // no more room and leave an empty one above.
        if (x > kLeft && x + width > kWidth - 8) {
            x = kLeft;
            y += 16;
        }
        svg += entry.line ? SvgLine(x, y - 4, x + 13, y - 4, entry.swatch + " stroke-width=\"2\"")
                          : SvgRect(x, y - 10, 13, 10, entry.swatch);
        svg += SvgText(x + 18, y, entry.text);
        x += width;
    }
    return svg + "</g>\n";
}

// The band of hours without a value, from the hours the curve ends at to the period's end,
// a box for each kind that has hours; their legend entries are added to legend.
std::string WithoutBand(const Axis& x, double from, const HoursWithout& without,
                        std::vector<LegendEntry>& legend) {
    const struct {
        const char* name;
        double hours;
        const char* colour;
        const char* text;
    } kinds[] = {
        {"below", without.below, "#8e9aa8", "pod charakteristikou"},
        {"above", without.above, "#3d4f63", "nad charakteristikou"},
        {"missing", without.missing, "#c4c4c4", "bez výkonu"},
        {"no-rows", without.noRows, "#ececec", "bez řádků (mezery)"},
    };
    std::string svg;
    double at = from;
    for (const auto& kind : kinds) {
        if (!(kind.hours > 0) || !Drawable(kind.hours)) continue;
        // The end is cut at the period's end, but the position moves on by the full hours. In a
        // period of 100 h, a kind of 5 h starting at 98 is drawn to 100 and the next one starts at
        // 103, so its width can come out negative; the max with 0 below keeps the rectangle valid,
        // and the legend still states the full hours.
        const double left = x.Pixel(at), right = x.Pixel(std::min(at + kind.hours, x.high));
        at += kind.hours;
        const std::string fill = std::string("fill=\"") + kind.colour + "\"";
        svg += SvgRect(left, kTop, std::max(right - left, 0.0), kBottom - kTop,
                       std::string("class=\"without without-") + kind.name + "\" " + fill);
        legend.push_back({fill + " stroke=\"#888888\" stroke-width=\"0.5\"",
                          std::string("bez energie: ") + kind.text + " " + CzechHours(kind.hours) + " h",
                          false});
    }
    return svg;
}

// The steps of a duration curve that can be drawn.
std::vector<DurationStep> Drawn(const std::vector<DurationStep>& steps) {
    std::vector<DurationStep> drawn;
    for (const DurationStep& step : steps)
        if (Drawable(step.value) && Drawable(step.hours)) drawn.push_back(step);
    return drawn;
}

// Each step holds its value from the hours of the step before to its own hours.
std::string StepsPath(const std::vector<DurationStep>& steps, const Axis& x, const Axis& y) {
    // Needs at least one step, so callers test for an empty curve first. Hours are cumulative: the
    // steps (10 kW, 2 h) and (5 kW, 6 h) start at 0 h on the height of 10, run level to 2 h, drop
    // to 5 and run level to 6 h. The first V repeats the starting height and draws nothing.
    std::string path = "M" + SvgNumber(x.Pixel(0)) + "," + SvgNumber(y.Pixel(steps.front().value));
    for (const DurationStep& step : steps)
        path += "V" + SvgNumber(y.Pixel(step.value)) + "H" + SvgNumber(x.Pixel(step.hours));
    return path;
}

// Starts from 0, so an empty list or one with only negative or undrawable values gives 0, and an
// axis from 0 never gets a high end below its low one.
double HighestDrawable(const std::vector<double>& values) {
    double highest = 0;
    for (double value : values)
        if (Drawable(value)) highest = std::max(highest, value);
    return highest;
}

}  // namespace

// Two value axes share the bottom axis of power: the energy curve reads at the left, the hours in
// each segment at the right. The columns are appended before the curve, so it stays visible over
// them. The table's powers must rise from point to point, or the columns get negative widths.
std::string CharacteristicChart(const PerformanceTable& table,
                                const std::array<double, kSegmentCount>& bandHours) {
    // The energy is a quadratic on each segment: four samples a segment draw it smoothly.
    const OperatingPointSearch search(table);
    std::vector<float> powers;
    // Samples lie at 0, 1/4, 1/2 and 3/4 of a segment, so 100 to 200 gives 100, 125, 150 and 175.
    // The end is left to the next segment as its first sample, which avoids doubled points; the
    // last end has no next segment and is added after the loop.
    for (int i = 0; i < kSegmentCount; ++i) {
        const double start = TableEntry(table, kPowerRow, i);
        const double end = TableEntry(table, kPowerRow, i + 1);
        for (int q = 0; q < 4; ++q) powers.push_back(float(start + (end - start) * q / 4));
    }
    powers.push_back(TableEntry(table, kPowerRow, kPointCount - 1));
    std::vector<double> energies;
    for (float power : powers) energies.push_back(search.AtRealPower(power).flueGasEnergy);

    const Axis x(powers.front(), powers.back(), kLeft, kRight);
    const Axis energy(0, HighestDrawable(energies), kBottom, kTop);
    const Axis hours(0, *std::max_element(bandHours.begin(), bandHours.end()), kBottom, kTop);

    std::string svg = Start("characteristic", 318);
    svg += BottomAxis(x, kNameRealPower);
    svg += ValueAxis(energy, true, kNameFlueGasEnergy, kEnergyColour);
    svg += ValueAxis(hours, false, "Hodiny v pásmu [h]", kHoursColour);
    for (int k = 0; k < kSegmentCount; ++k) {
        const double from = x.Pixel(TableEntry(table, kPowerRow, k));
        const double to = x.Pixel(TableEntry(table, kPowerRow, k + 1));
        const double top = hours.Pixel(bandHours[k]);
        svg += SvgRect(from, top, to - from, kBottom - top,
                       std::string("class=\"band\" fill=\"") + kHoursColour +
                           "\" fill-opacity=\"0.55\" stroke=\"white\" stroke-width=\"0.5\"");
    }
    // A stretch of energies that cannot be drawn breaks the line.
    std::vector<std::string> lines(1);
    // A new line is begun only if the current one has points, so several undrawable energies in a
    // row make one break. Undrawable energies at the end leave an empty last line, which the
    // output loop skips.
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (!Drawable(energies[i])) {
            if (!lines.back().empty()) lines.emplace_back();
            continue;
        }
        lines.back() += (lines.back().empty() ? "" : " ") + SvgNumber(x.Pixel(powers[i])) + "," +
                        SvgNumber(energy.Pixel(energies[i]));
    }
    for (const std::string& points : lines)
        if (!points.empty())
            svg += "<polyline class=\"flue-gas-energy\" points=\"" + points + "\" fill=\"none\"" +
                   Colour("stroke", kEnergyColour) + " stroke-width=\"2\"/>\n";
    // Four samples a segment put the table's own points at the indices 0, 4, 8 and so on; only
    // these get a dot. A different sample count above needs the same step here.
    for (std::size_t i = 0; i < powers.size(); i += 4)
        if (Drawable(energies[i]))
            svg += "<circle cx=\"" + SvgNumber(x.Pixel(powers[i])) + "\" cy=\"" +
                   SvgNumber(energy.Pixel(energies[i])) + "\" r=\"2.5\"" +
                   Colour("fill", kEnergyColour) + "/>\n";
    return svg + Border() + "</svg>\n";
}

std::string DurationChart(const std::vector<DurationStep>& curve, double periodHours,
                          const HoursWithout& without) {
    const std::vector<DurationStep> steps = Drawn(curve);
    // Hours without a value are enough for a chart: with no steps left the band then starts at 0 h
    // and no curve is drawn.
    if (steps.empty() && !(without.Total() > 0)) return "";
    const Axis x(0, periodHours, kLeft, kRight, true);
    // The first step serves as the maximum, so the curve must come sorted from the highest value
    // down.
    const Axis energy(0, steps.empty() ? 0 : steps.front().value, kBottom, kTop);
    std::string svg = Start("duration-curve", 346);
    svg += BottomAxis(x, "Doba [h]");
    svg += ValueAxis(energy, true, kNameFlueGasEnergy, kEnergyColour);
    std::vector<LegendEntry> legend;
    svg += WithoutBand(x, steps.empty() ? 0 : steps.back().hours, without, legend);
    // The path goes on from the curve's end down to the baseline, back to 0 h and closes, so that
    // the fill covers the area under the curve.
    if (!steps.empty())
        svg += "<path class=\"duration\" d=\"" + StepsPath(steps, x, energy) + "V" +
               SvgNumber(kBottom) + "H" + SvgNumber(x.Pixel(0)) + "Z\"" +
               Colour("fill", kEnergyColour) + " fill-opacity=\"0.18\"" +
               Colour("stroke", kEnergyColour) + " stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
    return svg + Border() + Legend(legend, kBottom + 62) + "</svg>\n";
}

std::string ExhaustChart(const std::vector<DurationStep>& temperatureCurve,
                         const std::vector<DurationStep>& massFlowCurve, double periodHours,
                         const HoursWithout& without) {
    const std::vector<DurationStep> temperature = Drawn(temperatureCurve);
    const std::vector<DurationStep> massFlow = Drawn(massFlowCurve);
    if (temperature.empty() || massFlow.empty()) return "";
    const Axis x(0, periodHours, kLeft, kRight, true);
    // Sorted from the highest down, the curves have their lowest value at the back. These axes
    // start there and not at 0, so heights show differences, not proportions.
    const Axis t(temperature.back().value, temperature.front().value, kBottom, kTop);
    const Axis m(massFlow.back().value, massFlow.front().value, kBottom, kTop);
    std::string svg = Start("exhaust", 346);
    svg += BottomAxis(x, "Doba [h]");
    svg += ValueAxis(t, true, kNameExhaustTemp, kEnergyColour);
    svg += ValueAxis(m, false, kNameMassFlow, kElectricColour);
    std::vector<LegendEntry> legend = {
        {Colour("stroke", kEnergyColour), "výstupní teplota", true},
        {Colour("stroke", kElectricColour), "hmotnostní tok", true}};
    // The band starts where the temperature curve ends. The mass flow curve has no say in it, so
    // both need to end at the same hours for the band to fit.
    svg += WithoutBand(x, temperature.back().hours, without, legend);
    svg += "<path class=\"temperature-duration\" d=\"" + StepsPath(temperature, x, t) +
           "\" fill=\"none\"" + Colour("stroke", kEnergyColour) +
           " stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
    svg += "<path class=\"mass-flow-duration\" d=\"" + StepsPath(massFlow, x, m) +
           "\" fill=\"none\"" + Colour("stroke", kElectricColour) +
           " stroke-width=\"1.5\" stroke-linejoin=\"round\" stroke-dasharray=\"6,3\"/>\n";
    return svg + Border() + Legend(legend, kBottom + 62) + "</svg>\n";
}

std::string EnergyBarsChart(const std::vector<EnergyBar>& bars, const char* name,
                            const std::string& title) {
    if (bars.empty()) return "";
    std::vector<double> values;
    for (const EnergyBar& bar : bars) {
        values.push_back(bar.electricalKWh);
        values.push_back(bar.flueGasKWh);
    }
    const double highest = HighestDrawable(values);
    // One unit is chosen from the highest value, and both the axis and the bars are multiplied by
    // its perKWh. A value passed to Pixel in plain kWh would land at the wrong height.
    const EnergyUnit unit = EnergyUnitFor(highest);
    const Axis energy(0, highest * unit.perKWh, kBottom, kTop);
    std::string svg = Start(name, 346);
    svg += ValueAxis(energy, true, std::string("Energie [") + unit.name + "]", "#333333");
    const double slot = (kRight - kLeft) / double(bars.size());
    std::size_t longest = 1;
    // Dividing by the 6.4 of TextWidth turns the width back into a number of characters. The two
    // constants have to change together.
    for (const EnergyBar& bar : bars) longest = std::max(longest, std::size_t(TextWidth(bar.label) / 6.4));
    // A label under every few bars, where they would not fit under each.
    const std::size_t every =
        std::max<std::size_t>(1, std::size_t(std::ceil(bars.size() * (longest * 7.5 + 6) / (kRight - kLeft))));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double left = kLeft + slot * double(i);
        // Each bar is 0.38 of the slot wide, so the pair fills 0.12 to 0.5 and 0.5 to 0.88, with
        // equal gaps at both sides.
        const struct {
            double kWh, from;
            const char* kind;
            const char* colour;
        } pair[] = {{bars[i].electricalKWh, 0.12, "electric", kElectricColour},
                    {bars[i].flueGasKWh, 0.5, "flue-gas", kEnergyColour}};
        for (const auto& bar : pair) {
            if (!Drawable(bar.kWh)) continue;
            const double top = energy.Pixel(bar.kWh * unit.perKWh);
            // A negative value may have its pixel under the baseline. The box then starts at the
            // baseline and hangs down, as a rectangle must not have a negative height.
            svg += SvgRect(left + slot * bar.from, std::min(top, kBottom), slot * 0.38,
                           std::fabs(kBottom - top),
                           std::string("class=\"bar ") + bar.kind + "\"" + Colour("fill", bar.colour) +
                               " fill-opacity=\"0.8\"");
        }
        const double middle = left + slot / 2;
        // For 31 bars with labels of two characters, 31 * (2 * 7.5 + 6) / 556 is about 1.17 and
        // rounds up to 2, so every second bar is labelled, from the first on.
        if (i % every == 0)
            svg += SvgText(middle, kBottom + 15, bars[i].label, " text-anchor=\"middle\"");
        // Only neighbours are compared, so the bars of a group must stand together; a group that
        // comes back later is labelled again.
        if (i == 0 || bars[i].group != bars[i - 1].group)
            svg += SvgText(left, kBottom + 30, bars[i].group, " font-weight=\"bold\"");
    }
    svg += SvgText((kLeft + kRight) / 2, kBottom + 46, title, " text-anchor=\"middle\"");
    return svg + Border() +
           Legend({{Colour("fill", kElectricColour), "el. energie", false},
                   {Colour("fill", kEnergyColour), "energie ve spalinách", false}},
                  kBottom + 66) +
           "</svg>\n";
}

namespace {

// The colours of the carpet: ten classes of real el. power over the characteristic's range
// (dark to bright, readable in grey too), then what a cell held instead.
constexpr const char* kPowerColours[] = {"#440154", "#482878", "#3e4989", "#31688e", "#26828e",
                                         "#1f9e89", "#35b779", "#6ece58", "#b5de2b", "#fde725"};
constexpr int kPowerClasses = 10;
// Class numbers are also indices: 0 to 9 into kPowerColours, 10 to 12, less 10, into
// kOtherColours. The empty class must stay last, as its number doubles as the count of classes
// that are drawn.
constexpr int kBelowClass = kPowerClasses, kAboveClass = kPowerClasses + 1,
              kMissingClass = kPowerClasses + 2, kEmptyClass = kPowerClasses + 3;
constexpr const char* kOtherColours[] = {"#d3d3d3", "#e8575a", "#8a8a8a"};

// A scale factor with four decimals, the same text on every build.
std::string ScaleText(double value) {
    // The scale is multiplied by the column's index, so its rounding adds up: four decimals are
    // off by at most 0.00005, which over 365 days is under 0.02 px. The text is built up to the
    // pointer returned, because to_chars writes no terminating zero.
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value,
                                           std::chars_format::fixed, 4).ptr);
}

// A single slot with power decides the cell, and the mean is taken over such slots alone. Without
// one, below wins over above and above over missing; a cell is empty only when all its slots are.
int CellClass(const Slot* slots, int count, double low, double high) {
    double power = 0;
    int powers = 0;
    bool below = false, above = false, missing = false;
    for (int s = 0; s < count; ++s) {
        switch (slots[s].kind) {
        case SlotKind::kPower: power += slots[s].realPower; ++powers; break;
        case SlotKind::kBelow: below = true; break;
        case SlotKind::kAbove: above = true; break;
        case SlotKind::kMissing: missing = true; break;
        case SlotKind::kEmpty: break;
        }
    }
    if (powers) {
        const double share = (power / powers - low) / (high - low);
        // With a range of 100 to 200, slots of 120 and 150 average 135, a share of 0.35, and give
        // class 3. A mean equal to high would give 10, the number of the below class, so it is
        // held at 9; a mean under low falls to class 0.
        return share >= 0 ? std::min(int(share * kPowerClasses), kPowerClasses - 1) : 0;
    }
    return below ? kBelowClass : above ? kAboveClass : missing ? kMissingClass : kEmptyClass;
}

}  // namespace

std::string CarpetChart(const std::vector<CarpetDay>& days, int slotsPerCell, double powerLow,
                        double powerHigh) {
    if (days.empty()) return "";
    slotsPerCell = std::clamp(slotsPerCell, 1, 4);
    // Rounds down, so the last row's slots still end within the day. Each day must hold all
    // kSlotsPerDay slots, as cells are read by offset without a check.
    const int rows = ReportStatistics::kSlotsPerDay / slotsPerCell;
    constexpr double kPlotBottom = kTop + 24 * 9;  // 9 px an hour
    const double column = (kRight - kLeft) / double(days.size());
    const double row = (kPlotBottom - kTop) / rows;
    // Keeps the division by the range in CellClass from being one by zero. The legend's edges
    // below use the widened range too.
    if (!(powerHigh > powerLow)) powerHigh = powerLow + 1;

    // Each class one path of horizontal strokes, one a run of cells of that class along a
    // row, in units of cells: the page stays small for a year of quarter hours.
    std::vector<std::string> paths(kEmptyClass);
    for (int r = 0; r < rows; ++r) {
        int runClass = -1;
        std::size_t runStart = 0;
        // Goes one step past the last day, with class -1, so that the row's last run is written as
        // well. For the classes 3 3 3 13 5 in row 0, day 3 writes "M0 0h3" to path 3, day 4 writes
        // nothing for the empty run, and the extra step writes "M4 0h1" to path 5.
        for (std::size_t d = 0; d <= days.size(); ++d) {
            const int cls = d < days.size()
                                ? CellClass(days[d].slots.data() + r * slotsPerCell, slotsPerCell,
                                            powerLow, powerHigh)
                                : -1;
            if (cls == runClass) continue;
            if (runClass >= 0 && runClass < kEmptyClass)
                paths[runClass] += "M" + std::to_string(runStart) + " " + std::to_string(r) + "h" +
                                   std::to_string(d - runStart);
            runClass = cls;
            runStart = d;
        }
    }
    std::string svg = Start("carpet", 330);
    // A stroke is centred on its line, so row 0 at y 0 would reach half a row above the plot.
    // Moving everything down by row / 2 makes it fill exactly kTop to kTop + row.
    svg += "<g transform=\"translate(" + SvgNumber(kLeft) + " " + SvgNumber(kTop + row / 2) +
           ") scale(" + ScaleText(column) + " " + ScaleText(row) +
           ")\" fill=\"none\" stroke-width=\"1\" shape-rendering=\"crispEdges\">\n";
    for (int c = 0; c < kEmptyClass; ++c)
        if (!paths[c].empty())
            svg += "<path class=\"carpet-" + std::to_string(c) + "\" stroke=\"" +
                   (c < kPowerClasses ? kPowerColours[c] : kOtherColours[c - kPowerClasses]) +
                   "\" d=\"" + paths[c] + "\"/>\n";
    svg += "</g>\n";

    // The hours at the left, the months along the bottom.
    for (int hour = 0; hour <= 24; hour += 6) {
        const double y = kTop + hour * 9;
        svg += SvgLine(kLeft - 4, y, kLeft, y, "stroke=\"#333333\"");
        svg += SvgText(kLeft - 7, y + 4, std::to_string(hour) + ":00", " text-anchor=\"end\"");
    }
    svg += SvgText(0, 0, "Čas dne",
                   " text-anchor=\"middle\" transform=\"translate(16 " +
                       SvgNumber((kTop + kPlotBottom) / 2) + ") rotate(-90)\"");
    for (std::size_t d = 0; d < days.size(); ++d) {
        const CivilDate date = CivilFromDays(days[d].day);
        // Marks stand at the first column and at the first day of each month. A column's place
        // comes from its index and not its date, so the days are expected without gaps.
        if (d > 0 && date.day != 1) continue;
        const double x = kLeft + column * double(d);
        svg += SvgLine(x, kPlotBottom, x, kPlotBottom + 5, "stroke=\"#333333\"");
        // In 365 days, a month that begins at index 355 keeps its mark but loses its name, as 355
        // + 14 is past the end and the text could run out of the plot. Under 28 days every mark
        // keeps its name.
        if (d + 14 < days.size() || days.size() < 28)
            svg += SvgText(x + 2, kPlotBottom + 16, MonthAbbreviation(date.month));
        if (d == 0 || date.month == 1)
            svg += SvgText(x + 2, kPlotBottom + 30, std::to_string(date.year), " font-weight=\"bold\"");
    }
    svg += Border(kPlotBottom);

    // The legend: the classes of power as a scale with their edges, then the others.
    constexpr double kScaleY = kPlotBottom + 48, kSwatch = 26;
    svg += "<g class=\"legend\" font-size=\"11\">\n";
    svg += SvgText(kLeft, kScaleY + 9, std::string(kNameRealPower) + ":");
    const double scaleLeft = kLeft + 130;
    for (int c = 0; c < kPowerClasses; ++c)
        svg += SvgRect(scaleLeft + c * kSwatch, kScaleY, kSwatch, 10,
                       std::string("fill=\"") + kPowerColours[c] + "\"");
    // The labels stand at the edges of the swatches, at every second one: a range of 100 to 200 is
    // labelled from 100 to 200 by 20, six labels for ten classes.
    for (int c = 0; c <= kPowerClasses; c += 2)
        svg += SvgText(scaleLeft + c * kSwatch, kScaleY + 23,
                       CzechFixed(powerLow + (powerHigh - powerLow) * c / kPowerClasses, 1),
                       " text-anchor=\"middle\"");
    const char* const others[] = {"pod charakteristikou", "nad charakteristikou", "bez výkonu",
                                  "bez řádku"};
    double x = kLeft;
    // The names must follow the order of the class numbers. The fourth has no entry in
    // kOtherColours: its cells get no stroke, so its swatch is white.
    for (int k = 0; k < 4; ++k) {
        const std::string fill = k < 3 ? std::string("fill=\"") + kOtherColours[k] + "\""
                                       : std::string("fill=\"white\"");
        svg += SvgRect(x, kScaleY + 34, 13, 10, fill + " stroke=\"#888888\" stroke-width=\"0.5\"");
        svg += SvgText(x + 18, kScaleY + 43, others[k]);
        x += 18 + TextWidth(others[k]) + 16;
    }
    return svg + "</g>\n</svg>\n";
}

namespace {

constexpr char kUsefulColour[] = "#a04000";
constexpr char kUnusedColour[] = "#f0b27a";
constexpr char kDemandColour[] = "#1b2631";

}  // namespace

std::string HeatDurationChart(const std::vector<DurationStep>& demandCurve,
                              const std::vector<DurationStep>& heatCurve, double periodHours) {
    const std::vector<DurationStep> demand = Drawn(demandCurve);
    const std::vector<DurationStep> heat = Drawn(heatCurve);
    if (demand.empty() && heat.empty()) return "";
    const Axis x(0, periodHours, kLeft, kRight, true);
    // Both curves share one axis, so it has to reach the higher of their first, and thus highest,
    // steps; a curve without steps counts as 0.
    const Axis y(0, std::max(demand.empty() ? 0 : demand.front().value, heat.empty() ? 0 : heat.front().value),
                 kBottom, kTop);
    std::string svg = Start("heat-duration", 346);
    svg += BottomAxis(x, "Doba [h]");
    svg += ValueAxis(y, true, "Výkon tepla [kW]", "#333333");
    if (!heat.empty())
        svg += "<path class=\"heat-duration\" d=\"" + StepsPath(heat, x, y) + "V" + SvgNumber(kBottom) +
               "H" + SvgNumber(x.Pixel(0)) + "Z\"" + Colour("fill", kUsefulColour) +
               " fill-opacity=\"0.25\"" + Colour("stroke", kUsefulColour) +
               " stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
    if (!demand.empty())
        svg += "<path class=\"demand-duration\" d=\"" + StepsPath(demand, x, y) + "\" fill=\"none\"" +
               Colour("stroke", kDemandColour) + " stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
    return svg + Border() +
           Legend({{Colour("stroke", kDemandColour), "potřeba tepla", true},
                   {Colour("fill", kUsefulColour) + " fill-opacity=\"0.5\"", "teplo do vody", false}},
                  kBottom + 62) +
           "</svg>\n";
}

std::string HeatBarsChart(const std::vector<HeatBar>& bars, bool withDemand) {
    if (bars.empty()) return "";
    std::vector<double> values;
    for (const HeatBar& bar : bars) {
        values.push_back(bar.usefulKWh + bar.unusedKWh);
        values.push_back(bar.demandKWh);
    }
    const double highest = HighestDrawable(values);
    const EnergyUnit unit = EnergyUnitFor(highest);
    const Axis energy(0, highest * unit.perKWh, kBottom, kTop);
    std::string svg = Start("heat-months", 346);
    svg += ValueAxis(energy, true, std::string("Teplo [") + unit.name + "]", "#333333");
    const double slot = (kRight - kLeft) / double(bars.size());
    // Allows 30 px a label: up to 18 bars fit in the 556 px and are all labelled, while 24 bars
    // give 1.29, rounded up to every second one.
    const std::size_t every = std::max<std::size_t>(1, std::size_t(std::ceil(bars.size() * 30.0 / (kRight - kLeft))));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double left = kLeft + slot * (double(i) + 0.15), width = slot * 0.7;
        const HeatBar& bar = bars[i];
        // The two heats are stacked: 30 useful and 10 unused give a box from 0 to 30 and one from
        // 30 to 40. If either cannot be drawn the whole stack is left out, but the demand is still
        // tested on its own.
        if (Drawable(bar.usefulKWh) && Drawable(bar.unusedKWh)) {
            const double usefulTop = energy.Pixel(bar.usefulKWh * unit.perKWh);
            const double heatTop = energy.Pixel((bar.usefulKWh + bar.unusedKWh) * unit.perKWh);
            svg += SvgRect(left, usefulTop, width, std::fabs(kBottom - usefulTop),
                           std::string("class=\"bar useful\"") + Colour("fill", kUsefulColour));
            svg += SvgRect(left, heatTop, width, std::fabs(usefulTop - heatTop),
                           std::string("class=\"bar unused\"") + Colour("fill", kUnusedColour));
        }
        // Appended after the stack and without a fill, so that the heat shows through the outline
        // and the two heights can be compared.
        if (withDemand && Drawable(bar.demandKWh)) {
            const double top = energy.Pixel(bar.demandKWh * unit.perKWh);
            svg += SvgRect(left, top, width, std::fabs(kBottom - top),
                           std::string("class=\"bar demand\" fill=\"none\"") + Colour("stroke", kDemandColour) +
                               " stroke-width=\"1.5\"");
        }
        if (i % every == 0)
            svg += SvgText(kLeft + slot * (double(i) + 0.5), kBottom + 15, bar.label, " text-anchor=\"middle\"");
        if (i == 0 || bar.group != bars[i - 1].group)
            svg += SvgText(kLeft + slot * double(i), kBottom + 30, bar.group, " font-weight=\"bold\"");
    }
    svg += SvgText((kLeft + kRight) / 2, kBottom + 46, "Měsíc", " text-anchor=\"middle\"");
    std::vector<LegendEntry> legend = {
        {Colour("fill", kUsefulColour), withDemand ? "využité teplo" : "teplo do vody", false}};
    if (withDemand) {
        legend.push_back({Colour("fill", kUnusedColour), "nevyužité teplo", false});
        legend.push_back({std::string("fill=\"none\"") + Colour("stroke", kDemandColour), "potřeba tepla", false});
    }
    return svg + Border() + Legend(legend, kBottom + 66) + "</svg>\n";
}
