#pragma once
// Text of a number with a fixed count of decimals, for totals.

#include <string>

namespace decimal {

// std::to_chars' fixed form ("204.889" with three decimals); a value that is not finite as
// FormatG6 writes it. At most 20 decimals.
std::string FormatFixed(double value, int decimals);

}  // namespace decimal
