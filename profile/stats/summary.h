#pragma once
// The summary of the profile mode, on standard error after the last row: what the input
// was and where its table lay, the interval every row stands for and where it came from, the
// totals, and the first cells that were no number. The report shows the same sums, written
// the Czech way (profile/report/czech_text.h).

#include <cstdint>
#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/reading_facts.h"
#include "profile/stats/statistics.h"
#include "profile/time/time_steps.h"

// A count of rows, in decimal.
std::string CountText(std::uint64_t count);

// Hours and kWh: fixed point with three decimals.
std::string AmountText(double amount);

// The hours the turbine ran and its runs: "provozni hodiny ..., starty ..., behy ...".
std::string OperatingText(const ProfileTotals& totals);

// Where the interval came from; kDefault: nowhere, an hour was taken ("predpoklad").
enum class IntervalSource { kOption, kTimestamps, kDefault };

struct Interval {
    double minutes;
    IntervalSource source;
};

// --interval when given (optionMinutes > 0), else the timestamps' regular step, else an hour.
Interval ChooseInterval(double optionMinutes, const TimeSteps& steps);

// A wall-clock time as the summary writes it, "2025-01-01 00:15" (with " UTC" when the
// timestamp had a zone).
std::string WallClockText(const Timestamp& timestamp);

// The summary's lines, each "mevratc: ...": a warning first when every power is out of range
// or below zero (AlarmOf), the input, the table's lines (a table, or bare
// powers with lines below them), the interval with the steps that differ from it and the
// time covered, the totals, the hours in operation with the runs, and the first cells that
// were no number (when any).
std::string SummaryText(const ProfileDialect& dialect, const ReadingFacts& facts,
                        const Interval& interval, const TimeSteps& steps, const ProfileTotals& totals);
