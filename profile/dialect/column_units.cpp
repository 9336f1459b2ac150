/*
 * Settles the unit of the power column, then the demand column's, by packing what the table says
 * about one column into a UnitEvidence for DecideUnit to judge. The columns and their names, the
 * units row and the decimal separator must be in place before DecideUnits runs. A column of -1 is
 * passed over and its unit fields stay as they were.
 */
#include "profile/dialect/column_units.h"

#include <vector>

#include "profile/cells/power_cell.h"
#include "profile/dialect/column_quantity.h"
#include "profile/dialect/message_cells.h"
#include "profile/dialect/unit_evidence.h"
#include "profile/messages.h"

namespace {

// A column's unit from every place that says it, the preamble's lines above preambleRecords.
bool UnitOf(const HeadTable& head, const ProfileDialect& dialect, int column, const std::string& heading,
            int preambleRecords, UnitFound& unit, std::string& error) {
    // A column past the end of the list counts as one with an empty text.
    const auto at = [column](const std::vector<std::string>& texts) {
        return column < int(texts.size()) ? texts[column] : std::string();
    };
    const NumberFormat format{dialect.decimalSeparator, head.windows1250};
    const std::vector<int>& dataRecords = head.table.dataRecords;
    const UnitColumn unitColumn = UnitColumnAfter(head.records, dataRecords, column, head.windows1250);
    const UnitEvidence evidence{head.records, dataRecords, preambleRecords, dialect.unitsRecord, heading,
                                at(head.units), unitColumn, column, ColumnLabel(head.headings, column),
                                format, head.windows1250};
    return DecideUnit(evidence, unit, error);
}

}  // namespace

bool DecideUnits(const HeadTable& head, const DialectOptions& options, ProfileDialect& dialect,
                 std::string& error) {
    if (dialect.powerColumn >= 0 && !options.unit.empty()) {
        UnitOfWord(options.unit, dialect.unit);
        dialect.unitSource = UnitSource::kOption;
    } else if (dialect.powerColumn >= 0) {
        UnitFound unit;
        const int preamble = dialect.preambleRecords;
        // The result goes to a local first, so a failure leaves the dialect's unit fields
        // unchanged.
        if (!UnitOf(head, dialect, dialect.powerColumn, dialect.powerName, preamble, unit, error)) return false;
        dialect.unit = unit.unit;
        dialect.unitSource = unit.source;
        dialect.unitLine = unit.line;
        dialect.unitColumn = unit.column;
    }
    if (dialect.demandColumn >= 0) {
        UnitFound unit;
        // The 0 stands where the power column passes its count of preamble records, which keeps
        // the preamble's unit line from the demand.
        if (!UnitOf(head, dialect, dialect.demandColumn, dialect.demandName, 0, unit, error)) {
            error = DemandColumnMessage(error);
            return false;
        }
        dialect.demandUnit = unit.unit;
        dialect.demandUnitSource = unit.source;
    }
    return true;
}
