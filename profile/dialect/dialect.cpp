/*
 * Decides from the first lines of an input how its rows are to be read, then puts the decision
 * into words. DetectDialect splits the head into records by the delimiter found, classifies their
 * cells, and finds the table's bounds; the later steps look only at the data rows those bounds
 * give. The order matters: the time columns must be known before the power column is chosen, and
 * the power column before its unit, sign and conversion. A step that cannot decide fills the error
 * and ends the detection with false. DescribeDialect and its helpers only read the finished
 * dialect.
 */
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
#include "profile/dialect/unit_evidence.h"
#include "profile/messages.h"

// The detection runs as steps, each deciding one thing from the head and writing what it
// found into the dialect: the encoding, the line ends, the delimiter (or one column), the
// table's bounds, the decimal separator, the time, the power column and its unit.

namespace {

// The length of the UTF-8 sequence that starts at p: 1 to 4, 0 when p starts none, -1 when
// it is cut off by end.
int SequenceLength(const unsigned char* p, const unsigned char* end) {
    std::uint32_t code;
    return Utf8SequenceAt(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(end), code);
}

// Complete UTF-8 sequences only (an incomplete one at the end of a cut-off head is fine).
bool IsUtf8(const std::string& text, bool wholeInput) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const int length = SequenceLength(p, end);
        // A sequence cut off by the end is acceptable only when more input follows. A head ending
        // in the byte C4, the first half of "č", is still UTF-8 if it was cut there, but not if
        // the input ends there.
        if (length < 0) return !wholeInput;
        if (length == 0) return false;
        p += length;
    }
    return true;
}

}  // namespace

ProfileEncoding DetectEncoding(const std::string& head, bool wholeInput) {
    // The mark is tested first because it settles the question without looking at the rest.
    // Without it, pure ASCII comes out as UTF-8, and a single byte that fits no UTF-8 sequence is
    // enough to choose Windows-1250.
    if (head.compare(0, 3, kUtf8Bom) == 0) return ProfileEncoding::kUtf8Bom;
    return IsUtf8(head, wholeInput) ? ProfileEncoding::kUtf8 : ProfileEncoding::kWindows1250;
}

namespace {

// A comment line, as the rows pass over them ("#N/A" is a cell, not a comment).
bool IsComment(const HeadRecord& record) {
    return IsCommentLine(record.text.data(), record.text.size());
}

// A header cell for the summary and the messages: UTF-8, each line break a space.
std::string HeadingOf(const Cell& cell, ProfileEncoding encoding) {
    std::string text;
    // A '\n' after a '\r' overwrites it with the space, so a CR LF inside a quoted heading gives
    // one space and not two: "a\r\nb" becomes "a b". A '\n' by itself becomes a space directly.
    for (char c : CellText(cell))
        if (c != '\n' || text.empty() || text.back() != '\r') text += c == '\n' ? ' ' : c;
        else text.back() = ' ';
    // A '\r' still here stood alone. It must be replaced before CellForMessage, which would show
    // it as '?'.
    std::replace(text.begin(), text.end(), '\r', ' ');
    return CellForMessage(text, encoding);
}

// The cells of a header or units row (the first kDetectedColumns), as headings.
std::vector<std::string> Headings(const std::vector<HeadRecord>& records, int record,
                                  ProfileEncoding encoding) {
    std::vector<std::string> headings;
    // A negative index means the table has no such row. The result is then empty, so users of the
    // list compare a column with its size before indexing it.
    if (record < 0) return headings;
    for (const Cell& cell : records[record].cells) headings.push_back(HeadingOf(cell, encoding));
    return headings;
}

// The kinds of every record's cells.
std::vector<std::vector<CellKind>> KindsOf(const std::vector<HeadRecord>& records, bool windows1250) {
    std::vector<std::vector<CellKind>> kinds;
    for (const HeadRecord& record : records) {
        // A record gets its entry even if it has no cells, so that kinds[r][c] always describes
        // records[r].cells[c]. The later steps index both with the same numbers.
        kinds.emplace_back();
        for (const Cell& cell : record.cells) kinds.back().push_back(KindOfCell(cell, windows1250));
    }
    return kinds;
}

// The number cells of the data rows, for the decimal separator.
std::vector<std::string> NumberCells(const std::vector<HeadRecord>& records,
                                     const std::vector<std::vector<CellKind>>& kinds,
                                     const std::vector<int>& dataRecords) {
    // dataRecords holds indexes into records, not copies. Cells of other kinds are left out, so
    // dates and texts with commas or points in them do not reach the decision.
    std::vector<std::string> cells;
    for (int r : dataRecords)
        for (std::size_t i = 0; i < records[r].cells.size(); ++i)
            if (kinds[r][i] == CellKind::kNumber) cells.push_back(CellText(records[r].cells[i]));
    return cells;
}

// The columns mostly of numbers in the data rows, the time's aside; the marks where a value
// is not (#N/A, -) weigh neither way.
std::vector<int> NumericColumns(const std::vector<std::vector<CellKind>>& kinds,
                                const std::vector<int>& dataRecords, const TimeColumns& time) {
    // Rows may differ in length, so the widest data row sets how many columns are looked at. A row
    // too short for a column counts there as an empty cell.
    std::size_t width = 0;
    for (int r : dataRecords) width = std::max(width, kinds[r].size());
    std::vector<int> numeric;
    for (int c = 0; c < int(width); ++c) {
        if (c == time.column || c == time.second) continue;
        std::size_t numbers = 0, filled = 0;
        for (int r : dataRecords) {
            if (c >= int(kinds[r].size()) || kinds[r][c] == CellKind::kEmpty) continue;
            if (kinds[r][c] == CellKind::kNoValue) continue;
            ++filled;
            numbers += kinds[r][c] == CellKind::kNumber;
        }
        // More than half of the filled cells must be numbers: 3 of 5 pass (6 > 5), 2 of 4 do not
        // (4 > 4 fails). A column with nothing but empty cells and no-value marks gives 0 > 0 and
        // is not numeric.
        if (2 * numbers > filled) numeric.push_back(c);
    }
    return numeric;
}

// The column is counted from 0 and shown from 1: column 2 headed "P" gives "3 (P)". Without a
// heading at that index the number stands alone.
std::string ColumnLabel(const std::vector<std::string>& headings, int column) {
    const std::string number = std::to_string(column + 1);
    return column < int(headings.size()) ? number + " (" + headings[column] + ")" : number;
}

// Powers delivered under the consumer's sign: the heading names delivery and every power of
// the head is zero or below, some below.
bool DeliveredBelowZero(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                        int column, const NumberFormat& format) {
    // This checks the cells only; the caller tests whether the heading names delivery. Powers 0,
    // -5, -3 give true, a single 2 among them gives false at once, and zeros alone give false
    // because nothing shows a sign. Cells that do not read as numbers are passed over.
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

std::string TimeProblemText(const TimeFound& time, const std::string& label, const std::string& text) {
    const std::uint64_t line = time.problemLine;
    switch (time.problem) {
    case TimeProblem::kSlashOrder: return SlashOrderUnknownMessage(line, label, text);
    case TimeProblem::kHourNumbering: return HourNumberingUnknownMessage(line, label, text);
    case TimeProblem::kDatesRepeat: return DatesRepeatMessage(line, label, text);
    default: return TimeNotReadMessage(line, label, text);
    }
}

// The rows of one name in a narrow export: --tag, which must be among the names; without it,
// a narrow export is refused, listing the names.
bool ChooseTag(const TimeFound& time, const std::string& tag, const std::string& tagUtf8,
               const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
               const std::vector<std::string>& headings, ProfileDialect& dialect, std::string& error) {
    // Without a column of names there is nothing to choose, so a tag given by the user is an error
    // and not silently ignored.
    if (time.tagColumn < 0) {
        if (tag.empty()) return true;
        error = TagWithoutNamesMessage(tagUtf8);
        return false;
    }
    std::vector<std::string> names;
    // The names are converted for the messages only. The search below compares the unconverted
    // names with a tag in the same encoding, which is why the tag arrives in two forms.
    for (const std::string& name : time.tagNames) names.push_back(CellForMessage(name, dialect.encoding));
    const std::string label = ColumnLabel(headings, time.tagColumn);
    if (tag.empty()) {
        std::uint64_t line = 0;
        // Finds the first data row long enough to have a name cell, for the message to point at.
        // Zero marks that none was found yet.
        for (int r : dataRecords)
            if (line == 0 && time.tagColumn < int(records[r].cells.size())) line = records[r].firstLine;
        error = NamesAtOneTimeMessage(line, label, names);
        return false;
    }
    if (std::find(time.tagNames.begin(), time.tagNames.end(), tag) == time.tagNames.end()) {
        error = TagNotAmongNamesMessage(tagUtf8, label, names);
        return false;
    }
    // The dialect is written only after the tag was found among the names, so a refused tag leaves
    // both fields untouched.
    dialect.tagColumn = time.tagColumn;
    dialect.tag = tag;
    return true;
}

}  // namespace

// The result is UTF-8 made of complete sequences, with '?' for what cannot be shown, so a line
// break in a cell cannot split a message. A tab becomes '?' too. A caller that wants a space for a
// line break must put it in first, as HeadingOf does.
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
        // The step is at least one byte, so the loop ends on malformed text as well. A byte that
        // starts no sequence costs one '?' and reading resumes right after it: 'a', FF, 'b' is
        // shown as "a?b".
        p += length > 0 ? length : length < 0 ? end - p : 1;  // a cut-off one is one '?'
    }
    return shown;
}

namespace {

// Where the first kHeadLines lines ending in `end` end, within limit.
std::size_t AfterLines(const std::string& head, std::size_t limit, char end) {
    // The limit must not exceed the head's size, which both callers ensure with std::min. The
    // position returned is just past the line end, so the last line keeps its terminator; with
    // fewer lines the limit itself comes back.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < limit; ++i)
        if (head[i] == end && ++lines == kHeadLines) return i + 1;
    return limit;
}

// Lines end in '\r' alone when the first lines (as '\n' ends them) hold more of those than of
// '\n' (a quoted cell of a file of old Macs may hold a '\n').
bool EndsInCrAlone(const std::string& head) {
    // The line end is not known yet, so the stretch to count in is measured by '\n'. In a file
    // with CR alone it simply runs to the byte limit.
    const std::size_t lines = AfterLines(head, std::min(head.size(), kHeadBytes), '\n');
    std::size_t cr = 0, lf = 0;
    for (std::size_t i = 0; i < lines; ++i) {
        lf += head[i] == '\n';
        // The next byte is looked up in the whole head, so a CR LF pair divided by the end of the
        // counted stretch is still seen as a pair. "a\rb\rc" counts 2 to 0 and is CR alone;
        // "a\r\nb\r\n" counts 0 to 2 and is not. A tie is not CR alone either.
        cr += head[i] == '\r' && (i + 1 == head.size() || head[i + 1] != '\n');
    }
    return cr > lf;
}

// Line ends: CR alone (above), else CR LF when the first line ends in them, else LF.
LineEnds DetectLineEnds(const std::string& text) {
    if (EndsInCrAlone(text)) return LineEnds::kCr;
    const std::size_t newLine = text.find('\n');
    // Only the first '\n' decides between CR LF and LF. The test for newLine > 0 keeps the look
    // back inside the text when it begins with an empty line, and a text without '\n' counts as
    // LF.
    return newLine != std::string::npos && newLine > 0 && text[newLine - 1] == '\r' ? LineEnds::kCrLf
                                                                                 : LineEnds::kLf;
}

}  // namespace

char HeadLineEnd(const std::string& head) { return EndsInCrAlone(head) ? '\r' : '\n'; }

// The part of the head that the detection uses: at most kHeadBytes, and at most kHeadLines lines
// by the line end found. DetectDialect cuts its input here, so a longer head does not change what
// is looked at.
std::size_t DetectedLength(const std::string& head) {
    return AfterLines(head, std::min(head.size(), kHeadBytes), HeadLineEnd(head));
}

// CR LF and LF both map to kLf, since in both the line is over at '\n'. Only CR alone needs a
// reader that stops elsewhere.
LineReader::Ends ReaderEnds(const ProfileDialect& dialect) {
    return dialect.lineEnds == LineEnds::kCr ? LineReader::Ends::kCr : LineReader::Ends::kLf;
}

// Rows must be split by this and not by the delimiter field: for one column that field holds the
// separator chosen for the results, and '\0' says that nothing splits the line.
char CellDelimiter(const ProfileDialect& dialect) { return dialect.oneColumn ? '\0' : dialect.delimiter; }

bool DetectDialect(const std::string& wholeHead, bool wholeInput, const DialectOptions& options,
                   ProfileDialect& dialect, std::string& error) {
    // Nothing from an earlier call may survive, as several fields are set only in some branches.
    // After a return of false the dialect is only partly filled and the error is what counts.
    dialect = ProfileDialect{};
    const std::string text = wholeHead.substr(0, DetectedLength(wholeHead));
    // If the detection uses less than it was given, more input follows whatever the caller said.
    // The steps below rely on this flag to tell an unfinished last line, sequence or quote from
    // one that really ends so.
    wholeInput = wholeInput && text.size() == wholeHead.size();
    dialect.encoding = DetectEncoding(text, wholeInput);
    const bool windows1250 = dialect.encoding == ProfileEncoding::kWindows1250;
    // The three bytes of the mark are dropped so that they do not become part of the first cell or
    // hide a "sep=" line.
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
    // No row because a quote left open swallows the rest: the quote is the cause, no option.
    if (table.firstDataRecord < 0 && !records.empty() && records.back().openToTheEnd) {
        const std::uint64_t line = records.back().firstLine;
        // With the whole input at hand the quote is certainly never closed. Otherwise its end may
        // lie beyond the head, so the message speaks of the head's limit instead.
        error = wholeInput ? QuoteNeverClosedMessage(line) : QuoteOpenInHeadMessage(line, kHeadLines);
        return false;
    }
    dialect.preambleRecords = table.preambleRecords;
    dialect.header = table.headerRecord >= 0;
    dialect.headerRecord = table.headerRecord;
    dialect.unitsRecord = table.unitsRecord;
    dialect.processingRecord = table.processingRecord;
    dialect.decimalSeparator = DetectDecimalSeparator(
        NumberCells(records, kinds, table.dataRecords), dialect.oneColumn ? ',' : delimiter.delimiter);
    // For one column this is the separator of the results: ';' when decimals are written with a
    // comma, so that "5,12" stays one cell, else ','. From here on the input must be split by
    // delimiter.delimiter, which is 0 in that case, and not by this field.
    dialect.delimiter = !dialect.oneColumn ? delimiter.delimiter : dialect.decimalSeparator == ',' ? ';' : ',';
    const std::vector<std::string> headings = Headings(records, table.headerRecord, dialect.encoding);
    const std::vector<std::string> units = Headings(records, table.unitsRecord, dialect.encoding);

    // The cells are still in the input's encoding, so the tag is brought to it once and can then
    // be compared with them byte for byte. The option's own text is kept for messages.
    const std::string tag = windows1250 ? Windows1250FromUtf8(options.tag) : options.tag;
    const TimeFound time = DetectTime(records, table.dataRecords, headings, dialect.decimalSeparator, tag);
    // The tag is settled before the time problem is looked at, so an input with several names at
    // one time is refused for its names first.
    if (!ChooseTag(time, tag, options.tag, records, table.dataRecords, headings, dialect, error)) return false;
    if (time.problem != TimeProblem::kNone) {
        const std::string label = ColumnLabel(headings, time.problemColumn);
        // An unreadable time is fatal only without an interval from the user. With one, the
        // problem is recorded for the description and dialect.time keeps its default. Written as a
        // negation, the test also treats NaN as no interval.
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
    // The count comes from the record itself and not from its list of cells, which holds only the
    // first kDetectedColumns.
    for (const HeadRecord& record : records) columns = std::max(columns, record.columns);
    PowerColumnChoice choice;
    choice.option = options.column;
    choice.numeric = NumericColumns(kinds, table.dataRecords, dialect.time);
    choice.headings = headings;
    choice.units = units;
    choice.columns = columns;
    choice.header = dialect.header;
    choice.oneColumn = dialect.oneColumn;
    // The whole text of the header is handed over besides the split headings, so that columns
    // beyond the detected ones can still be looked up by name.
    if (dialect.header) choice.headerText = records[table.headerRecord].text;
    choice.delimiter = delimiter.delimiter;
    choice.headingOf = [encoding = dialect.encoding](const Cell& cell) { return HeadingOf(cell, encoding); };
    std::uint64_t preambleLine;
    const Quantity preambleSays =
        PreambleSaysNoPower(records, dialect.preambleRecords, windows1250, preambleLine);
    // Gathers what is said about column c: the texts of a unit column after it, its cell in the
    // units row if that row is long enough, and its heading. The lambda captures locals by
    // reference, so neither it nor a copy of choice may outlive this call.
    choice.saysOf = [&](int c) {
        std::vector<std::string> unitTexts =
            UnitColumnAfter(records, table.dataRecords, c, windows1250).texts;
        if (c < int(units.size())) unitTexts.push_back(units[c]);
        ColumnSays says = WhatColumnSays(c < int(headings.size()) ? headings[c] : "", unitTexts);
        // The preamble speaks for a column that does not name what it holds itself.
        const bool named = IsNeverPower(says.quantity) || says.quantity == Quantity::kPower ||
                           says.quantity == Quantity::kEnergy;
        // A heading that already says power, energy or something that is never power keeps its
        // meaning even when the preamble says otherwise. preambleLine is read only here, where the
        // preamble did name a quantity.
        if (!named && preambleSays != Quantity::kUnknown) {
            says.quantity = preambleSays;
            says.preambleLine = preambleLine;
        }
        return says;
    };
    choice.unitGiven = !options.unit.empty();
    // The demand column, named, by the same rules as --column; it is then no candidate for
    // the power.
    if (!options.demandColumn.empty()) {
        // The copy is taken before the demand column is removed from the candidates, so the demand
        // is chosen among all numeric columns while the power below is not.
        PowerColumnChoice demand = choice;
        demand.option = options.demandColumn;
        demand.unitGiven = true;  // named for the heat it holds: whatever its heading calls it ("Q")
        if (dialect.oneColumn || !ChoosePowerColumn(demand, dialect.demandColumn, error)) {
            // The test for one column stops the condition before ChoosePowerColumn runs, so the
            // error has to be written here. Both causes are then wrapped as a problem of the
            // demand column.
            if (dialect.oneColumn) error = OnlyOneColumnMessage(options.demandColumn);
            error = DemandColumnMessage(error);
            return false;
        }
        choice.numeric.erase(std::remove(choice.numeric.begin(), choice.numeric.end(), dialect.demandColumn),
                             choice.numeric.end());
    }
    // No row in the head, more input after it: no column named helps read a time not seen.
    if (table.firstDataRecord < 0 && (options.column.empty() || !wholeInput)) {
        // Marks that no power column is known yet. The unit, sign and name steps below test for a
        // negative index and do nothing.
        dialect.powerColumn = -1;
    } else if (!ChoosePowerColumn(choice, dialect.powerColumn, error)) {
        return false;
    }
    // Removing the demand from the candidates does not stop the user from naming the same column
    // in both options, which is caught here. Testing for >= 0 keeps two absent columns from
    // counting as the same one.
    if (dialect.powerColumn >= 0 && dialect.powerColumn == dialect.demandColumn) {
        error = DemandColumnMessage(DemandIsPowerMessage(ColumnLabel(headings, dialect.powerColumn)));
        return false;
    }
    // Reads the name from the header's full text and not from headings, so a column beyond the
    // detected ones gets its name too. Without a header the name is empty.
    const auto nameOf = [&](int column) {
        if (column < 0 || !dialect.header) return std::string();
        return HeadingOf(CellAt(choice.headerText.data(), choice.headerText.size(), choice.delimiter, column),
                         dialect.encoding);
    };
    dialect.powerName = nameOf(dialect.powerColumn);
    dialect.demandName = nameOf(dialect.demandColumn);
    const NumberFormat format{dialect.decimalSeparator, windows1250};
    // A column's unit from every place that says it; the preamble's unit line speaks for the
    // power column alone.
    const auto unitOf = [&](int column, const std::string& heading, int preambleRecords, UnitFound& unit) {
        // The units row can be missing or shorter than the table; the column then has an empty
        // text there.
        const auto at = [column](const std::vector<std::string>& texts) {
            return column < int(texts.size()) ? texts[column] : std::string();
        };
        const UnitEvidence evidence{records, table.dataRecords, preambleRecords, dialect.unitsRecord, heading,
                                    at(units), UnitColumnAfter(records, table.dataRecords, column, windows1250),
                                    column, ColumnLabel(headings, column), format, windows1250};
        return DecideUnit(evidence, unit, error);
    };
    // The unit given as an option outranks whatever the file says, so no evidence is gathered and
    // contradictions in the file do not matter. It settles the power column only; the demand's
    // unit is still read from the file below.
    if (dialect.powerColumn >= 0 && !options.unit.empty()) {
        UnitOfWord(options.unit, dialect.unit);
        dialect.unitSource = UnitSource::kOption;
    } else if (dialect.powerColumn >= 0) {
        UnitFound unit;
        if (!unitOf(dialect.powerColumn, dialect.powerName, dialect.preambleRecords, unit)) return false;
        dialect.unit = unit.unit;
        dialect.unitSource = unit.source;
        // The line and column are kept so that UnitPlace can tell the user where the unit was
        // read.
        dialect.unitLine = unit.line;
        dialect.unitColumn = unit.column;
    }
    if (dialect.demandColumn >= 0) {
        UnitFound unit;
        // Zero preamble records hide the preamble from the decision, since its unit line belongs
        // to the power. The error comes back worded for a power column and is wrapped to name the
        // demand.
        if (!unitOf(dialect.demandColumn, dialect.demandName, 0, unit)) {
            error = DemandColumnMessage(error);
            return false;
        }
        dialect.demandUnit = unit.unit;
        dialect.demandUnitSource = unit.source;
    }
    // The order of the conditions matters: saysOf and DeliveredBelowZero index by column and must
    // not be called with a negative one. Negative values under a heading that does not speak of
    // delivery keep their sign.
    dialect.signTurned = dialect.powerColumn >= 0 && choice.saysOf(dialect.powerColumn).delivery &&
                         DeliveredBelowZero(records, table.dataRecords, dialect.powerColumn, format);
    // Energy per row becomes power only through the row's length: 5 kWh in 15 minutes is 20 kW.
    // One energy column, power or demand, is enough to need it.
    if (IsEnergy(dialect.unit) || (dialect.demandColumn >= 0 && IsEnergy(dialect.demandUnit))) {
        // The user's interval wins over the step seen in the head. The division is done in double
        // so that a step of 90 s gives 1.5 minutes and not 1; 900 s gives 15.
        dialect.conversionMinutes = options.intervalMinutes > 0 ? options.intervalMinutes
                                                                : double(dialect.headStepSeconds) / 60;
        if (!(dialect.conversionMinutes > 0)) {
            // When both columns hold energy, the message names the power column. The demand is
            // named only when it alone needs the interval.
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
    // A title or other text above the numbers, anything but a blank or comment line, is enough to
    // make the input count as a table even with one column.
    for (int r = 0; r < dialect.preambleRecords; ++r)
        onlySkipped = onlySkipped && IsSkippedLine(records[r].text.data(), records[r].text.size());
    dialect.delimited = !(dialect.oneColumn && dialect.decimalSeparator == '.' && !dialect.header &&
                          dialect.unitsRecord < 0 && onlySkipped);
    return true;
}

namespace {

// Names three delimiters; for another character the result is nullptr, which must not be turned
// into a string. DescribeDialect prints such a character in quotes, so '|' is shown as "'|'".
const char* DelimiterName(char delimiter) {
    return delimiter == ';' ? "středník" : delimiter == '\t' ? "tabulátor" : delimiter == ',' ? "čárka" : nullptr;
}

const char* UnitSourceText(UnitSource source) {
    switch (source) {
    case UnitSource::kHeading: return "ze záhlaví";
    case UnitSource::kUnitsRow: return "z řádku jednotek";
    case UnitSource::kUnitColumn: return "ze sloupce jednotek";
    case UnitSource::kPreamble: return "z úvodu";
    case UnitSource::kCells: return "z buněk";
    case UnitSource::kOption: return "--unit";
    case UnitSource::kNone: break;
    }
    // Reached for kNone: no place in the input named the unit.
    return "neuvedena";
}

// Where the unit was read, with the column or the line that says it.
std::string UnitPlace(const ProfileDialect& dialect) {
    std::string source = UnitSourceText(dialect.unitSource);
    // Only two sources carry a position, the unit column and the preamble line. For the others the
    // words alone say where the unit stood.
    if (dialect.unitSource == UnitSource::kUnitColumn) source += " " + std::to_string(dialect.unitColumn + 1);
    if (dialect.unitSource == UnitSource::kPreamble) source += ", řádek " + std::to_string(dialect.unitLine);
    return source;
}

std::string UnitText(PowerUnit unit, const std::string& place, double conversionMinutes, Spelling spelling) {
    std::string text = std::string(", jednotka ") + UnitName(unit) + " (" + Spelled(place, spelling) + ")";
    // ConversionText may return nothing, and the text then ends after the unit's place. Otherwise
    // the factor is shown, so the user can check how a row was turned into kW.
    const std::string conversion = ConversionText(unit, conversionMinutes);
    return conversion.empty() ? text : text + ", na kW: " + conversion;
}

// The power column's unit, and its sign when that was turned.
std::string PowerUnitText(const ProfileDialect& dialect, Spelling spelling) {
    const std::string text = UnitText(dialect.unit, UnitPlace(dialect), dialect.conversionMinutes, spelling);
    // The note is added only when the signs are really reversed, so a reader of the summary can
    // tell why the results differ in sign from the file.
    return dialect.signTurned ? text + Spelled(", znaménko obráceno (dodávka zapsaná záporně)", spelling) : text;
}

std::string Column(int column) { return std::to_string(column + 1); }

// What the reading of the time assumed or found about the rows, after the form.
std::string OrderText(const TimeColumns& time) {
    // The result is still plain Czech; TimeText spells it together with the rest, so it must not
    // be spelled here.
    std::string text;
    if (time.dateCarried) text += ", datum jen v prvním řádku dne";
    if (time.orderAssumed) text += ", pořadí dne a měsíce předpokládáno (den první), řádky ho neurčí";
    if (time.newestFirst) text += ", od nejnovějšího";
    return text;
}

std::string TimeText(const ProfileDialect& dialect, Spelling spelling) {
    const auto say = [spelling](const std::string& czech) { return Spelled(czech, spelling); };
    const TimeColumns& time = dialect.time;
    const std::string form = TimestampFormName(FormOfColumns(time)) + say(OrderText(time));
    switch (time.layout) {
    case TimeLayout::kNone: {
        std::string text = say(", bez času");
        // Tells a file without time from one whose time column was passed over because the user
        // gave an interval. In the second case the column is named.
        if (dialect.timeProblem != TimeProblem::kNone)
            text += " (sloupec " + Column(dialect.timeProblemColumn) + say(" nečten, --interval)");
        return text;
    }
    case TimeLayout::kDateTime:
    case TimeLayout::kExcelSerial:
    case TimeLayout::kEpoch:
        return say(", čas ve sloupci ") + Column(time.column) + " (" + form +
               (time.zoned && time.layout != TimeLayout::kEpoch ? say(", s pásmem") : "") + ")";
    case TimeLayout::kDateOnly: {
        // The form's name is fetched again without the order text, because the cut at the last
        // space would otherwise fall in that text. The order text is added after the cut.
        const std::string date = TimestampFormName(FormOfColumns(time));
        return ", datum ve sloupci " + Column(time.column) + " (" + date.substr(0, date.rfind(' ')) +
               say(OrderText(time)) + ")";
    }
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

}  // namespace

std::string UnitSourceName(const ProfileDialect& dialect, Spelling spelling) {
    return Spelled(UnitPlace(dialect), spelling);
}

std::string DescribeDialect(const ProfileDialect& dialect, Spelling spelling) {
    const auto say = [spelling](const std::string& czech) { return Spelled(czech, spelling); };
    std::string text = dialect.encoding == ProfileEncoding::kUtf8Bom ? "UTF-8 s BOM"
                     : dialect.encoding == ProfileEncoding::kUtf8 ? "UTF-8" : "Windows-1250";
    const char* ends = dialect.lineEnds == LineEnds::kCrLf ? "CR LF" : dialect.lineEnds == LineEnds::kCr ? "CR" : "LF";
    // The counterpart of the delimited flag set at the end of DetectDialect: such an input has no
    // columns to describe, so the text goes straight to the unit.
    if (!dialect.delimited) {
        std::string bare = say("výkon na řádek");
        if (dialect.encoding == ProfileEncoding::kUtf8Bom) bare += ", UTF-8 s BOM";
        if (dialect.lineEnds == LineEnds::kCr) bare += say(", konce řádků CR");
        return bare + PowerUnitText(dialect, spelling);
    }
    if (dialect.oneColumn) {
        // The delimiter named here separates the results, not the input. DetectDialect sets it to
        // ';' or ',' for one column, and DelimiterName knows both.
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
    if (dialect.tagColumn >= 0)
        text += say(", název ve sloupci ") + Column(dialect.tagColumn) + say(" (jen řádky \"") +
                CellForMessage(dialect.tag, dialect.encoding) + say("\", ostatní bez výsledků)");
    if (dialect.powerColumn >= 0) {
        text += say(", výkon ve sloupci ") + Column(dialect.powerColumn);
        if (!dialect.powerName.empty()) text += " (" + dialect.powerName + ")";
        text += PowerUnitText(dialect, spelling);
    }
    // The demand follows the power in the text and takes the same conversion interval. Its unit
    // source is given without line or column, since the dialect keeps those for the power's unit
    // alone.
    if (dialect.demandColumn >= 0) {
        text += say(", potřeba tepla ve sloupci ") + Column(dialect.demandColumn);
        if (!dialect.demandName.empty()) text += " (" + dialect.demandName + ")";
        text += UnitText(dialect.demandUnit, UnitSourceText(dialect.demandUnitSource), dialect.conversionMinutes, spelling);
    }
    return text;
}
