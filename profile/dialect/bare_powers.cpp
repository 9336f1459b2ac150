/*
 * Holds only for a headerless single column with decimal points, no units row and a preamble of
 * skipped lines; an empty preamble passes.
 */
#include "profile/dialect/bare_powers.h"

#include "profile/cells/power_cell.h"

bool AreBarePowers(const HeadTable& head, const ProfileDialect& dialect) {
    bool onlySkipped = true;
    for (int r = 0; r < dialect.preambleRecords; ++r)
        onlySkipped = onlySkipped && IsSkippedLine(head.records[r].text.data(), head.records[r].text.size());
    return dialect.oneColumn && dialect.decimalSeparator == '.' && !dialect.header && dialect.unitsRecord < 0 &&
           onlySkipped;
}
