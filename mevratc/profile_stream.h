#pragma once
// The profile mode: a load profile in, one CSV row per row out, the summary at the end.

#include <cstddef>
#include <string>

#include "mevratc/line_reader.h"
#include "mevratc/output_buffer.h"
#include "model/performance_table.h"

struct ProfileOptions {
    double intervalMinutes = 0;  // --interval; 0: from the timestamps, else an hour
    std::string column;          // --column: a number from 1 or a header's name; empty: found
    std::string path;            // the profile's file, for messages; empty: standard input
    std::string reportFile;      // --report: the page, written after the summary; empty: none
};

// Tells from the input's start whether it holds bare powers (StreamBarePowers) or a
// delimited export (StreamDelimitedRows), writes the rows to out and, at the end, the
// summary to messages, then the report when asked for. A row that cannot be read stops the
// run: a message naming its line and column, and in out a last line "# ..." saying the
// output is incomplete; no summary and no report. lineCapacity: the longest line kept whole.
// Returns the exit status.
int StreamProfile(const PerformanceTable& table, LineReader::Source source,
                  std::size_t lineCapacity, const ProfileOptions& options, OutputBuffer& out,
                  OutputBuffer& messages);
