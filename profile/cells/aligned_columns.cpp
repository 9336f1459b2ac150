/*
 * Works out where the columns of space-aligned text stand from sample lines, then cuts other lines
 * by those positions. AlignedColumnsOf yields the spans that WithinAlignedColumns and AlignedCells
 * take, so all three need the same windows1250 setting for their positions to agree. Positions are
 * counted in characters, not bytes, because an accented letter in UTF-8 takes more bytes than it
 * does places on the line. The cells handed out point into the caller's line and are valid only as
 * long as it is.
 */
#include "profile/cells/aligned_columns.h"

#include <algorithm>
#include <map>

namespace {

// Characters from p to end: every byte in Windows-1250, the bytes that start a sequence in
// UTF-8.
std::size_t Characters(const char* p, const char* end, bool windows1250) {
    if (windows1250) return std::size_t(end - p);
    std::size_t count = 0;
    // Continuation bytes (10xxxxxx) are not counted, so the two bytes of "č" add one.
    for (; p != end; ++p) count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return count;
}

// Where the character numbered at (from 0) starts, or end.
const char* AtCharacter(const char* p, const char* end, std::size_t at, bool windows1250) {
    if (windows1250) return p + std::min(at, std::size_t(end - p));
    for (std::size_t count = 0; p != end; ++p) {
        // Skipping continuation bytes keeps a cut from landing inside a sequence.
        if ((static_cast<unsigned char>(*p) & 0xC0) == 0x80) continue;
        if (count++ == at) return p;
    }
    return end;
}

void RunsOfSpaces(const char* line, std::size_t length, std::vector<Cell>& cells) {
    // Even a blank line leaves one cell, of length 0, so callers may read cells[0].
    cells.clear();
    CellSplitter splitter(line, length, kSpaceAligned);
    for (Cell cell; splitter.Next(cell);) cells.push_back(cell);
}

}  // namespace

std::vector<ColumnSpan> AlignedColumnsOf(const std::vector<std::string_view>& lines, bool windows1250) {
    std::map<std::size_t, std::size_t> counts;  // lines by their count of cells
    std::vector<Cell> cells;
    for (std::string_view line : lines) {
        RunsOfSpaces(line.data(), line.size(), cells);
        if (cells.size() > 1) ++counts[cells.size()];
    }
    std::size_t most = 0, often = 0;
    // The map runs from the smallest count up and the comparison is strict, so a tie goes to fewer
    // cells: two lines of 3 and two of 5 give 3. With no line of two or more cells, most stays 0
    // and the result is empty.
    for (const auto& [count, times] : counts)
        if (times > often) most = count, often = times;
    // An inverted span, so the first matching line sets both bounds.
    std::vector<ColumnSpan> columns(most, ColumnSpan{~std::size_t(0), 0});
    for (std::string_view line : lines) {
        RunsOfSpaces(line.data(), line.size(), cells);
        if (cells.size() != most) continue;
        for (std::size_t c = 0; c < most; ++c) {
            const std::size_t first = Characters(line.data(), cells[c].text, windows1250);
            columns[c].first = std::min(columns[c].first, first);
            columns[c].end = std::max(columns[c].end, first + Characters(cells[c].text, cells[c].text + cells[c].length,
                                                                         windows1250));
        }
    }
    return columns;
}

bool WithinAlignedColumns(const std::vector<ColumnSpan>& columns, const char* line, std::size_t length,
                          bool windows1250) {
    std::vector<Cell> cells;
    RunsOfSpaces(line, length, cells);
    if (columns.empty() || cells.size() >= columns.size() || cells[0].length == 0) return false;
    // Each cell over a column of the table's rows, none beyond them.
    for (const Cell& cell : cells) {
        const std::size_t first = Characters(line, cell.text, windows1250);
        const std::size_t end = first + Characters(cell.text, cell.text + cell.length, windows1250);
        if (first < columns.front().first || end > columns.back().end) return false;
        bool over = false;
        // Half-open spans: a cell starting at 14 is not over a column [0, 14).
        for (const ColumnSpan& column : columns) over = over || (first < column.end && column.first < end);
        if (!over) return false;
    }
    return true;
}

void AlignedCells(const std::vector<ColumnSpan>& columns, const char* line, std::size_t length, bool windows1250,
                  std::vector<Cell>& cells) {
    RunsOfSpaces(line, length, cells);
    const bool blank = cells.size() == 1 && cells[0].length == 0;
    // A blank line stays one empty cell instead of becoming a row of them.
    if (columns.empty() || cells.size() == columns.size() || blank) return;
    cells.clear();
    const char* const end = line + length;
    const char* from = line;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // The last column takes the rest of the line, so text running past its known end is kept.
        // A line that ends early gives empty cells for the columns left.
        const char* to = c + 1 == columns.size() ? end : AtCharacter(line, end, columns[c].end, windows1250);
        to = std::max(to, from);
        const char* first = from;
        const char* last = to;
        while (first != last && *first == ' ') ++first;
        while (last != first && last[-1] == ' ') --last;
        cells.push_back({first, std::size_t(last - first)});
        from = to;
    }
}
