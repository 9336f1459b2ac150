#pragma once
// What mevratc's exit status tells a script (the usage text and the README show the same).

#include "profile/stream.h"

enum ExitStatus {
    kExitInRange = 0,     // everything asked for delivered; every row computed and in range
    kExitOutOfRange = 1,  // everything asked for delivered; some row outside the table, or
                          // without a result (a profile row with no power)
    kExitFailed = 2,      // something asked for was not delivered (the usage, a power, the
                          // data file, a profile line, an output that would overwrite an
                          // input, a write); the message names what, and what was delivered:
                          // a report or plot not written leaves the rows and summary complete
};

// The status of a profile run, before its report.
inline int ProfileExitStatus(const ProfileRun& run) {
    if (!run.complete) return kExitFailed;
    return run.totals.outOfRangeRows > 0 || run.totals.missingRows > 0 ? kExitOutOfRange
                                                                       : kExitInRange;
}
