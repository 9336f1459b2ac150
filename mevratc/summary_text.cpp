#include "mevratc/summary_text.h"

#include "decimal/format_fixed.h"

std::string CountText(std::uint64_t count) { return std::to_string(count); }

std::string AmountText(double amount) { return decimal::FormatFixed(amount, 3); }

std::string SummaryLine(const ProfileTotals& totals) {
    return "mevratc: radku " + CountText(totals.rows) + ", mimo rozsah " +
           CountText(totals.outOfRangeRows) + ", energie ve spalinach " +
           AmountText(totals.flueGasEnergyKWh) + " kWh\n";
}
