#pragma once
// The delimiter of a profile: the one Excel's first line "sep=X" names, else the candidate
// (semicolon, tab, comma) whose cells are the most consistent: the most lines in one run of
// lines with the same number of cells, two or more, and not fewer than in the longest run of
// lines of one cell (then the file is one column). A comma within one number ("12,5" or
// "12,345.6" whole) does not split its line, and a blank cell after a value ("30\t") is no
// column.

#include <string_view>
#include <vector>

struct DelimiterFound {
    char delimiter = 0;    // 0: one column
    bool sepLine = false;  // the first line is "sep=X"
};

// lines: the head's lines (past a BOM); windows1250: how a no-break space is written.
DelimiterFound DetectDelimiter(const std::vector<std::string_view>& lines, bool windows1250);
