#include "mevratc/summary_text.h"

#include <charconv>

std::string CountText(std::uint64_t count) { return std::to_string(count); }

std::string AmountText(double amount) {
    char text[400];  // room for any double in fixed notation
    return std::string(text, std::to_chars(text, text + sizeof text, amount,
                                           std::chars_format::fixed, 3).ptr);
}

std::string SummaryLine(const ProfileTotals& totals) {
    return "mevratc: radku " + CountText(totals.rows) + ", mimo rozsah " +
           CountText(totals.outOfRangeRows) + ", energie ve spalinach " +
           AmountText(totals.flueGasEnergyKWh) + " kWh\n";
}
