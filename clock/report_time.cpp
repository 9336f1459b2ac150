/*
 * Picks the time stamp: the clock when SOURCE_DATE_EPOCH is unset, else its digits read as seconds
 * with offset 0.
 */
#include "clock/report_time.h"

#include <cstdlib>
#include <cstring>

bool ReportTime(WallTime& time, std::string& error) {
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    if (!fixed) {
        time = Now();
        return true;
    }
    const std::size_t length = std::strlen(fixed);
    std::int64_t seconds = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // Twelve digits stay below 10^12, so seconds cannot overflow.
        if (fixed[i] < '0' || fixed[i] > '9' || length > 12) {
            error = "SOURCE_DATE_EPOCH neni pocet sekund od 1.1.1970: " + std::string(fixed);
            return false;
        }
        seconds = seconds * 10 + (fixed[i] - '0');
    }
    // An empty value skips the loop and is caught here.
    if (length == 0) {
        error = "SOURCE_DATE_EPOCH je prazdna";
        return false;
    }
    time = {seconds, 0};
    return true;
}
