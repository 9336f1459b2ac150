#include "profile/dialect/dialect.h"

#include "profile/dialect/bare_powers.h"
#include "profile/dialect/column_choice.h"
#include "profile/dialect/column_units.h"
#include "profile/dialect/energy_interval.h"
#include "profile/dialect/head_table.h"
#include "profile/dialect/number_format.h"
#include "profile/dialect/power_candidates.h"
#include "profile/dialect/power_sign.h"
#include "profile/dialect/time_choice.h"

LineReader::Ends ReaderEnds(const ProfileDialect& dialect) {
    return dialect.lineEnds == LineEnds::kCr ? LineReader::Ends::kCr : LineReader::Ends::kLf;
}

char CellDelimiter(const ProfileDialect& dialect) { return dialect.oneColumn ? '\0' : dialect.delimiter; }

// The detection runs as steps, each deciding one thing from the head and writing what it
// found into the dialect (each step's header says what it reads and writes, and which option
// overrides it): the encoding, the line ends, the delimiter and the table's bounds, the
// decimal separator, the time, the power column's candidates and the columns chosen, their
// units, the sign, the interval of an energy, whether the input is bare powers, and the
// decimal separator of a power column whose numbers read either way.
bool DetectDialect(const std::string& wholeHead, bool wholeInput, const DialectOptions& options,
                   ProfileDialect& dialect, std::string& error) {
    dialect = ProfileDialect{};
    const std::string text = wholeHead.substr(0, DetectedLength(wholeHead));
    wholeInput = wholeInput && text.size() == wholeHead.size();
    dialect.encoding = DetectEncoding(text, wholeInput);
    const std::string body = text.substr(dialect.encoding == ProfileEncoding::kUtf8Bom ? 3 : 0);
    dialect.lineEnds = DetectLineEnds(body);
    HeadTable head;
    if (!ReadHeadTable(body, wholeInput, options, dialect, head, error)) return false;
    const DecimalFound decimal = DecideNumberFormat(head, dialect);
    if (!DecideTime(head, options, dialect, error)) return false;
    PowerColumnChoice choice = PowerCandidates(head, options, dialect);
    if (!DecideColumns(head, options, choice, dialect, error)) return false;
    if (!DecideUnits(head, options, dialect, error)) return false;
    dialect.signTurned = SignTurned(head, choice, dialect);
    if (!DecideEnergyInterval(head, options, dialect, error)) return false;
    dialect.delimited = !AreBarePowers(head, dialect);
    return SettleNumberFormat(head, decimal, dialect, error);
}
