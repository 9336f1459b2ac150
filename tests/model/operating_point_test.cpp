#include "model/operating_point.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "model/characteristic_loader.h"
#include "model/power_conversion.h"
#include "tests/support/bits.h"

namespace {

class SampleTable : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table_).status, LoadStatus::kLoaded);
    }
    PerformanceTable table_{};
};

// Expected bits from an independent float32 model of the sample file and the formulas.
struct PointCase {
    float power;
    bool inRange;
    float realPower, exhaustTemp, massFlow, flueGasEnergy;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.power << " kW"; }

class SamplePointTest : public SampleTable, public ::testing::WithParamInterface<PointCase> {};

TEST_P(SamplePointTest, MatchesTheReferenceBitForBit) {
    const PointCase& c = GetParam();
    const OperatingPoint p = CalculateOperatingPoint(table_, c.power);
    EXPECT_EQ(p.inRange, c.inRange);
    EXPECT_TRUE(SameBits(p.realPower, c.realPower)) << p.realPower;
    EXPECT_TRUE(SameBits(p.exhaustTemp, c.exhaustTemp)) << p.exhaustTemp;
    EXPECT_TRUE(SameBits(p.massFlow, c.massFlow)) << p.massFlow;
    EXPECT_TRUE(SameBits(p.flueGasEnergy, c.flueGasEnergy)) << p.flueGasEnergy;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SamplePointTest,
    ::testing::Values(
        PointCase{25.0f, true, 0x1.57999ap+4f, 0x1.05199ap+8f, 0x1.1fbe76p-2f, 0x1.32ac7ep+6f},
        // The upper bound: real power 26.3, the last point's values.
        PointCase{30.0f, true, 26.3f, 275.0f, 0.31f, 0x1.5b2038p+6f},
        // The lower bound, a raw point itself: the first point's values.
        PointCase{2.0f, true, -0x1.70a3d8p-1f, 177.7f, 0.1101f, 0x1.959b58p+4f},
        // A raw inner point reproduces its values exactly.
        PointCase{16.0f, true, 0x1.9947aep+3f, 239.7f, 0.2309f, 0x1.e3ce06p+5f},
        PointCase{2.5f, true, -0x1.e66666p-3f, 0x1.6a199ap+7f, 0x1.db574p-4f, 0x1.aeb408p+4f},
        PointCase{29.999f, true, 0x1.a4c8dap+4f, 0x1.12ff36p+8f, 0x1.3d6f0cp-2f, 0x1.5b1dfap+6f},
        // One kilowatt below the first raw point, and nothing at all: out of range.
        PointCase{1.0f, false, -0x1.af5c28p+0f, 0.0f, 0.0f, 0.0f},
        PointCase{0.0f, false, -2.65f, 0.0f, 0.0f, 0.0f},
        PointCase{30.001f, false, float(30.001f * 0.965 - 2.65), 0.0f, 0.0f, 0.0f}));

TEST_F(SampleTable, NonFinitePowersAreOutOfRange) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The real power is what the conversion makes of the power, shown as it is.
    const struct { float power, realPower; } cases[] = {{inf, inf}, {-inf, -inf}, {nan, nan}};
    for (const auto& c : cases) {
        const OperatingPoint p = CalculateOperatingPoint(table_, c.power);
        EXPECT_FALSE(p.inRange) << c.power;
        if (std::isnan(c.realPower)) EXPECT_TRUE(std::isnan(p.realPower)) << p.realPower;
        else EXPECT_EQ(p.realPower, c.realPower);
        EXPECT_EQ(p.exhaustTemp, 0.0f);
        EXPECT_EQ(p.massFlow, 0.0f);
        EXPECT_EQ(p.flueGasEnergy, 0.0f);
    }
}

// A hand-made table whose segments disagree at their shared points, so that the chosen
// segment shows in the result: segment i has temperature i + 100 and slope 0. Its points are
// the converted raw powers 2, 3, ..., 30 kW.
PerformanceTable StepTable() {
    PerformanceTable t{};
    for (int k = 0; k < kPointCount; ++k) {
        TableEntry(t, kPowerRow, k) = ToRealPower(float(k + 2));
        TableEntry(t, kTemperatureRow, k) = float(k + 100);
        TableEntry(t, kMassFlowRow, k) = 1.0f;
    }
    return t;
}

TEST(SegmentSearch, APointFallsIntoTheLowerSegment) {
    const PerformanceTable t = StepTable();
    struct { float power; float temp; } cases[] = {
        {2.0f, 100.0f},    // first point: segment 0
        {2.5f, 100.0f},
        {3.0f, 100.0f},    // inner point 1: the lower segment 0
        {3.25f, 101.0f},
        {16.0f, 113.0f},   // inner point 14: segment 13
        {29.5f, 127.0f},
        {30.0f, 127.0f},   // last point: segment 27
    };
    for (const auto& c : cases) {
        const OperatingPoint p = CalculateOperatingPoint(t, c.power);
        EXPECT_TRUE(p.inRange);
        EXPECT_EQ(p.exhaustTemp, c.temp) << c.power;
    }
}

TEST(RangeTest, UnorderedBoundsFollowTheComparisons) {
    PerformanceTable t = StepTable();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    TableEntry(t, kPowerRow, 0) = nan;       // unordered lower bound: out of range
    EXPECT_FALSE(CalculateOperatingPoint(t, 10.0f).inRange);

    t = StepTable();
    TableEntry(t, kPowerRow, kPointCount - 1) = nan;  // unordered upper bound: in range
    const OperatingPoint high = CalculateOperatingPoint(t, 1000.0f);
    EXPECT_TRUE(high.inRange);
    EXPECT_EQ(high.exhaustTemp, 127.0f);  // the search ends at the last segment
    // A NaN power even there: the lower comparison alone keeps it out.
    EXPECT_FALSE(CalculateOperatingPoint(t, nan).inRange);
}

TEST(FlueGasEnergy, IsKelvinTimesFlowTimesConstantFromTheStoredValues) {
    PerformanceTable t = StepTable();
    TableEntry(t, kTemperatureRow, 0) = 26.85f;
    TableEntry(t, kMassFlowRow, 0) = 2.0f;
    const OperatingPoint p = CalculateOperatingPoint(t, 2.0f);  // exactly the first point
    EXPECT_EQ(p.exhaustTemp, 26.85f);
    EXPECT_EQ(p.massFlow, 2.0f);
    // (26.85f + 273.15) x 2 x 0.5107 in double, then float: 306.42 and a little.
    EXPECT_EQ(p.flueGasEnergy, 0x1.326b86p+8f);
}

}  // namespace
