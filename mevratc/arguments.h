#pragma once
// The command line of mevratc.

#include <string>
#include <vector>

enum class Mode {
    kHelp,
    kPoints,  // one row per power given on the command line (and a plot, with --plot)
    kCsv,     // a profile from standard input to CSV (and a report, with --report)
    kTable,   // the loaded table (and a plot, with --plot)
    kPlot,    // only the plot
};

struct Arguments {
    Mode mode = Mode::kHelp;
    std::string dataFile = "data.txt";
    std::string plotFile;        // empty: no plot
    std::string reportFile;      // empty: no report
    std::vector<int> powerIndexes;  // positions in argv of the powers, in order
};

// False with a message (UTF-8, no new line) when the command line is not one of the usages.
bool ParseArguments(int argc, const char* const* argv, Arguments& arguments, std::string& error);

// The usage text, UTF-8, ending in a new line.
extern const char kUsage[];
