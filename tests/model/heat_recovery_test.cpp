/*
 * Checks the heat passed from the exhaust to the water, the split of that heat against a demand,
 * and the texts that label both. Fixed cases take a power through the sample characteristic to an
 * exhaust temperature and mass flow, feed these to HeatToWater and compare six significant digits.
 * Generated settings and exhaust points then test what must hold everywhere: energy balance,
 * temperature limits and a consistent split. The generated test also counts the limits it meets,
 * so it fails if one of them never occurs.
 */
#include "model/heat_recovery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

#include "decimal/format_g.h"
#include "model/operating_point.h"
#include "sample_table.h"
#include "tests/support/example_exchanger.h"

namespace {

// The example's supply set-point of 70 is cleared, so a calculation that still used it in this
// mode would give different values.
ExchangerSettings FixedFlow(double flow) {
    ExchangerSettings s = ExampleExchanger();
    s.fixedFlow = true;
    s.supplyTemp = 0;
    s.waterFlow = flow;
    return s;
}

// Expected numbers are strings because they are compared after FormatG6, which hides differences
// beyond the sixth digit. letPast is heat the exhaust could still have given down to the lowest
// stack temperature.
struct HeatCase {
    const char* name;
    ExchangerSettings settings;
    float power;
    const char *heat, *stack, *outlet, *flow;  // six significant digits
    HeatLimit limit;
    const char* letPast;
};

void PrintTo(const HeatCase& c, std::ostream* os) { *os << c.name << " at " << c.power << " kW"; }

// Works on its own copy, so calls can be nested to change several fields and the example stays as
// it is. Only fields of type double can be set this way.
ExchangerSettings With(ExchangerSettings s, double ExchangerSettings::*field, double value) {
    s.*field = value;
    return s;
}

// Water at 140 with an approach of 40 needs exhaust of at least 180, but at 2 kW it has 177.7, so
// the set-point cannot be reached. The maximum is raised to 150 to keep the set-point below it.
const ExchangerSettings kHotSupply = With(With(With(ExampleExchanger(), &ExchangerSettings::supplyTemp, 140),
                                               &ExchangerSettings::minApproach, 40),
                                          &ExchangerSettings::maxWaterTemp, 150);
// At 2 kW the approach allows water up to 177.7 - 40 = 137.7, which is below the maximum of 150.
// The hot end therefore limits the heat: 0.02 x 4.186 x 87.7 = 7.34224 kW.
const ExchangerSettings kSmallFlow = With(With(FixedFlow(0.02), &ExchangerSettings::minApproach, 40),
                                          &ExchangerSettings::maxWaterTemp, 150);

class DesignTable : public ::testing::TestWithParam<HeatCase> {};

TEST_P(DesignTable, GivesTheDesignsValuesToSixDigits) {
    const HeatCase& c = GetParam();
    const OperatingPoint point = CalculateOperatingPoint(SampleTable(), c.power);
    // Out of range the exhaust values are zero, and the comparisons below would say nothing about
    // the exchanger.
    ASSERT_TRUE(point.inRange);
    const HeatPoint heat = HeatToWater(c.settings, point.exhaustTemp, point.massFlow);
    EXPECT_EQ(decimal::FormatG6(heat.heat), c.heat);
    EXPECT_EQ(decimal::FormatG6(heat.stackTemp), c.stack);
    EXPECT_EQ(decimal::FormatG6(heat.waterOutlet), c.outlet);
    EXPECT_EQ(decimal::FormatG6(heat.waterFlow), c.flow);
    EXPECT_EQ(heat.limit, c.limit);
    EXPECT_EQ(decimal::FormatG6(heat.letPast), c.letPast);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignTable,
    ::testing::Values(
        HeatCase{"base", ExampleExchanger(), 25, "53.2809", "80", "70", "0.636418", HeatLimit::kNone, "0"},
        HeatCase{"base", ExampleExchanger(), 30, "63.2911", "80", "70", "0.755986", HeatLimit::kNone, "0"},
        HeatCase{"base", ExampleExchanger(), 2, "11.2623", "80", "70", "0.134524", HeatLimit::kNone, "0"},
        HeatCase{"stack 200", With(ExampleExchanger(), &ExchangerSettings::minStackTemp, 200), 5, "0",
                 "196.7", "50", "0", HeatLimit::kStack, "0"},
        HeatCase{"stack 200", With(ExampleExchanger(), &ExchangerSettings::minStackTemp, 200), 25, "17.976",
                 "200", "70", "0.214716", HeatLimit::kNone, "0"},
        HeatCase{"supply 140", kHotSupply, 2, "0", "177.7", "50", "0", HeatLimit::kUnreachable, "0"},
        HeatCase{"flow 0.6", FixedFlow(0.6), 25, "53.2809", "80", "71.2139", "0.6",
                 HeatLimit::kNone, "0"},
        HeatCase{"flow 0.3", FixedFlow(0.3), 25, "50.232", "90.3631", "90", "0.3",
                 HeatLimit::kWaterMax, "3.04889"},
        HeatCase{"flow 0.02", kSmallFlow, 2, "7.34224", "114.007", "137.7", "0.02",
                 HeatLimit::kHotEnd, "2.76735"}));

TEST(HeatToWater, ReferenceHeatAndLowestStackOfTheExample) {
    const OperatingPoint point = CalculateOperatingPoint(SampleTable(), 25);
    // Reference heat is counted down to t_ref, not to the lowest stack temperature: 0.281 x 1.047
    // x (261.1 - 15) = 72.4043.
    EXPECT_EQ(decimal::FormatG6(HeatToWater(ExampleExchanger(), point.exhaustTemp, point.massFlow).referenceHeat),
              "72.4043");
    // The larger of two bounds applies: the stack minimum of 60, or return plus approach, 50 + 30
    // = 80. With a minimum of 200 the first one wins.
    EXPECT_EQ(LowestStackTemp(ExampleExchanger()), 80);
    EXPECT_EQ(LowestStackTemp(With(ExampleExchanger(), &ExchangerSettings::minStackTemp, 200)), 200);
    ExchangerSettings none = ExampleExchanger();
    none.hasReference = false;
    EXPECT_EQ(HeatToWater(none, point.exhaustTemp, point.massFlow).referenceHeat, 0);
}

// A fixed flow so small that it is subnormal: the water at its maximum, not above it (the
// heat divided by the flow again came out at 11.0476 for 11.0475).
TEST(HeatToWater, ASubnormalFlowHeatsTheWaterNoHotterThanItsMaximum) {
    // Doubles this small are whole multiples of about 4.9e-324, so the flow is only some 162 steps
    // and its products keep two or three digits.
    ExchangerSettings s = FixedFlow(8e-322);
    s.returnTemp = 6;
    s.maxWaterTemp = 11.0475;
    const OperatingPoint point = CalculateOperatingPoint(SampleTable(), 25);
    const HeatPoint h = HeatToWater(s, point.exhaustTemp, point.massFlow);
    // The outlet is stored as a float, so the limit has to be rounded the same way before an exact
    // comparison.
    EXPECT_EQ(h.waterOutlet, float(s.maxWaterTemp));
    EXPECT_EQ(h.limit, HeatLimit::kWaterMax);
}

struct SplitCase {
    float heat, demand;
    const char *useful, *unused, *uncovered;
};

TEST(SplitDemand, UsefulUnusedAndUncovered) {
    const SplitCase cases[] = {
        {53.2809f, 40, "40", "13.2809", "0"},
        {53.2809f, 70, "53.2809", "0", "16.7191"},
        {0, 30, "0", "0", "30"},       // out of range: the boiler covers it all
        {12.5f, 0, "0", "12.5", "0"},  // no demand at that hour
    };
    for (const SplitCase& c : cases) {
        const DemandSplit split = SplitDemand(c.heat, c.demand);
        EXPECT_EQ(decimal::FormatG6(split.useful), c.useful) << c.heat << " " << c.demand;
        EXPECT_EQ(decimal::FormatG6(split.unused), c.unused) << c.heat << " " << c.demand;
        EXPECT_EQ(decimal::FormatG6(split.uncovered), c.uncovered) << c.heat << " " << c.demand;
    }
}

TEST(HeatLimitMark, TheMarksOfTheLastColumn) {
    EXPECT_STREQ(HeatLimitMark(HeatLimit::kNone), "");
    EXPECT_STREQ(HeatLimitMark(HeatLimit::kStack), "mez");
    EXPECT_STREQ(HeatLimitMark(HeatLimit::kUnreachable), "nedosazitelna");
    EXPECT_STREQ(HeatLimitMark(HeatLimit::kWaterMax), "max");
    EXPECT_STREQ(HeatLimitMark(HeatLimit::kHotEnd), "horky konec");
}

// Five headings are always there, with the limit last. t_ref adds one and the demand, switched on
// by the second argument, adds four, all placed before the limit.
TEST(HeatHeadings, FollowTheSettingsInTheirOrder) {
    ExchangerSettings plain = ExampleExchanger();
    plain.hasReference = false;
    EXPECT_EQ(HeatHeadings(plain, false),
              (std::vector<std::string>{"Teplo do vody [kW]", "Spaliny za vymenikem [st. C]",
                                        "Voda za vymenikem [st. C]", "Prutok vody [kg/s]",
                                        "Omezeni tepla"}));
    EXPECT_EQ(HeatHeadings(ExampleExchanger(), true),
              (std::vector<std::string>{"Teplo do vody [kW]", "Spaliny za vymenikem [st. C]",
                                        "Voda za vymenikem [st. C]", "Prutok vody [kg/s]",
                                        "Teplo spalin nad t_ref [kW]", "Potreba tepla [kW]",
                                        "Vyuzite teplo [kW]", "Nevyuzite teplo [kW]",
                                        "Nepokryto [kW]", "Omezeni tepla"}));
}

// Settings anywhere in the file's ranges, and exhaust points from cold to far beyond the
// sample: the design's invariants hold on each, to the rounding of the stored floats.
class Generated {
public:
    explicit Generated(unsigned seed) : random_(seed) {}

    // The order of the draws matters: the water maximum needs the return temperature and the
    // supply needs both. nextafter keeps the lower end strictly above the return, as the file's
    // ranges demand. Adding or moving a draw changes all later values of the seed.
    ExchangerSettings Settings() {
        ExchangerSettings s;
        s.cpGas = Uniform(0.95, 1.30);
        s.returnTemp = Uniform(5, 140);
        s.minApproach = Uniform(1, 100);
        s.minStackTemp = Uniform(20, 250);
        s.maxWaterTemp = Uniform(std::nextafter(s.returnTemp, 1000.0), 150);
        s.cpWater = Uniform(3.0, 4.3);
        s.fixedFlow = random_() % 2 == 0;
        // The exponent is drawn evenly, so small flows come up as often as large ones; an even
        // draw of the flow itself would rarely give one near 1 g/s.
        if (s.fixedFlow) s.waterFlow = std::pow(10.0, Uniform(-3, 1));  // 1 g/s to 10 kg/s
        else s.supplyTemp = Uniform(std::nextafter(s.returnTemp, 1000.0), s.maxWaterTemp);
        s.hasReference = true;
        s.referenceTemp = Uniform(-30, 100);
        return s;
    }
    double Uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

private:
    std::mt19937 random_;
};

// Within a few float steps of the larger magnitude.
bool AtMost(double a, double b) { return a <= b + 4e-6 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

TEST(HeatToWater, HoldsTheInvariantsOnGeneratedInputs) {
    int marks[5] = {};  // each limit met somewhere, so that every branch was asserted on
    for (unsigned seed = 1; seed <= 200; ++seed) {
        Generated generated(seed);
        const ExchangerSettings s = generated.Settings();
        for (int i = 0; i < 200; ++i) {
            const float t = float(generated.Uniform(0, 700));
            const float m = float(generated.Uniform(0, 1));
            const HeatPoint h = HeatToWater(s, t, m);
            const double gasRate = double(m) * s.cpGas;  // kW/K of the exhaust
            // The limit serves as an index, so the enumerators must stay within 0 to 4; a new one
            // needs a larger array and a higher bound in the final loop.
            ++marks[int(h.limit)];
            SCOPED_TRACE("seed " + std::to_string(seed) + ", T " + std::to_string(t) + ", M " +
                         std::to_string(m));
            ASSERT_GE(h.heat, 0);
            ASSERT_TRUE(AtMost(h.stackTemp, t));
            ASSERT_TRUE(AtMost(s.returnTemp, h.waterOutlet));
            ASSERT_TRUE(AtMost(h.waterOutlet, s.maxWaterTemp));
            ASSERT_GE(h.letPast, 0);
            if (h.heat > 0) {
                ASSERT_EQ(h.limit == HeatLimit::kStack || h.limit == HeatLimit::kUnreachable, false);
                ASSERT_TRUE(AtMost(LowestStackTemp(s), h.stackTemp));
                // The approach is kept at both ends: entering exhaust against leaving water here,
                // and stack against return water next.
                ASSERT_TRUE(AtMost(s.minApproach, double(t) - h.waterOutlet));
                ASSERT_TRUE(AtMost(s.minApproach, double(h.stackTemp) - s.returnTemp));
                // The heat the water takes is the heat the exhaust gives, to the rounding of
                // the stored temperatures (a float step of each, times its capacity rate).
                const double waterRate = double(h.waterFlow) * s.cpWater;
                // In supply mode the set-point itself is used. It may lie barely above the return,
                // and the float rounding of the stored outlet would then swamp the difference.
                const double outlet = s.fixedFlow ? double(h.waterOutlet) : s.supplyTemp;
                ASSERT_LE(std::fabs(waterRate * (outlet - s.returnTemp) - h.heat),
                          1e-6 * h.heat + waterRate * 1e-6 * outlet);
                ASSERT_LE(std::fabs(gasRate * (double(t) - h.stackTemp) - h.heat),
                          1e-6 * h.heat + gasRate * 1e-6 * t);
            } else {
                // Without heat both streams leave as they came in, whichever limit was the cause.
                ASSERT_EQ(h.stackTemp, t);
                ASSERT_EQ(h.waterOutlet, float(s.returnTemp));
            }
            // Never more than the exhaust holds above the lowest stack temperature.
            const double lowest = LowestStackTemp(s);
            // The outer max covers exhaust colder than the lowest stack temperature, where nothing
            // may be delivered or let past.
            ASSERT_LE(double(h.heat) + h.letPast,
                      std::max(0.0, gasRate * (double(t) - lowest)) * (1 + 1e-6) +
                          gasRate * 1e-6 * lowest);
            const float demand = float(generated.Uniform(0, 200));
            const DemandSplit d = SplitDemand(h.heat, demand);
            const double step = 1e-7 * std::max(double(h.heat), double(demand));  // a float's
            ASSERT_LE(std::fabs(double(d.useful) + d.unused - h.heat), step);
            ASSERT_LE(std::fabs(double(d.useful) + d.uncovered - demand), step);
            ASSERT_GE(d.unused, 0);
            ASSERT_GE(d.uncovered, 0);
            // Surplus and shortage exclude each other: at least one of the two must be exactly
            // zero.
            ASSERT_TRUE(d.unused == 0 || d.uncovered == 0);
        }
    }
    for (int mark = 0; mark < 5; ++mark) EXPECT_GT(marks[mark], 0) << HeatLimitMark(HeatLimit(mark));
}

}  // namespace
