#include "profile/stats/report_statistics.h"

#include <algorithm>

namespace {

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
      massFlow_(Lowest(table, kMassFlowRow), Highest(table, kMassFlowRow)),
      cells_(std::size_t(kDaySlots) * kSlotsPerDay) {}

int ReportStatistics::LastDaySlot() const {
    int last = 0;
    for (int slot = 0; slot < kDaySlots; ++slot)
        if (days_[slot].rows || days_[slot].missingRows) last = slot;
    return last;
}

std::vector<DayTotals> ReportStatistics::Days(double intervalHours) const {
    std::vector<DayTotals> days;
    if (!anyDay_) return days;
    const int last = LastDaySlot();
    for (int slot = 0; slot <= last; ++slot) {
        const DaySums& sums = days_[slot];
        days.push_back({firstDay_ + slot, double(sums.rows) * intervalHours, sums.missingRows,
                        sums.realPower * intervalHours, sums.flueGasEnergy * intervalHours});
    }
    return days;
}

std::array<Slot, ReportStatistics::kSlotsPerDay> ReportStatistics::Slots(std::int64_t day) const {
    std::array<Slot, kSlotsPerDay> slots{};
    const std::uint64_t kept = std::uint64_t(day - firstDay_);
    if (!anyDay_ || kept >= std::uint64_t(kDaySlots)) return slots;
    for (int s = 0; s < kSlotsPerDay; ++s) {
        const Cell& cell = cells_[kept * kSlotsPerDay + std::size_t(s)];
        if (cell.rowsInRange) slots[s] = {SlotKind::kPower, cell.realPower / cell.rowsInRange};
        else if (cell.marks & kMarkBelow) slots[s] = {SlotKind::kBelow, 0};
        else if (cell.marks & kMarkAbove) slots[s] = {SlotKind::kAbove, 0};
        else if (cell.marks & kMarkMissing) slots[s] = {SlotKind::kMissing, 0};
    }
    return slots;
}

ReportStatistics::DaySums* ReportStatistics::DayOutsideWindow(std::int64_t day) {
    if (!anyDay_) {
        anyDay_ = true;
        firstDay_ = day;
        return &days_[0];
    }
    if (day < firstDay_) {
        // An earlier day: move the window back if the days already kept still fit.
        const int last = LastDaySlot();
        const std::int64_t shift = firstDay_ - day;
        if (last + shift < kDaySlots) {
            const int moved = int(shift);
            std::copy_backward(days_.begin(), days_.begin() + last + 1,
                               days_.begin() + last + 1 + moved);
            std::fill(days_.begin(), days_.begin() + moved, DaySums{});
            const auto cells = [this](int slot) { return cells_.begin() + slot * kSlotsPerDay; };
            std::copy_backward(cells(0), cells(last + 1), cells(last + 1 + moved));
            std::fill(cells(0), cells(moved), Cell{});
            firstDay_ = day;
            return &days_[0];
        }
    }
    ++rowsOutsideDays_;
    return nullptr;
}
