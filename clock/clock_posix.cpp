/*
 * Pairs the system clock with the local offset: 7200 seconds become 120 minutes.
 */
#include "clock/clock.h"

#include <ctime>

WallTime Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {std::int64_t(now), int(local.tm_gmtoff / 60)};
}
