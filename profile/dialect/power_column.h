#pragma once
// The power column of a profile: the one --column names (a number from 1, or the start of a
// heading whatever its case and diacritics), else the only column mostly of numbers that is
// not the time, else the only one of those whose heading (or units row) names a power: a
// unit of power or energy (power_unit.h) or one of the words výkon, power, Leistung, Wert,
// Hodnota, P.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/cells/cells.h"

struct PowerColumnChoice {
    std::string option;                 // --column; empty: found
    std::vector<int> numeric;           // the columns mostly of numbers, not the time
    std::vector<std::string> headings;  // UTF-8, of the first columns; empty without a header
    std::vector<std::string> units;     // UTF-8, the units row's cells; empty without one
    std::size_t columns = 0;            // how many the rows have, all of them counted
    bool header = false;
    bool oneColumn = false;
    // The header row whole, its delimiter, and a cell of it as UTF-8: --column NAME may name a
    // column past the first ones, looked for cell by cell.
    std::string_view headerText;
    char delimiter = 0;
    std::function<std::string(const Cell&)> headingOf;
};

// The column (from 0), or false with a message.
bool ChoosePowerColumn(const PowerColumnChoice& choice, int& column, std::string& error);

// The heading (or the units row's cell) names a power or an energy.
bool NamesPower(const std::string& headingUtf8, const std::string& unitUtf8);
