// The text a field shows for a float against glibc's "%.6g" with a widened exponent.

#include <gtest/gtest.h>

#include <string>

#include "field/field_text.h"
#include "glibc_reference.h"
#include "mismatches.h"
#include "random_numbers.h"
#include "tests/support/bits.h"

namespace {

TEST(FieldTextOf, IsGlibcSixDigitsWithAThreeDigitExponent) {
    random_numbers::Rng rng(5);
    Mismatches mismatches;
    for (int n = 0; n < 400000; ++n) {
        const float value = random_numbers::FieldValue(rng);
        const std::string got = FieldTextOf(value);
        const std::string want = glibc::G6(double(value));
        if (got != want) mismatches.Add(Hex(Bits(value)) + ": \"" + got + "\", glibc \"" + want + '"');
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

}  // namespace
