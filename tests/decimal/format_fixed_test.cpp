/*
 * Pins down FormatFixed for finite values, by their decimals, rounding and full length, and for
 * infinities and NaNs, where its text must equal that of FormatG6.
 */
#include "decimal/format_fixed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "decimal/format_g.h"

namespace {

TEST(FormatFixed, WritesTheDecimalsAsked) {
    EXPECT_EQ(decimal::FormatFixed(204.8886, 3), "204.889");
    EXPECT_EQ(decimal::FormatFixed(0.0, 3), "0.000");
    EXPECT_EQ(decimal::FormatFixed(-2.5, 0), "-2");  // ties to even
    EXPECT_EQ(decimal::FormatFixed(549483646.1914, 3), "549483646.191");
    const std::string largest = decimal::FormatFixed(std::numeric_limits<double>::max(), 20);
    EXPECT_EQ(largest.substr(0, 6), "179769");
    // The largest double is about 1.8e308, so it has 309 digits before the point; then come the
    // point and 20 decimals.
    EXPECT_EQ(largest.size(), 309u + 1 + 20);
}

TEST(FormatFixed, WritesWhatIsNotFiniteAsTheFieldsDo) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The sign of the NaN from inf - inf depends on the processor, so both signs are tried as
    // well.
    for (double value : {inf, -inf, nan, -nan, inf - inf}) {
        EXPECT_EQ(decimal::FormatFixed(value, 3), decimal::FormatG6(value)) << value;
        EXPECT_EQ(decimal::FormatFixed(value, 3).find("nan") == std::string::npos, !std::isnan(value));
    }
    EXPECT_EQ(decimal::FormatFixed(-nan, 3), "nan");
}

}  // namespace
