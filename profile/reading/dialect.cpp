#include "profile/reading/dialect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "field/field_text.h"
#include "profile/messages.h"
#include "profile/reading/cells.h"
#include "profile/reading/power_cell.h"
#include "profile/reading/text_encoding.h"

// The detection runs as steps, each deciding one thing from the head and writing what it
// found into the dialect, where the summary states it: the encoding, the line ends, bare
// powers or a delimiter, the decimal separator, the header, the timestamp columns and the
// power column (which --column overrides).

namespace {

enum class Kind { kEmpty, kNumber, kDateTime, kDate, kTime, kText };

struct Line {
    const char* text;
    std::size_t length;
};

// The kinds of the cells that a column holds in the head's data rows.
struct ColumnKinds {
    int counts[6] = {};
    TimestampForm form = TimestampForm::kNone;  // of its first timestamp
    int NonEmpty() const { return counts[1] + counts[2] + counts[3] + counts[4] + counts[5]; }
    // Most of the cells that hold anything are of this kind.
    bool Mostly(Kind kind) const { return 2 * counts[int(kind)] > NonEmpty(); }
};

// The head's lines as the rows will read them, and what the steps have found of their cells.
struct Head {
    std::vector<Line> lines;
    std::vector<std::vector<Cell>> cells;   // of each line, the first kDetectedColumns
    std::size_t columns = 0;                // the most cells in a line, all of them counted
    std::vector<ColumnKinds> columnKinds;   // of the first kDetectedColumns columns
};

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

// Encoding: a BOM, else UTF-8 when every byte of the head is, else Windows-1250.
ProfileEncoding DetectEncoding(const std::string& head, bool wholeInput) {
    if (head.compare(0, 3, kUtf8Bom) == 0) return ProfileEncoding::kUtf8Bom;
    return IsUtf8(head, wholeInput) ? ProfileEncoding::kUtf8 : ProfileEncoding::kWindows1250;
}

// The first line, whatever it holds (it tells the form), then the lines that hold rows: the
// rows pass over blank and comment lines, and so does the detection.
std::vector<Line> HeadLines(const std::string& head, std::size_t start, bool wholeInput) {
    std::vector<Line> lines;
    std::size_t at = start;
    while (at < head.size() && lines.size() < kHeadLines) {
        const std::size_t newLine = head.find('\n', at);
        // A line cut off by the end of the head counts only when there is no other.
        if (newLine == std::string::npos && !wholeInput && !lines.empty()) break;
        const std::size_t end = newLine == std::string::npos ? head.size() : newLine;
        std::size_t length = end - at;
        if (length > 0 && head[at + length - 1] == '\r') --length;
        if (lines.empty() || !IsSkippedLine(head.data() + at, length))
            lines.push_back({head.data() + at, length});
        at = end + 1;
    }
    return lines;
}

// Line ends: CR LF when the first line ends in them.
bool DetectCrlf(const std::string& head, const std::vector<Line>& lines) {
    if (lines.empty()) return false;
    const std::size_t end = std::size_t(lines[0].text - head.data()) + lines[0].length;
    return end < head.size() && head[end] == '\r';
}

std::vector<Cell> Cells(const Line& line, char delimiter) {
    std::vector<Cell> cells;
    CellSplitter splitter(line.text, line.length, delimiter);
    Cell cell;
    while (cells.size() < kDetectedColumns && splitter.Next(cell)) cells.push_back(cell);
    return cells;
}

std::size_t CountCells(const Line& line, char delimiter) {
    CellSplitter splitter(line.text, line.length, delimiter);
    Cell cell;
    std::size_t count = 0;
    while (splitter.Next(cell)) ++count;
    return count;
}

// The delimiter that gives the first line more than one cell, the second line as many.
char ChooseDelimiter(const std::vector<Line>& lines) {
    char fallback = 0;
    for (char candidate : {';', '\t', ','}) {
        const std::size_t count = Cells(lines[0], candidate).size();
        if (count < 2) continue;
        if (lines.size() < 2 || Cells(lines[1], candidate).size() == count) return candidate;
        if (!fallback) fallback = candidate;
    }
    return fallback;
}

// Bare powers or a delimiter: a delimited profile's first line is a row of cells, neither
// skipped nor a power, and holding a delimiter. 0 for bare powers.
char DetectDelimiter(const std::vector<Line>& lines) {
    float power;
    if (lines.empty() || IsSkippedLine(lines[0].text, lines[0].length) ||
        ReadFieldFloat(lines[0].text, lines[0].length, power).accepted)
        return 0;
    return ChooseDelimiter(lines);
}

// Digits, the separator, digits: a cell that shows its decimal separator.
bool ShowsDecimal(const Cell& cell, char separator) {
    std::size_t i = 0, n = cell.length;
    const char* t = cell.text;
    while (i < n && IsFieldBlank(t[i])) ++i;
    if (i < n && (t[i] == '-' || t[i] == '+')) ++i;
    const std::size_t integerStart = i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    if (i == n || t[i] != separator) return false;
    const std::size_t fractionStart = ++i;
    while (i < n && t[i] >= '0' && t[i] <= '9') ++i;
    while (i < n && IsFieldBlank(t[i])) ++i;
    return i == n && fractionStart < i && (separator == '.' || integerStart < fractionStart - 1);
}

// Decimal separator: a comma when a cell shows one (with the comma delimiter) or none shows
// a point (otherwise); else a point.
char DetectDecimalSeparator(const Head& head, char delimiter) {
    bool comma = false, point = false;
    for (const auto& row : head.cells)
        for (const Cell& cell : row) {
            comma = comma || ShowsDecimal(cell, ',');
            point = point || ShowsDecimal(cell, '.');
        }
    if (delimiter == ',') return comma ? ',' : '.';
    return point && !comma ? '.' : ',';
}

Kind KindOf(const Cell& cell, char decimalSeparator, TimestampForm& form) {
    if (IsEmptyCell(cell.text, cell.length)) return Kind::kEmpty;
    float power;
    if (ReadPowerCell(cell.text, cell.length, decimalSeparator, power).accepted) return Kind::kNumber;
    Timestamp timestamp;
    std::int64_t seconds;
    form = ReadDateTime(cell.text, cell.length, timestamp);
    if (form != TimestampForm::kNone) return Kind::kDateTime;
    form = ReadDate(cell.text, cell.length, timestamp);
    if (form != TimestampForm::kNone) return Kind::kDate;
    if (ReadTimeOfDay(cell.text, cell.length, seconds)) return Kind::kTime;
    return Kind::kText;
}

std::vector<Kind> KindsOf(const std::vector<Cell>& row, char decimalSeparator) {
    std::vector<Kind> kinds;
    for (const Cell& cell : row) {
        TimestampForm form = TimestampForm::kNone;
        kinds.push_back(KindOf(cell, decimalSeparator, form));
    }
    return kinds;
}

// Header: alone, a line of names only; above other lines, a name above a value.
bool DetectHeader(const Head& head, char decimalSeparator) {
    const std::vector<Kind> first = KindsOf(head.cells[0], decimalSeparator);
    const std::vector<Kind> second =
        head.cells.size() > 1 ? KindsOf(head.cells[1], decimalSeparator) : std::vector<Kind>();
    bool anyText = false, anyValue = false, namesValues = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        anyText = anyText || first[i] == Kind::kText;
        anyValue = anyValue || (first[i] != Kind::kText && first[i] != Kind::kEmpty);
        namesValues = namesValues || (first[i] == Kind::kText && i < second.size() &&
                                      second[i] != Kind::kText && second[i] != Kind::kEmpty);
    }
    return head.cells.size() == 1 ? anyText && !anyValue : namesValues;
}

std::vector<ColumnKinds> CountKinds(const Head& head, const ProfileDialect& dialect) {
    std::size_t width = 0;
    for (const auto& row : head.cells) width = std::max(width, row.size());
    std::vector<ColumnKinds> columns(width);
    for (std::size_t r = dialect.header ? 1 : 0; r < head.cells.size(); ++r)
        for (std::size_t i = 0; i < head.cells[r].size(); ++i) {
            TimestampForm form = TimestampForm::kNone;
            const Kind kind = KindOf(head.cells[r][i], dialect.decimalSeparator, form);
            ++columns[i].counts[int(kind)];
            if (columns[i].form == TimestampForm::kNone) columns[i].form = form;
        }
    return columns;
}

// Timestamp columns: the first column mostly of dates with times; else the first mostly of
// dates, with the first after it mostly of times, or a date alone.
void DetectTimestampColumns(const std::vector<ColumnKinds>& kinds, ProfileDialect& dialect) {
    const int columns = int(kinds.size());
    for (int i = 0; i < columns && dialect.timestampColumn < 0; ++i)
        if (kinds[i].Mostly(Kind::kDateTime)) dialect.timestampColumn = i;
    for (int i = 0; i < columns && dialect.timestampColumn < 0; ++i) {
        if (!kinds[i].Mostly(Kind::kDate)) continue;
        dialect.timestampColumn = i;
        for (int j = i + 1; j < columns && dialect.timeColumn < 0; ++j)
            if (kinds[j].Mostly(Kind::kTime)) dialect.timeColumn = j;
        dialect.dateOnly = dialect.timeColumn < 0;
    }
    if (dialect.timestampColumn >= 0) dialect.timestampForm = kinds[dialect.timestampColumn].form;
}

// The header's cell of a column, for messages; false without a header or past its cells.
bool HeaderName(const Head& head, const ProfileDialect& dialect, int column, std::string& name) {
    if (!dialect.header) return false;
    CellSplitter cells(head.lines[0].text, head.lines[0].length, dialect.delimiter);
    Cell cell;
    for (int i = 0; cells.Next(cell); ++i)
        if (i == column) {
            name = CellForMessage(CellText(cell), dialect.encoding);
            return true;
        }
    return false;
}

std::string ColumnLabel(const Head& head, const ProfileDialect& dialect, int column) {
    std::string name;
    const std::string number = std::to_string(column + 1);
    return HeaderName(head, dialect, column, name) ? number + " (" + name + ")" : number;
}

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

// --column NAME: the one header cell of that name (blanks around it aside).
bool ChooseColumnByName(const std::string& choice, const Head& head, ProfileDialect& dialect,
                        std::string& error) {
    if (!dialect.header) {
        error = NameWithoutHeaderMessage(choice);
        return false;
    }
    CellSplitter cells(head.lines[0].text, head.lines[0].length, dialect.delimiter);
    Cell cell;
    int found = -1;
    for (int i = 0; cells.Next(cell); ++i) {
        if (Trimmed(CellForMessage(CellText(cell), dialect.encoding)) != Trimmed(choice)) continue;
        if (found >= 0) {
            error = NameTwiceMessage(choice, found, i);
            return false;
        }
        found = i;
    }
    if (found < 0) {
        error = NameNotInHeaderMessage(choice);
        return false;
    }
    dialect.powerColumn = found;
    return true;
}

// --column N|NAME: a column's number from 1, or a header's name.
bool ChooseColumn(const std::string& choice, const Head& head, ProfileDialect& dialect,
                  std::string& error) {
    if (choice.find_first_not_of("0123456789") != std::string::npos)
        return ChooseColumnByName(choice, head, dialect, error);
    const long number = choice.size() > 9 ? 0 : std::atol(choice.c_str());
    if (number < 1 || std::size_t(number) > head.columns) {
        error = NoSuchColumnMessage(choice, head.columns);
        return false;
    }
    dialect.powerColumn = int(number - 1);
    return true;
}

// Power column: the one column mostly of numbers; none without a data row to tell it by.
bool DetectPowerColumn(const Head& head, ProfileDialect& dialect, std::string& error) {
    if (head.lines.size() <= (dialect.header ? 1u : 0u)) {
        dialect.powerColumn = -1;
        return true;
    }
    std::vector<int> numeric;
    for (int i = 0; i < int(head.columnKinds.size()); ++i)
        if (head.columnKinds[i].Mostly(Kind::kNumber)) numeric.push_back(i);
    if (numeric.empty()) {
        error = NoNumericColumnMessage();
        return false;
    }
    if (numeric.size() > 1) {
        std::vector<std::string> labels;
        for (int i : numeric) labels.push_back(ColumnLabel(head, dialect, i));
        error = SeveralNumericColumnsMessage(labels);
        return false;
    }
    dialect.powerColumn = numeric[0];
    return true;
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

std::size_t DetectedLength(const std::string& head) {
    const std::size_t limit = std::min(head.size(), kHeadBytes);
    std::size_t newLines = 0;
    for (std::size_t i = 0; i < limit; ++i)
        if (head[i] == '\n' && ++newLines == kHeadLines) return i + 1;
    return limit;
}

bool DetectDialect(const std::string& wholeHead, bool wholeInput, const std::string& column,
                   ProfileDialect& dialect, std::string& error) {
    dialect = ProfileDialect{};
    const std::string text = wholeHead.substr(0, DetectedLength(wholeHead));
    wholeInput = wholeInput && text.size() == wholeHead.size();
    dialect.encoding = DetectEncoding(text, wholeInput);
    Head head;
    head.lines = HeadLines(text, dialect.encoding == ProfileEncoding::kUtf8Bom ? 3 : 0, wholeInput);
    dialect.crlf = DetectCrlf(text, head.lines);

    const char delimiter = DetectDelimiter(head.lines);
    if (!delimiter) {
        if (!column.empty() && column != "1") {
            error = OnlyOneColumnMessage(column);
            return false;
        }
        return true;
    }
    dialect.delimited = true;
    dialect.delimiter = delimiter;
    for (const Line& line : head.lines) {
        head.cells.push_back(Cells(line, delimiter));
        head.columns = std::max(head.columns, CountCells(line, delimiter));
    }
    dialect.decimalSeparator = DetectDecimalSeparator(head, delimiter);
    dialect.header = DetectHeader(head, dialect.decimalSeparator);
    head.columnKinds = CountKinds(head, dialect);
    DetectTimestampColumns(head.columnKinds, dialect);
    if (column.empty() ? !DetectPowerColumn(head, dialect, error)
                       : !ChooseColumn(column, head, dialect, error))
        return false;
    if (dialect.powerColumn >= 0) HeaderName(head, dialect, dialect.powerColumn, dialect.powerName);
    return true;
}
std::string DescribeDialect(const ProfileDialect& dialect) {
    std::string text = dialect.encoding == ProfileEncoding::kUtf8Bom ? "UTF-8 s BOM"
                     : dialect.encoding == ProfileEncoding::kUtf8 ? "UTF-8" : "Windows-1250";
    if (!dialect.delimited)
        return dialect.encoding == ProfileEncoding::kUtf8Bom ? "vykon na radek, UTF-8 s BOM" : "vykon na radek";
    text += dialect.delimiter == ';' ? ", oddelovac strednik" : dialect.delimiter == '\t'
            ? ", oddelovac tabulator" : ", oddelovac carka";
    text += dialect.decimalSeparator == ',' ? ", desetinna carka" : ", desetinna tecka";
    text += dialect.crlf ? ", konce radku CR LF" : ", konce radku LF";
    text += dialect.header ? ", zahlavi" : ", bez zahlavi";
    if (dialect.timestampColumn < 0) {
        text += ", bez casu";
    } else if (dialect.dateOnly) {
        text += ", datum ve sloupci " + std::to_string(dialect.timestampColumn + 1);
    } else if (dialect.timeColumn >= 0) {
        text += ", datum ve sloupci " + std::to_string(dialect.timestampColumn + 1) + " a cas ve sloupci " +
                std::to_string(dialect.timeColumn + 1);
    } else {
        text += ", cas ve sloupci " + std::to_string(dialect.timestampColumn + 1);
    }
    if (dialect.timestampColumn >= 0) {
        const std::string form = TimestampFormName(dialect.timestampForm);
        text += " (" + (dialect.dateOnly ? form.substr(0, form.find(' ')) : form) + ")";
    }
    if (dialect.powerColumn >= 0) {
        text += ", vykon ve sloupci " + std::to_string(dialect.powerColumn + 1);
        if (!dialect.powerName.empty()) text += " (" + dialect.powerName + ")";
    }
    return text;
}
