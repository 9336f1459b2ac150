#pragma once
// The time now, as the report states when it was made.

#include <cstdint>

struct WallTime {
    std::int64_t utcSeconds;  // from 1.1.1970 0:00 UTC
    int utcOffsetMinutes;     // how far the local clock runs ahead of UTC
};

WallTime Now();
