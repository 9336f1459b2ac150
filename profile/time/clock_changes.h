#pragma once
// The changes of Central European local time: on the last Sunday of March the clocks go from
// 2:00 to 3:00 (the hour between does not exist), on the last Sunday of October from 3:00
// back to 2:00 (the hour between comes twice). Times here are of the wall clock, as seconds
// from 1.1.1970 0:00 of the clock written (profile/time/timestamp.h).

#include <cstdint>

// 2:00 of the day the clocks go forward in that year: the wall-clock times from it to 3:00
// do not exist.
std::int64_t SpringForwardAt(int year);

// 2:00 of the day the clocks go back in that year: the wall-clock times from it to 3:00
// come twice.
std::int64_t FallBackAt(int year);

constexpr std::int64_t kClockChangeSeconds = 3600;

// The year of a wall-clock time.
int YearOf(std::int64_t seconds);

// From the wall-clock time earlier to the one written after it, later, the clock went back
// into the hour that comes twice: both between 2:00 and 3:00 of the autumn day (3:00 itself
// for the end of an interval), later no later than earlier.
bool BackIntoRepeatedHour(std::int64_t earlier, std::int64_t later);
