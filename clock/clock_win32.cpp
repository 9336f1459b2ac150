#include "clock/clock.h"

#include <windows.h>

WallTime Now() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // 100-nanosecond steps from 1.1.1601; 11644473600 seconds from then to 1.1.1970.
    const std::uint64_t ticks = (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    TIME_ZONE_INFORMATION zone;
    const DWORD which = GetTimeZoneInformation(&zone);
    // The bias is what is added to local time to get UTC, in minutes.
    long bias = zone.Bias;
    if (which == TIME_ZONE_ID_STANDARD) bias += zone.StandardBias;
    if (which == TIME_ZONE_ID_DAYLIGHT) bias += zone.DaylightBias;
    return {std::int64_t(ticks / 10000000) - 11644473600LL, int(-bias)};
}
