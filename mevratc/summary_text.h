#pragma once
// The numbers of a profile's summary as text, one rule for the summary on standard error and
// for the report, so that both show the same digits.

#include <cstdint>
#include <string>

#include "mevratc/profile_statistics.h"

// A count of rows, in decimal.
std::string CountText(std::uint64_t count);

// Hours and kWh: fixed point with three decimals.
std::string AmountText(double amount);

// The summary line: rows, rows out of range and the flue-gas energy in kWh, with its new line.
std::string SummaryLine(const ProfileTotals& totals);
