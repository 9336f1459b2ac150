#pragma once
// What mevratc's exit status tells a script.

enum ExitStatus {
    kExitInRange = 0,       // all output written, every row within the table
    kExitOutOfRange = 1,    // all output written, at least one row outside the table
    kExitFailed = 2,        // usage, a rejected power or profile line, the data file, or a
                            // write failed: the output is incomplete, no summary
};
