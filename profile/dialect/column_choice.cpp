#include "profile/dialect/column_choice.h"

#include <algorithm>

#include "profile/dialect/message_cells.h"
#include "profile/dialect/power_candidates.h"
#include "profile/messages.h"

namespace {

// The demand column, named, by the same rules as --column; it is then no candidate for the
// power.
bool DecideDemandColumn(const DialectOptions& options, PowerColumnChoice& choice, ProfileDialect& dialect,
                        std::string& error) {
    if (options.demandColumn.empty()) return true;
    PowerColumnChoice demand = choice;
    demand.option = options.demandColumn;
    demand.unitGiven = true;  // named for the heat it holds: whatever its heading calls it ("Q")
    if (dialect.oneColumn || !ChoosePowerColumn(demand, dialect.demandColumn, error)) {
        if (dialect.oneColumn) error = OnlyOneColumnMessage(options.demandColumn);
        error = DemandColumnMessage(error);
        return false;
    }
    choice.numeric.erase(std::remove(choice.numeric.begin(), choice.numeric.end(), dialect.demandColumn),
                         choice.numeric.end());
    return true;
}

}  // namespace

bool DecideColumns(const HeadTable& head, const DialectOptions& options, PowerColumnChoice& choice,
                   ProfileDialect& dialect, std::string& error) {
    if (!DecideDemandColumn(options, choice, dialect, error)) return false;
    // No row in the head, more input after it: no column named helps read a time not seen.
    if (head.table.firstDataRecord < 0 && (options.column.empty() || !head.wholeInput)) {
        dialect.powerColumn = -1;
    } else if (!ChoosePowerColumn(choice, dialect.powerColumn, error)) {
        return false;
    }
    if (dialect.powerColumn >= 0 && dialect.powerColumn == dialect.demandColumn) {
        error = DemandColumnMessage(DemandIsPowerMessage(ColumnLabel(head.headings, dialect.powerColumn)));
        return false;
    }
    dialect.powerName = ColumnHeading(choice, dialect.encoding, dialect.powerColumn);
    dialect.demandName = ColumnHeading(choice, dialect.encoding, dialect.demandColumn);
    return true;
}
