#pragma once
// The rows of a profile of bare powers, one per line: the CSV rows mevratc has always
// written, under its own header line.

#include <cstddef>
#include <string>

#include "model/performance_table.h"
#include "profile/reading/line_reader.h"
#include "profile/rows/output_buffer.h"
#include "profile/stats/statistics.h"

// A line of a profile that holds no row: blank (nothing but blanks and tabs) or a comment
// starting with '#'.
bool IsSkippedLine(const char* text, std::size_t length);

// Skipped lines are skipped; every other line is read with the dialog's field rules and counted in statistics. False at a
// rejected line, with a message naming its line and column; the rows before it are written.
bool StreamBarePowers(const PerformanceTable& table, LineReader& lines, OutputBuffer& out,
                      ProfileStatistics& statistics, std::string& error);
