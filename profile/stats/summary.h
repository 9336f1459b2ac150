#pragma once
// The summary of the profile mode, on standard error after the last row: what the input
// was, the interval every row stands for and where it came from, and the totals. The report
// shows the same sums, written the Czech way (profile/report/czech_text.h).

#include <cstdint>
#include <string>

#include "profile/reading/time_steps.h"
#include "profile/stats/statistics.h"

// A count of rows, in decimal.
std::string CountText(std::uint64_t count);

// Hours and kWh: fixed point with three decimals.
std::string AmountText(double amount);

enum class IntervalSource { kOption, kTimestamps, kDefault };

struct Interval {
    double minutes;
    IntervalSource source;
};

// --interval when given (optionMinutes > 0), else the timestamps' regular step, else an hour.
Interval ChooseInterval(double optionMinutes, const TimeSteps& steps);

// Three lines, each "mevratc: ...": the input (description), the interval with the steps
// that differ from it (timestamps: whether the profile had any), the totals.
std::string SummaryText(const std::string& description, const Interval& interval,
                        bool timestamps, const TimeSteps& steps, const ProfileTotals& totals);
