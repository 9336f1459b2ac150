/*
 * Compares the six-digit text of a double with literal strings, one test per table row, and checks
 * the length of two long negative results against the buffer constant. PrintTo makes a failing row
 * show its expected text instead of raw bytes.
 */
#include "decimal/format_g.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

struct FormatCase {
    double value;
    const char* text;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class FormatG6Test : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatG6Test, WritesPercentGWithThreeDigitExponent) {
    EXPECT_EQ(decimal::FormatG6(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatG6Test,
    ::testing::Values(
        FormatCase{0.0, "0"}, FormatCase{-0.0, "-0"}, FormatCase{7.5, "7.5"},
        FormatCase{double(26.3f), "26.3"}, FormatCase{-2.65, "-2.65"},
        FormatCase{123456.0, "123456"}, FormatCase{1e6, "1e+006"},
        FormatCase{1234567.0, "1.23457e+006"}, FormatCase{999999.4, "999999"},
        FormatCase{999999.5, "1e+006"},  // rounds up into exponent form
        FormatCase{0.0001, "0.0001"}, FormatCase{0.00012345678, "0.000123457"},
        FormatCase{0.00001, "1e-005"}, FormatCase{0.000099999951, "0.0001"},
        FormatCase{1e100, "1e+100"}, FormatCase{-1.5e-300, "-1.5e-300"},
        FormatCase{1.7976931348623157e308, "1.79769e+308"},
        FormatCase{4.9406564584124654e-324, "4.94066e-324"},
        FormatCase{1234565.0, "1.23456e+006"},  // exact tie: to even
        FormatCase{1234575.0, "1.23458e+006"},  // exact tie: to even
        FormatCase{0.125, "0.125"}, FormatCase{100.0, "100"}, FormatCase{10.5, "10.5"},
        FormatCase{std::numeric_limits<double>::infinity(), "inf"},
        FormatCase{-std::numeric_limits<double>::infinity(), "-inf"},
        FormatCase{std::nan(""), "nan"},
        FormatCase{-std::nan(""), "nan"}));  // glibc writes "-nan"

// The first value has the long exponent form, -1.23457e-300 with 13 characters; the second has the
// long fixed form, -0.000123457 with 12.
TEST(FormatG6, NeverWritesMoreThanItsLimit) {
    char out[decimal::kMaxFormattedLength];
    EXPECT_LE(decimal::FormatG6(-1.23456789e-300, out), decimal::kMaxFormattedLength);
    EXPECT_LE(decimal::FormatG6(-0.000123456789, out), decimal::kMaxFormattedLength);
}

}  // namespace
