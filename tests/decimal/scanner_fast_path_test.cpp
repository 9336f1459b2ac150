// The scanner converts short mantissas with small exponents by one exact multiplication or
// division; the result must be strtod's, correctly rounded, on both sides of the limits of
// that path (15 digits, powers 10^-22 to 10^22).

#include "decimal/decimal_scanner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/bits.h"

namespace {

double ScanDouble(const std::string& text) {
    decimal::Scanner scanner(decimal::Grammar::kField);
    for (char c : text)
        if (scanner.Feed(c) != decimal::Scanner::Step::kTaken) ADD_FAILURE() << text;
    EXPECT_EQ(scanner.Finish(), decimal::Scanner::Step::kEnded) << text;
    return scanner.ToDouble();
}

// [sign] digits with the point anywhere (or none), leading zeros sometimes, and an exponent.
std::string RandomDecimal(std::mt19937_64& rng) {
    std::string text;
    if (rng() % 4 == 0) text += rng() % 2 ? '-' : '+';
    text.append(rng() % 3, '0');
    const int digits = 1 + int(rng() % 18);
    const int point = int(rng() % (digits + 2)) - 1;  // -1: no point
    for (int i = 0; i < digits; ++i) {
        if (i == point) text += '.';
        text += char('0' + rng() % 10);
    }
    if (point == digits) text += '.';
    if (rng() % 2) text += 'e' + std::to_string(int(rng() % 61) - 30);
    return text;
}

TEST(ScannerToDouble, EqualsStrtodAroundTheExactPath) {
    std::mt19937_64 rng(42);
    int mismatches = 0;
    for (int n = 0; n < 2000000; ++n) {
        const std::string text = RandomDecimal(rng);
        const double want = std::strtod(text.c_str(), nullptr);
        const double got = ScanDouble(text);
        if (Bits(got) != Bits(want) && ++mismatches <= 10)
            ADD_FAILURE() << text << ": " << got << ", strtod " << want;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
