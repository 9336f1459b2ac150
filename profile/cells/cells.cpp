#include "profile/cells/cells.h"

#include <cstring>

bool CellSplitter::NextQuoted(Cell& cell) {
    const char* start = ++p_;
    while (p_ != end_ && !(*p_ == '"' && (p_ + 1 == end_ || p_[1] != '"'))) p_ += *p_ == '"' ? 2 : 1;
    cell = {start, std::size_t(p_ - start)};
    // Whatever follows the closing quote up to the delimiter is not part of the cell.
    const void* next = p_ == end_ ? nullptr : std::memchr(p_, delimiter_, std::size_t(end_ - p_));
    // With the delimiter ';', the text "a;b" x;c gives the cell a;b and leaves p_ at c.
    p_ = next ? static_cast<const char*>(next) + 1 : end_;
    done_ = !next;
    return true;
}

bool CellSplitter::NextAligned(Cell& cell) {
    const char* start = p_;
    while (start != end_ && *start == ' ') ++start;
    // The cell ends at the next run of two or more spaces, or with the line.
    const char* cellEnd = start;
    while (cellEnd != end_ && !(*cellEnd == ' ' && (cellEnd + 1 == end_ || cellEnd[1] == ' '))) ++cellEnd;
    const char* next = cellEnd;
    while (next != end_ && *next == ' ') ++next;
    cell = {start, std::size_t(cellEnd - start)};
    p_ = next;
    done_ = next == end_;
    return true;
}

std::string CellText(const Cell& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.length; ++i) {
        text += cell.text[i];
        if (cell.text[i] == '"' && i + 1 < cell.length && cell.text[i + 1] == '"') ++i;
    }
    return text;
}

Cell CellAt(const char* line, std::size_t length, char delimiter, int column) {
    CellSplitter cells(line, length, delimiter);
    // A negative column skips the loop and gives this empty cell.
    Cell cell{line + length, 0};
    for (int i = 0; i <= column; ++i)
        if (!cells.Next(cell)) return {line + length, 0};
    return cell;
}
