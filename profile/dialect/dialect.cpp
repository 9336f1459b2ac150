#include "profile/dialect/dialect.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "profile/cells/cells.h"
#include "profile/cells/power_cell.h"
#include "profile/cells/text_encoding.h"
#include "profile/dialect/column_choice.h"
#include "profile/dialect/column_units.h"
#include "profile/dialect/head_table.h"
#include "profile/dialect/message_cells.h"
#include "profile/dialect/number_format.h"
#include "profile/dialect/power_candidates.h"
#include "profile/dialect/power_sign.h"
#include "profile/dialect/spelling.h"
#include "profile/dialect/table_bounds.h"
#include "profile/dialect/time_choice.h"
#include "profile/dialect/unit_evidence.h"
#include "profile/messages.h"

// The detection runs as steps, each deciding one thing from the head and writing what it
// found into the dialect: the encoding, the line ends, the delimiter (or one column), the
// table's bounds, the decimal separator, the time, the power column and its unit.

namespace {

}  // namespace

LineReader::Ends ReaderEnds(const ProfileDialect& dialect) {
    return dialect.lineEnds == LineEnds::kCr ? LineReader::Ends::kCr : LineReader::Ends::kLf;
}

char CellDelimiter(const ProfileDialect& dialect) { return dialect.oneColumn ? '\0' : dialect.delimiter; }

bool DetectDialect(const std::string& wholeHead, bool wholeInput, const DialectOptions& options,
                   ProfileDialect& dialect, std::string& error) {
    dialect = ProfileDialect{};
    const std::string text = wholeHead.substr(0, DetectedLength(wholeHead));
    wholeInput = wholeInput && text.size() == wholeHead.size();
    dialect.encoding = DetectEncoding(text, wholeInput);
    const std::string body = text.substr(dialect.encoding == ProfileEncoding::kUtf8Bom ? 3 : 0);
    dialect.lineEnds = DetectLineEnds(body);
    const HeadTable head = ReadHeadTable(body, wholeInput, dialect);
    const bool windows1250 = head.windows1250;
    const std::vector<HeadRecord>& records = head.records;
    DecideNumberFormat(head, dialect);
    const std::vector<std::string>& headings = head.headings;

    if (!DecideTime(head, options, dialect, error)) return false;

    PowerColumnChoice choice = PowerCandidates(head, options, dialect);
    if (!DecideColumns(head, options, choice, dialect, error)) return false;
    if (!DecideUnits(head, options, dialect, error)) return false;
    dialect.signTurned = SignTurned(head, choice, dialect);
    if (IsEnergy(dialect.unit) || (dialect.demandColumn >= 0 && IsEnergy(dialect.demandUnit))) {
        dialect.conversionMinutes = options.intervalMinutes > 0 ? options.intervalMinutes
                                                                : double(dialect.headStepSeconds) / 60;
        if (!(dialect.conversionMinutes > 0)) {
            const bool power = IsEnergy(dialect.unit);
            const int column = power ? dialect.powerColumn : dialect.demandColumn;
            error = EnergyWithoutIntervalMessage(ColumnLabel(headings, column),
                                                 UnitName(power ? dialect.unit : dialect.demandUnit));
            return false;
        }
    }
    // Bare powers as mevratc has always read them: one column with decimal points and
    // nothing above it but blank and comment lines.
    bool onlySkipped = true;
    for (int r = 0; r < dialect.preambleRecords; ++r)
        onlySkipped = onlySkipped && IsSkippedLine(records[r].text.data(), records[r].text.size());
    dialect.delimited = !(dialect.oneColumn && dialect.decimalSeparator == '.' && !dialect.header &&
                          dialect.unitsRecord < 0 && onlySkipped);
    return true;
}
