#pragma once
// When a report says it was made. SOURCE_DATE_EPOCH, the reproducible-builds convention,
// fixes it: seconds from 1.1.1970 UTC, shown as UTC, so that a test or the comparison of the
// native and the Windows program gets the same page. Otherwise it is now, in local time.

#include <string>

#include "clock/clock.h"

// False with a message (UTF-8, no new line) when SOURCE_DATE_EPOCH is set but is not a count
// of seconds (digits only, at most 12 of them).
bool ReportTime(WallTime& time, std::string& error);
