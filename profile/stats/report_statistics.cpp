/*
 * Sets the histograms' ranges from the performance table before any row is added, and afterwards
 * turns the sums kept per day into what the report shows. Rows are summed without a weight, so the
 * interval comes in only when Days is called.
 */
#include "profile/stats/report_statistics.h"

#include <algorithm>

namespace {

// Looks at every point, as nothing here requires the row to rise or fall steadily with power.
double Lowest(const PerformanceTable& table, TableRow row) {
    double low = TableEntry(table, row, 0);
    for (int k = 1; k < kPointCount; ++k) low = std::min(low, double(TableEntry(table, row, k)));
    return low;
}

double Highest(const PerformanceTable& table, TableRow row) {
    double high = TableEntry(table, row, 0);
    for (int k = 1; k < kPointCount; ++k) high = std::max(high, double(TableEntry(table, row, k)));
    return high;
}

}  // namespace

// Between two points the temperature and the mass flow are interpolated, so the table's
// lowest and highest values bound them (a value rounded past a bound falls into its end bin).
ReportStatistics::ReportStatistics(const PerformanceTable& table)
    : lowestPower_(TableEntry(table, kPowerRow, 0)),
      temperature_(Lowest(table, kTemperatureRow), Highest(table, kTemperatureRow)),
      massFlow_(Lowest(table, kMassFlowRow), Highest(table, kMassFlowRow)) {}

std::vector<DayTotals> ReportStatistics::Days(double intervalHours) const {
    std::vector<DayTotals> days;
    days_.ForEach([&](std::int64_t day, const DaySums& sums) {
        // Four rows of 100 kW at 0.25 h sum to 400 and give 100 kWh. Rows out of range add to the
        // hours covered but not to the energies.
        days.push_back({day, double(sums.rows) * intervalHours, sums.missingRows,
                        sums.realPower * intervalHours, sums.flueGasEnergy * intervalHours});
    });
    return days;
}

std::array<Slot, ReportStatistics::kSlotsPerDay> ReportStatistics::Slots(std::int64_t day) const {
    std::array<Slot, kSlotsPerDay> slots{};
    const DaySums* kept = days_.Kept(day);
    // A day not kept comes back as all kEmpty, the kind that value-initialization gives.
    if (!kept) return slots;
    for (int s = 0; s < kSlotsPerDay; ++s) {
        const Cell& cell = kept->cells[std::size_t(s)];
        // The order decides mixed quarter hours: one row in range outweighs any marks and alone
        // sets the mean, and rows both below and above give kBelow.
        if (cell.rowsInRange) slots[s] = {SlotKind::kPower, cell.realPower / cell.rowsInRange};
        else if (cell.marks & kMarkBelow) slots[s] = {SlotKind::kBelow, 0};
        else if (cell.marks & kMarkAbove) slots[s] = {SlotKind::kAbove, 0};
        else if (cell.marks & kMarkMissing) slots[s] = {SlotKind::kMissing, 0};
    }
    return slots;
}
