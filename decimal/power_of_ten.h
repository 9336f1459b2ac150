#pragma once
// Powers of ten with the same bits on every build: exact integers and at most one division,
// since pow and log10 differ between C libraries in the last bit.

// The exponents of the powers of ten that a double holds as normal numbers.
constexpr int kLowestDecimalExponent = -307, kHighestDecimalExponent = 308;

// 10^exponent, correctly rounded for |exponent| <= 22.
inline double PowerOfTen(int exponent) {
    double magnitude = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) magnitude *= 10;
    return exponent < 0 ? 1 / magnitude : magnitude;
}

// The exponent of the largest power of ten at or below value, for a finite value from
// 1e-307 on. Any other value ends too: one below 1e-307 (zero and negatives included) gives
// kLowestDecimalExponent, infinity kHighestDecimalExponent, NaN 0.
inline int DecimalExponent(double value) {
    int exponent = 0;
    while (exponent > kLowestDecimalExponent && PowerOfTen(exponent) > value) --exponent;
    while (exponent < kHighestDecimalExponent && PowerOfTen(exponent + 1) <= value) ++exponent;
    return exponent;
}
