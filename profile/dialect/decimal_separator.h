#pragma once
// The decimal separator of a profile's numbers, told from the number cells of its data rows,
// column by column. A cell proves its separator when it shows it where no thousands separator
// can be: after the other one ("17.271,6"), not followed by exactly three digits ("12,5",
// "0,125"), or after a lone zero ("0.250"); a separator that comes twice ("1.234.567") is a
// grouping and proves the other one. With proof of one only, that one; with proof of both,
// the one more cells prove (as many: as without proof).
// Cells that only show one separator before three digits ("17.271") prove nothing by
// themselves: the same text is 17.271 or 17271. Their column groups whole numbers when it
// also holds whole numbers of three digits ("843" beside "12.500": as decimals the column
// would hold 843 beside 12.5, the one without the decimals the other shows, and as a grouping
// the numbers run on from 999 to 1 000; a "5" beside "12.125" says nothing); else the column
// stays undecided, and the unit of the power column tells (PowerDecimalSeparator). Without
// any separator shown: the comma, but the point in a comma-delimited file.

#include <string>
#include <vector>

#include "profile/cells/power_unit.h"

struct DecimalFound {
    char separator = '.';
    // The columns whose cells read differently under either separator: the separator shown
    // (taken for the decimal one until the unit tells) and a cell that shows it.
    std::vector<int> undecidedColumns;
    std::string undecidedCell;
};

// columns[c]: the number cells of the data rows' column c.
DecimalFound DetectDecimalSeparator(const std::vector<std::vector<std::string>>& columns, char delimiter);

// The decimal separator of an undecided power column, by its unit: a whole unit (W, Wh, J)
// counted to the thousandth is no meter's resolution, so its three digits are a thousand's
// group; in kW, MW, kWh, MWh, kJ, MJ, GJ they are the decimals. Without a unit in the file
// nothing tells: 0 (the caller refuses, naming both readings).
char PowerDecimalSeparator(char shown, PowerUnit unit, UnitSource source);
