#pragma once
// The cells of one line of a delimited profile. A cell that starts with a double quote runs
// to the next quote that is not doubled ("" stands for a quote inside), as spreadsheets
// write cells holding the delimiter; a quote left open runs to the end of the line.
//
// Text in aligned columns (a spreadsheet's "formatted text", a database's text output) has
// the delimiter kSpaceAligned: its cells lie between runs of two or more spaces, the spaces
// before the first and after the last are no cells, and a single space stays inside its cell
// (a date and its time, "1.1.2025 0:15"; thousands "12 500"); no quotes there.
//
// A database's text output (psql, MySQL) has its cells between kBar, padded with spaces.

#include <cstddef>
#include <cstring>
#include <string>

constexpr char kSpaceAligned = ' ';
constexpr char kBar = '|';

struct Cell {
    const char* text;    // between the quotes of a quoted cell ("" not yet undone)
    std::size_t length;
};

class CellSplitter {
public:
    CellSplitter(const char* line, std::size_t length, char delimiter)
        : p_(line), end_(line + length), delimiter_(delimiter) {}

    // The next cell; false after the last one. A line always has at least one cell. Inline:
    // every row of a profile is split, and a cell that stays in registers is no copy through
    // memory.
    bool Next(Cell& cell) {
        if (done_) return false;
        if (delimiter_ == kSpaceAligned) return NextAligned(cell);
        if (p_ != end_ && *p_ == '"') return NextQuoted(cell);
        const void* next = std::memchr(p_, delimiter_, std::size_t(end_ - p_));
        const char* cellEnd = next ? static_cast<const char*>(next) : end_;
        cell = {p_, std::size_t(cellEnd - p_)};
        p_ = next ? cellEnd + 1 : end_;
        done_ = !next;
        return true;
    }

private:
    bool NextQuoted(Cell& cell);
    bool NextAligned(Cell& cell);

    const char* p_;
    const char* end_;
    char delimiter_;
    bool done_ = false;
};

// The cell's text with "" undone.
std::string CellText(const Cell& cell);

// The cell numbered column (from 0) of the line, or an empty cell when the line has fewer.
Cell CellAt(const char* line, std::size_t length, char delimiter, int column);
