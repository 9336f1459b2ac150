#include "profile/dialect/dialect.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "profile/cells/cells.h"
#include "profile/cells/power_cell.h"
#include "profile/cells/text_encoding.h"
#include "profile/dialect/decimal_separator.h"
#include "profile/dialect/delimiter.h"
#include "profile/dialect/head.h"
#include "profile/dialect/power_column.h"
#include "profile/dialect/spelling.h"
#include "profile/dialect/table_bounds.h"
#include "profile/messages.h"

// The detection runs as steps, each deciding one thing from the head and writing what it
// found into the dialect: the encoding, the line ends, the delimiter (or one column), the
// table's bounds, the decimal separator, the time, the power column and its unit.

namespace {

// The length of the UTF-8 sequence that starts at p: 1 to 4, 0 when p starts none, -1 when
// it is cut off by end.
int SequenceLength(const unsigned char* p, const unsigned char* end) {
    const unsigned char c = *p;
    const int extra = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2
                    : c >= 0xF0 && c < 0xF5 ? 3 : -1;
    if (extra < 0) return 0;
    for (int i = 1; i <= extra; ++i) {
        if (p + i == end) return -1;
        if ((p[i] & 0xC0) != 0x80) return 0;
    }
    return extra + 1;
}

// Complete UTF-8 sequences only (an incomplete one at the end of a cut-off head is fine).
bool IsUtf8(const std::string& text, bool wholeInput) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const int length = SequenceLength(p, end);
        if (length < 0) return !wholeInput;
        if (length == 0) return false;
        p += length;
    }
    return true;
}

}  // namespace

ProfileEncoding DetectEncoding(const std::string& head, bool wholeInput) {
    if (head.compare(0, 3, kUtf8Bom) == 0) return ProfileEncoding::kUtf8Bom;
    return IsUtf8(head, wholeInput) ? ProfileEncoding::kUtf8 : ProfileEncoding::kWindows1250;
}

namespace {

// A comment line, as the rows pass over them ("#N/A" is a cell, not a comment).
bool IsComment(const HeadRecord& record) {
    return !record.text.empty() && record.text[0] == '#' && !IsErrorCode(record.text.data(), record.text.size());
}

// A header cell for the summary and the messages: UTF-8, each line break a space.
std::string HeadingOf(const Cell& cell, ProfileEncoding encoding) {
    std::string text;
    for (char c : CellText(cell))
        if (c != '\n' || text.empty() || text.back() != '\r') text += c == '\n' ? ' ' : c;
        else text.back() = ' ';
    std::replace(text.begin(), text.end(), '\r', ' ');
    return CellForMessage(text, encoding);
}

// The cells of a header or units row (the first kDetectedColumns), as headings.
std::vector<std::string> Headings(const std::vector<HeadRecord>& records, int record,
                                  ProfileEncoding encoding) {
    std::vector<std::string> headings;
    if (record < 0) return headings;
    for (const Cell& cell : records[record].cells) headings.push_back(HeadingOf(cell, encoding));
    return headings;
}

// The kinds of every record's cells.
std::vector<std::vector<CellKind>> KindsOf(const std::vector<HeadRecord>& records, bool windows1250) {
    std::vector<std::vector<CellKind>> kinds;
    for (const HeadRecord& record : records) {
        kinds.emplace_back();
        for (const Cell& cell : record.cells) kinds.back().push_back(KindOfCell(cell, windows1250));
    }
    return kinds;
}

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

// The columns mostly of numbers in the data rows, the time's aside; the marks where a value
// is not (#N/A, -) weigh neither way.
std::vector<int> NumericColumns(const std::vector<HeadRecord>& records,
                                const std::vector<std::vector<CellKind>>& kinds,
                                const std::vector<int>& dataRecords, const TimeColumns& time) {
    std::size_t width = 0;
    for (int r : dataRecords) width = std::max(width, kinds[r].size());
    std::vector<int> numeric;
    for (int c = 0; c < int(width); ++c) {
        if (c == time.column || c == time.second) continue;
        std::size_t numbers = 0, filled = 0;
        for (int r : dataRecords) {
            if (c >= int(kinds[r].size()) || kinds[r][c] == CellKind::kEmpty) continue;
            const Cell& cell = records[r].cells[c];
            if (kinds[r][c] == CellKind::kText && IsNoValueMark(cell.text, cell.length)) continue;
            ++filled;
            numbers += kinds[r][c] == CellKind::kNumber;
        }
        if (2 * numbers > filled) numeric.push_back(c);
    }
    return numeric;
}

std::string ColumnLabel(const std::vector<std::string>& headings, int column) {
    const std::string number = std::to_string(column + 1);
    return column < int(headings.size()) ? number + " (" + headings[column] + ")" : number;
}

// The units the power column's cells write after their numbers.
int UnitsOfCells(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                 int column, const NumberFormat& format, PowerUnit& unit) {
    int count = 0;
    for (int r : dataRecords) {
        if (column >= int(records[r].cells.size())) continue;
        const Cell& cell = records[r].cells[column];
        const PowerCell read = ReadPowerCell(cell.text, cell.length, format);
        if (read.value != CellValue::kNumber || !read.unitWritten || (count > 0 && read.unit == unit)) continue;
        if (count++ == 0) unit = read.unit;
    }
    return count;
}

// The unit: --unit, else the heading's, the units row's, the cells'; else kW, as ever.
bool DecideUnit(const DialectOptions& options, const std::vector<HeadRecord>& records,
                const std::vector<int>& dataRecords, const std::vector<std::string>& headings,
                const std::vector<std::string>& units, ProfileDialect& dialect, std::string& error) {
    const int column = dialect.powerColumn;
    if (!options.unit.empty()) {
        UnitOfWord(options.unit, dialect.unit);
        dialect.unitSource = UnitSource::kOption;
        return true;
    }
    const NumberFormat format{dialect.decimalSeparator, dialect.encoding == ProfileEncoding::kWindows1250};
    for (UnitSource source : {UnitSource::kHeading, UnitSource::kUnitsRow, UnitSource::kCells}) {
        PowerUnit unit = PowerUnit::kKilowatt;
        const std::vector<std::string>& texts = source == UnitSource::kHeading ? headings : units;
        const int count = source == UnitSource::kCells
                              ? UnitsOfCells(records, dataRecords, column, format, unit)
                              : UnitsOfHeading(column < int(texts.size()) ? texts[column] : "", unit);
        if (count > 1) {
            error = SeveralUnitsMessage(ColumnLabel(headings, column));
            return false;
        }
        if (count == 1) {
            dialect.unit = unit;
            dialect.unitSource = source;
            return true;
        }
    }
    return true;
}

std::string TimeProblemText(const TimeFound& time, const std::string& label, const std::string& text) {
    const std::uint64_t line = time.problemLine;
    switch (time.problem) {
    case TimeProblem::kSlashOrder: return SlashOrderUnknownMessage(line, label, text);
    case TimeProblem::kHourNumbering: return HourNumberingUnknownMessage(line, label, text);
    case TimeProblem::kDatesRepeat: return DatesRepeatMessage(line, label, text);
    default: return TimeNotReadMessage(line, label, text);
    }
}

}  // namespace

std::string CellForMessage(const std::string& cell, ProfileEncoding encoding) {
    const std::string text =
        encoding == ProfileEncoding::kWindows1250 ? Utf8FromWindows1250(cell) : cell;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    std::string shown;
    while (p < end) {
        const int length = SequenceLength(p, end);
        // C0 and DEL; C1 (U+0080..U+009F); U+FFFD, a byte Windows-1250 leaves free.
        const bool control = length == 1 ? *p < 0x20 || *p == 0x7f : length == 2 && *p == 0xC2 && p[1] < 0xA0;
        const bool unknown = length <= 0 || (length == 3 && std::memcmp(p, "\xEF\xBF\xBD", 3) == 0);
        if (control || unknown) shown += '?';
        else shown.append(reinterpret_cast<const char*>(p), std::size_t(length));
        p += length > 0 ? length : length < 0 ? end - p : 1;  // a cut-off one is one '?'
    }
    return shown;
}

namespace {

// Where the first kHeadLines lines ending in `end` end, within limit.
std::size_t AfterLines(const std::string& head, std::size_t limit, char end) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < limit; ++i)
        if (head[i] == end && ++lines == kHeadLines) return i + 1;
    return limit;
}

// Lines end in '\r' alone when the first lines (as '\n' ends them) hold more of those than of
// '\n' (a quoted cell of a file of old Macs may hold a '\n').
bool EndsInCrAlone(const std::string& head) {
    const std::size_t lines = AfterLines(head, std::min(head.size(), kHeadBytes), '\n');
    std::size_t cr = 0, lf = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        lf += head[i] == '\n';
        cr += head[i] == '\r' && (i + 1 == head.size() || head[i + 1] != '\n');
    }
    return cr > lf;
}

// Line ends: CR alone (above), else CR LF when the first line ends in them, else LF.
LineEnds DetectLineEnds(const std::string& text) {
    if (EndsInCrAlone(text)) return LineEnds::kCr;
    const std::size_t newLine = text.find('\n');
    return newLine != std::string::npos && newLine > 0 && text[newLine - 1] == '\r' ? LineEnds::kCrLf
                                                                                 : LineEnds::kLf;
}

}  // namespace

char HeadLineEnd(const std::string& head) { return EndsInCrAlone(head) ? '\r' : '\n'; }

std::size_t DetectedLength(const std::string& head) {
    return AfterLines(head, std::min(head.size(), kHeadBytes), HeadLineEnd(head));
}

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
    const bool windows1250 = dialect.encoding == ProfileEncoding::kWindows1250;
    const std::string body = text.substr(dialect.encoding == ProfileEncoding::kUtf8Bom ? 3 : 0);
    dialect.lineEnds = DetectLineEnds(body);
    const bool crAlone = dialect.lineEnds == LineEnds::kCr;

    const DelimiterFound delimiter = DetectDelimiter(HeadLines(body, crAlone, wholeInput), windows1250);
    dialect.sepLine = delimiter.sepLine;
    dialect.oneColumn = delimiter.delimiter == 0;
    const std::vector<HeadRecord> records = HeadRecords(body, crAlone, delimiter.delimiter, wholeInput);
    const std::vector<std::vector<CellKind>> kinds = KindsOf(records, windows1250);
    std::vector<bool> excluded(records.size());
    for (std::size_t r = 0; r < records.size(); ++r)
        excluded[r] = IsComment(records[r]) || (r == 0 && dialect.sepLine);

    const TableBounds table = FindTable(records, kinds, excluded, windows1250);
    dialect.preambleRecords = table.preambleRecords;
    dialect.header = table.headerRecord >= 0;
    dialect.headerRecord = table.headerRecord;
    dialect.unitsRecord = table.unitsRecord;
    dialect.decimalSeparator = DetectDecimalSeparator(
        NumberCells(records, kinds, table.dataRecords), dialect.oneColumn ? ',' : delimiter.delimiter);
    dialect.delimiter = !dialect.oneColumn ? delimiter.delimiter : dialect.decimalSeparator == ',' ? ';' : ',';
    const std::vector<std::string> headings = Headings(records, table.headerRecord, dialect.encoding);
    const std::vector<std::string> units = Headings(records, table.unitsRecord, dialect.encoding);

    const TimeFound time = DetectTime(records, table.dataRecords, headings, dialect.decimalSeparator);
    if (time.problem != TimeProblem::kNone) {
        const std::string label = ColumnLabel(headings, time.problemColumn);
        if (!(options.intervalMinutes > 0)) {
            error = TimeProblemText(time, label, CellForMessage(time.problemText, dialect.encoding));
            return false;
        }
        dialect.timeProblem = time.problem;
        dialect.timeProblemColumn = time.problemColumn;
    } else {
        dialect.time = time.columns;
        dialect.headStepSeconds = time.stepSeconds;
    }

    std::size_t columns = 0;
    for (const HeadRecord& record : records) columns = std::max(columns, record.columns);
    PowerColumnChoice choice;
    choice.option = options.column;
    choice.numeric = NumericColumns(records, kinds, table.dataRecords, dialect.time);
    choice.headings = headings;
    choice.units = units;
    choice.columns = columns;
    choice.header = dialect.header;
    choice.oneColumn = dialect.oneColumn;
    if (dialect.header) choice.headerText = records[table.headerRecord].text;
    choice.delimiter = delimiter.delimiter;
    choice.headingOf = [encoding = dialect.encoding](const Cell& cell) { return HeadingOf(cell, encoding); };
    if (table.firstDataRecord < 0 && options.column.empty()) {
        dialect.powerColumn = -1;
    } else if (!ChoosePowerColumn(choice, dialect.powerColumn, error)) {
        return false;
    }
    if (dialect.powerColumn >= 0 && dialect.header) {
        const Cell cell = CellAt(choice.headerText.data(), choice.headerText.size(), choice.delimiter,
                                 dialect.powerColumn);
        dialect.powerName = HeadingOf(cell, dialect.encoding);
    }
    if (dialect.powerColumn >= 0 &&
        !DecideUnit(options, records, table.dataRecords, headings, units, dialect, error))
        return false;
    if (IsEnergy(dialect.unit)) {
        dialect.conversionMinutes = options.intervalMinutes > 0 ? options.intervalMinutes
                                                                : double(dialect.headStepSeconds) / 60;
        if (!(dialect.conversionMinutes > 0)) {
            error = EnergyWithoutIntervalMessage(ColumnLabel(headings, dialect.powerColumn),
                                                 UnitName(dialect.unit));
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

namespace {

const char* DelimiterName(char delimiter) {
    return delimiter == ';' ? "středník" : delimiter == '\t' ? "tabulátor" : delimiter == ',' ? "čárka" : nullptr;
}

const char* UnitSourceText(UnitSource source) {
    switch (source) {
    case UnitSource::kHeading: return "ze záhlaví";
    case UnitSource::kUnitsRow: return "z řádku jednotek";
    case UnitSource::kCells: return "z buněk";
    case UnitSource::kOption: return "--unit";
    case UnitSource::kNone: break;
    }
    return "neuvedena";
}

std::string UnitText(const ProfileDialect& dialect, Spelling spelling) {
    std::string text = std::string(", jednotka ") + UnitName(dialect.unit) + " (" +
                       Spelled(UnitSourceText(dialect.unitSource), spelling) + ")";
    const std::string conversion = ConversionText(dialect.unit, dialect.conversionMinutes);
    return conversion.empty() ? text : text + ", na kW: " + conversion;
}

std::string Column(int column) { return std::to_string(column + 1); }

std::string TimeText(const ProfileDialect& dialect, Spelling spelling) {
    const auto say = [spelling](const std::string& czech) { return Spelled(czech, spelling); };
    const TimeColumns& time = dialect.time;
    std::string form = TimestampFormName(FormOfColumns(time));
    switch (time.layout) {
    case TimeLayout::kNone: {
        std::string text = say(", bez času");
        if (dialect.timeProblem != TimeProblem::kNone)
            text += " (sloupec " + Column(dialect.timeProblemColumn) + say(" nečten, --interval)");
        return text;
    }
    case TimeLayout::kDateTime:
    case TimeLayout::kExcelSerial:
        return say(", čas ve sloupci ") + Column(time.column) + " (" + form +
               (time.zoned ? say(", s pásmem") : "") + ")";
    case TimeLayout::kDateOnly:
        return ", datum ve sloupci " + Column(time.column) + " (" + form.substr(0, form.find(' ')) + ")";
    case TimeLayout::kDateAndTime:
        return ", datum ve sloupci " + Column(time.column) + say(" a čas ve sloupci ") + Column(time.second) +
               " (" + form + ")";
    case TimeLayout::kDateAndHour:
        return ", datum ve sloupci " + Column(time.column) + " a hodina ve sloupci " + Column(time.second) +
               " (" + form + ")";
    case TimeLayout::kDateAndInterval:
        return ", datum ve sloupci " + Column(time.column) + " a interval ve sloupci " + Column(time.second) +
               " (" + form + ")";
    }
    return "";
}

const char* EncodingName(ProfileEncoding encoding) {
    switch (encoding) {
    case ProfileEncoding::kUtf8Bom: return "UTF-8 s BOM";
    case ProfileEncoding::kUtf8: return "UTF-8";
    case ProfileEncoding::kWindows1250: return "Windows-1250";
    case ProfileEncoding::kUtf16Le: return "UTF-16 LE s BOM";
    case ProfileEncoding::kUtf16Be: return "UTF-16 BE s BOM";
    }
    return "";
}

}  // namespace

std::string UnitSourceName(UnitSource source, Spelling spelling) {
    return Spelled(UnitSourceText(source), spelling);
}

std::string DescribeDialect(const ProfileDialect& dialect, Spelling spelling) {
    const auto say = [spelling](const std::string& czech) { return Spelled(czech, spelling); };
    std::string text = EncodingName(dialect.encoding);
    const char* ends = dialect.lineEnds == LineEnds::kCrLf ? "CR LF" : dialect.lineEnds == LineEnds::kCr ? "CR" : "LF";
    if (!dialect.delimited) {
        std::string bare = say("výkon na řádek");
        if (StartsWithBom(dialect.encoding)) bare += std::string(", ") + EncodingName(dialect.encoding);
        if (dialect.lineEnds == LineEnds::kCr) bare += say(", konce řádků CR");
        return bare + UnitText(dialect, spelling);
    }
    if (dialect.oneColumn) {
        text += say(std::string(", jeden sloupec (výsledky za oddělovačem ") + DelimiterName(dialect.delimiter) + ")");
    } else {
        const char* name = DelimiterName(dialect.delimiter);
        text += say(", oddělovač ") + (name ? say(name) : "'" + std::string(1, dialect.delimiter) + "'");
        if (dialect.sepLine) text += say(" (řádek sep=") + dialect.delimiter + ")";
    }
    text += say(dialect.decimalSeparator == ',' ? ", desetinná čárka" : ", desetinná tečka");
    text += say(", konce řádků ") + ends;
    text += say(dialect.header ? ", záhlaví" : ", bez záhlaví");
    text += TimeText(dialect, spelling);
    if (dialect.powerColumn >= 0) {
        text += say(", výkon ve sloupci ") + Column(dialect.powerColumn);
        if (!dialect.powerName.empty()) text += " (" + dialect.powerName + ")";
        text += UnitText(dialect, spelling);
    }
    return text;
}
