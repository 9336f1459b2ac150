#pragma once
// The proleptic Gregorian calendar as days from 1.1.1970, for timestamps on a linear scale
// and for the days on which the clocks change.

#include <cstdint>

struct CivilDate {
    int year;
    int month;  // 1 to 12
    int day;    // 1 to 31
};

bool IsLeapYear(int year);

int DaysInMonth(int year, int month);

// Days from 1.1.1970 (negative before it) of a valid date.
std::int64_t DaysFromCivil(int year, int month, int day);

// The date of a day counted from 1.1.1970.
CivilDate CivilFromDays(std::int64_t days);

// 0 for Sunday to 6 for Saturday.
int Weekday(std::int64_t days);

// The day of the last Sunday of a month, from 1.1.1970.
std::int64_t LastSunday(int year, int month);

constexpr std::int64_t kSecondsPerDay = 86400;

// The day a second (from 1.1.1970 0:00) falls on, also before 1970.
constexpr std::int64_t DayOf(std::int64_t seconds) {
    return seconds >= 0 ? seconds / kSecondsPerDay : -((-seconds + kSecondsPerDay - 1) / kSecondsPerDay);
}
