#pragma once
// The delimiter of a profile: the one Excel's first line "sep=X" names, else the candidate
// (semicolon, tab, comma, '|', then columns aligned by spaces, kSpaceAligned) whose cells are the
// most consistent: the most lines in one run of lines with the same number of cells, two or
// more, and not fewer than in the longest run of lines of one cell (then the file is one
// column); of two as consistent, the earlier. A comma within one number ("12,5" or
// "12,345.6" whole, or in the cells of another candidate) does not split its line, and a
// blank cell after a value ("30\t") is no column. Under '|', a rule under the header
// ("-----+-----", IsRuleLine) breaks no run.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "profile/cells/aligned_columns.h"

struct DelimiterFound {
    char delimiter = 0;    // 0: one column
    bool sepLine = false;  // the first line is "sep=X"
    // Aligned columns: the widest line, in characters (also between bars), and where the
    // columns stand.
    std::size_t width = 0;
    std::vector<ColumnSpan> columns;
    // One column of decimal commas under a heading that the comma cuts into as many cells as
    // every row ("Hodina,Vykon" over "5,12"): as commas between columns the rows are other
    // numbers (5 and 12, not 5,12), and nothing tells which.
    bool commaOrOneColumn = false;
    std::size_t firstRowLine = 0;  // commaOrOneColumn: the line of the first such row, from 1
    std::string firstRow;          // and its text
};

// lines: the head's lines (past a BOM); windows1250: how a no-break space is written.
DelimiterFound DetectDelimiter(const std::vector<std::string_view>& lines, bool windows1250);

