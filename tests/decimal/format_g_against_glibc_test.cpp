// FormatG6 takes a fast path for float values between 1e-7 and 1e6 and the standard library's
// conversion elsewhere; both must write what glibc's "%.6g" writes (exponent widened to three
// digits), for every kind of value a profile row can hold and for plain doubles too.

#include "decimal/format_g.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "tests/differential/glibc_reference.h"
#include "tests/support/bits.h"

namespace {

// Counts mismatches and reports the first few.
class Comparison {
public:
    void Check(double value) {
        const std::string got = decimal::FormatG6(value);
        const std::string want = glibc::G6(value);
        if (got != want && ++mismatches_ <= 10)
            ADD_FAILURE() << std::hexfloat << value << ": \"" << got << "\", glibc \"" << want << '"';
    }
    int mismatches() const { return mismatches_; }

private:
    int mismatches_ = 0;
};

TEST(FormatG6AgainstGlibc, FloatsAcrossEveryExponent) {
    Comparison comparison;
    // A prime stride over all 2^32 patterns: both signs, subnormals, every exponent.
    for (uint64_t bits = 0; bits < (uint64_t(1) << 32); bits += 1021) {
        const float value = FloatOfBits(uint32_t(bits));
        if (std::isfinite(value)) comparison.Check(value);
    }
    EXPECT_EQ(comparison.mismatches(), 0);
}

TEST(FormatG6AgainstGlibc, FloatsOfTheFastRange) {
    Comparison comparison;
    std::mt19937 rng(20261222);
    const uint32_t low = 0x33d6bf95;   // the float nearest 1e-7
    const uint32_t high = 0x49742400;  // 1e6
    std::uniform_int_distribution<uint32_t> pattern(low - 1000, high + 1000);
    for (int n = 0; n < 2000000; ++n) comparison.Check(FloatOfBits(pattern(rng)));
    EXPECT_EQ(comparison.mismatches(), 0);
}

TEST(FormatG6AgainstGlibc, TiesAndNeighboursOfPowersOfTen) {
    Comparison comparison;
    // Exact ties between two six-digit results, such as k + 0.5 below 10^6, go to the even
    // neighbour; the floats next to them go the other way.
    for (uint32_t k = 100000; k < 1000000; ++k) {
        const float tie = float(k) + 0.5f;
        comparison.Check(tie);
        comparison.Check(std::nextafter(tie, 0.0f));
        comparison.Check(std::nextafter(tie, 2e6f));
    }
    // Around every power of ten the exponent estimate and the carry into a seventh digit
    // change; all floats within 3000 steps of each.
    for (int p = -46; p <= 38; ++p) {
        float value = float(std::pow(10.0, p));
        for (int i = 0; i < 3000; ++i) value = std::nextafter(value, 0.0f);
        for (int i = 0; i < 6000; ++i) {
            comparison.Check(value);
            comparison.Check(-value);
            value = std::nextafter(value, std::numeric_limits<float>::infinity());
        }
    }
    EXPECT_EQ(comparison.mismatches(), 0);
}

TEST(FormatG6AgainstGlibc, DoublesThatNoFloatHolds) {
    Comparison comparison;
    std::mt19937_64 rng(7);
    for (int n = 0; n < 500000; ++n) {
        const double value = DoubleOfBits(rng());
        if (std::isfinite(value)) comparison.Check(value);
    }
    // Doubles next to floats of the fast range take the slow path and must agree with it.
    std::uniform_real_distribution<double> magnitude(1e-7, 1e6);
    for (int n = 0; n < 200000; ++n) {
        const double near = double(float(magnitude(rng)));
        comparison.Check(std::nextafter(near, 0.0));
        comparison.Check(std::nextafter(near, 1e7));
    }
    EXPECT_EQ(comparison.mismatches(), 0);
}

}  // namespace
