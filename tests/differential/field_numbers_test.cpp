// Field texts against glibc's strtod (with d/D exponents written as e): the double a field
// reads, whether the field takes it, and the float it stores; where a rejected one goes wrong,
// against the grammar written out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "field/field_text.h"
#include "glibc_reference.h"
#include "mismatches.h"
#include "number_grammar.h"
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
        const FieldReading narrowReading = ReadFieldFloat(text.data(), text.size(), narrow);
        const std::u16string utf16(text.begin(), text.end());
        const FieldReading wideReading = ReadFieldFloat(utf16.data(), utf16.size(), wide);
        const std::size_t wantAt =
            grammar::FieldRejectionAt(text.data(), std::min(text.size(), kFieldReadLimit));
        for (auto [reading, value] : {std::pair{narrowReading, narrow}, std::pair{wideReading, wide}}) {
            const bool taken = reading.accepted;
            if (taken != want.accepted || Bits(value) != Bits(wantValue))
                mismatches.Add('"' + text + "\": " + (taken ? "accepted " + Hex(Bits(value)) : "rejected") +
                               ", strtod " + (want.accepted ? "accepted " + Hex(Bits(wantValue)) : "rejected"));
            else if (!taken && reading.rejectedAt != wantAt)
                mismatches.Add('"' + text + "\": rejected at " + std::to_string(reading.rejectedAt) +
                               ", the grammar says " + std::to_string(wantAt));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
    // The generator must exercise both sides of the decision.
    EXPECT_GT(accepted, 100000);
    EXPECT_LT(accepted, 290000);
}

}  // namespace
