#pragma once
// What the report says about its inputs and about how the profile was read, beside the sums
// of the statistics: filled by the caller from what the run found. A fact that the reader
// does not state keeps its default here, and the report shows it only when it is set.

#include <cstdint>
#include <string>

#include "profile/dialect/reading_facts.h"
#include "profile/stats/summary.h"
#include "profile/stream.h"
#include "profile/time/time_steps.h"

struct ReportFacts {
    std::string profileName;         // the profile's path as given, UTF-8; empty: standard input
    std::string characteristicName;  // the characteristic file's path as given, UTF-8
    std::string inputDescription;    // what the reader found, in the summary's words spelt in Czech

    Interval interval{60, IntervalSource::kDefault};
    bool timestamps = false;  // the profile has a timestamp column
    TimeSteps steps;          // how its timestamps stepped (timestamps only)
    // The longest gap: its length and the timestamp before it (seconds); 0: not stated.
    std::int64_t longestGapSeconds = 0, longestGapAfter = 0;
    // Clock changes (daylight-saving time) met: forward and back.
    std::uint64_t clockChangesForward = 0, clockChangesBack = 0;
    bool newestFirst = false;         // the rows ran from the newest back
    bool slashOrderAssumed = false;   // slash dates read day first, the rows not telling
    bool hourNumberingAssumed = false;  // hour numbers read from 1, the rows not telling
    bool dateCarried = false;         // the date on the first row of each day only
    // Rows repeating earlier ones where the time went back (the first one's line), and a
    // narrow export's rows of other names: kept without results.
    std::uint64_t repeatedRows = 0, firstRepeatedLine = 0, otherNameRows = 0;
    // The header again inside the table (another export pasted after the first): how often,
    // and its first line.
    std::uint64_t repeatedHeaders = 0, firstRepeatedHeaderLine = 0;

    // The power column's unit as read ("kW", "W", "MW", "kWh" ...), where it was read ("ze
    // záhlaví", "--unit" ...) and the factor that turned its values into kW; empty: no unit
    // read, the values taken as kW.
    std::string powerUnit, powerUnitSource;
    double kilowattsPerUnit = 1;
    bool signTurned = false;  // delivery written below zero, read with its sign turned
    // Power cells that held something other than a number or nothing (a mark such as "n/a"):
    // rows without a result, beside the empty cells that the statistics count.
    std::uint64_t notNumberRows = 0;
    LineRange preamble;  // lines above the header or the first row (profile/dialect/reading_facts.h)
    LineRange footer;    // lines below the last row

    // When the report was made: seconds from 1.1.1970 UTC, and how far ahead of UTC the
    // clock it is shown in runs (minutes).
    std::int64_t madeAt = 0;
    int madeAtUtcOffsetMinutes = 0;
    std::string program;  // what made it: "mevrat" (the dialog) or "mevratc"
    std::string version;  // the program's, "1.0.0.1"
};

// When and by what the report is made: its caller's to say.
struct ReportStamp {
    std::int64_t madeAt = 0;  // seconds from 1.1.1970 UTC
    int madeAtUtcOffsetMinutes = 0;
    std::string program;  // "mevrat" or "mevratc"
    std::string version;
};

// The facts of a finished run: what the reader found, the names of the inputs as given
// (UTF-8; an empty profile name: standard input) and the stamp.
ReportFacts FactsOfRun(const ProfileRun& run, const std::string& profileName,
                       const std::string& characteristicName, const ReportStamp& stamp);
