// mevratc: the dialog's calculation for many powers at once, from the command line or from a
// load profile (with a report on it), and a picture of the characteristic. The same model
// code as the dialog, the same field rules for reading powers and the same texts for showing
// values.

#include <cstdio>
#include <string>
#include <vector>

#include "mevratc/arguments.h"
#include "files/files.h"
#include "mevratc/exit_status.h"
#include "mevratc/io/console.h"
#include "mevratc/modes/points_report.h"
#include "mevratc/modes/power_arguments.h"
#include "mevratc/modes/svg_plot.h"
#include "mevratc/modes/table_print.h"
#include "mevratc/version.h"
#include "model/characteristic_loader.h"
#include "model/messages.h"
#include "profile/reading/line_reader.h"
#include "profile/reading/text_encoding.h"
#include "profile/report/html_report.h"
#include "profile/rows/output_buffer.h"
#include "profile/stream.h"

namespace {

// Large buffers: a profile of millions of rows goes through in few system calls.
constexpr std::size_t kStreamBuffer = std::size_t(1) << 20;

ProfileRun StreamProfileFrom(const PerformanceTable& table, const ProfileOptions& options,
                             OutputBuffer& out, OutputBuffer& messages,
                             ProfileStatistics& statistics) {
    if (options.path.empty())
        return StreamProfile(table, ReadStandardInput, kStreamBuffer, options, out, messages,
                             statistics);
    std::FILE* file = OpenForReading(options.path);
    if (!file) {
        messages.Append("mevratc: profil nelze otevrit: " + options.path + "\n");
        return {};
    }
    const ProfileRun run = StreamProfile(table, [file](char* buffer, std::size_t capacity) -> long {
        const std::size_t got = std::fread(buffer, 1, capacity, file);
        return got == 0 && std::ferror(file) ? -1 : long(got);
    }, kStreamBuffer, options, out, messages, statistics);
    std::fclose(file);
    return run;
}

int RunProfile(const PerformanceTable& table, const Arguments& arguments, OutputBuffer& out,
               OutputBuffer& messages) {
    ProfileOptions options;
    options.intervalMinutes = arguments.intervalMinutes;
    options.column = arguments.column;
    options.path = arguments.profileFile;
    ProfileStatistics statistics(table);
    const ProfileRun run = StreamProfileFrom(table, options, out, messages, statistics);
    if (!run.complete) return ProfileExitStatus(run);
    if (!arguments.reportFile.empty() &&
        !WriteWholeFile(arguments.reportFile,
                        ReportHtml(table, statistics, run.interval.minutes / 60))) {
        messages.Append("mevratc: zpravu nelze zapsat: " + arguments.reportFile + "\n");
        return kExitFailed;
    }
    return ProfileExitStatus(run);
}

int Run(int argc, const char* const* argv, OutputBuffer& out, OutputBuffer& messages) {
    Arguments arguments;
    std::string error;
    if (!ParseArguments(argc, argv, arguments, error)) {
        messages.Append("mevratc: " + error + "\n" + (arguments.typo ? kShortUsage : kUsage));
        return kExitFailed;
    }
    if (arguments.mode == Mode::kHelp) {
        out.Append(kUsage);
        return kExitInRange;
    }
    if (arguments.mode == Mode::kVersion) {
        out.Append(std::string("mevratc ") + kVersion + "\n");
        return kExitInRange;
    }
    // As in the dialog, a power is read before the table is needed.
    std::vector<float> powers;
    if (!ReadPowerArguments(argv, arguments.powerIndexes, powers, error)) {
        messages.Append(error);
        return kExitFailed;
    }

    PerformanceTable table{};
    const LoadOutcome outcome = LoadCharacteristicFile(arguments.dataFile.c_str(), table);
    if (outcome.status != LoadStatus::kLoaded) {
        messages.Append("mevratc: " + arguments.dataFile + ": " +
                        Utf8FromWindows1250(LoadMessage(outcome)) + "\n");
        return kExitFailed;
    }

    int status = kExitInRange;
    switch (arguments.mode) {
    case Mode::kCsv: return RunProfile(table, arguments, out, messages);
    case Mode::kTable: out.Append(TableText(table)); break;
    case Mode::kPoints: out.Append(OperatingPointsText(table, powers, status)); break;
    case Mode::kPlot:
    case Mode::kHelp:
    case Mode::kVersion: break;
    }
    if (!arguments.plotFile.empty() && !WriteWholeFile(arguments.plotFile, PlotSvg(table, powers))) {
        messages.Append("mevratc: obrazek nelze zapsat: " + arguments.plotFile + "\n");
        return kExitFailed;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    OutputBuffer out([](const char* data, std::size_t size) {
        return WriteStandard(StandardStream::kOutput, data, size);
    }, kStreamBuffer);
    OutputBuffer messages([](const char* data, std::size_t size) {
        return WriteStandard(StandardStream::kError, data, size);
    }, 4096);
    int status = Run(argc, argv, out, messages);
    if (!out.Flush() && status != kExitFailed) {
        messages.Append("mevratc: zapis vystupu selhal\n");
        status = kExitFailed;
    }
    messages.Flush();
    return status;
}
