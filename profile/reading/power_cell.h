#pragma once
// A power cell of a profile: the dialog's field rules, with the profile's decimal separator
// in place of the point (with a decimal comma, a point is as foreign as a comma is in the
// dialog).

#include <cstddef>

#include "field/field_text.h"

inline FieldReading ReadPowerCell(const char* text, std::size_t length, char decimalSeparator,
                                  float& power) {
    return ReadFieldFloat(text, length, power, decimalSeparator);
}

// Nothing but the field's blanks: a missing value.
inline bool IsEmptyCell(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (!IsFieldBlank(text[i])) return false;
    return true;
}

// A line of a profile that holds no row, in either form: blank (nothing but the field's
// blanks) or a comment starting with '#'.
inline bool IsSkippedLine(const char* text, std::size_t length) {
    return (length > 0 && text[0] == '#') || IsEmptyCell(text, length);
}
