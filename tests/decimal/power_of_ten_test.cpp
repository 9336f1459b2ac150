// The decimal exponent of any double, ending for every one of them: an axis over an infinite
// or a zero range asks for it.

#include "decimal/power_of_ten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(DecimalExponent, IsThatOfTheLargestPowerOfTenAtOrBelowTheValue) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int exponent;
    } cases[] = {
        {1, 0}, {9.999, 0}, {10, 1}, {0.1, -1}, {0.0999, -2}, {123456, 5}, {1e22, 22},
        {1e-7, -7}, {3.4028234663852886e38, 38}, {3e300, 300}, {1.7976931348623157e308, 308},
        {3e-300, -300},
        // Beyond the normal powers of ten: the nearest end, and an end at all.
        {kInfinity, kHighestDecimalExponent}, {0, kLowestDecimalExponent},
        {-5, kLowestDecimalExponent}, {-kInfinity, kLowestDecimalExponent},
        {std::numeric_limits<double>::denorm_min(), kLowestDecimalExponent},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalExponent(c.value), c.exponent) << c.value;
}

TEST(PowerOfTen, IsExactWhereADoubleHoldsIt) {
    double power = 1;
    for (int e = 0; e <= 22; ++e, power *= 10) {
        EXPECT_EQ(PowerOfTen(e), power) << e;
        EXPECT_EQ(PowerOfTen(-e), 1 / power) << e;
    }
}

}  // namespace
