#pragma once
// glibc's own conversions with only the program's documented rules put around them: the
// independent side of the differential tests and the fuzz targets.

#include <string>
#include <string_view>

namespace glibc {

// strtof over the whole text, which must be one number of the file syntax (else aborts).
float Strtof(const std::string& text);

struct FieldReading {
    bool isNumber;  // strtod read a number followed by nothing but blanks and tabs
    bool accepted;  // ... and the zero rule lets it through
    double value;   // strtod's result, when isNumber
};

// The field rules on top of strtod: the first 31 characters, d/D rewritten as e, a number
// with only blanks and tabs around it, a zero result only when the text starts with '0'.
// Only for texts of the characters "0123456789+-.eEdD \t", where the syntaxes of strtod and
// of the field agree (aborts on any other character: strtod would read inf, nan, hex forms
// and skip new lines).
FieldReading ReadField(std::string_view text);

// snprintf "%.6g" with the exponent widened to three digits ("1e+06" becomes "1e+006").
std::string G6(double value);

}  // namespace glibc
