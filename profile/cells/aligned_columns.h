#pragma once
// Where the columns of text in aligned columns (kSpaceAligned) stand, and a line's cells by
// them. Most lines split into the table's cells at their runs of two or more spaces; a line
// that does not (a blank cell, so that the cells after it would slide to the left; a cell
// that touches its neighbour, "1.1.2025 10:00#N/A", as spreadsheets write an error after a
// right-aligned date) is cut where the columns end instead, each column's end taken over the
// head's lines of the table's count of cells.

#include <cstddef>
#include <string_view>
#include <vector>

#include "profile/cells/cells.h"

// A column's extent, in characters from the line's start: [first, end).
struct ColumnSpan {
    std::size_t first = 0, end = 0;
};

// The columns and how their characters are counted.
struct AlignedLayout {
    std::vector<ColumnSpan> columns;
    bool windows1250 = false;
};

// The columns of the lines: their extents over the lines of the most common count of cells,
// two or more.
std::vector<ColumnSpan> AlignedColumnsOf(const std::vector<std::string_view>& lines, bool windows1250);

// Whether a line with fewer cells between its runs of spaces than the columns stands within
// them, each cell over one of them or two: a row of the table with a blank cell, or with two
// cells touching.
bool WithinAlignedColumns(const std::vector<ColumnSpan>& columns, const char* line, std::size_t length,
                          bool windows1250);

// The cells of a line (cells: cleared first): between its runs of spaces when they are as
// many as the columns (or no columns are known), else cut where the columns end, each cut
// without the spaces around it.
void AlignedCells(const std::vector<ColumnSpan>& columns, const char* line, std::size_t length, bool windows1250,
                  std::vector<Cell>& cells);
