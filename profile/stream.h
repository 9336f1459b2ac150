#pragma once
// The profile mode: a load profile in, one CSV row per row out, the summary at the end.

#include <cstddef>
#include <functional>
#include <string>

#include "model/performance_table.h"
#include "profile/reading/line_reader.h"
#include "profile/rows/output_buffer.h"
#include "profile/stats/statistics.h"
#include "profile/stats/summary.h"

struct ProfileDialect;

struct ProfileOptions {
    double intervalMinutes = 0;  // --interval; 0: from the timestamps, else an hour
    std::string column;          // --column: a number from 1 or a header's name; empty: found
    std::string path;            // the profile's file, for messages; empty: standard input
    // Told what the profile is once that is known, before any row is written (the rows
    // echo its cells in its encoding); may be empty.
    std::function<void(const ProfileDialect&)> onDialect;
};

// How a run ended: every row read and written, or stopped (a message says why).
struct ProfileRun {
    bool complete = false;
    Interval interval{0, IntervalSource::kDefault};  // when complete
    ProfileTotals totals;                            // when complete
};

// Tells from the input's start whether it holds bare powers (StreamBarePowers) or a
// delimited export (StreamDelimitedRows), writes the rows to out, counts them in statistics
// and, at the end, writes the summary to messages. A row that cannot be read stops the run:
// a message naming its line and column, and in out a last line "# ..." saying the output is
// incomplete; no summary. lineCapacity: the longest line kept whole.
ProfileRun StreamProfile(const PerformanceTable& table, LineReader::Source source,
                         std::size_t lineCapacity, const ProfileOptions& options,
                         OutputBuffer& out, OutputBuffer& messages, ProfileStatistics& statistics);
