// The plot's marks stand where the table puts them: read back from the SVG, the points lie on
// a linear scale of their values, and an operating point lies at its own values on the same
// scales.

#include "mevratc/modes/svg_plot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "field/field_text.h"
#include "model/characteristic_loader.h"
#include "model/operating_point.h"
#include "extreme_tables.h"

namespace {

struct Mark {
    double x, y;
};

// Centres of the circles (or squares) of one class, in document order.
std::vector<Mark> Marks(const std::string& svg, const std::string& cls, bool squares) {
    const std::regex pattern =
        squares ? std::regex("<rect x=\"([-0-9.]+)\" y=\"([-0-9.]+)\" width=\"([0-9.]+)\"[^>]*class=\"" + cls + "\"")
                : std::regex("<circle cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\"[^>]*class=\"" + cls + "\"");
    std::vector<Mark> marks;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), pattern); it != std::sregex_iterator(); ++it) {
        const double half = squares ? std::stod((*it)[3]) / 2 : 0;
        marks.push_back({std::stod((*it)[1]) + half, std::stod((*it)[2]) + half});
    }
    return marks;
}

// The scale through the first and last marks, applied to a value.
double Scaled(double value, double v0, double v1, double p0, double p1) {
    return p0 + (value - v0) / (v1 - v0) * (p1 - p0);
}

class SvgPlot : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table_).status, LoadStatus::kLoaded);
    }
    float P(int k) const { return TableEntry(table_, kPowerRow, k); }
    PerformanceTable table_{};
};

TEST_F(SvgPlot, MarksEveryPointOnLinearScales) {
    const std::string svg = PlotSvg(table_, {});
    for (bool squares : {false, true}) {
        const TableRow row = squares ? kMassFlowRow : kTemperatureRow;
        const std::vector<Mark> marks = Marks(svg, squares ? "mass-flow-point" : "temperature-point", squares);
        ASSERT_EQ(marks.size(), std::size_t(kPointCount));
        const double v0 = TableEntry(table_, row, 0), v1 = TableEntry(table_, row, kPointCount - 1);
        for (int k = 0; k < kPointCount; ++k) {
            EXPECT_NEAR(marks[k].x, Scaled(P(k), P(0), P(kPointCount - 1), marks[0].x, marks.back().x), 0.02) << k;
            EXPECT_NEAR(marks[k].y, Scaled(TableEntry(table_, row, k), v0, v1, marks[0].y, marks.back().y), 0.02) << k;
        }
        // Higher values stand higher (smaller y), and power runs to the right.
        EXPECT_LT(marks.back().y, marks[0].y);
        EXPECT_GT(marks.back().x, marks[0].x);
    }
    // The segments: one polyline through the 29 points of each series.
    EXPECT_EQ(std::regex_search(svg, std::regex("class=\"temperature-segments\" points=\"([^ \"]+ ){28}[^ \"]+\"")), true);
    EXPECT_EQ(std::regex_search(svg, std::regex("class=\"mass-flow-segments\" points=\"([^ \"]+ ){28}[^ \"]+\"")), true);
}

TEST_F(SvgPlot, MarksAndLabelsTheRequestedOperatingPoints) {
    const std::string svg = PlotSvg(table_, {25.0f, 7.5f, 40.0f});
    const std::vector<Mark> temps = Marks(svg, "operating-temperature", false);
    const std::vector<Mark> flows = Marks(svg, "operating-mass-flow", true);
    const std::vector<Mark> tPoints = Marks(svg, "temperature-point", false);
    const std::vector<Mark> fPoints = Marks(svg, "mass-flow-point", true);
    ASSERT_EQ(temps.size(), 2u);  // 40 kW lies outside the table
    ASSERT_EQ(flows.size(), 2u);
    const float powers[] = {25.0f, 7.5f};
    for (int i = 0; i < 2; ++i) {
        const OperatingPoint p = CalculateOperatingPoint(table_, powers[i]);
        const double x = Scaled(p.realPower, P(0), P(kPointCount - 1), tPoints[0].x, tPoints.back().x);
        EXPECT_NEAR(temps[i].x, x, 0.02);
        EXPECT_NEAR(flows[i].x, x, 0.02);
        EXPECT_NEAR(temps[i].y, Scaled(p.exhaustTemp, TableEntry(table_, kTemperatureRow, 0), TableEntry(table_, kTemperatureRow, kPointCount - 1), tPoints[0].y, tPoints.back().y), 0.02);
        EXPECT_NEAR(flows[i].y, Scaled(p.massFlow, TableEntry(table_, kMassFlowRow, 0), TableEntry(table_, kMassFlowRow, kPointCount - 1), fPoints[0].y, fPoints.back().y), 0.02);
    }
    EXPECT_NE(svg.find(">25 kW</text>"), std::string::npos);
    const OperatingPoint at25 = CalculateOperatingPoint(table_, 25.0f);
    EXPECT_NE(svg.find(">" + FieldTextOf(at25.exhaustTemp) + " st. C</text>"), std::string::npos);
    EXPECT_NE(svg.find(">" + FieldTextOf(at25.massFlow) + " kg/s</text>"), std::string::npos);
    EXPECT_NE(svg.find(">7.5 kW</text>"), std::string::npos);
    EXPECT_NE(svg.find("class=\"out-of-range\">Hodnota Realneho el. vykonu mimo rozsah. 40 kW</text>"), std::string::npos);
}

// Tables at the ends of the float range: a flat row of 1e17 once gave the axis a step of 0
// and the SVG "-nan", which the Windows build wrote otherwise.
TEST(SvgPlotOfExtremeTables, HoldsOnlyNumbers) {
    for (const ExtremeTable& t : ExtremeTables()) {
        SCOPED_TRACE(t.name);
        const std::string svg = PlotSvg(t.table, {25.0f, 7.5f, 2.0f, 40.0f});
        EXPECT_TRUE(HoldsOnlyNumbers(svg));
        EXPECT_EQ(Marks(svg, "temperature-point", false).size(), std::size_t(kPointCount));
    }
}

}  // namespace
