#pragma once
// How the program writes a value that is not finite, wherever it writes numbers.

#include <cmath>

namespace decimal {

// "inf", "-inf", and "nan" whatever the sign of the NaN (glibc writes "-nan" when the sign
// bit is set, as it is for the NaN that x86 makes of inf - inf).
inline const char* NonFiniteText(double value) {
    return std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
}

}  // namespace decimal
