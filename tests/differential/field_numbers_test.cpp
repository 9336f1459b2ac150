// Field texts against glibc's strtod (with d/D exponents written as e): the double a field
// reads, whether the field takes it, and the float it stores.

#include <gtest/gtest.h>

#include <string>

#include "framework/portable/field_text.h"
#include "glibc_reference.h"
#include "mismatches.h"
#include "random_numbers.h"
#include "tests/support/bits.h"
#include "tests/support/scanned_double.h"

namespace {

constexpr float kUnchanged = -12345.0f;

TEST(FieldNumbers, ReadsAsStrtodThenRoundsToFloat) {
    random_numbers::Rng rng(31);
    Mismatches mismatches;
    int accepted = 0;
    for (int n = 0; n < 300000; ++n) {
        const std::string text = random_numbers::FieldText(rng);
        const glibc::FieldReading want = glibc::ReadField(text);
        const float wantValue = want.accepted ? float(want.value) : kUnchanged;
        accepted += want.accepted;

        if (want.isNumber && Bits(ScannedDouble(text)) != Bits(want.value))
            mismatches.Add('"' + text + "\": double " + Hex(Bits(ScannedDouble(text))) +
                           ", strtod " + Hex(Bits(want.value)));

        float narrow = kUnchanged, wide = kUnchanged;
        const bool narrowAccepted = ReadFieldFloat(text.data(), text.size(), narrow);
        const std::u16string utf16(text.begin(), text.end());
        const bool wideAccepted = ReadFieldFloat(utf16.data(), utf16.size(), wide);
        for (auto [taken, value] : {std::pair{narrowAccepted, narrow}, std::pair{wideAccepted, wide}}) {
            if (taken != want.accepted || Bits(value) != Bits(wantValue))
                mismatches.Add('"' + text + "\": " + (taken ? "accepted " + Hex(Bits(value)) : "rejected") +
                               ", strtod " + (want.accepted ? "accepted " + Hex(Bits(wantValue)) : "rejected"));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
    // The generator must exercise both sides of the decision.
    EXPECT_GT(accepted, 100000);
    EXPECT_LT(accepted, 290000);
}

}  // namespace
