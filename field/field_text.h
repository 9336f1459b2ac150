#pragma once
// The text rules of the dialog's edit fields for float values: what a field's text means and
// how a value is shown. Platform-free: the Win32 data exchange reads and writes the controls,
// mevratc reads its powers, and these functions decide what the text means.

#include <cstddef>
#include <limits>
#include <string>

// Only this many leading characters of a field take part in reading it.
constexpr std::size_t kFieldReadLimit = 31;

// The blanks around a field's number: space and tab.
constexpr bool IsFieldBlank(char c) { return c == ' ' || c == '\t'; }

struct FieldReading {
    bool accepted;
    // When rejected: the index of the first character that keeps the text from being a
    // number: the first one after the number that is not a blank, or where a number should
    // start (after the leading blanks); for a number rejected by the zero rule, its first
    // character. Never beyond kFieldReadLimit.
    std::size_t rejectedAt;
};

// Field to value. Of the first kFieldReadLimit characters: leading blanks skipped, then
// [sign] digits [point digits] [e|E|d|D [sign] digits] with at least one mantissa digit, then
// only blanks. The point is decimalPoint; when that is not '.', a '.' is a character like any
// other outside the grammar. The number is rounded correctly to double, then to the nearest
// float; beyond either range it becomes infinite. A zero result is accepted only when the text (after the
// blanks) starts with '0', so "", "-0", "+0", ".0" and numbers too small for a double are
// rejected. On rejection the value is left unchanged. Never throws or allocates.
// Differences from strtod: no inf, nan or hex forms; d/D exponents accepted; no locale; a
// partial exponent ("1e", "1e+") is trailing text and rejects the field.
FieldReading ReadFieldFloat(const char* text, std::size_t length, float& value,
                            char decimalPoint = '.');
FieldReading ReadFieldFloat(const char16_t* text, std::size_t length, float& value,
                            char decimalPoint = '.');

// The same rules, the number correctly rounded to double and not yet to float: for a value
// that is scaled before it is stored (a profile's power in W or kWh becomes kW).
FieldReading ReadFieldDouble(const char* text, std::size_t length, double& value,
                             char decimalPoint = '.');

// The float nearest to a double, beyond the float range infinite (as rounding to nearest
// gives), never the undefined conversion of a double out of range. Inline: a profile's
// every power takes it.
inline float NearestFloat(double number) {
    // FLT_MAX and half its last place: from here on, rounding to nearest gives infinity.
    constexpr double kOverflow = 0x1.ffffffp127;
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    if (number >= kOverflow) return kInfinity;
    if (number <= -kOverflow) return -kInfinity;
    return float(number);
}

// Value to field: widened to double, as "%.6g" with a three-digit exponent.
std::string FieldTextOf(float value);
