#pragma once
// A profile computed into two files beside it: PROFIL-vysledky.csv, the rows as `mevratc --csv`
// writes them, and PROFIL-zprava.html, the report. Both are written beside their names and
// renamed over them only when both are complete; neither may be the profile or the
// characteristic itself.

#include <string>

#include "model/performance_table.h"
#include "profile/report/report_facts.h"
#include "profile/stream.h"

struct BesidePaths {
    std::string rows;    // PROFIL-vysledky.csv
    std::string report;  // PROFIL-zprava.html
};

// The two names in the profile's folder: its name without the extension, then the suffix.
BesidePaths PathsBeside(const std::string& profilePath);

struct BesideOutcome {
    bool written = false;  // both files complete and in place
    ProfileRun run;        // complete when the profile was read to its end
    BesidePaths paths;
    // UTF-8 lines, each "mevratc: ...": written, the summary and where the two files are;
    // otherwise why not (the reading's own message naming the line and column).
    std::string messages;
};

// Reads the profile (a UTF-8 name) on the table; characteristicPath is the file the table
// came from, which no output may replace, and beside which an exchanger file (vymenik.txt)
// adds the heat to water (a bad one stops the job, its message saying why). The report
// names both as given, and the stamp. tag (UTF-8): a narrow export's rows of that name, as
// --tag reads them; empty: every row (a narrow export is refused, its names in
// run.dialect.tagNames).
BesideOutcome ComputeProfileBeside(const PerformanceTable& table, const std::string& profilePath,
                                   const std::string& characteristicPath, const ReportStamp& stamp,
                                   const std::string& tag = "");

// "mevratc: zpravu nelze otevrit: PATH (vysledky i zprava jsou zapsany)\n": both files are
// written, but no program opened the report.
std::string ReportNotOpenedMessage(const std::string& reportPath);

// The lines for a window whose caption names the program: without the "mevratc: " that
// starts each of them on the console.
std::string MessageBoxText(const std::string& lines);
