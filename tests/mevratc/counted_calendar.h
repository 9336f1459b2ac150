/*
 * Counts whole years from 1970 in either direction, then months and days; Seconds builds on that
 * day count.
 */
#pragma once
// Dates as seconds from 1.1.1970 0:00 by counting days, independent of the readers' formula.

#include <cstdint>

inline std::int64_t Days(int year, int month, int day) {
    const auto leap = [](int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); };
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::int64_t days = 0;
    for (int y = 1970; y < year; ++y) days += leap(y) ? 366 : 365;
    // For 31.12.1969 this gives -365, and the months and day add 334 + 30, making -1.
    for (int y = year; y < 1970; ++y) days -= leap(y) ? 366 : 365;
    for (int m = 1; m < month; ++m) days += lengths[m - 1] + (m == 2 && leap(year));
    return days + day - 1;
}

inline std::int64_t Seconds(int year, int month, int day, int hour, int minute, int second = 0) {
    return Days(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}
