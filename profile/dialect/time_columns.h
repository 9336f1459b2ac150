#pragma once
// Which columns of a profile hold its time and how, told from the head's data rows: a column
// mostly of dates with times (one that advances); else one mostly of dates, with the first column after it that
// holds times of day, intervals or hour numbers (under a heading that says so, or under none
// when they count the hours of their dates), or alone;
// else a column of numbers under a heading that names a date or a time (Excel's day
// numbers, seconds or milliseconds since 1970), or without a heading when its rows step as a
// clock's do (numbered_time_column.h). What the cells alone cannot tell is not guessed: the
// order of day and month in slash dates and the numbering of hours come from the rows
// (timestamp_column.h; where both step alike, day first and hours from 1 are assumed), and
// when the rows do not tell either, or dates without a time repeat from row to row, or a column
// looks like a time that no reader takes, the finding says so, naming the column.

#include <cstdint>
#include <string>
#include <vector>

#include "profile/dialect/head.h"
#include "profile/time/row_time.h"

enum class TimeProblem {
    kNone,
    kNotRead,        // looks like a time, but no form the readers know
    kSlashOrder,     // slash dates that read as well with the day first as with the month
    kHourNumbering,  // hour numbers that read as well from 0 as from 1, in different steps
    kDatesRepeat,    // dates without a time, the same in neighbouring rows: not a row per day
};

struct TimeFound {
    TimeColumns columns;       // layout kNone: no time (problem or not)
    TimeProblem problem = TimeProblem::kNone;
    int problemColumn = -1;    // from 0
    std::string problemText;   // the column's first cell, as written
    std::uint64_t problemLine = 0;  // and its line, from 1
    std::int64_t stepSeconds = 0;  // the most common step of the head's rows; 0: none
    // A narrow export: the column of names that tells apart the rows of one time, and the
    // names as written (a few, at most 16), in the order met; -1: none.
    int tagColumn = -1;
    std::vector<std::string> tagNames;
};

// headings: the header's cells (UTF-8), empty without a header; tag: --tag as the cells
// write it (the steps are those of its rows), or empty. A column of dates with times whose
// value never changes is the time only when no other one advances; the rows run newest
// first when more of their steps go back than forward.
TimeFound DetectTime(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                     const std::vector<std::string>& headings, char decimalSeparator,
                     const std::string& tag = "");

