// The profile statistics against plain recomputations on small profiles: the totals, the
// power bands (by the model's linear search), the histogram's resolution and the duration
// curve (by sorting), and the months with their window.

#include "profile/stats/statistics.h"
#include "../model/sample_table.h"
#include "tests/support/example_exchanger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>


namespace {

// Powers across the table and beyond it on both sides, and the ends of the table exactly
// (2 and 30 kW are the sample's first and last raw points).
std::vector<float> SomePowers(int count, unsigned seed) {
    // The fixed seed makes a run repeat the same powers, so a failing row can be found again.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> power(0.0f, 33.0f);
    // Random draws would hardly ever hit an end of the table exactly, so the fixed powers come
    // first. They are returned even when count is below 3.
    std::vector<float> powers = {2.0f, 30.0f, 16.0f};
    while (int(powers.size()) < count) powers.push_back(power(rng));
    return powers;
}

// A row as the profile adds it: the point and its segment from the one search.
OperatingPoint AddPower(ProfileStatistics& statistics, const OperatingPointSearch& search,
                        float power, int month) {
    const LocatedPoint located = search.Locate(power);
    statistics.AddRow(located.point, located.segment, month);
    return located.point;
}

// A row whose point is already computed, with its segment as the row path gives it.
void AddPoint(ProfileStatistics& statistics, const PerformanceTable& table,
              const OperatingPoint& point, int month, std::int64_t seconds = 0) {
    // FindSegment is asked only for a point in range; a row out of range carries segment -1
    // instead.
    statistics.AddRow(point, point.inRange ? FindSegment(table, point.realPower) : -1, month,
                      seconds);
}

// The segment as the model's linear search takes it: the first i with P[i] <= b <= P[i+1].
int LinearSegment(const PerformanceTable& table, float b) {
    // The order of the search settles shared points. With points at 2, 3 and 4, b = 3 fits both
    // segments, and i = 0 wins because it is tried first, so a point belongs to the segment that
    // ends there.
    for (int i = 0; i < kSegmentCount; ++i)
        if (TableEntry(table, kPowerRow, i) <= b && b <= TableEntry(table, kPowerRow, i + 1))
            return i;
    // Below the first point or above the last one no segment matches. Callers must check inRange
    // before they use the result as an index.
    return -1;
}

TEST(ProfileStatistics, TotalsAreTheSumsOfTheRowsWeighedByTheInterval) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table);
    const OperatingPointSearch search(table);
    std::uint64_t rows = 0, missing = 0, outside = 0;
    double realPower = 0, energy = 0;
    float highest = 0;
    for (float power : SomePowers(3000, 1)) {
        ++rows;
        // Every seventh power is replaced by a missing row. The three fixed powers are rows 1 to
        // 3, so they are still added; of 3000 rows 428 are missing.
        if (rows % 7 == 0) {
            ++missing;
            statistics.AddMissing(kNoMonth);
            continue;
        }
        const OperatingPoint point = AddPower(statistics, search, power, kNoMonth);
        if (!point.inRange) {
            ++outside;
            continue;
        }
        // Only rows in range add to the energies and the maximum, while rows out of range still
        // count as covered hours: at 0.25 h the 2572 rows with a power cover 643 h, whether in
        // range or not.
        realPower += point.realPower;
        energy += point.flueGasEnergy;
        highest = std::max(highest, point.flueGasEnergy);
    }
    // Without a single row out of range the checks of those counts would pass with zeros and prove
    // little.
    ASSERT_GT(outside, 0u);
    // The interval enters only when the totals are asked for, so the same gathered rows must
    // answer for hourly, quarter-hour and one-minute rows.
    for (double interval : {1.0, 0.25, 1.0 / 60}) {
        const ProfileTotals totals = statistics.Totals(interval);
        EXPECT_EQ(totals.intervalHours, interval);
        EXPECT_EQ(totals.rows, rows);
        EXPECT_EQ(totals.missingRows, missing);
        EXPECT_EQ(totals.outOfRangeRows, outside);
        EXPECT_DOUBLE_EQ(totals.hoursCovered, double(rows - missing) * interval);
        EXPECT_DOUBLE_EQ(totals.hoursOutOfRange, double(outside) * interval);
        // The tolerance is relative to the sum, since adding thousands of values in another order
        // or grouping may round differently.
        EXPECT_NEAR(totals.electricalEnergyKWh, realPower * interval, 1e-9 * realPower);
        EXPECT_NEAR(totals.flueGasEnergyKWh, energy * interval, 1e-9 * energy);
        // The maximum is one of the values added, not a sum, so it must match exactly, and the
        // interval must not scale it.
        EXPECT_EQ(totals.maxFlueGasEnergy, highest);
    }
}

// Rows written as letters: r a row in range, o out of range (0 kW, the turbine standing),
// m an empty power cell, n a cell that is no number.
TEST(ProfileStatistics, OperatingHoursAreTheRowsInRangeAndRunsTheirConsecutiveStretches) {
    const struct {
        const char* rows;
        std::uint64_t starts, runs, longest;  // longest: rows
    } cases[] = {
        {"", 0, 0, 0},
        {"ooo", 0, 0, 0},
        {"r", 1, 1, 1},
        {"rrr", 1, 1, 3},                  // the profile's start is a start
        {"orrorrro", 2, 2, 3},
        {"rrorrrrorr", 3, 3, 4},
        {"rrmrr", 1, 2, 2},                // after a row without a power: a run, not a start
        {"rrnrrr", 1, 2, 3},
        {"omr", 0, 1, 1},
        {"rmor", 2, 2, 1},                 // out of range after the gap: the next run starts
        {"mmrrr", 0, 1, 3},
    };
    const PerformanceTable table = SampleTable();
    const OperatingPointSearch search(table);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        ProfileStatistics statistics(table);
        std::uint64_t inRange = 0;
        for (const char* r = c.rows; *r; ++r) {
            if (*r == 'm') statistics.AddMissing(kNoMonth);
            else if (*r == 'n') statistics.AddNotNumber(kNoMonth);
            else inRange += AddPower(statistics, search, *r == 'r' ? 25.0f : 0.0f, kNoMonth).inRange;
        }
        for (double interval : {1.0, 0.25}) {
            const ProfileTotals totals = statistics.Totals(interval);
            EXPECT_EQ(totals.starts, c.starts);
            EXPECT_EQ(totals.runs, c.runs);
            EXPECT_DOUBLE_EQ(totals.operatingHours, double(inRange) * interval);
            EXPECT_DOUBLE_EQ(totals.longestRunHours, double(c.longest) * interval);
            EXPECT_DOUBLE_EQ(totals.meanRunHours, c.runs ? double(inRange) * interval / double(c.runs) : 0);
        }
    }
}

// The heat's totals are the rows' sums weighed by the interval; useful and unused add up to the
// heat of the rows with a demand, useful and uncovered to their demand; rows out of range
// bring no heat and leave their demand uncovered.
TEST(HeatStatistics, TotalsAreTheRowsSumsAndTheSplitAddsUp) {
    const PerformanceTable table = SampleTable();
    const OperatingPointSearch search(table);
    ExchangerSettings settings = ExampleExchanger();
    settings.hasReference = false;
    settings.fixedFlow = true;
    settings.waterFlow = 0.3;  // the fixed flow limits the upper powers: marks "max"
    HeatStatistics heat(settings, table, true);
    std::mt19937 rng(3);
    double q = 0, d = 0, u = 0, outOfRangeDemand = 0, withDemandHeat = 0;
    std::uint64_t without = 0, limited = 0;
    for (float power : SomePowers(4000, 2)) {
        const bool hasDemand = rng() % 5 != 0;
        const float demand = float(std::uniform_real_distribution<double>(0, 90)(rng));
        const HeatRow row = HeatOfRow(settings, search.Locate(power).point, hasDemand, demand);
        heat.Add(row, kNoMonth);
        q += row.point.heat;
        limited += row.point.limit == HeatLimit::kWaterMax;
        if (!hasDemand) {
            ++without;
            continue;
        }
        d += demand;
        u += row.split.useful;
        withDemandHeat += row.point.heat;
        if (!row.inRange) {
            outOfRangeDemand += demand;
            EXPECT_EQ(row.split.uncovered, demand);
        }
    }
    ASSERT_GT(limited, 0u);
    ASSERT_GT(outOfRangeDemand, 0);
    const HeatTotals t = heat.Totals(0.25);
    EXPECT_NEAR(t.heatKWh, q * 0.25, 1e-9 * q);
    EXPECT_NEAR(t.demandKWh, d * 0.25, 1e-9 * d);
    EXPECT_NEAR(t.usefulKWh, u * 0.25, 1e-9 * u);
    EXPECT_NEAR(t.usefulKWh + t.unusedKWh, withDemandHeat * 0.25, 1e-6 * q);
    EXPECT_NEAR(t.usefulKWh + t.uncoveredKWh, t.demandKWh, 1e-6 * d);
    EXPECT_NEAR(t.demandOutOfRangeKWh, outOfRangeDemand * 0.25, 1e-9 * d);
    EXPECT_EQ(t.rowsWithoutDemand, without);
    EXPECT_DOUBLE_EQ(t.limitHours[std::size_t(HeatLimit::kWaterMax)], double(limited) * 0.25);
    EXPECT_EQ(t.waterFlow.Lowest(), 0.3f);  // a fixed flow
    EXPECT_LE(t.stackTemp.Highest(), 275);
}

// Demands beyond the bins first laid out widen them tenfold: every row still counts once, in
// a step at or below its value.
TEST(HeatStatistics, TheDemandsDurationCurveWidensForAnyDemand) {
    WideningHistogram bins(0.1);
    std::vector<double> values;
    std::mt19937 rng(7);
    for (int i = 0; i < 5000; ++i) values.push_back(std::uniform_real_distribution<double>(0, 150)(rng));
    values.push_back(23456.7);  // a district's demand
    for (double v : values) bins.Add(v);
    EXPECT_EQ(bins.Resolution(), 100.0);
    const std::vector<DurationStep> steps = bins.DurationCurve(0.25);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back().hours, double(values.size()) * 0.25);
    EXPECT_EQ(steps.front().value, 23400.0);
    EXPECT_EQ(steps.front().hours, 0.25);
    for (const DurationStep& step : steps) {
        const auto atOrAbove = std::count_if(values.begin(), values.end(),
                                             [&](double v) { return v >= step.value; });
        EXPECT_EQ(step.hours, double(atOrAbove) * 0.25) << step.value;
    }
}

TEST(ProfileStatistics, AnEmptyProfileHasNothing) {
    // Without rows the maximum is 0 and not some starting value of a search, and the curve and the
    // months are empty vectors. The bands still come back, each with zero hours.
    const ProfileStatistics statistics(SampleTable());
    const ProfileTotals totals = statistics.Totals(0.25);
    EXPECT_EQ(totals.rows, 0u);
    EXPECT_EQ(totals.hoursCovered, 0.0);
    EXPECT_EQ(totals.flueGasEnergyKWh, 0.0);
    EXPECT_EQ(totals.maxFlueGasEnergy, 0.0f);
    EXPECT_TRUE(statistics.DurationCurve(0.25).empty());
    EXPECT_TRUE(statistics.Months(0.25).empty());
    for (double hours : statistics.BandHours(0.25)) EXPECT_EQ(hours, 0.0);
}

TEST(ProfileStatistics, BandHoursFollowTheSegmentOfTheLinearSearch) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table);
    const OperatingPointSearch search(table);
    // Each row adds 0.5 h. Multiples of one half are exact in a double, so the bands can be
    // compared for equality.
    std::vector<double> want(kSegmentCount, 0.0);
    std::vector<float> powers = SomePowers(5000, 2);
    // Real powers exactly on every point: the point closes the segment that ends there.
    for (int k = 0; k < kPointCount; ++k) powers.push_back(float(k + 2));
    for (float power : powers) {
        const OperatingPoint point = AddPower(statistics, search, power, kNoMonth);
        // The band follows the point's realPower, not the power asked for. The inRange check also
        // keeps LinearSegment's -1 from being used as an index.
        if (point.inRange) want[LinearSegment(table, point.realPower)] += 0.5;
    }
    const auto hours = statistics.BandHours(0.5);
    for (int k = 0; k < kSegmentCount; ++k) EXPECT_EQ(hours[k], want[k]) << "band " << k;
}

// The sample table with its mass flows (and their slopes) scaled, so that the flue-gas
// energy scales too.
PerformanceTable ScaledTable(double factor) {
    PerformanceTable table = SampleTable();
    for (int k = 0; k < kPointCount; ++k) {
        TableEntry(table, kMassFlowRow, k) = float(TableEntry(table, kMassFlowRow, k) * factor);
        // There is one slope fewer than there are points. A slope must take the same factor as its
        // points, or the interpolated flow would no longer meet the next point.
        if (k < kSegmentCount)
            TableEntry(table, kMassFlowSlopeRow, k) =
                float(TableEntry(table, kMassFlowSlopeRow, k) * factor);
    }
    return table;
}

TEST(ProfileStatistics, ResolutionIsThePowerOfTenThatFitsTheTableInTheBins) {
    // The sample's flue-gas energy tops out at 86.8 kW: 868 bins of 0.1 kW.
    const struct {
        // Factor 20 lifts the top to 1736 kW, which takes 1736 bins of 1 kW; 0.1 kW would need ten
        // times as many. Factor 1000 gives 86800 kW, 868 bins of 100 kW. The tiny and huge factors
        // check that the power of ten follows in both directions.
        double factor, resolution;
    } cases[] = {{1, 0.1}, {20, 1}, {1000, 100}, {0.001, 1e-4}, {1e-9, 1e-10}, {1e6, 1e5}};
    for (const auto& c : cases) {
        const ProfileStatistics statistics(ScaledTable(c.factor));
        // The comparison is exact, so the resolution has to be the very double of the decimal
        // literal; a value that gathered rounding errors by repeated scaling could fail here.
        EXPECT_EQ(statistics.Resolution(), c.resolution) << "factor " << c.factor;
    }
}

// A concave segment: the temperature rises while the mass flow falls, so the flue-gas energy
// peaks inside the segment, above both of its ends.
PerformanceTable PeakedTable() {
    PerformanceTable table{};
    for (int k = 0; k < kPointCount; ++k) {
        // Only the first segment varies. At a fraction x of it the temperature is 1000x and the
        // mass flow 1 - 0.999x; their product is 0 at x = 0, 1 at x = 1 and about 250 near the
        // middle. From point 1 on both rows are constant.
        TableEntry(table, kPowerRow, k) = float(k);
        TableEntry(table, kTemperatureRow, k) = float(k == 0 ? 0 : 1000);
        TableEntry(table, kMassFlowRow, k) = float(k == 0 ? 1 : 0.001);
    }
    for (int i = 0; i < kSegmentCount; ++i) {
        // The points are 1 kW apart, so the plain difference of neighbours is already the slope
        // per kW. With another spacing it would have to be divided by the step.
        TableEntry(table, kTemperatureSlopeRow, i) =
            TableEntry(table, kTemperatureRow, i + 1) - TableEntry(table, kTemperatureRow, i);
        TableEntry(table, kMassFlowSlopeRow, i) =
            TableEntry(table, kMassFlowRow, i + 1) - TableEntry(table, kMassFlowRow, i);
    }
    return table;
}

// Each step against a recount: its edge is a bin's lower edge, at or below the energy of
// some row and above the energies of the rows of the next step, and its hours are those of
// the rows at or above its bin.
void ExpectDurationCurve(const ProfileStatistics& statistics, std::vector<double> energies,
                         double interval) {
    const double resolution = statistics.Resolution();
    // Sorting through reverse iterators puts the highest energy first, so the value at index i has
    // i + 1 rows at or above it. The vector is a copy, and the caller's order stays.
    std::sort(energies.rbegin(), energies.rend());
    std::vector<DurationStep> want;
    // With a resolution of 0.1 and an interval of 0.25 h, the energies 5.27, 5.21 and 4.95 give
    // two steps: edge 5.2 with 0.5 h, as its second row overwrites the hours of the first, then
    // edge 4.9 with 0.75 h. Bins without rows give no step.
    for (std::size_t i = 0; i < energies.size(); ++i) {
        const double edge = std::floor(energies[i] / resolution) * resolution;
        // Edges of different bins lie a full resolution apart, so half of it tells a new bin from
        // the same one whatever the rounding.
        if (want.empty() || std::fabs(edge - want.back().value) > resolution / 2)
            want.push_back({edge, 0});
        want.back().hours = double(i + 1) * interval;
    }
    const std::vector<DurationStep> got = statistics.DurationCurve(interval);
    // The sizes must agree before the loop, which indexes both vectors by the same s.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t s = 0; s < got.size(); ++s) {
        EXPECT_NEAR(got[s].value, want[s].value, resolution * 1e-6) << "step " << s;
        EXPECT_EQ(got[s].hours, want[s].hours) << "step " << s;
    }
}

TEST(ProfileStatistics, DurationCurveCountsTheRowsAtOrAboveEachBin) {
    // The cases cover the whole table with powers beyond both ends, a narrow stretch where the
    // rows crowd into few bins, and a table whose highest energy is at none of its points, so that
    // bins laid out from the points alone would end too low.
    const struct {
        const char* name;
        PerformanceTable table;
        float from, to;
    } cases[] = {
        {"sample", SampleTable(), 0.0f, 33.0f},
        {"sample, one segment", SampleTable(), 20.0f, 20.5f},
        {"energy peaking inside a segment", PeakedTable(), 2.0f, 4.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStatistics statistics(c.table);
        const OperatingPointSearch search(c.table);
        std::vector<double> energies;
        // The generator starts anew in each case, so a case added or removed leaves the powers of
        // the others unchanged.
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> power(c.from, c.to);
        for (int i = 0; i < 4000; ++i) {
            const OperatingPoint point = AddPower(statistics, search, power(rng), kNoMonth);
            // Rows out of range are added to the statistics too, but the curve must not count
            // them.
            if (point.inRange) energies.push_back(point.flueGasEnergy);
        }
        ASSERT_FALSE(energies.empty());
        ExpectDurationCurve(statistics, energies, 0.25);
    }
}

TEST(ProfileStatistics, TheHighestEnergyOfTheTableHasABinOfItsOwn) {
    // Sweeping the peaked segment finely: its top lands in a bin below the last one's end,
    // not in a last bin that gathers everything above the estimate.
    const PerformanceTable table = PeakedTable();
    ProfileStatistics statistics(table);
    const OperatingPointSearch search(table);
    float highest = 0;
    for (int i = 0; i <= 100000; ++i) {
        // Each power is computed from i in double, so no error builds up over the sweep. Floats
        // near 3 are about 2.4e-7 apart, so steps of 1e-5 remain distinct.
        const OperatingPoint point = AddPower(statistics, search, float(2.7462 + i * 1e-5), kNoMonth);
        ASSERT_TRUE(point.inRange);
        highest = std::max(highest, point.flueGasEnergy);
    }
    // The curve runs from the highest step down, so the front is the top bin that holds a row. The
    // checks below pin it to the bin around the highest energy seen: at or below it, and less than
    // one resolution away.
    const DurationStep top = statistics.DurationCurve(1).front();
    EXPECT_LE(top.value, highest);
    EXPECT_GT(top.value + statistics.Resolution(), highest);
    EXPECT_EQ(top.value, std::floor(highest / statistics.Resolution()) *
                                     statistics.Resolution());
}

// A row of a months case: a month and a power, or a missing power.
struct MonthRow {
    int month;
    bool missing;
};

// Both vectors have one entry per month kept, including months in the middle that got no rows, so
// their lengths must be equal.
struct MonthsCase {
    const char* name;
    std::vector<MonthRow> rows;
    int firstMonth;                      // of the months kept
    std::vector<std::uint64_t> counts;   // rows with a power per month kept, from firstMonth
    std::vector<std::uint64_t> missing;  // missing rows per month kept
    std::uint64_t outside;               // rows in no month
};

// Months are numbered in one run, the year times 12 plus the month from 0: January 2025 is 24300
// and March 2025 is 24302. Neighbouring months differ by 1 even across a year's end.
constexpr int kJanuary2025 = 2025 * 12;

// The window spans kMonthSlots months in a row, and the rows that came first decide. A later month
// beyond its end is turned away. An earlier month moves the start back only while the latest month
// kept still fits: with m and m + last kept, m - 1 would need one slot too many, but with m + last
// - 1 it just fits.
TEST(ProfileStatistics, MonthsKeepTheirRowsWithinTheWindow) {
    const int m = kJanuary2025;
    const int last = ProfileStatistics::kMonthSlots - 1;
    const MonthsCase cases[] = {
        {"in order, a month without rows between", {{m, false}, {m, true}, {m + 2, false}},
         m, {1, 0, 1}, {1, 0, 0}, 0},
        {"an earlier month moves the window back", {{m + 3, false}, {m + 1, false}, {m, true}},
         m, {0, 1, 0, 1}, {1, 0, 0, 0}, 0},
        {"the last month of the window", {{m, false}, {m + last, false}},
         m, [&] { std::vector<std::uint64_t> v(last + 1); v[0] = v[last] = 1; return v; }(),
         std::vector<std::uint64_t>(last + 1), 0},
        {"a month after the window", {{m, false}, {m + last + 1, false}, {m + last + 1, true}},
         m, {1}, {0}, 2},
        {"an earlier month that would push a kept one out",
         {{m, false}, {m + last, false}, {m - 1, false}, {m - 1, true}},
         m, [&] { std::vector<std::uint64_t> v(last + 1); v[0] = v[last] = 1; return v; }(),
         std::vector<std::uint64_t>(last + 1), 2},
        {"an earlier month just fitting", {{m, false}, {m + last - 1, false}, {m - 1, false}},
         m - 1, [&] { std::vector<std::uint64_t> v(last + 1); v[0] = v[1] = v[last] = 1; return v; }(),
         std::vector<std::uint64_t>(last + 1), 0},
        {"rows without a month count in none", {{kNoMonth, false}, {m, false}, {kNoMonth, true}},
         m, {1}, {0}, 0},
        {"the first months of the calendar", {{1, false}, {0, false}}, 0, {1, 1}, {0, 0}, 0},
    };
    const PerformanceTable table = SampleTable();
    // All rows with a power share this one point, so a month's energy is simply its row count
    // times the point's energy and the interval.
    const LocatedPoint located = OperatingPointSearch(table).Locate(25.0f);
    const OperatingPoint& point = located.point;
    for (const MonthsCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStatistics statistics(table);
        for (const MonthRow& row : c.rows) {
            if (row.missing) statistics.AddMissing(row.month);
            else statistics.AddRow(point, located.segment, row.month);
        }
        const std::vector<MonthTotals> months = statistics.Months(0.25);
        ASSERT_EQ(months.size(), c.counts.size());
        for (std::size_t i = 0; i < months.size(); ++i) {
            EXPECT_EQ(months[i].month, c.firstMonth + int(i)) << i;
            EXPECT_EQ(months[i].hoursCovered, double(c.counts[i]) * 0.25) << i;
            EXPECT_EQ(months[i].missingRows, c.missing[i]) << i;
            EXPECT_DOUBLE_EQ(months[i].flueGasEnergyKWh,
                             double(c.counts[i]) * point.flueGasEnergy * 0.25) << i;
        }
        // Rows turned away by the window count here, missing ones included, but rows given
        // kNoMonth do not. The totals below count every row regardless of its month.
        EXPECT_EQ(statistics.RowsOutsideMonths(), c.outside);
        EXPECT_EQ(statistics.Totals(0.25).rows, c.rows.size());
    }
}

TEST(ProfileStatistics, MonthsAddUpToTheirRowsInAnyOrder) {
    // Rows of three years in shuffled order, some out of range, some missing: each month's
    // energy and hours are those of its rows.
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table);
    const OperatingPointSearch search(table);
    std::map<int, double> energy, hours;
    std::map<int, std::uint64_t> missing;
    std::mt19937 rng(4);
    const std::vector<float> powers = SomePowers(6000, 5);
    for (std::size_t i = 0; i < powers.size(); ++i) {
        // The months come in random order, so the window's start has to move back while rows are
        // already gathered, and the sums have to move with their months. All 36 must fit the
        // window for the size check to hold.
        const int month = kJanuary2025 + int(rng() % 36);
        // Row 0 is missing as well, so the window is opened by a row without a power.
        if (i % 11 == 0) {
            statistics.AddMissing(month);
            ++missing[month];
            continue;
        }
        const OperatingPoint point = AddPower(statistics, search, powers[i], month);
        // The hour is counted before the range check, because a row out of range still covers its
        // time but gives no energy.
        hours[month] += 1;
        if (point.inRange) energy[month] += point.flueGasEnergy;
    }
    const std::vector<MonthTotals> months = statistics.Months(1);
    ASSERT_EQ(months.size(), 36u);
    double total = 0;
    for (const MonthTotals& month : months) {
        EXPECT_EQ(month.hoursCovered, hours[month.month]);
        EXPECT_EQ(month.missingRows, missing[month.month]);
        EXPECT_NEAR(month.flueGasEnergyKWh, energy[month.month], 1e-9 * energy[month.month]);
        total += month.flueGasEnergyKWh;
    }
    // No row fell outside the window, so the months together must give the profile's total.
    EXPECT_NEAR(total, statistics.Totals(1).flueGasEnergyKWh, 1e-9 * total);
}

}  // namespace

namespace {

// The report's statistics, against recomputations on the same rows.

constexpr std::int64_t kDay2025 = 20089;  // 1.1.2025, days from 1.1.1970

TEST(ReportStatistics, AreGatheredOnlyForAReport) {
    const PerformanceTable table = SampleTable();
    // Without the second argument Report() is null, so code that may get such statistics has to
    // check the pointer before it follows it.
    EXPECT_EQ(ProfileStatistics(table).Report(), nullptr);
    EXPECT_NE(ProfileStatistics(table, true).Report(), nullptr);
}

TEST(ReportStatistics, CountBelowAndAboveAndTheExhaustOfTheRowsInRange) {
    const PerformanceTable table = SampleTable();
    const float low = TableEntry(table, kPowerRow, 0), high = TableEntry(table, kPowerRow, kPointCount - 1);
    ProfileStatistics statistics(table, true);
    std::uint64_t below = 0, above = 0;
    std::vector<double> temperatures, flows;
    double monthElectrical = 0;
    for (float power : SomePowers(5000, 6)) {
        const OperatingPoint point = CalculateOperatingPoint(table, power);
        AddPoint(statistics, table, point, kJanuary2025, kDay2025 * 86400);
        // Both comparisons are strict, so a real power exactly on the first or last point counts
        // as in range. Below and above are told apart by the real power, not by the power asked
        // for.
        if (point.realPower < low) ++below;
        else if (point.realPower > high) ++above;
        else {
            temperatures.push_back(point.exhaustTemp);
            flows.push_back(point.massFlow);
            monthElectrical += point.realPower;
        }
    }
    ASSERT_GT(below, 0u);
    ASSERT_GT(above, 0u);
    const ReportStatistics& report = *statistics.Report();
    EXPECT_EQ(report.RowsBelow(), below);
    EXPECT_EQ(report.RowsAbove(), above);
    EXPECT_EQ(below + above, statistics.Totals(1).outOfRangeRows);
    // All rows carry the same month, so the first entry holds the whole electrical energy.
    EXPECT_NEAR(statistics.Months(0.25)[0].electricalEnergyKWh, monthElectrical * 0.25, 1e-9 * monthElectrical);
    // The references let one loop check both histograms. The sort further down therefore reorders
    // temperatures and flows themselves, so their entries no longer belong to the same rows
    // afterwards.
    const struct {
        const char* name;
        const ValueHistogram& got;
        std::vector<double>& want;
    } values[] = {{"temperature", report.ExhaustTemperature(), temperatures},
                  {"mass flow", report.MassFlow(), flows}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.name);
        double sum = 0;
        for (double x : v.want) sum += x;
        EXPECT_EQ(v.got.Count(), v.want.size());
        // The extremes are values that were added, so they must match exactly, unlike the mean,
        // which depends on the rounding of a sum.
        EXPECT_EQ(v.got.Lowest(), *std::min_element(v.want.begin(), v.want.end()));
        EXPECT_EQ(v.got.Highest(), *std::max_element(v.want.begin(), v.want.end()));
        EXPECT_NEAR(v.got.Mean(), sum / double(v.want.size()), 1e-12 * std::fabs(sum));
        // The duration curve against a sort: each step a bin's lower edge (a multiple of the
        // resolution), with the hours of the values at or above it.
        std::sort(v.want.rbegin(), v.want.rend());
        const double r = v.got.Resolution();
        std::vector<DurationStep> want;
        for (std::size_t i = 0; i < v.want.size(); ++i) {
            // The small addend keeps a value on a bin's edge in the bin that starts there. In
            // doubles 0.3 / 0.1 comes out just under 3 and would be floored to 2; with 1e-9 added
            // it gives 3.
            const double edge = std::floor(v.want[i] / r + 1e-9) * r;
            if (want.empty() || std::fabs(edge - want.back().value) > r / 2) want.push_back({edge, 0});
            want.back().hours = double(i + 1) * 0.5;
        }
        const std::vector<DurationStep> got = v.got.DurationCurve(0.5);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t s = 0; s < got.size(); ++s) {
            EXPECT_NEAR(got[s].value, want[s].value, r * 1e-6) << s;
            EXPECT_EQ(got[s].hours, want[s].hours) << s;
        }
    }
}

TEST(ReportStatistics, TheTimestampsGiveTheFirstAndLastAndTheDays) {
    const PerformanceTable table = SampleTable();
    // One point in range and one below the table are enough here, since a day's energy is then the
    // number of its rows in range times a constant.
    const OperatingPoint inRange = CalculateOperatingPoint(table, 25), below = CalculateOperatingPoint(table, 0);
    struct Row {
        std::int64_t day, secondsIntoDay;
        bool missing, inRange;
    };
    // The days have a window like the months, 366 days long. From kDay2025 the day 365 later is
    // the last that fits and 366 later is turned away. With both ends taken, the day before the
    // first is turned away too.
    const struct {
        const char* name;
        std::vector<Row> rows;
        std::int64_t firstDay;
        std::vector<std::uint64_t> rowsInRange, missing;  // per day kept, from firstDay
        std::uint64_t outside;
    } cases[] = {
        {"in order, a day without rows between",
         {{kDay2025, 0, false, true}, {kDay2025, 900, true, false}, {kDay2025 + 2, 85500, false, false}},
         kDay2025, {1, 0, 0}, {1, 0, 0}, 0},
        {"an earlier day moves the window back",
         {{kDay2025 + 3, 0, false, true}, {kDay2025, 3600, false, true}},
         kDay2025, {1, 0, 0, 1}, {0, 0, 0, 0}, 0},
        {"a day after the window", {{kDay2025, 0, false, true}, {kDay2025 + 366, 0, false, true}},
         kDay2025, {1}, {0}, 1},
        {"an earlier day that would push a kept one out",
         {{kDay2025, 0, false, true}, {kDay2025 + 365, 0, false, true}, {kDay2025 - 1, 0, true, false}},
         kDay2025, [] { std::vector<std::uint64_t> v(366); v[0] = v[365] = 1; return v; }(),
         std::vector<std::uint64_t>(366), 1},
        {"before 1970", {{-1, 86399, false, true}, {0, 0, false, true}}, -1, {1, 1}, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStatistics statistics(table, true);
        std::int64_t earliest = INT64_MAX, latest = INT64_MIN;
        for (const Row& row : c.rows) {
            // Day -1 at second 86399 gives -1 second. Plain integer division by 86400 would round
            // that towards zero, to day 0, so the day has to be found by rounding down.
            const std::int64_t seconds = row.day * 86400 + row.secondsIntoDay;
            // Every row counts for the first and last time, also a missing one and one whose day
            // the window turns away.
            earliest = std::min(earliest, seconds);
            latest = std::max(latest, seconds);
            if (row.missing) statistics.AddMissing(kJanuary2025, seconds);
            else AddPoint(statistics, table, row.inRange ? inRange : below, kJanuary2025, seconds);
        }
        const ReportStatistics& report = *statistics.Report();
        EXPECT_TRUE(report.Timed());
        EXPECT_EQ(report.Earliest(), earliest);
        EXPECT_EQ(report.Latest(), latest);
        const std::vector<DayTotals> days = report.Days(0.25);
        ASSERT_EQ(days.size(), c.rowsInRange.size());
        for (std::size_t i = 0; i < days.size(); ++i) {
            EXPECT_EQ(days[i].day, c.firstDay + std::int64_t(i)) << i;
            EXPECT_EQ(days[i].missingRows, c.missing[i]) << i;
            // A day whose rows are all missing or out of range is still listed, with zero energy,
            // as in the last day of the first case.
            EXPECT_DOUBLE_EQ(days[i].electricalEnergyKWh, double(c.rowsInRange[i]) * inRange.realPower * 0.25) << i;
            EXPECT_DOUBLE_EQ(days[i].flueGasEnergyKWh, double(c.rowsInRange[i]) * inRange.flueGasEnergy * 0.25) << i;
        }
        EXPECT_EQ(report.RowsOutsideDays(), c.outside);
    }
    // The seconds default to 0, which is a valid time as the case before 1970 shows. It is
    // kNoMonth that marks a row without a timestamp, and such rows give no days.
    ProfileStatistics untimed(table, true);
    AddPoint(untimed, table, inRange, kNoMonth);
    EXPECT_FALSE(untimed.Report()->Timed());
    EXPECT_TRUE(untimed.Report()->Days(1).empty());
}

TEST(ReportStatistics, EachQuarterHourHoldsTheMeanPowerOfItsRowsOrWhatItHadInstead) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table, true);
    const std::int64_t day = kDay2025 * 86400;
    const float powers[] = {10, 20, 25};  // three five-minute rows in the first quarter hour
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const OperatingPoint point = CalculateOperatingPoint(table, powers[i]);
        // The offsets 0, 300 and 600 s all lie below 900 s, so the three rows share slot 0 and are
        // averaged there.
        AddPoint(statistics, table, point, kJanuary2025, day + i * 300);
        sum += point.realPower;
    }
    // This row and the missing one after it both fall into slot 1, where the row below the table
    // decides the kind over the missing one.
    AddPoint(statistics, table, CalculateOperatingPoint(table, 0), kJanuary2025, day + 900);      // below
    statistics.AddMissing(kJanuary2025, day + 900 + 300);                              // and missing
    AddPoint(statistics, table, CalculateOperatingPoint(table, 40), kJanuary2025, day + 1800);   // above
    statistics.AddMissing(kJanuary2025, day + 2700);
    // The day's last second, 86399 / 900, falls into slot 95, the last of the 96 quarter hours.
    AddPoint(statistics, table, CalculateOperatingPoint(table, 20), kJanuary2025, day + 86399);  // the last
    const auto slots = statistics.Report()->Slots(kDay2025);
    EXPECT_EQ(slots[0].kind, SlotKind::kPower);
    EXPECT_DOUBLE_EQ(slots[0].realPower, sum / 3);
    EXPECT_EQ(slots[1].kind, SlotKind::kBelow);
    EXPECT_EQ(slots[2].kind, SlotKind::kAbove);
    EXPECT_EQ(slots[3].kind, SlotKind::kMissing);
    EXPECT_EQ(slots[4].kind, SlotKind::kEmpty);
    EXPECT_EQ(slots[95].kind, SlotKind::kPower);
    // Asking for a day that got no rows gives empty slots rather than an error.
    EXPECT_EQ(statistics.Report()->Slots(kDay2025 + 1)[0].kind, SlotKind::kEmpty) << "not kept";
}

TEST(ChooseBins, TheFinestPowerOfTenThatCoversTheRange) {
    // With at most 2000 bins, 0 to 86.8 takes 869 bins of 0.1, as 0.01 would need 8681. From 0.5
    // to 2000.4 bins of 1 would run from 0 to 2000, one too many, so the resolution becomes 10
    // with 201 bins. A range of zero or infinite width falls back to one bin of width 1.
    const struct {
        double low, high;
        double origin, resolution;
        int count;
    } cases[] = {
        {0, 86.8, 0, 0.1, 869},   {177.7, 275, 177.7, 0.1, 974}, {0.11, 0.31, 0.11, 0.001, 201},
        {0, 1999.5, 0, 1, 2000},  {-5, 5, -5, 0.01, 1001},       {0.5, 2000.4, 0, 10, 201},
        {25, 25, 25, 1, 1},       {0, 1e300 * 1e10, 0, 1, 1},     {1e17, 1e17 + 1e15, 1e17, 1e12, 1001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << " to " << c.high);
        const BinLayout bins = ChooseBins(c.low, c.high, 2000);
        // The first edge is a multiple of the resolution at or below the low end, so it can lie
        // under it: 0 for a low of 0.5 with bins of 10.
        EXPECT_NEAR(bins.Edge(0), c.origin, c.resolution * 1e-6);
        EXPECT_DOUBLE_EQ(bins.resolution, c.resolution);
        EXPECT_EQ(bins.count, c.count);
        // Both ends fall into the bins, by the arithmetic that finds a value's bin.
        EXPECT_GE(c.low * bins.inverseResolution - bins.first, 0);
        // An infinite high end cannot fall into a bin, and a range of zero width is left out as
        // well.
        if (std::isfinite(c.high) && c.high > c.low) {
            EXPECT_LT(c.high * bins.inverseResolution - bins.first, bins.count);
        }
        // A value's bin is found by multiplying with the inverse while the width is the
        // resolution, so the two must stay reciprocal or values would drift away from their edges.
        EXPECT_DOUBLE_EQ(bins.resolution * bins.inverseResolution, 1);
    }
}

}  // namespace
