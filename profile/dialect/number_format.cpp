#include "profile/dialect/number_format.h"

#include <algorithm>
#include <string>
#include <vector>

#include "profile/dialect/message_cells.h"
#include "profile/messages.h"

namespace {

// The number cells of the data rows, and of the totals rows below them (a sum written as the
// rows are: 1207.471 tells what 38.010 does not), column by column, for the decimal separator.
std::vector<std::vector<std::string>> NumberCells(const HeadTable& head) {
    std::vector<int> records = head.table.dataRecords;
    for (int r = 0; r < int(head.records.size()); ++r)
        if (IsTotalsRecord(head, r) &&
            std::find(records.begin(), records.end(), r) == records.end()) records.push_back(r);
    std::vector<std::vector<std::string>> columns;
    for (int r : records)
        for (std::size_t i = 0; i < head.records[r].cells.size(); ++i)
            if (head.kinds[r][i] == CellKind::kNumber) {
                if (columns.size() <= i) columns.resize(i + 1);
                columns[i].push_back(CellText(head.records[r].cells[i]));
            }
    return columns;
}

// The delimiter the results of one column follow: ';' after decimal commas, else ','.
char OneColumnDelimiter(char decimalSeparator) { return decimalSeparator == ',' ? ';' : ','; }

}  // namespace

DecimalFound DecideNumberFormat(const HeadTable& head, ProfileDialect& dialect) {
    const DecimalFound decimal = DetectDecimalSeparator(NumberCells(head),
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
