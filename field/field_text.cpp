/*
 * Turns the text of an edit field into a number and back. The narrow and UTF-16 entry points share
 * one template, which skips blanks, feeds the scanner until it stops taking characters, and then
 * lets whatever is left decide whether the text is rejected. Floats are read as doubles first and
 * narrowed only after acceptance.
 */
#include "field/field_text.h"

#include <type_traits>

#include "decimal/decimal_scanner.h"
#include "decimal/format_g.h"

namespace {

using Step = decimal::Scanner::Step;

// The character as the scanner's grammar sees it: every character outside ASCII is outside the
// grammar as well, and the decimal point is the scanner's '.'.
template <typename Char>
char Narrow(Char c, char decimalPoint) {
    // The unsigned cast keeps a negative plain char, such as byte 0xE9, from passing the 0x80
    // test.
    const char ascii = static_cast<std::make_unsigned_t<Char>>(c) < 0x80 ? char(c) : '\x7f';
    if (ascii == decimalPoint) return '.';
    return ascii == '.' ? '\x7f' : ascii;
}

template <typename Char>
FieldReading ReadField(const Char* text, std::size_t length, double& value, char decimalPoint) {
    if (length > kFieldReadLimit) length = kFieldReadLimit;
    std::size_t start = 0;
    while (start < length && IsFieldBlank(Narrow(text[start], decimalPoint))) ++start;

    decimal::Scanner scanner(decimal::Grammar::kField);
    std::size_t i = start;
    // Starts as kTaken so that empty or blank text, which never enters the loop, still reaches
    // Finish.
    Step step = Step::kTaken;
    while (i < length && (step = scanner.Feed(Narrow(text[i], decimalPoint))) == Step::kTaken) ++i;
    if (step == Step::kTaken) step = scanner.Finish();
    if (step == Step::kNotNumber) return {false, start};
    // A partial exponent is text after the number, starting with its letter.
    if (scanner.SwallowedAfterNumber() > 0) return {false, i - scanner.SwallowedAfterNumber()};
    while (i < length && IsFieldBlank(Narrow(text[i], decimalPoint))) ++i;
    if (i < length) return {false, i};

    const double number = scanner.ToDouble();
    // "0.0" passes by its first character; "-0" also gives zero but is rejected at its sign. The
    // index is in range, since a number has at least one digit.
    if (number == 0 && Narrow(text[start], decimalPoint) != '0') return {false, start};
    value = number;
    return {true, 0};
}

template <typename Char>
FieldReading ReadFloat(const Char* text, std::size_t length, float& value, char decimalPoint) {
    // Left unset by a rejected reading, so it is used only after the accepted check.
    double number;
    const FieldReading reading = ReadField(text, length, number, decimalPoint);
    if (reading.accepted) value = NearestFloat(number);
    return reading;
}

}  // namespace

FieldReading ReadFieldFloat(const char* text, std::size_t length, float& value, char decimalPoint) {
    return ReadFloat(text, length, value, decimalPoint);
}

FieldReading ReadFieldFloat(const char16_t* text, std::size_t length, float& value,
                            char decimalPoint) {
    return ReadFloat(text, length, value, decimalPoint);
}

FieldReading ReadFieldDouble(const char* text, std::size_t length, double& value,
                             char decimalPoint) {
    return ReadField(text, length, value, decimalPoint);
}

std::string FieldTextOf(float value) { return decimal::FormatG6(double(value)); }
