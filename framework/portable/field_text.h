#pragma once
// The text rules of the dialog data exchange for float members. Platform-free: the Win32 glue
// reads and writes the controls, these functions decide what the text means.

#include <cstddef>
#include <string>

// Only this many leading characters of a field take part in reading it.
constexpr std::size_t kFieldReadLimit = 31;

// Field to member. Of the first kFieldReadLimit characters: leading blanks and tabs skipped,
// then [sign] digits [. digits] [e|E|d|D [sign] digits] with at least one mantissa digit,
// then only blanks and tabs. The number is rounded correctly to double, then to float; beyond
// either range it becomes infinite. A zero result is accepted only when the text (after the
// blanks) starts with '0', so "", "-0", "+0", ".0" and numbers too small for a double are
// rejected. Returns false on rejection and leaves value unchanged; never throws or allocates.
// Differences from strtod: no inf, nan or hex forms; d/D exponents accepted; no locale; a
// partial exponent ("1e", "1e+") is trailing text and rejects the field.
bool ReadFieldFloat(const char* text, std::size_t length, float& value);
bool ReadFieldFloat(const char16_t* text, std::size_t length, float& value);

// Member to field: the value widened to double, as "%.6g" with a three-digit exponent.
std::string FieldTextOf(float value);
