/*
 * Both readers share one template that feeds narrowed characters to a scanner and stores the
 * number only after the last check has passed.
 */
#include "field_text.h"

#include <type_traits>

#include "decimal/decimal_scanner.h"
#include "decimal/format_g.h"

namespace {

// Compares as unsigned, since a negative char would otherwise pass the test against 0x80.
template <typename Char>
char Narrow(Char c) {
    // Every character outside ASCII is outside the grammar as well.
    return static_cast<std::make_unsigned_t<Char>>(c) < 0x80 ? char(c) : '\x7f';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

template <typename Char>
bool ReadField(const Char* text, std::size_t length, float& value) {
    // Longer text is cut, not rejected: 40 nines are read as 31.
    if (length > kFieldReadLimit) length = kFieldReadLimit;
    std::size_t i = 0;
    while (i < length && IsBlank(Narrow(text[i]))) ++i;
    const bool startsWithZero = i < length && Narrow(text[i]) == '0';

    decimal::Scanner scanner(decimal::Grammar::kField);
    decimal::Scanner::Step step = decimal::Scanner::Step::kTaken;
    for (; i < length; ++i) {
        step = scanner.Feed(Narrow(text[i]));
        if (step != decimal::Scanner::Step::kTaken) break;
    }
    if (step == decimal::Scanner::Step::kTaken) step = scanner.Finish();
    if (step != decimal::Scanner::Step::kEnded || scanner.EndedBeforeExponent()) return false;
    // Starts at the character that ended the number, so "12x" fails here and "12 " passes.
    for (; i < length; ++i)
        if (!IsBlank(Narrow(text[i]))) return false;

    double number = scanner.ToDouble();
    // Tests the double, before narrowing: "1e-400" is already 0 and fails, while "1e-50" passes
    // and becomes 0 as a float.
    if (number == 0 && !startsWithZero) return false;
    value = float(number);
    return true;
}

}  // namespace

bool ReadFieldFloat(const char* text, std::size_t length, float& value) {
    return ReadField(text, length, value);
}

bool ReadFieldFloat(const char16_t* text, std::size_t length, float& value) {
    return ReadField(text, length, value);
}

std::string FieldTextOf(float value) { return decimal::FormatG6(double(value)); }
