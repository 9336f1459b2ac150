// mevratc: the dialog's calculation for many powers at once, from the command line or from a
// load profile (with a report on it), and a picture of the characteristic. The same model
// code as the dialog, the same field rules for reading powers and the same texts for showing
// values.

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "clock/report_time.h"
#include "files/files.h"
#include "mevratc/arguments.h"
#include "mevratc/exit_status.h"
#include "mevratc/file_roles.h"
#include "mevratc/io/console.h"
#include "mevratc/io/desktop.h"
#include "mevratc/io/process.h"
#include "mevratc/messages.h"
#include "mevratc/modes/points_report.h"
#include "mevratc/modes/power_arguments.h"
#include "mevratc/modes/svg_plot.h"
#include "mevratc/modes/table_print.h"
#include "mevratc/version.h"
#include "model/characteristic_loader.h"
#include "model/exchanger_file.h"
#include "model/messages.h"
#include "profile/beside/exchanger_load.h"
#include "profile/beside/profile_beside.h"
#include "profile/cells/text_encoding.h"
#include "profile/dialect/dialect.h"
#include "profile/messages.h"
#include "profile/reading/line_reader.h"
#include "profile/report/html_report.h"
#include "profile/rows/output_buffer.h"
#include "profile/stream.h"

namespace {

// Large buffers: a profile of millions of rows goes through in few system calls.
constexpr std::size_t kStreamBuffer = std::size_t(1) << 20;

int Fail(OutputBuffer& messages, const std::string& text) {
    messages.Append(message::Say(text));
    return kExitFailed;
}

// The rows echo the profile's cells, so standard output is in the profile's encoding.
void FollowTheProfilesEncoding(const ProfileDialect& dialect) {
    switch (dialect.encoding) {
    case ProfileEncoding::kWindows1250: return SetStandardOutputEncoding(TextEncoding::kWindows1250);
    case ProfileEncoding::kUtf16Le: return SetStandardOutputEncoding(TextEncoding::kUtf16Le);
    case ProfileEncoding::kUtf16Be: return SetStandardOutputEncoding(TextEncoding::kUtf16Be);
    case ProfileEncoding::kUtf8Bom:
    case ProfileEncoding::kUtf8: return SetStandardOutputEncoding(TextEncoding::kUtf8);
    }
}

ProfileRun StreamProfileFrom(const PerformanceTable& table, const ProfileOptions& options,
                             OutputBuffer& out, OutputBuffer& messages,
                             ProfileStatistics& statistics) {
    if (options.path.empty())
        return StreamProfile(table, ReadStandardInput, kStreamBuffer, options, out, messages,
                             statistics);
    std::FILE* file = OpenForReading(options.path);
    if (!file) {
        messages.Append(message::Say(ProfileCannotOpenMessage(options.path)));
        return {};
    }
    const ProfileRun run = StreamProfile(table, [file](char* buffer, std::size_t capacity) -> long {
        const std::size_t got = std::fread(buffer, 1, capacity, file);
        return got == 0 && std::ferror(file) ? -1 : long(got);
    }, kStreamBuffer, options, out, messages, statistics);
    std::fclose(file);
    return run;
}

// When and by what a report is made; false with a message when SOURCE_DATE_EPOCH is not a time.
bool Stamp(ReportStamp& stamp, std::string& error) {
    WallTime made{0, 0};
    if (!ReportTime(made, error)) return false;
    stamp = {made.utcSeconds, made.utcOffsetMinutes, kProgramName, kVersion};
    return true;
}

int RunProfile(const PerformanceTable& table, const Arguments& arguments,
               const ExchangerLoad& exchanger, OutputBuffer& out, OutputBuffer& messages) {
    ProfileOptions options;
    if (exchanger.present) options.exchanger = &exchanger.settings;
    options.intervalMinutes = arguments.intervalMinutes;
    options.column = arguments.column;
    options.unit = arguments.unit;
    options.tag = arguments.tag;
    options.path = arguments.profileFile;
    options.onDialect = FollowTheProfilesEncoding;
    const bool report = !arguments.reportFile.empty();
    ReportStamp stamp;
    std::string error;
    if (report && !Stamp(stamp, error)) return Fail(messages, error);
    // The report's statistics cost time on every row: only for a report.
    ProfileStatistics statistics(table, report);
    const ProfileRun run = StreamProfileFrom(table, options, out, messages, statistics);
    // The rows and the summary are out; the report, written only now, replaces its file only
    // when it is complete.
    if (run.complete && report &&
        !WriteWholeFile(arguments.reportFile,
                        ReportHtml(table, statistics,
                                   FactsOfRun(run, arguments.profileFile, arguments.dataFile, stamp))))
        return Fail(messages, message::ReportNotWritten(arguments.reportFile));
    return ProfileExitStatus(run);
}

// The rows or the table on standard output, then the plot: each failure says what was
// delivered and what was not.
int RunPointsTableOrPlot(const PerformanceTable& table, const Arguments& arguments,
                         const ExchangerLoad& exchanger, const std::vector<float>& powers,
                         OutputBuffer& out, OutputBuffer& messages) {
    int status = kExitInRange;
    const char* delivered = message::kNothingElseDelivered;
    const ExchangerSettings* settings = exchanger.present ? &exchanger.settings : nullptr;
    if (arguments.mode == Mode::kTable) {
        out.Append(TableText(table, settings));
        delivered = message::kTableDelivered;
    } else if (arguments.mode == Mode::kPoints) {
        out.Append(OperatingPointsText(table, powers, settings, status));
        delivered = message::kRowsDelivered;
    }
    const bool shown = out.Flush();
    const bool drawn =
        arguments.plotFile.empty() || WriteWholeFile(arguments.plotFile, PlotSvg(table, powers));
    if (!shown) status = Fail(messages, WriteFailedMessage());
    if (!drawn)
        status = Fail(messages, message::PlotNotWritten(arguments.plotFile, shown ? delivered : nullptr));
    return status;
}

LoadOutcome LoadDataFile(const std::string& path, PerformanceTable& table) {
    std::FILE* file = OpenForReading(path);
    if (!file) return {LoadStatus::kCannotOpen, 0};
    const LoadOutcome outcome = LoadCharacteristic(file, table);
    std::fclose(file);
    return outcome;
}

// The exchanger of a run on the data file: --vymenik, else vymenik.txt beside the data file,
// else none; --teplo names the demand's column instead of the file's sloupec_tepla. False with
// the message when a run cannot go on (a bad exchanger file, --teplo without one).
bool LoadRunExchanger(const Arguments& arguments, const std::string& dataFile,
                      ExchangerLoad& exchanger, std::string& error) {
    if (!LoadExchanger(arguments.exchangerFile, dataFile, exchanger)) {
        error = exchanger.error;
        return false;
    }
    if (arguments.heatColumn.empty()) return true;
    if (!exchanger.present) {
        error = message::HeatColumnWithoutExchanger(ExchangerFileBeside(dataFile));
        return false;
    }
    exchanger.settings.demandColumn = arguments.heatColumn;
    return true;
}

// Where a profile named alone finds its characteristic: the file of -d, else data.txt in the
// working directory, else the one beside the program (Explorer may start it anywhere).
// Returns the line that names it, empty when there is none.
std::string FindCharacteristic(const Arguments& arguments, std::string& path) {
    if (arguments.dataFileGiven) {
        path = arguments.dataFile;
        return message::CharacteristicGiven(path);
    }
    const std::string besideProgram = ProgramFolder() + kCharacteristicFileName;
    for (const std::string& candidate : {std::string(kCharacteristicFileName), besideProgram}) {
        std::FILE* file = OpenForReading(candidate);
        if (!file) continue;
        std::fclose(file);
        path = candidate;
        return candidate == besideProgram ? message::CharacteristicBesideProgram(path)
                                          : message::CharacteristicInWorkingDirectory(path);
    }
    return "";
}

// The two files beside the profile; said gets every line for the user.
int WriteBeside(const Arguments& arguments, const char* const* argv, std::string& said,
                BesidePaths& paths) {
    std::string dataFile;
    const std::string found = FindCharacteristic(arguments, dataFile);
    if (found.empty()) {
        said += message::Say(message::NoCharacteristic(kCharacteristicFileName, ProgramFolder()));
        return kExitFailed;
    }
    said += message::Say(found);
    PerformanceTable table{};
    const LoadOutcome outcome = LoadDataFile(dataFile, table);
    if (outcome.status != LoadStatus::kLoaded) {
        said += message::Say(message::DataFile(dataFile, Utf8FromWindows1250(LoadMessage(outcome))));
        return kExitFailed;
    }
    ExchangerLoad exchanger;
    std::string error;
    if (!LoadRunExchanger(arguments, dataFile, exchanger, error)) {
        said += message::Say(error);
        return kExitFailed;
    }
    // A name that opens nothing may have been meant as a power: what the power's rules say.
    if (std::FILE* file = OpenForReading(arguments.profileFile)) {
        std::fclose(file);
    } else {
        std::vector<float> powers;
        std::string rejection;
        ReadPowerArguments(argv, arguments.powerIndexes, powers, rejection);
        said += rejection;  // the job adds that no profile opened
    }
    ReportStamp stamp;
    if (!Stamp(stamp, error)) {
        said += message::Say(error);
        return kExitFailed;
    }
    const BesideOutcome beside = ComputeProfileBeside(table, arguments.profileFile, dataFile, stamp);
    said += beside.messages;
    paths = beside.paths;
    return beside.written ? ProfileExitStatus(beside.run) : kExitFailed;
}

// A profile named alone. Started from Explorer, alone on a console nobody reads: the report
// opens in the program Windows associates with .html, and a failure shows in a message box.
int RunBeside(const Arguments& arguments, const char* const* argv, OutputBuffer& messages) {
    std::string said;
    BesidePaths paths;
    int status = WriteBeside(arguments, argv, said, paths);
    if (AloneOnConsole()) {
        if (status != kExitFailed && !OpenWithAssociatedProgram(paths.report)) {
            said += ReportNotOpenedMessage(paths.report);
            status = kExitFailed;
        }
        if (status == kExitFailed) ShowMessageBox(MessageBoxText(said));
    }
    messages.Append(said);
    return status;
}

int Run(const std::vector<const char*>& argv, OutputBuffer& out, OutputBuffer& messages) {
    Arguments arguments;
    std::string error;
    if (!ParseArguments(int(argv.size()), argv.data(), arguments, error)) {
        messages.Append(message::Say(error) +
                        (arguments.typo ? message::kShortUsage : message::kUsage));
        return kExitFailed;
    }
    if (arguments.mode == Mode::kHelp) {
        out.Append(message::kUsage);
        return kExitInRange;
    }
    if (arguments.mode == Mode::kVersion) {
        out.Append(std::string(kProgramName) + " " + kVersion + "\n");
        return kExitInRange;
    }
    if (arguments.mode == Mode::kBeside) return RunBeside(arguments, argv.data(), messages);
    const std::string overwrite = OverwriteRefusal(arguments);
    if (!overwrite.empty()) return Fail(messages, overwrite);
    // As in the dialog, a power is read before the table is needed.
    std::vector<float> powers;
    if (!ReadPowerArguments(argv.data(), arguments.powerIndexes, powers, error)) {
        messages.Append(error);
        return kExitFailed;
    }

    PerformanceTable table{};
    const LoadOutcome outcome = LoadDataFile(arguments.dataFile, table);
    if (outcome.status != LoadStatus::kLoaded)
        return Fail(messages, message::DataFile(arguments.dataFile,
                                                Utf8FromWindows1250(LoadMessage(outcome))));
    ExchangerLoad exchanger;
    if (!LoadRunExchanger(arguments, arguments.dataFile, exchanger, error)) return Fail(messages, error);
    if (arguments.mode == Mode::kCsv) return RunProfile(table, arguments, exchanger, out, messages);
    return RunPointsTableOrPlot(table, arguments, exchanger, powers, out, messages);
}

// Run with nothing escaping it: whatever is thrown ends in a message and status 2.
int RunCaught(int argc, char** argv, OutputBuffer& out, OutputBuffer& messages) {
    try {
        ReportWritesBeyondTheSizeLimit();
        const std::vector<std::string> arguments = Utf8Arguments(argc, argv);
        std::vector<const char*> pointers;
        for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
        return Run(pointers, out, messages);
    } catch (const std::exception& e) {
        return Fail(messages, message::Unexpected(e.what()));
    } catch (...) {
        return Fail(messages, message::Unexpected("?"));
    }
}

}  // namespace

int main(int argc, char** argv) {
    OutputBuffer out([](const char* data, std::size_t size) {
        return WriteStandard(StandardStream::kOutput, data, size);
    }, kStreamBuffer);
    OutputBuffer messages([](const char* data, std::size_t size) {
        return WriteStandard(StandardStream::kError, data, size);
    }, 4096);
    int status = RunCaught(argc, argv, out, messages);
    if (!out.Flush() && status != kExitFailed) status = Fail(messages, WriteFailedMessage());
    // Messages that cannot be written (the summary among them) are something not delivered.
    if (!messages.Flush()) status = kExitFailed;
    return status;
}
