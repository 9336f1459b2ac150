/*
 * Sizes the flue-gas energy histogram from the characteristic, then turns the counts and kW sums
 * gathered row by row into hours and kWh. The constructor bounds the energy over each segment,
 * because the bin layout must stand before the first row is sorted into a bin. The other members
 * defined here are const and only weigh by the interval, so they can be called again with another
 * one.
 */
#include "profile/stats/statistics.h"

#include <algorithm>
#include <cmath>


namespace {

// On a segment the exhaust temperature and the mass flow are linear in the real power, so
// the flue-gas energy, their product, is a quadratic: its highest value on the segment
// follows from the values at the ends and the middle.
double HighestOnSegment(double atStart, double atMiddle, double atEnd) {
    double highest = std::max(atStart, atEnd);
    const double a = 2 * atStart - 4 * atMiddle + 2 * atEnd;  // e(t) = a t^2 + b t + c, t in [0, 1]
    const double b = -3 * atStart + 4 * atMiddle - atEnd;
    // With a < 0 the curve has a peak, which may lie between the samples: 0, 3 and 2 give a = -8,
    // b = 10, t = 0.625 and a peak of 3.125, above all three.
    if (a < 0) {
        const double t = -b / (2 * a);
        if (t > 0 && t < 1) highest = std::max(highest, atStart - b * b / (4 * a));
    }
    return std::max(highest, atMiddle);
}

}  // namespace

ProfileStatistics::ProfileStatistics(const PerformanceTable& table, bool forReport)
    : report_(forReport ? std::make_unique<ReportStatistics>(table) : nullptr) {
    const OperatingPointSearch search(table);
    double top = 0;
    for (int i = 0; i < kSegmentCount; ++i) {
        const float start = TableEntry(table, kPowerRow, i);
        const float end = TableEntry(table, kPowerRow, i + 1);
        const float middle = float((double(start) + double(end)) / 2);
        top = std::max(top, HighestOnSegment(search.AtRealPower(start).flueGasEnergy,
                                             search.AtRealPower(middle).flueGasEnergy,
                                             search.AtRealPower(end).flueGasEnergy));
    }
    // The interpolated values are rounded to float: a little room above the bound.
    top *= 1.001;
    // Written so that a NaN fails it too; without a positive, finite bound the bins cover 0 to 1.
    if (!(top > 0) || !std::isfinite(top)) top = 1;
    bins_ = ChooseBins(0, top, kMaxBins);
}

ProfileAlarm AlarmOf(const ProfileTotals& totals) {
    const std::uint64_t powers = totals.rows - totals.missingRows - totals.notNumberRows;
    // Without the test for zero, a profile with no power at all would pass as all negative below
    // (0 == 0). Of 7 powers, 6 out of range raise no alarm, 7 do.
    if (powers == 0 || totals.outOfRangeRows < powers) return ProfileAlarm::kNone;
    return totals.negativeRows == powers ? ProfileAlarm::kAllNegative : ProfileAlarm::kAllOutOfRange;
}

ProfileTotals ProfileStatistics::Totals(double intervalHours) const {
    ProfileTotals totals;
    totals.intervalHours = intervalHours;
    totals.rows = rows_;
    totals.missingRows = missingRows_;
    totals.notNumberRows = notNumberRows_;
    totals.outOfRangeRows = outOfRangeRows_;
    totals.negativeRows = negativeRows_;
    totals.hoursCovered = double(rows_ - missingRows_ - notNumberRows_) * intervalHours;
    totals.hoursOutOfRange = double(outOfRangeRows_) * intervalHours;
    // rows_ counts every kind of row, so the subtraction cannot wrap: 100 rows with 5 missing, 1
    // no number and 10 out of range leave 84, or 21 hours at 0.25.
    const std::uint64_t inRange = rows_ - missingRows_ - notNumberRows_ - outOfRangeRows_;
    totals.operatingHours = double(inRange) * intervalHours;
    totals.runs = runs_;
    totals.starts = starts_;
    totals.longestRunHours = double(longestRun_) * intervalHours;
    totals.meanRunHours = runs_ ? totals.operatingHours / double(runs_) : 0;
    totals.electricalEnergyKWh = realPowerSum_ * intervalHours;
    totals.flueGasEnergyKWh = energySum_ * intervalHours;
    totals.maxFlueGasEnergy = maxFlueGasEnergy_;
    return totals;
}

std::array<double, kSegmentCount> ProfileStatistics::BandHours(double intervalHours) const {
    std::array<double, kSegmentCount> hours{};
    for (int k = 0; k < kSegmentCount; ++k) hours[k] = double(bandRows_[k]) * intervalHours;
    return hours;
}

std::vector<DurationStep> ProfileStatistics::DurationCurve(double intervalHours) const {
    return DurationSteps(binRows_.data(), bins_, intervalHours);
}

std::vector<MonthTotals> ProfileStatistics::Months(double intervalHours) const {
    std::vector<MonthTotals> months;
    months_.ForEach([&](std::int64_t month, const MonthSums& sums) {
        // rows includes powers out of range, which add no energy: a month can have hours covered
        // and zero kWh.
        months.push_back({int(month), double(sums.rows) * intervalHours, sums.missingRows,
                          sums.flueGasEnergy * intervalHours, sums.realPower * intervalHours});
    });
    return months;
}
