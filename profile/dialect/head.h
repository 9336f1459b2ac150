#pragma once
// The start of the input as the detection looks at it: its lines, then its records with
// their cells, read by the same line and record readers as the rows, so that the detection
// counts lines and records as the rows will.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/cells/cells.h"
#include "profile/reading/line_reader.h"

struct HeadRecord {
    std::string text;
    std::uint64_t firstLine = 0, lastLine = 0;  // from 1
    std::vector<Cell> cells;  // the first kDetectedColumns, into text
    std::size_t columns = 0;  // all of them
};

// The lines of the head (text: the detected start, past a BOM). A line cut off by the end of
// the head (wholeInput false) counts only when there is no other.
std::vector<std::string> HeadLines(const std::string& text, LineReader::Ends ends, bool wholeInput);

// Its records, with the cells a delimiter gives (0: each record is one cell). A record cut
// off by the end of the head counts only when there is no other.
std::vector<HeadRecord> HeadRecords(const std::string& text, LineReader::Ends ends, char delimiter,
                                    bool wholeInput);

// The cells of a text, the first kDetectedColumns; columns: how many in all.
std::vector<Cell> SplitCells(const char* text, std::size_t length, char delimiter, std::size_t& columns);
