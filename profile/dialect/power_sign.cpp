#include "profile/dialect/power_sign.h"

#include <vector>

#include "profile/cells/power_cell.h"

namespace {

// Powers delivered under the consumer's sign: the heading names delivery and every power of
// the head is zero or below, some below.
bool DeliveredBelowZero(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                        int column, const NumberFormat& format) {
    bool below = false;
    for (int r : dataRecords) {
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
           DeliveredBelowZero(head.records, head.table.dataRecords, dialect.powerColumn, format);
}
