#include "profile/reading/dialect.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "field/field_text.h"
#include "profile/reading/cells.h"
#include "profile/reading/power_cell.h"
#include "profile/reading/text_encoding.h"
#include "profile/rows/bare_power_rows.h"

namespace {

enum class Kind { kEmpty, kNumber, kDateTime, kDate, kTime, kText };

struct Line {
    const char* text;
    std::size_t length;
};

// Complete UTF-8 sequences only (an incomplete one at the end of a cut-off head is fine).
bool IsUtf8(const std::string& text, bool wholeInput) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char c = *p;
        const int extra = c < 0x80 ? 0 : c >= 0xC2 && c < 0xE0 ? 1 : c >= 0xE0 && c < 0xF0 ? 2
                        : c >= 0xF0 && c < 0xF5 ? 3 : -1;
        if (extra < 0) return false;
        if (end - p <= extra) return !wholeInput;
        for (int i = 1; i <= extra; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += extra + 1;
    }
    return true;
}

std::vector<Line> SplitLines(const std::string& head, std::size_t start, bool wholeInput) {
    std::vector<Line> lines;
    std::size_t at = start;
    while (at < head.size() && lines.size() < kHeadLines) {
        const std::size_t newLine = head.find('\n', at);
        // A line cut off by the end of the head counts only when there is no other.
        if (newLine == std::string::npos && !wholeInput && !lines.empty()) break;
        const std::size_t end = newLine == std::string::npos ? head.size() : newLine;
        std::size_t length = end - at;
        if (length > 0 && head[at + length - 1] == '\r') --length;
        lines.push_back({head.data() + at, length});
        at = end + 1;
    }
    return lines;
}

std::vector<Cell> Cells(const Line& line, char delimiter) {
    std::vector<Cell> cells;
    CellSplitter splitter(line.text, line.length, delimiter);
    Cell cell;
    while (cells.size() < kDetectedColumns && splitter.Next(cell)) cells.push_back(cell);
    return cells;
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

// The delimiter that gives the first line most than one cell, the second line as many.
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

char ChooseDecimalSeparator(const std::vector<std::vector<Cell>>& rows, char delimiter) {
    bool comma = false, point = false;
    for (const auto& row : rows)
        for (const Cell& cell : row) {
            comma = comma || ShowsDecimal(cell, ',');
            point = point || ShowsDecimal(cell, '.');
        }
    if (delimiter == ',') return comma ? ',' : '.';
    return point && !comma ? '.' : ',';
}

struct ColumnKinds {
    int counts[6] = {};
    TimestampForm form = TimestampForm::kNone;
    int NonEmpty() const { return counts[1] + counts[2] + counts[3] + counts[4] + counts[5]; }
    // Most of the cells that hold anything are of this kind.
    bool Mostly(Kind kind) const { return 2 * counts[int(kind)] > NonEmpty(); }
};

std::string ColumnLabel(const ProfileDialect& dialect, const std::vector<Cell>& header, int column) {
    std::string label = std::to_string(column + 1);
    if (dialect.header && column < int(header.size()))
        label += " (" + CellForMessage(CellText(header[column]), dialect.encoding) + ")";
    return label;
}

std::string Trimmed(const std::string& text) {
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool ChooseColumn(const std::string& choice, const std::vector<Cell>& header, int columns,
                  ProfileDialect& dialect, std::string& error) {
    if (choice.find_first_not_of("0123456789") == std::string::npos) {
        const long number = choice.size() > 9 ? 0 : std::atol(choice.c_str());
        if (number < 1 || number > columns) {
            error = "sloupec " + choice + " neexistuje, profil ma sloupcu " + std::to_string(columns);
            return false;
        }
        dialect.powerColumn = int(number - 1);
        return true;
    }
    if (!dialect.header) {
        error = "profil nema zahlavi, sloupec \"" + choice + "\" zadejte cislem";
        return false;
    }
    for (int i = 0; i < int(header.size()); ++i)
        if (Trimmed(CellForMessage(CellText(header[i]), dialect.encoding)) == Trimmed(choice)) {
            dialect.powerColumn = i;
            return true;
        }
    error = "sloupec \"" + choice + "\" v zahlavi neni";
    return false;
}

}  // namespace

std::string CellForMessage(const std::string& cell, ProfileEncoding encoding) {
    std::string text = encoding == ProfileEncoding::kWindows1250 ? Utf8FromWindows1250(cell) : cell;
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return text;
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
    const std::string head = wholeHead.substr(0, DetectedLength(wholeHead));
    wholeInput = wholeInput && head.size() == wholeHead.size();
    const bool bom = head.compare(0, 3, kUtf8Bom) == 0;
    dialect.encoding = bom ? ProfileEncoding::kUtf8Bom
                     : IsUtf8(head, wholeInput) ? ProfileEncoding::kUtf8
                     : ProfileEncoding::kWindows1250;
    const std::vector<Line> lines = SplitLines(head, bom ? 3 : 0, wholeInput);
    if (!lines.empty()) {
        const std::size_t end = std::size_t(lines[0].text - head.data()) + lines[0].length;
        dialect.crlf = end < head.size() && head[end] == '\r';
    }

    // Bare powers unless the first line is a row of cells: neither skipped nor a power, and
    // holding a delimiter.
    float power;
    const bool bare = lines.empty() || IsSkippedLine(lines[0].text, lines[0].length) ||
                      ReadFieldFloat(lines[0].text, lines[0].length, power).accepted ||
                      !(dialect.delimiter = ChooseDelimiter(lines));
    if (bare) {
        dialect.delimiter = ',';
        if (!column.empty() && column != "1") {
            error = "sloupec " + column + " neexistuje, profil ma jen jeden sloupec vykonu";
            return false;
        }
        return true;
    }
    dialect.delimited = true;

    std::vector<std::vector<Cell>> rows;
    int columns = 0;
    for (const Line& line : lines) {
        rows.push_back(Cells(line, dialect.delimiter));
        if (int(rows.back().size()) > columns) columns = int(rows.back().size());
    }
    dialect.decimalSeparator = ChooseDecimalSeparator(rows, dialect.delimiter);

    std::vector<std::vector<Kind>> kinds;
    std::vector<ColumnKinds> columnKinds(columns);
    for (const auto& row : rows) {
        kinds.emplace_back();
        for (const Cell& cell : row) {
            TimestampForm form = TimestampForm::kNone;
            kinds.back().push_back(KindOf(cell, dialect.decimalSeparator, form));
        }
    }

    // A header: a line of names above a line of values.
    bool anyText = false, anyValue = false, namesValues = false;
    for (std::size_t i = 0; i < kinds[0].size(); ++i) {
        anyText = anyText || kinds[0][i] == Kind::kText;
        anyValue = anyValue || (kinds[0][i] != Kind::kText && kinds[0][i] != Kind::kEmpty);
        namesValues = namesValues || (kinds[0][i] == Kind::kText && kinds.size() > 1 &&
                                      i < kinds[1].size() && kinds[1][i] != Kind::kText &&
                                      kinds[1][i] != Kind::kEmpty);
    }
    dialect.header = kinds.size() == 1 ? anyText && !anyValue : namesValues;

    for (std::size_t r = dialect.header ? 1 : 0; r < rows.size(); ++r)
        for (std::size_t i = 0; i < rows[r].size(); ++i) {
            TimestampForm form = TimestampForm::kNone;
            const Kind kind = KindOf(rows[r][i], dialect.decimalSeparator, form);
            ++columnKinds[i].counts[int(kind)];
            if (columnKinds[i].form == TimestampForm::kNone) columnKinds[i].form = form;
        }
    const bool dataRows = rows.size() > (dialect.header ? 1u : 0u);

    for (int i = 0; i < columns && dialect.timestampColumn < 0; ++i)
        if (columnKinds[i].Mostly(Kind::kDateTime)) dialect.timestampColumn = i;
    for (int i = 0; i < columns && dialect.timestampColumn < 0; ++i) {
        if (!columnKinds[i].Mostly(Kind::kDate)) continue;
        dialect.timestampColumn = i;
        for (int j = i + 1; j < columns && dialect.timeColumn < 0; ++j)
            if (columnKinds[j].Mostly(Kind::kTime)) dialect.timeColumn = j;
        dialect.dateOnly = dialect.timeColumn < 0;
    }
    if (dialect.timestampColumn >= 0) dialect.timestampForm = columnKinds[dialect.timestampColumn].form;

    const std::vector<Cell> noHeader;
    const std::vector<Cell>& header = dialect.header ? rows[0] : noHeader;
    if (!column.empty()) {
        if (!ChooseColumn(column, header, columns, dialect, error)) return false;
    } else if (!dataRows) {
        dialect.powerColumn = -1;
    } else {
        std::vector<int> numeric;
        for (int i = 0; i < columns; ++i)
            if (columnKinds[i].Mostly(Kind::kNumber)) numeric.push_back(i);
        if (numeric.empty()) {
            error = "v profilu neni ciselny sloupec s vykonem";
            return false;
        }
        if (numeric.size() > 1) {
            error = "vic ciselnych sloupcu:";
            for (int i : numeric) error += " " + ColumnLabel(dialect, header, i) + (i == numeric.back() ? ";" : ",");
            error += " vyberte jeden volbou --column CISLO|NAZEV";
            return false;
        }
        dialect.powerColumn = numeric[0];
    }
    if (dialect.header && dialect.powerColumn >= 0 && dialect.powerColumn < int(header.size()))
        dialect.powerName = CellForMessage(CellText(header[dialect.powerColumn]), dialect.encoding);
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
