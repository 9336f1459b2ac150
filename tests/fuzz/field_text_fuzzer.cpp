// Fuzz target: any bytes as the text of a field, read as chars and again as UTF-16 (pairs of
// bytes, low byte first); the first four bytes also as a float that a field shows.
// A text is accepted only when it fits the field grammar, and then exactly as glibc's strtod
// reads it (d/D written as e) under the zero rule; a rejected one is rejected where the grammar
// says; the text shown for an accepted value reads back to a value shown the same way.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "field/field_text.h"
#include "glibc_reference.h"
#include "number_grammar.h"
#include "tests/support/bits.h"
#include "tests/support/scanned_double.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

// No reading gives a NaN, so this one shows that a rejection left the value alone.
constexpr std::uint32_t kUnchangedBits = 0x7fc0dead;

float Unchanged() { return FloatOfBits(kUnchangedBits); }

template <typename Char>
void CheckRead(const Char* text, std::size_t length, int depth);

// The text shown for a value: glibc's, and read back it settles at once.
void CheckShown(float value, int depth) {
    const std::string shown = FieldTextOf(value);
    if (std::isnan(value)) Check(shown == "nan");  // glibc writes the sign of a NaN, we do not
    else Check(shown == glibc::G6(value));
    float back = Unchanged();
    const bool accepted = ReadFieldFloat(shown.data(), shown.size(), back).accepted;
    if (!std::isfinite(value) || (value == 0 && std::signbit(value))) {
        Check(!accepted);  // "inf", "nan" and "-0" are no numbers of a field
    } else {
        Check(accepted);
        Check(FieldTextOf(back) == shown);
    }
    if (depth == 0) CheckRead(shown.data(), shown.size(), depth + 1);
}

template <typename Char>
void CheckRead(const Char* text, std::size_t length, int depth) {
    float value = Unchanged();
    const FieldReading reading = ReadFieldFloat(text, length, value);
    const bool accepted = reading.accepted;
    const std::size_t cut = length < kFieldReadLimit ? length : kFieldReadLimit;
    if (!accepted) Check(reading.rejectedAt == grammar::FieldRejectionAt(text, cut));
    if (!grammar::FitsFieldSyntax(text, cut)) {
        Check(!accepted && Bits(value) == kUnchangedBits);
        return;
    }
    const std::string narrow(text, text + cut);  // all ASCII, since it fits the grammar
    const glibc::FieldReading want = glibc::ReadField(narrow);
    Check(want.isNumber);
    Check(Bits(ScannedDouble(narrow)) == Bits(want.value));
    Check(accepted == want.accepted);
    if (!accepted) {
        Check(Bits(value) == kUnchangedBits);
        return;
    }
    Check(Bits(value) == Bits(float(want.value)));
    CheckShown(value, depth);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckRead(reinterpret_cast<const char*>(data), size, 0);
    std::u16string utf16(size / 2, u'\0');
    for (std::size_t i = 0; i < utf16.size(); ++i) utf16[i] = char16_t(data[2 * i] | data[2 * i + 1] << 8);
    CheckRead(utf16.data(), utf16.size(), 0);
    if (size >= 4) {
        float value;
        std::memcpy(&value, data, sizeof value);
        CheckShown(value, 0);
    }
    return 0;
}
