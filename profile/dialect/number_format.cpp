#include "profile/dialect/number_format.h"

#include <string>
#include <vector>

#include "profile/dialect/decimal_separator.h"

namespace {

// The number cells of the data rows, for the decimal separator.
std::vector<std::string> NumberCells(const std::vector<HeadRecord>& records,
                                     const std::vector<std::vector<CellKind>>& kinds,
                                     const std::vector<int>& dataRecords) {
    std::vector<std::string> cells;
    for (int r : dataRecords)
        for (std::size_t i = 0; i < records[r].cells.size(); ++i)
            if (kinds[r][i] == CellKind::kNumber) cells.push_back(CellText(records[r].cells[i]));
    return cells;
}

}  // namespace

void DecideNumberFormat(const HeadTable& head, ProfileDialect& dialect) {
    dialect.decimalSeparator = DetectDecimalSeparator(
        NumberCells(head.records, head.kinds, head.table.dataRecords), dialect.oneColumn ? ',' : head.delimiter);
    dialect.delimiter = !dialect.oneColumn ? head.delimiter : dialect.decimalSeparator == ',' ? ';' : ',';
}
