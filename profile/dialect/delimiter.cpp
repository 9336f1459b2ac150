#include "profile/dialect/delimiter.h"

#include <algorithm>
#include <string>

#include "decimal/characters.h"
#include "profile/cells/cells.h"
#include "profile/cells/power_cell.h"
#include "profile/cells/text_encoding.h"
#include "profile/dialect/head.h"

namespace {

// Aligned columns last: a delimited file whose cells are padded splits as well by its delimiter
// (a database's text output, "  cas  | vykon", by its '|').
constexpr char kCandidates[] = {';', '\t', ',', kBar, kSpaceAligned};

// "sep=X", also in quotes as some programs write it: X, or 0.
char SepLineDelimiter(std::string_view line) {
    const std::string_view text = line.size() == 7 && line.front() == '"' && line.back() == '"'
                                ? line.substr(1, 5) : line;
    if (text.size() != 5 || text[3] != '=') return 0;
    for (int i = 0; i < 3; ++i)
        if ((text[i] | 0x20) != "sep"[i]) return 0;
    return text[4];
}

// How many cells the delimiter splits a line into, and whether any but the first holds
// anything (a blank after a value, "30\t", makes no second column).
std::size_t CellCount(std::string_view line, char delimiter, bool& beyondFirst) {
    std::size_t count;
    const std::vector<Cell> cells = SplitCells(line.data(), line.size(), delimiter, count);
    beyondFirst = false;
    for (std::size_t i = 1; i < cells.size() && !beyondFirst; ++i)
        beyondFirst = !IsEmptyCell(cells[i].text, cells[i].length);
    return count;
}

// A line that tells nothing of the delimiter: blank, a comment, only delimiters.
bool IsNeutral(std::string_view line) {
    if (IsSkippedLine(line.data(), line.size())) return true;
    for (char c : line)
        if (!IsFieldBlank(c) && c != ';' && c != '\t' && c != ',' && c != kBar) return false;
    return true;
}

// A comma within one number, as its decimal separator ("12,5") or between its thousands
// ("12,345.6"), splits nothing; a digit follows each such comma ("11.701,kW" is two cells).
bool IsOneDecimalNumber(std::string_view line, bool windows1250) {
    for (std::size_t at = line.find(','); at != std::string_view::npos; at = line.find(',', at + 1))
        if (at + 1 == line.size() || !IsDigit(line[at + 1])) return false;
    for (char separator : {',', '.'})
        if (ReadPowerCell(line.data(), line.size(), {separator, windows1250}).value == CellValue::kNumber)
            return true;
    return false;
}

// Every comma of the line inside one number of a cell that another candidate makes: the
// comma splits nothing there ("1.1.2025 0:00;12,5;ok", "Celkem;40,5" and aligned
// "26.7.2025  03:10    0,588" or "1709873100    1,156" are not cut at it).
bool CommasOnlyInNumbers(std::string_view line, bool windows1250) {
    for (char other : {';', '\t', kSpaceAligned}) {
        std::size_t count;
        const std::vector<Cell> cells = SplitCells(line.data(), line.size(), other, count);
        if (count < 2 || cells.size() < count) continue;
        bool inNumbers = true;
        for (const Cell& cell : cells) {
            const std::string_view text(cell.text, cell.length);
            const bool comma = text.find(',') != std::string_view::npos;
            inNumbers = inNumbers && (!comma || IsOneDecimalNumber(text, windows1250));
        }
        if (inNumbers) return true;
    }
    return false;
}

// A line of one column: no candidate splits it into cells that hold anything past the first.
bool IsOneCell(std::string_view line, bool windows1250) {
    for (char candidate : kCandidates) {
        bool beyondFirst;
        CellCount(line, candidate, beyondFirst);
        if (beyondFirst && !(candidate == ',' && IsOneDecimalNumber(line, windows1250))) return false;
    }
    return true;
}

// The most lines in one run of lines that a test keeps together: for a delimiter, lines it
// splits into the same number of cells, two or more, some of them holding anything past the
// first (in aligned columns, a line of fewer cells within the columns passed over); for one
// column, lines of one cell.
struct Run {
    std::size_t lines = 0, cells = 0;  // of the longest run, and its lines' cells
};

Run LongestRun(const std::vector<std::string_view>& lines, char delimiter, bool windows1250,
               const std::vector<ColumnSpan>& columns) {
    Run best;
    std::size_t current = 0, cells = 0;
    bool filled = false;  // the current run has a line with a cell past the first
    // Every line of the current run ends in the delimiter: an empty last column, as Excel keeps
    // one ("9,303;" on every line), which a blank after one value ("30\t") is not.
    bool trailing = true;
    for (std::string_view line : lines) {
        if (IsNeutral(line) || IsRuleLine(line.data(), line.size(), delimiter)) continue;
        bool beyondFirst = false;
        std::size_t count = 1;
        if (delimiter) {
            count = CellCount(line, delimiter, beyondFirst);
            if (delimiter == ',' && count > 1 &&
                (IsOneDecimalNumber(line, windows1250) || CommasOnlyInNumbers(line, windows1250)))
                count = 1;
            // A row of aligned columns with a blank cell or two touching keeps the run, but only
            // the rows that show the columns make it (a padded preamble above one column shows none).
            if (delimiter == kSpaceAligned && WithinAlignedColumns(columns, line.data(), line.size(), windows1250))
                continue;
        }
        const bool member = delimiter ? count > 1 : IsOneCell(line, windows1250);
        if (!member || count != cells) {
            current = 0;
            filled = false;
            trailing = true;
        }
        if (!member) continue;
        cells = count;
        ++current;
        filled = filled || beyondFirst || !delimiter;
        trailing = trailing && delimiter != kSpaceAligned && !line.empty() && line.back() == delimiter;
        if ((filled || (trailing && current > 1)) && current > best.lines) best = {current, cells};
    }
    return best;
}

// The heading above the first number lines cut by the comma into as many cells, two or
// more, as each of those lines: the index of the first of them, or lines.size().
std::size_t HeadingCutAsRows(const std::vector<std::string_view>& lines, bool windows1250) {
    std::size_t headingCells = 0, rows = 0, first = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (IsNeutral(line)) continue;
        bool beyondFirst;
        const std::size_t cells = CellCount(line, ',', beyondFirst);
        if (!IsOneDecimalNumber(line, windows1250)) {
            if (rows > 0) break;  // the table's end
            headingCells = beyondFirst ? cells : 0;
            continue;
        }
        if (headingCells < 2 || cells != headingCells) return lines.size();
        if (rows++ == 0) first = i;
    }
    return first;
}

}  // namespace

DelimiterFound DetectDelimiter(const std::vector<std::string_view>& lines, bool windows1250) {
    DelimiterFound found;
    if (!lines.empty() && SepLineDelimiter(lines[0])) {
        found.delimiter = SepLineDelimiter(lines[0]);
        found.sepLine = true;
        return found;
    }
    // The delimiter whose run is longest, and not shorter than one column's; aligned columns
    // as long as another's run win with more cells (a decimal comma splits each of their rows
    // once, as a comma-delimited file's).
    const std::vector<ColumnSpan> columns = AlignedColumnsOf(lines, windows1250);
    Run best = LongestRun(lines, 0, windows1250, columns);
    for (char candidate : kCandidates) {
        const Run run = LongestRun(lines, candidate, windows1250, columns);
        const bool moreCells = candidate == kSpaceAligned && run.cells > best.cells;
        if (run.lines == 0 || run.lines < best.lines || (found.delimiter && run.lines == best.lines && !moreCells))
            continue;
        best = run;
        found.delimiter = candidate;
    }
    const std::size_t row = found.delimiter == 0 ? HeadingCutAsRows(lines, windows1250) : lines.size();
    if (row < lines.size()) {
        found.commaOrOneColumn = true;
        found.firstRowLine = row + 1;
        found.firstRow = std::string(lines[row]);
    }
    if (found.delimiter != kSpaceAligned && found.delimiter != kBar) return found;
    for (std::string_view line : lines)
        found.width = std::max(found.width, windows1250 ? line.size() : DisplayWidth(std::string(line)));
    if (found.delimiter == kSpaceAligned) found.columns = columns;
    return found;
}

