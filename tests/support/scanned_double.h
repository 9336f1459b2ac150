#pragma once
// The scanner's double for the number that a field reads: from the first of the characters a
// field reads that is not a blank, as far as the scanner takes them.

#include <string>

#include "decimal/decimal_scanner.h"
#include "field/field_text.h"

inline double ScannedDouble(const std::string& text) {
    const std::string cut = text.substr(0, kFieldReadLimit);
    decimal::Scanner scanner(decimal::Grammar::kField);
    std::size_t i = cut.find_first_not_of(" \t");
    while (i < cut.size() && scanner.Feed(cut[i]) == decimal::Scanner::Step::kTaken) ++i;
    if (i == cut.size()) scanner.Finish();
    return scanner.ToDouble();
}
