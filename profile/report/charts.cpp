#include "profile/report/charts.h"

#include <algorithm>

#include "field/field_text.h"
#include "model/operating_point_search.h"
#include "profile/report/svg_elements.h"
#include "profile/rows/headings.h"

namespace {

constexpr double kWidth = 700, kHeight = 318;
constexpr double kLeft = 72, kRight = 628, kTop = 16, kBottom = 262;  // the plot area
constexpr char kEnergyColour[] = "#c0392b";
constexpr char kHoursColour[] = "#e3a13b";
constexpr char kGridColour[] = "#dddddd";

std::string Start(const char* name) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"") + name +
           "\" viewBox=\"0 0 " + SvgNumber(kWidth) + " " + SvgNumber(kHeight) +
           "\" font-family=\"DejaVu Sans, Arial, sans-serif\" font-size=\"12\">\n";
}

std::string Colour(const char* attribute, const char* colour) {
    return std::string(" ") + attribute + "=\"" + colour + "\"";
}

// A value axis at the left (with grid lines) or the right edge of the plot area, its title
// turned along it.
std::string ValueAxis(const Axis& y, bool left, const std::string& title, const char* colour) {
    std::string svg;
    for (int i = 0; i <= y.Ticks(); ++i) {
        const double py = y.Pixel(y.Tick(i));
        if (left) svg += SvgLine(kLeft, py, kRight, py, std::string("stroke=\"") + kGridColour + "\"");
        else svg += SvgLine(kRight, py, kRight + 5, py, std::string("stroke=\"") + colour + "\"");
        svg += SvgText(left ? kLeft - 7 : kRight + 8, py + 4, FieldTextOf(float(y.Tick(i))),
                       (left ? " text-anchor=\"end\"" : "") + Colour("fill", colour));
    }
    const double middle = (kTop + kBottom) / 2;
    svg += SvgText(0, 0, title,
                   " text-anchor=\"middle\"" + Colour("fill", colour) + " transform=\"translate(" +
                       SvgNumber(left ? 16 : kWidth - 12) + " " + SvgNumber(middle) + ") rotate(" +
                       (left ? "-90" : "90") + ")\"");
    return svg;
}

std::string PowerAxis(const Axis& x, const std::string& title) {
    std::string svg;
    for (int i = 0; i <= x.Ticks(); ++i) {
        const double px = x.Pixel(x.Tick(i));
        svg += SvgLine(px, kTop, px, kBottom, std::string("stroke=\"") + kGridColour + "\"");
        svg += SvgText(px, kBottom + 17, FieldTextOf(float(x.Tick(i))), " text-anchor=\"middle\"");
    }
    return svg + SvgText((kLeft + kRight) / 2, kBottom + 40, title, " text-anchor=\"middle\"");
}

std::string Border() {
    return SvgRect(kLeft, kTop, kRight - kLeft, kBottom - kTop, "fill=\"none\" stroke=\"#333333\"");
}

}  // namespace

std::string CharacteristicChart(const PerformanceTable& table,
                                const std::array<double, kSegmentCount>& bandHours) {
    // The energy is a quadratic on each segment: four samples a segment draw it smoothly.
    const OperatingPointSearch search(table);
    std::vector<float> powers;
    for (int i = 0; i < kSegmentCount; ++i) {
        const double start = TableEntry(table, kPowerRow, i);
        const double end = TableEntry(table, kPowerRow, i + 1);
        for (int q = 0; q < 4; ++q) powers.push_back(float(start + (end - start) * q / 4));
    }
    powers.push_back(TableEntry(table, kPowerRow, kPointCount - 1));
    std::vector<float> energies;
    for (float power : powers) energies.push_back(search.AtRealPower(power).flueGasEnergy);

    const Axis x(powers.front(), powers.back(), kLeft, kRight);
    const Axis energy(0, *std::max_element(energies.begin(), energies.end()), kBottom, kTop);
    const Axis hours(0, *std::max_element(bandHours.begin(), bandHours.end()), kBottom, kTop);

    std::string svg = Start("characteristic");
    svg += PowerAxis(x, kHeadingRealPower);
    svg += ValueAxis(energy, true, kHeadingFlueGasEnergy, kEnergyColour);
    svg += ValueAxis(hours, false, "Hodiny v pasmu [h]", kHoursColour);
    for (int k = 0; k < kSegmentCount; ++k) {
        const double from = x.Pixel(TableEntry(table, kPowerRow, k));
        const double to = x.Pixel(TableEntry(table, kPowerRow, k + 1));
        const double top = hours.Pixel(bandHours[k]);
        svg += SvgRect(from, top, to - from, kBottom - top,
                       std::string("class=\"band\" fill=\"") + kHoursColour +
                           "\" fill-opacity=\"0.55\" stroke=\"white\" stroke-width=\"0.5\"");
    }
    std::string points;
    for (std::size_t i = 0; i < powers.size(); ++i)
        points += (i ? " " : "") + SvgNumber(x.Pixel(powers[i])) + "," +
                  SvgNumber(energy.Pixel(energies[i]));
    svg += "<polyline class=\"flue-gas-energy\" points=\"" + points + "\" fill=\"none\"" +
           Colour("stroke", kEnergyColour) + " stroke-width=\"2\"/>\n";
    for (std::size_t i = 0; i < powers.size(); i += 4)
        svg += "<circle cx=\"" + SvgNumber(x.Pixel(powers[i])) + "\" cy=\"" +
               SvgNumber(energy.Pixel(energies[i])) + "\" r=\"2.5\"" + Colour("fill", kEnergyColour) +
               "/>\n";
    return svg + Border() + "</svg>\n";
}

std::string DurationChart(const std::vector<DurationStep>& steps, double periodHours) {
    if (steps.empty()) return "";
    const Axis x(0, std::max(periodHours, steps.back().hours), kLeft, kRight);
    const Axis energy(0, steps.front().flueGasEnergy, kBottom, kTop);
    std::string svg = Start("duration-curve");
    svg += PowerAxis(x, "Doba [h]");
    svg += ValueAxis(energy, true, kHeadingFlueGasEnergy, kEnergyColour);
    // Each step holds its energy from the hours of the step before to its own hours.
    std::string path = "M" + SvgNumber(x.Pixel(0)) + "," + SvgNumber(kBottom);
    for (const DurationStep& step : steps)
        path += "V" + SvgNumber(energy.Pixel(step.flueGasEnergy)) + "H" + SvgNumber(x.Pixel(step.hours));
    path += "V" + SvgNumber(kBottom) + "Z";
    svg += "<path class=\"duration\" d=\"" + path + "\"" + Colour("fill", kEnergyColour) +
           " fill-opacity=\"0.18\"" + Colour("stroke", kEnergyColour) +
           " stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n";
    return svg + Border() + "</svg>\n";
}

std::string MonthText(int month) {
    const int year = month / 12, number = month % 12 + 1;
    std::string text = std::to_string(year);
    text.insert(0, text.size() < 4 ? 4 - text.size() : 0, '0');
    return text + (number < 10 ? "-0" : "-") + std::to_string(number);
}

std::string MonthsChart(const std::vector<MonthTotals>& months) {
    if (months.empty()) return "";
    double highest = 0;
    for (const MonthTotals& month : months) highest = std::max(highest, month.flueGasEnergyKWh);
    const Axis energy(0, highest, kBottom, kTop);
    std::string svg = Start("months");
    svg += ValueAxis(energy, true, "Energie ve spalinach [kWh]", kEnergyColour);
    const double slot = (kRight - kLeft) / double(months.size());
    // The month's number under each bar (under every few bars for many years), the year
    // under the first one and each January.
    const std::size_t every = (months.size() + 23) / 24;
    for (std::size_t i = 0; i < months.size(); ++i) {
        const double top = energy.Pixel(months[i].flueGasEnergyKWh);
        const double middle = kLeft + slot * (double(i) + 0.5);
        svg += SvgRect(kLeft + slot * (double(i) + 0.15), top, slot * 0.7, kBottom - top,
                       std::string("class=\"month\"") + Colour("fill", kEnergyColour) +
                           " fill-opacity=\"0.75\"");
        if (i % every == 0)
            svg += SvgText(middle, kBottom + 15, std::to_string(months[i].month % 12 + 1),
                           " text-anchor=\"middle\"");
        if (i == 0 || months[i].month % 12 == 0)
            svg += SvgText(middle, kBottom + 29, std::to_string(months[i].month / 12),
                           " text-anchor=\"middle\"");
    }
    svg += SvgText((kLeft + kRight) / 2, kBottom + 48, "Mesic", " text-anchor=\"middle\"");
    return svg + Border() + "</svg>\n";
}
