#pragma once
// Text of a number as the dialog fields show it.

#include <cstddef>
#include <string>

namespace decimal {

// printf("%.*g", 6, value) with the exponent written in at least three digits: six significant
// digits, correctly rounded (ties to even on the exact binary value); exponent form when the
// decimal exponent after rounding is below -4 or at least 6, fixed form otherwise; trailing
// zeros and a trailing point dropped. One million is "1e+006", 1e-5 is "1e-005".
// Differences from the C libraries: glibc and mingw write "1e+06". Non-finite values are
// "inf", "-inf" and "nan", as glibc writes them except for a NaN with the sign bit set
// (NonFiniteText: "nan", where glibc writes "-nan"); negative zero is "-0".
// Writes at most kMaxFormattedLength characters and no terminator; returns the length.
constexpr std::size_t kMaxFormattedLength = 16;
std::size_t FormatG6(double value, char* out);
std::string FormatG6(double value);

}  // namespace decimal
