#pragma once
// The decimal separator of a profile's numbers, told from the number cells of its data rows.
// A cell proves its separator when it shows it where no thousands separator can be: after
// the other one ("17.271,6"), not followed by exactly three digits ("12,5", "0,125"), or
// after a lone zero ("0.250"); a separator that comes twice ("1.234.567") is a grouping and
// proves the other one. With proof of one only, that one; with proof of both, the one more
// cells prove (as many: as without proof). Cells that only show one separator before three digits ("17.271") prove
// nothing, but a point among them and no comma is the point (as before the groupings were
// read): a wrong guess there gives powers a thousand times off, all outside the table, which
// the rows flag. Without any separator shown: the comma, but the point in a comma-delimited
// file.

#include <string>
#include <vector>

char DetectDecimalSeparator(const std::vector<std::string>& numberCells, char delimiter);
