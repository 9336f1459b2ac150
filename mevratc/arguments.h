#pragma once
// The command line of mevratc.

#include <string>
#include <vector>

enum class Mode {
    kHelp,
    kVersion,
    kPoints,  // one row per power given on the command line (and a plot, with --plot)
    kCsv,     // a profile from a file or standard input to CSV (and a report, with --report)
    kTable,   // the loaded table (and a plot, with --plot)
    kPlot,    // only the plot
    kBeside,  // a profile named alone (no power): its rows and report into two files beside it
};

struct Arguments {
    Mode mode = Mode::kHelp;
    std::string dataFile = "data.txt";
    bool dataFileGiven = false;  // -d: only that file; otherwise kBeside may look elsewhere
    std::string plotFile;        // empty: no plot
    std::string reportFile;      // empty: no report
    std::string profileFile;     // --csv PROFILE; empty: standard input (none, or "-")
    std::string column;          // --column N|NAME; empty: found in the profile
    std::string unit;            // --unit kW|W|MW|kWh|Wh|MWh; empty: found in the profile
    double intervalMinutes = 0;  // --interval MINUTES (a float, up to a day); 0: from the profile
    std::string exchangerFile;   // --vymenik FILE; empty: vymenik.txt beside the data file, if any
    std::string heatColumn;      // --teplo N|NAME: the profile's heat demand, over sloupec_tepla
    std::vector<int> powerIndexes;  // positions in argv of the powers, in order (kBeside: of
                                    // the profile, for a power mistyped as one)
    bool typo = false;           // the error is a misspelt option: the short usage suits it
};

// False with a message (UTF-8, no new line) when the command line is not one of the usages
// (message::kUsage).
bool ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::string& error);
