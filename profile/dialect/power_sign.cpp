#include "profile/dialect/power_sign.h"

#include <vector>

#include "profile/cells/power_cell.h"

namespace {

// A word where the table's first row has a number or a time: a line of the next export's
// preamble pasted among the rows (its metering point's number no power), not a row.
bool WordsWhereTheRowsHaveValues(const std::vector<CellKind>& first, const std::vector<CellKind>& record) {
    for (std::size_t i = 0; i < first.size() && i < record.size(); ++i)
        if ((first[i] == CellKind::kNumber || first[i] == CellKind::kTime) && record[i] == CellKind::kText)
            return true;
    return false;
}

// Powers delivered under the consumer's sign: the heading names delivery and every power of
// the head is zero or below, some below.
bool DeliveredBelowZero(const HeadTable& head, int column, const NumberFormat& format) {
    const std::vector<HeadRecord>& records = head.records;
    const std::vector<CellKind>& first = head.kinds[std::size_t(head.table.firstDataRecord)];
    bool below = false;
    for (int r : head.table.dataRecords) {
        if (WordsWhereTheRowsHaveValues(first, head.kinds[std::size_t(r)])) continue;
        if (column >= int(records[r].cells.size())) continue;
        const Cell& cell = records[r].cells[std::size_t(column)];
        const PowerCell read = ReadPowerCell(cell.text, cell.length, format);
        if (read.value != CellValue::kNumber) continue;
        if (read.number > 0) return false;
        below = below || read.number < 0;
    }
    return below;
}

}  // namespace

bool SignTurned(const HeadTable& head, const PowerColumnChoice& choice, const ProfileDialect& dialect) {
    const NumberFormat format{dialect.decimalSeparator, head.windows1250};
    return dialect.powerColumn >= 0 && choice.saysOf(dialect.powerColumn).delivery &&
           head.table.firstDataRecord >= 0 && DeliveredBelowZero(head, dialect.powerColumn, format);
}
