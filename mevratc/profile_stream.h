#pragma once
// The profile mode: one requested power per line in, one CSV row per power out.

#include "mevratc/line_reader.h"
#include "mevratc/output_buffer.h"
#include "mevratc/profile_statistics.h"
#include "model/performance_table.h"

// Blank lines (nothing but blanks and tabs) and lines starting with '#' are skipped; every
// other line is read with the dialog's field rules. Writes the CSV header and the rows to
// out and, at the end, the summary to messages: rows, rows out of range, and the flue-gas
// energy in kWh, taking each row as one hour. A rejected line stops the run: a message
// naming its line and column, and in out a last line "# ..." saying the output is
// incomplete; no summary. Every row goes into statistics, for the summary and a report.
// Returns the exit status.
int StreamProfile(const PerformanceTable& table, LineReader& lines, OutputBuffer& out,
                  OutputBuffer& messages, ProfileStatistics& statistics);

// Each row of a profile stands for one hour.
constexpr double kRowHours = 1;
