#pragma once
// The delimiter of a profile: the one Excel's first line "sep=X" names, else the candidate
// (semicolon, tab, comma) whose cells are the most consistent: the most lines in one run of
// lines with the same number of cells, two or more. A comma that only ever splits decimal
// commas ("12,5" whole on every line of its run) is no delimiter: such a file is one column.

#include <string>
#include <vector>

struct DelimiterFound {
    char delimiter = 0;    // 0: one column
    bool sepLine = false;  // the first line is "sep=X"
};

// lines: the head's lines (past a BOM); windows1250: how a no-break space is written.
DelimiterFound DetectDelimiter(const std::vector<std::string>& lines, bool windows1250);
