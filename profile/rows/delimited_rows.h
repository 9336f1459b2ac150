#pragma once
// The rows of a delimited profile: each line as it was, then the operating point's results
// in the profile's own delimiter, decimal separator, encoding and line ends, so that row n
// of the output is row n of the input.

#include <cstdint>
#include <string>

#include "model/performance_table.h"
#include "profile/reading/dialect.h"
#include "profile/reading/line_reader.h"
#include "profile/reading/time_steps.h"
#include "profile/rows/output_buffer.h"
#include "profile/stats/statistics.h"

// Appended to each row: real el. power, exhaust temperature, mass flow, flue-gas energy and
// the out-of-range flag (0 or 1). A row whose power cell is empty gets empty results and
// this mark in place of the flag.
extern const char kMissingMark[];

// For a line holding a NUL byte, which no export writes (UTF-8, no new line).
std::string NulMessage(std::uint64_t line);

// The header row, if any, gets the headings of the results. Every data row is counted in
// statistics and its timestamp in steps. False at a row that cannot be read (a power cell
// that is not a number, a timestamp that is not one, a line too long to keep), with a
// message naming its line and column; the rows before it are written.
bool StreamDelimitedRows(const PerformanceTable& table, const ProfileDialect& dialect,
                         LineReader& lines, OutputBuffer& out, ProfileStatistics& statistics,
                         TimeStepCounter& steps, std::string& error);
