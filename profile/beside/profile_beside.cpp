#include "profile/beside/profile_beside.h"

#include <cstdio>

#include "files/files.h"
#include "profile/beside/exchanger_load.h"
#include "profile/messages.h"
#include "profile/report/html_report.h"
#include "profile/rows/output_buffer.h"
#include "profile/stats/statistics.h"

namespace {

// A message as a line of the job's: "mevratc: ..." and its new line.
std::string Line(const std::string& message) { return "mevratc: " + message + "\n"; }

// Large buffers: a year of quarter hours goes through in a few system calls.
constexpr std::size_t kStreamBuffer = std::size_t(1) << 20;

// The length of the name without its extension: up to its last dot, unless that dot belongs
// to a folder's name or starts the name itself (".csv" has no extension to drop).
std::size_t StemEnd(const std::string& path) {
    const std::size_t nameStart = path.find_last_of("/\\") + 1;  // npos + 1 is 0
    const std::size_t dot = path.find_last_of('.');
    return dot != std::string::npos && dot > nameStart ? dot : path.size();
}

// An output that would replace one of the inputs is refused before anything is written.
bool RefusesInput(const std::string& output, const std::string& input, const char* what,
                  std::string& messages) {
    if (!SameFile(output, input)) return false;
    messages += Line(ReplacesInputMessage(output, what));
    return true;
}

}  // namespace

BesidePaths PathsBeside(const std::string& profilePath) {
    const std::string stem = profilePath.substr(0, StemEnd(profilePath));
    return {stem + "-vysledky.csv", stem + "-zprava.html"};
}

BesideOutcome ComputeProfileBeside(const PerformanceTable& table, const std::string& profilePath,
                                   const std::string& characteristicPath, const ReportStamp& stamp,
                                   const std::string& tag) {
    BesideOutcome outcome;
    outcome.paths = PathsBeside(profilePath);
    for (const std::string& output : {outcome.paths.rows, outcome.paths.report})
        if (RefusesInput(output, profilePath, "profil", outcome.messages) ||
            RefusesInput(output, characteristicPath, "charakteristika", outcome.messages))
            return outcome;

    // The exchanger beside the characteristic, if there is one; a bad one stops the job.
    ExchangerLoad exchanger;
    if (!LoadExchanger("", characteristicPath, exchanger)) {
        outcome.messages += Line(exchanger.error);
        return outcome;
    }

    std::FILE* profile = OpenForReading(profilePath);
    if (!profile) {
        outcome.messages += Line(ProfileCannotOpenMessage(profilePath));
        return outcome;
    }
    FileReplacement rows(outcome.paths.rows);
    if (!rows.IsOpen()) {
        std::fclose(profile);
        outcome.messages += Line(RowsNotWrittenMessage(outcome.paths.rows));
        return outcome;
    }
    {
        OutputBuffer out([&rows](const char* data, std::size_t size) { return rows.Write(data, size); },
                         kStreamBuffer);
        OutputBuffer messages([&outcome](const char* data, std::size_t size) {
            outcome.messages.append(data, size);
            return true;
        }, 4096);
        ProfileOptions options;
        options.path = profilePath;
        options.tag = tag;
        if (exchanger.present) options.exchanger = &exchanger.settings;
        ProfileStatistics statistics(table, true);
        outcome.run = StreamProfile(table, [profile](char* buffer, std::size_t capacity) -> long {
            const std::size_t got = std::fread(buffer, 1, capacity, profile);
            return got == 0 && std::ferror(profile) ? -1 : long(got);
        }, kStreamBuffer, options, out, messages, statistics);
        std::fclose(profile);
        messages.Flush();
        if (!outcome.run.complete) return outcome;  // the rows' temporary file goes

        // The report waits whole in its temporary file before the rows take their place: a
        // report that cannot be written leaves the earlier rows in place too.
        FileReplacement report(outcome.paths.report);
        const std::string page = ReportHtml(
            table, statistics, FactsOfRun(outcome.run, profilePath, characteristicPath, stamp));
        if (!report.IsOpen() || !report.Write(page.data(), page.size())) {
            outcome.messages += Line(ReportNotWrittenMessage(outcome.paths.report));
            return outcome;
        }
        if (!out.Flush() || !rows.Commit()) {
            outcome.messages += Line(RowsNotWrittenMessage(outcome.paths.rows));
            return outcome;
        }
        if (!report.Commit()) {
            outcome.messages += Line(ReportNotWrittenMessage(outcome.paths.report));
            return outcome;
        }
    }
    outcome.written = true;
    outcome.messages += "mevratc: vysledky: " + outcome.paths.rows + "\nmevratc: zprava: " +
                        outcome.paths.report + "\n";
    return outcome;
}

std::string ReportNotOpenedMessage(const std::string& reportPath) {
    return "mevratc: zpravu nelze otevrit: " + reportPath + " (vysledky i zprava jsou zapsany)\n";
}

std::string MessageBoxText(const std::string& lines) {
    static const std::string kPrefix = "mevratc: ";
    std::string text;
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        const bool prefixed = lines.compare(start, kPrefix.size(), kPrefix) == 0;
        if (!text.empty()) text += '\n';
        text.append(lines, prefixed ? start + kPrefix.size() : start,
                    end - (prefixed ? start + kPrefix.size() : start));
        start = end + 1;
    }
    return text;
}
