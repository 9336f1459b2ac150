/*
 * Takes one profile from raw input to result rows, summary and optional report, and turns the
 * outcome into an exit status. The head is read first to settle the dialect, then replayed so that
 * the rows start from the beginning. Rows feed the statistics as they stream out, and the summary
 * and report are drawn from those afterwards.
 */
#include "mevratc/profile_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "mevratc/bare_power_rows.h"
#include "mevratc/delimited_rows.h"
#include "mevratc/exit_status.h"
#include "mevratc/file_output.h"
#include "mevratc/html_report.h"
#include "mevratc/profile_dialect.h"
#include "mevratc/profile_input.h"
#include "mevratc/profile_statistics.h"
#include "mevratc/profile_summary.h"
#include "mevratc/time_steps.h"

namespace {

// The closing line goes into the output itself, so that rows already written cannot pass for a
// complete result. Its flush is not checked, since the status is a failure either way.
int Fail(OutputBuffer& out, OutputBuffer& messages, const std::string& message, const char* lineEnd) {
    out.Append("# mevratc: " + message + ", vystup je neuplny" + lineEnd);
    out.Flush();
    messages.Append("mevratc: " + message + "\n");
    return kExitFailed;
}

std::string ReadFailure(const ProfileOptions& options) {
    return options.path.empty() ? "cteni vstupu selhalo" : "profil " + options.path + " nelze cist";
}

bool IsUtf16(const std::string& head) {
    return head.compare(0, 2, "\xFF\xFE") == 0 || head.compare(0, 2, "\xFE\xFF") == 0;
}

}  // namespace

int StreamProfile(const PerformanceTable& table, LineReader::Source source,
                  std::size_t lineCapacity, const ProfileOptions& options, OutputBuffer& out,
                  OutputBuffer& messages) {
    ProfileInput input(std::move(source));
    ProfileDialect dialect;
    std::string error;
    if (!input.ReadHead()) return Fail(out, messages, ReadFailure(options), "\n");
    if (IsUtf16(input.Head())) {
        messages.Append("mevratc: profil je v UTF-16; ulozte ho jako CSV (UTF-8 nebo Windows-1250)\n");
        return kExitFailed;
    }
    const std::size_t nul = input.Head().find('\0');
    if (nul < DetectedLength(input.Head())) {
        messages.Append("mevratc: " + NulMessage(1 + std::count(input.Head().begin(),
                                                              input.Head().begin() + long(nul), '\n')) +
                        "\n");
        return kExitFailed;
    }
    if (!DetectDialect(input.Head(), input.WholeInput(), options.column, dialect, error)) {
        messages.Append("mevratc: " + error + "\n");
        return kExitFailed;
    }

    const bool bom = dialect.encoding == ProfileEncoding::kUtf8Bom;
    // The mark is copied to the output and skipped in the replay, otherwise it would be read as
    // part of the first line.
    if (bom) out.Append(kUtf8Bom, 3);
    LineReader lines(input.Replay(bom ? 3 : 0), lineCapacity);
    ProfileStatistics statistics(table);
    TimeStepCounter steps;
    const bool read = dialect.delimited
                          ? StreamDelimitedRows(table, dialect, lines, out, statistics, steps, error)
                          : StreamBarePowers(table, lines, out, statistics, error);
    const char* lineEnd = dialect.delimited && dialect.crlf ? "\r\n" : "\n";
    if (!read) return Fail(out, messages, error, lineEnd);
    // Asked even when the row loop succeeded, so that input cut short by a read error is not
    // summed up as a whole profile.
    if (lines.ReadFailed()) return Fail(out, messages, ReadFailure(options), lineEnd);
    // Flushed before the summary is composed, so the totals appear only once the rows are written.
    if (!out.Flush()) {
        messages.Append("mevratc: zapis vystupu selhal\n");
        return kExitFailed;
    }
    const TimeSteps found = steps.Result();
    const Interval interval = ChooseInterval(options.intervalMinutes, found);
    const ProfileTotals totals = statistics.Totals(interval.minutes / 60);
    messages.Append(SummaryText(DescribeDialect(dialect), interval, dialect.timestampColumn >= 0,
                                found, totals));
    // By now the rows and the summary are out; a report that cannot be written still makes the run
    // a failure.
    if (!options.reportFile.empty() &&
        !WriteWholeFile(options.reportFile, ReportHtml(table, statistics, interval.minutes / 60))) {
        messages.Append("mevratc: zpravu nelze zapsat: " + options.reportFile + "\n");
        return kExitFailed;
    }
    return totals.outOfRangeRows > 0 ? kExitOutOfRange : kExitInRange;
}
