#pragma once
// A column of numbers that no heading names a time, proven one by its rows: Excel's day
// numbers, or seconds or milliseconds since 1970, that step as only a clock does. A meter
// reading, a counter or a cumulative energy beside the power steps otherwise and stays a
// column of numbers.

#include <string_view>
#include <vector>

#include "profile/time/timestamp.h"

// From the cells of a column (its first rows, blanks left out): kExcelSerial, kEpochSeconds
// or kEpochMilliseconds when most cells are numbers of that form (the others, a totals row's
// label, are not) and every one of them is a time of the years 1990 to 2099 on a whole
// minute, to the second (Excel's fraction of a day written to five decimals or more rounds
// to it), and they step by one step of whole minutes that divide an hour or whole hours that
// divide a day (1, 5, 15, 60 min, 2 h ..., shorter than a day), forward or back (newest
// first), at least 4 times and in at least three of four steps, the other steps landing on
// the same grid (a gap of whole steps, a time written again, a change of the clocks by its
// hour). kNone for anything else.
TimestampForm DecideNumberedTime(const std::vector<std::string_view>& cells, char decimalSeparator);
