#pragma once
// Powers of ten with the same bits on every build: exact integers and at most one division,
// since pow and log10 differ between C libraries in the last bit.

// 10^exponent, correctly rounded for |exponent| <= 22.
inline double PowerOfTen(int exponent) {
    double magnitude = 1;
    for (int i = 0; i < (exponent < 0 ? -exponent : exponent); ++i) magnitude *= 10;
    return exponent < 0 ? 1 / magnitude : magnitude;
}

// The exponent of the largest power of ten at or below value (positive and finite).
inline int DecimalExponent(double value) {
    int exponent = 0;
    while (PowerOfTen(exponent) > value) --exponent;
    while (PowerOfTen(exponent + 1) <= value) ++exponent;
    return exponent;
}
