/*
 * Formats counts with std::to_string and amounts through decimal::FormatFixed with three decimals.
 */
#include "mevratc/summary_text.h"

#include "decimal/format_fixed.h"

std::string CountText(std::uint64_t count) { return std::to_string(count); }

std::string AmountText(double amount) { return decimal::FormatFixed(amount, 3); }
