// The grid and the bisection must find the linear search's segment for every value: the
// segment given with the point compared with FindSegment's, the point to the bit with
// CalculateOperatingPoint at every point, at the float neighbours of every
// point, between the points and outside the range, on the sample table and on random
// ascending tables.

#include "model/operating_point_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "model/power_conversion.h"
#include "model/slopes.h"
#include "../model/sample_table.h"
#include "tests/support/bits.h"

namespace {

bool SamePoint(const OperatingPoint& a, const OperatingPoint& b) {
    return a.inRange == b.inRange && SameBits(a.realPower, b.realPower) &&
           SameBits(a.exhaustTemp, b.exhaustTemp) && SameBits(a.massFlow, b.massFlow) &&
           SameBits(a.flueGasEnergy, b.flueGasEnergy);
}

// Counts powers whose results differ and reports the first few.
int Compare(const PerformanceTable& table, const std::vector<float>& powers) {
    const OperatingPointSearch search(table);
    int mismatches = 0;
    for (float power : powers) {
        const OperatingPoint want = CalculateOperatingPoint(table, power);
        const LocatedPoint got = search.Locate(power);
        const int segment = want.inRange ? FindSegment(table, want.realPower) : -1;
        if ((!SamePoint(got.point, want) || !SamePoint(search.Calculate(power), want) ||
             got.segment != segment) &&
            ++mismatches <= 10)
            ADD_FAILURE() << std::hexfloat << "power " << power << ", segment " << got.segment
                          << ", want " << segment;
    }
    return mismatches;
}

// Powers whose real power lands on every point and on the floats around it (the real power
// of neighbouring powers steps through neighbouring floats, since 0.965 < 1), and the
// powers next to the ends of the range.
std::vector<float> PowersAroundThePoints(const PerformanceTable& table) {
    std::vector<float> powers;
    for (int k = 0; k < kPointCount; ++k) {
        const double raw = (double(TableEntry(table, kPowerRow, k)) + 2.65) / 0.965;
        float power = float(raw);
        for (int i = 0; i < 200; ++i) power = std::nextafter(power, -1e30f);
        for (int i = 0; i < 400; ++i) {
            powers.push_back(power);
            power = std::nextafter(power, 1e30f);
        }
    }
    return powers;
}

std::vector<float> RandomPowers(std::mt19937& rng, float low, float high, int count) {
    std::uniform_real_distribution<float> power(low, high);
    std::vector<float> powers;
    for (int i = 0; i < count; ++i) powers.push_back(power(rng));
    return powers;
}

TEST(OperatingPointSearch, AgreesWithTheLinearSearchOnTheSampleTable) {
    const PerformanceTable table = SampleTable();
    std::vector<float> powers = PowersAroundThePoints(table);
    // Every real power the points span hits a point exactly somewhere: check that it did.
    int exact = 0;
    for (float power : powers)
        for (int k = 0; k < kPointCount; ++k)
            exact += ToRealPower(power) == TableEntry(table, kPowerRow, k);
    EXPECT_GE(exact, kPointCount);
    std::mt19937 rng(1);
    for (float power : RandomPowers(rng, -10.0f, 40.0f, 1000000)) powers.push_back(power);
    const float inf = std::numeric_limits<float>::infinity();
    for (float power : {0.0f, -0.0f, inf, -inf, std::numeric_limits<float>::quiet_NaN(), 1e30f})
        powers.push_back(power);
    EXPECT_EQ(Compare(table, powers), 0);
}

// Tables whose points lie far enough apart for the grid (at most one per cell) and, with
// some gaps a single float step wide, tables that need the bisection.
class RandomAscendingTables : public ::testing::TestWithParam<bool> {};

TEST_P(RandomAscendingTables, AgreeWithTheLinearSearch) {
    const bool narrowGaps = GetParam();
    std::mt19937 rng(narrowGaps ? 2 : 3);
    for (int t = 0; t < 200; ++t) {
        PerformanceTable table{};
        // Points with random gaps, some of them a single float step wide.
        float power = std::uniform_real_distribution<float>(-50.0f, 50.0f)(rng);
        for (int k = 0; k < kPointCount; ++k) {
            TableEntry(table, kPowerRow, k) = power;
            TableEntry(table, kTemperatureRow, k) = std::uniform_real_distribution<float>(0, 900)(rng);
            TableEntry(table, kMassFlowRow, k) = std::uniform_real_distribution<float>(0, 2)(rng);
            power = narrowGaps && rng() % 4 == 0
                        ? std::nextafter(power, 1e30f)
                        : power + std::uniform_real_distribution<float>(narrowGaps ? 0.01f : 0.2f,
                                                                        20.0f)(rng);
        }
        SteepPoint steep;
        ASSERT_TRUE(FillSlopes(table, steep)) << "table " << t;
        std::vector<float> powers = PowersAroundThePoints(table);
        const float low = (TableEntry(table, kPowerRow, 0) + 2.65f) / 0.965f - 5;
        const float high = (TableEntry(table, kPowerRow, kPointCount - 1) + 2.65f) / 0.965f + 5;
        for (float p : RandomPowers(rng, low, high, 5000)) powers.push_back(p);
        ASSERT_EQ(Compare(table, powers), 0) << "table " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(OperatingPointSearch, RandomAscendingTables, ::testing::Bool());

TEST(OperatingPointSearch, SegmentCountsTheInnerPointsBelowTheRealPower) {
    const PerformanceTable table = SampleTable();
    const OperatingPointSearch search(table);
    const float inf = std::numeric_limits<float>::infinity();
    for (int k = 0; k < kPointCount; ++k) {
        const float point = TableEntry(table, kPowerRow, k);
        // A point belongs to the segment below it, the first point to segment 0.
        EXPECT_EQ(search.Segment(point), k == 0 ? 0 : k - 1) << "point " << k;
        EXPECT_EQ(search.Segment(std::nextafter(point, inf)), k < kSegmentCount ? k : kSegmentCount - 1)
            << "above point " << k;
    }
    // Beyond both ends the count stays within the segments.
    EXPECT_EQ(search.Segment(-inf), 0);
    EXPECT_EQ(search.Segment(inf), kSegmentCount - 1);
}

TEST(OperatingPointSearch, AtRealPowerIsTheCalculatedPointInRange) {
    const PerformanceTable table = SampleTable();
    const OperatingPointSearch search(table);
    int inRange = 0;
    for (float power : PowersAroundThePoints(table)) {
        const OperatingPoint want = CalculateOperatingPoint(table, power);
        if (!want.inRange) continue;
        ++inRange;
        ASSERT_TRUE(SamePoint(search.AtRealPower(want.realPower), want))
            << std::hexfloat << "power " << power;
    }
    EXPECT_GT(inRange, kPointCount * 200);
}

TEST(OperatingPointSearch, LeavesTablesThatDoNotAscendToTheLinearSearch) {
    // Equal neighbours: the linear search takes the first of the segments they bound.
    PerformanceTable table{};
    for (int k = 0; k < kPointCount; ++k) {
        TableEntry(table, kPowerRow, k) = float(k < 10 ? k : k - 1);
        TableEntry(table, kTemperatureRow, k) = float(100 + k);
    }
    for (int i = 0; i < kSegmentCount; ++i) TableEntry(table, kTemperatureSlopeRow, i) = float(i);
    std::mt19937 rng(3);
    std::vector<float> powers = PowersAroundThePoints(table);
    for (float p : RandomPowers(rng, 0.0f, 35.0f, 10000)) powers.push_back(p);
    EXPECT_EQ(Compare(table, powers), 0);
}

}  // namespace
