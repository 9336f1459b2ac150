#pragma once
// The power column of a profile: the one --column names (a number from 1, or the start of a
// heading whatever its case and diacritics), else one of the columns mostly of numbers that
// are not the time and do not say they hold what is never the power (column_quantity.h:
// reactive power, a voltage, a percentage, a meter reading, ...): the only one, else the only
// one whose heading names an active power or an energy (a unit of them, výkon, Wirkleistung,
// power, energie, P), else the only one that names a value (Odběr, Hodnota, Consumption,
// Wert). A real tie is refused, listing the candidates.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/cells/cells.h"
#include "profile/dialect/column_quantity.h"

struct PowerColumnChoice {
    std::string option;                 // --column; empty: found
    std::vector<int> numeric;           // the columns mostly of numbers, not the time
    std::vector<std::string> headings;  // UTF-8, of the first columns; empty without a header
    std::vector<std::string> units;     // UTF-8, the units row's cells; empty without one
    bool unitGiven = false;             // --unit: the column chosen by --column is its power
    std::size_t columns = 0;            // how many the rows have, all of them counted
    bool header = false;
    bool oneColumn = false;
    // The header row whole, its delimiter, and a cell of it as UTF-8: --column NAME may name a
    // column past the first ones, looked for cell by cell.
    std::string_view headerText;
    char delimiter = 0;
    std::function<std::string(const Cell&)> headingOf;
    std::function<ColumnSays(int)> saysOf;  // what a column (from 0) says it holds
};

// The column (from 0), or false with a message.
bool ChoosePowerColumn(const PowerColumnChoice& choice, int& column, std::string& error);

