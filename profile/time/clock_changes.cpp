/*
 * Works out each year's two clock changes from the last Sundays of March and October, and
 * recognises the autumn step back.
 */
#include "profile/time/clock_changes.h"

#include "profile/time/calendar.h"

namespace {

constexpr std::int64_t kChangeHour = 2 * 3600;

}  // namespace

std::int64_t SpringForwardAt(int year) { return LastSunday(year, 3) * kSecondsPerDay + kChangeHour; }

std::int64_t FallBackAt(int year) { return LastSunday(year, 10) * kSecondsPerDay + kChangeHour; }

int YearOf(std::int64_t seconds) { return CivilFromDays(DayOf(seconds)).year; }

bool BackIntoRepeatedHour(std::int64_t earlier, std::int64_t later) {
    const std::int64_t difference = later - earlier;
    const std::int64_t autumn = FallBackAt(YearOf(earlier));
    // 2:45 followed by 2:00 is -2700 s and passes; 3:00 followed by 2:00 is -3600 s and does not.
    return difference <= 0 && later >= autumn && earlier <= autumn + kClockChangeSeconds &&
           difference > -kClockChangeSeconds;
}
