#pragma once
// The start of the input as the detection looks at it: its lines, then its records with
// their cells, as the rows' line and record readers (line_reader.h, records.h) will cut
// them, so that the detection counts lines and records as the rows will. Every line and
// record is a view into the head's text, so the detection's memory is the head's.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profile/cells/aligned_columns.h"
#include "profile/cells/cells.h"
#include "profile/reading/line_reader.h"

struct HeadRecord {
    std::string_view text;  // a quoted cell's line ends as written
    std::uint64_t firstLine = 0, lastLine = 0;  // from 1
    std::vector<Cell> cells;  // the first kDetectedColumns, into text
    std::size_t columns = 0;  // all of them
    bool openToTheEnd = false;  // a quote runs on from its first line to the end of the head
};

// The lines of the head (text: the detected start, past a BOM), ending in '\n' (a '\r'
// before it, or at the end, not part of the line) or, with crAlone, in '\r'. A line cut off by
// the end of the head (wholeInput false) counts only when there is no other.
std::vector<std::string_view> HeadLines(const std::string& text, bool crAlone, bool wholeInput);

// Its records, with the cells a delimiter gives (0: each record is one cell; kSpaceAligned:
// as AlignedCells gives them by the columns of aligned): a line, or the lines a quoted cell
// holds, up to the one that closes it. A record cut off by the end of the head counts only
// when there is no other.
std::vector<HeadRecord> HeadRecords(const std::string& text, bool crAlone, char delimiter,
                                    bool wholeInput, const AlignedLayout& aligned = {});

// The cells of a text, the first kDetectedColumns; columns: how many in all.
std::vector<Cell> SplitCells(const char* text, std::size_t length, char delimiter, std::size_t& columns);
