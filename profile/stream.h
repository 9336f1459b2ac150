#pragma once
// The profile mode: a load profile in, one CSV row per row out, the summary at the end.

#include <cstddef>
#include <functional>
#include <string>

#include "model/heat_recovery.h"
#include "model/performance_table.h"
#include "profile/dialect/dialect.h"
#include "profile/dialect/reading_facts.h"
#include "profile/reading/line_reader.h"
#include "profile/rows/output_buffer.h"
#include "profile/stats/statistics.h"
#include "profile/stats/summary.h"
#include "profile/time/time_steps.h"

struct ProfileOptions {
    double intervalMinutes = 0;  // --interval; 0: from the timestamps, else an hour
    std::string column;          // --column: a number from 1 or a heading's start; empty: found
    std::string unit;            // --unit: kW, W, MW, kWh, Wh or MWh; empty: found
    std::string tag;             // --tag: a narrow export's rows of this name; empty: all rows
    std::string path;            // the profile's file, for messages; empty: standard input
    // The exchanger, whose heat columns and sums the run adds (with its demand column, when
    // it names one); nullptr: none.
    const ExchangerSettings* exchanger = nullptr;
    // Told what the profile is once that is known, before any row is written (the rows
    // echo its cells in its encoding); may be empty.
    std::function<void(const ProfileDialect&)> onDialect;
};

// How a run ended: every row read and written, or stopped (a message says why); and, when
// complete, what the summary says, for the report to say it too. A narrow export refused for
// want of a tag carries its names in dialect.tagNames, for a caller to offer as the tag.
struct ProfileRun {
    bool complete = false;
    Interval interval{0, IntervalSource::kDefault};  // kDefault: an hour assumed, "predpoklad"
    ProfileTotals totals;
    ProfileDialect dialect;   // what was found (the report describes it), the unit, the time
    bool timestamps = false;  // the rows had times, whose steps these are
    TimeSteps steps;          // the clock's changes among them
    ReadingFacts facts;       // the table's lines, the cells that were no number, the period
};

// Tells from the input's start what kind of profile it is (DetectDialect), reads its rows
// (RowSource), writes them to out (RowWriter) and counts them in statistics, and at the end
// writes the summary to messages. With an exchanger, the statistics gather its heat too. A row that cannot be read stops the run: a message naming
// its line and column, and in out a last line "# ..." saying the output is incomplete; no
// summary. So does an input in which no line is a data row. Once out has failed (its reader
// went away), nothing more is read. lineCapacity: the longest line kept whole.
ProfileRun StreamProfile(const PerformanceTable& table, LineReader::Source source,
                         std::size_t lineCapacity, const ProfileOptions& options,
                         OutputBuffer& out, OutputBuffer& messages, ProfileStatistics& statistics);
