// Fuzz target: any bytes as mevratc's command line, split at each zero byte into arguments.
// The parser must return (no exception, no crash) with either a message or a usage whose
// parts agree: powers only where powers are read, a report only with a profile, an interval
// within a day, every index inside the command line, a profile named alone only as the one
// operand.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "mevratc/arguments.h"
#include "profile/cells/power_unit.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

std::vector<std::string> Split(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> arguments{"mevratc"};
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != 0) {
            argument += char(data[i]);
            continue;
        }
        arguments.push_back(argument);
        argument.clear();
    }
    arguments.push_back(argument);
    return arguments;
}

void CheckUsage(const Arguments& a, int argc, const char* const* argv) {
    for (int index : a.powerIndexes) Check(index >= 1 && index < argc);
    Check(a.intervalMinutes >= 0 && a.intervalMinutes <= 1440);
    Check(!a.dataFile.empty());
    switch (a.mode) {
    case Mode::kHelp:
    case Mode::kVersion: break;
    case Mode::kCsv: Check(a.powerIndexes.empty() && a.plotFile.empty()); break;
    case Mode::kTable: Check(a.powerIndexes.empty() && a.reportFile.empty()); break;
    case Mode::kPoints: Check(!a.powerIndexes.empty() && a.reportFile.empty()); break;
    case Mode::kPlot: Check(a.powerIndexes.empty() && !a.plotFile.empty() && a.reportFile.empty()); break;
    case Mode::kBeside:
        Check(a.powerIndexes.size() == 1 && a.profileFile == argv[a.powerIndexes[0]] &&
              !a.profileFile.empty() && a.plotFile.empty() && a.reportFile.empty());
        break;
    }
    if (a.mode != Mode::kCsv && a.mode != Mode::kBeside) Check(a.profileFile.empty());
    if (a.mode != Mode::kCsv && a.mode != Mode::kHelp && a.mode != Mode::kVersion)
        Check(a.column.empty() && a.intervalMinutes == 0 && a.unit.empty());
    // The heat demand is a column of a profile.
    if (a.mode == Mode::kPoints || a.mode == Mode::kTable || a.mode == Mode::kPlot)
        Check(a.heatColumn.empty());
    // A unit given is one of the six, as the profile names them.
    if (!a.unit.empty()) {
        PowerUnit unit;
        Check(UnitOfWord(a.unit, unit) && a.unit == UnitName(unit));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> arguments = Split(data, size);
    std::vector<const char*> argv;
    for (const std::string& argument : arguments) argv.push_back(argument.c_str());
    const int argc = int(argv.size());

    Arguments parsed;
    std::string error;
    const bool ok = ParseArguments(argc, argv.data(), parsed, error);
    if (ok) CheckUsage(parsed, argc, argv.data());
    else  // no new line of its own: any is one of the arguments it quotes
        Check(!error.empty() && std::count(error.begin(), error.end(), '\n') <=
                                    std::count(data, data + size, std::uint8_t('\n')));
    if (parsed.typo) Check(!ok && error.compare(0, 14, "neznama volba ") == 0);

    // The same command line, the same outcome.
    Arguments again;
    std::string againError;
    Check(ParseArguments(argc, argv.data(), again, againError) == ok && againError == error &&
          again.mode == parsed.mode && again.powerIndexes == parsed.powerIndexes &&
          again.profileFile == parsed.profileFile);
    return 0;
}
