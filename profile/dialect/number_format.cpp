#include "profile/dialect/number_format.h"

#include <algorithm>
#include <string>
#include <vector>

#include "profile/dialect/message_cells.h"
#include "profile/messages.h"

namespace {

// The number cells of the data rows, column by column, for the decimal separator.
std::vector<std::vector<std::string>> NumberCells(const std::vector<HeadRecord>& records,
                                                  const std::vector<std::vector<CellKind>>& kinds,
                                                  const std::vector<int>& dataRecords) {
    std::vector<std::vector<std::string>> columns;
    for (int r : dataRecords)
        for (std::size_t i = 0; i < records[r].cells.size(); ++i)
            if (kinds[r][i] == CellKind::kNumber) {
                if (columns.size() <= i) columns.resize(i + 1);
                columns[i].push_back(CellText(records[r].cells[i]));
            }
    return columns;
}

// The delimiter the results of one column follow: ';' after decimal commas, else ','.
char OneColumnDelimiter(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

}  // namespace

DecimalFound DecideNumberFormat(const HeadTable& head, ProfileDialect& dialect) {
    const DecimalFound decimal = DetectDecimalSeparator(NumberCells(head.records, head.kinds, head.table.dataRecords),
                                                        dialect.oneColumn ? ',' : head.delimiter);
    dialect.decimalSeparator = decimal.separator;
    dialect.delimiter = !dialect.oneColumn ? head.delimiter : OneColumnDelimiter(dialect.decimalSeparator);
    return decimal;
}

bool SettleNumberFormat(const HeadTable& head, const DecimalFound& decimal, ProfileDialect& dialect,
                        std::string& error) {
    const std::vector<int>& undecided = decimal.undecidedColumns;
    if (!dialect.delimited || std::find(undecided.begin(), undecided.end(), dialect.powerColumn) == undecided.end())
        return true;
    dialect.decimalSeparator = PowerDecimalSeparator(decimal.separator, dialect.unit, dialect.unitSource);
    if (!dialect.decimalSeparator) {
        error = GroupingOrDecimalMessage(ColumnLabel(head.headings, dialect.powerColumn),
                                         CellForMessage(decimal.undecidedCell, dialect.encoding));
        return false;
    }
    if (dialect.oneColumn) dialect.delimiter = OneColumnDelimiter(dialect.decimalSeparator);
    return true;
}
