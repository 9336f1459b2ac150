#pragma once
// What mevratc's exit status tells a script.

#include "profile/stream.h"

enum ExitStatus {
    kExitInRange = 0,       // all output written, every row within the table
    kExitOutOfRange = 1,    // all output written, at least one row outside the table
    kExitFailed = 2,        // usage, a rejected power or profile line, the data file, or a
                            // write failed: the output is incomplete, no summary
};

// The status of a profile run whose outputs were all written.
inline int ProfileExitStatus(const ProfileRun& run) {
    if (!run.complete) return kExitFailed;
    return run.totals.outOfRangeRows > 0 ? kExitOutOfRange : kExitInRange;
}
