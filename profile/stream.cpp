#include "profile/stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "profile/reading/dialect.h"
#include "profile/reading/input.h"
#include "profile/reading/time_steps.h"
#include "profile/rows/bare_power_rows.h"
#include "profile/rows/delimited_rows.h"
#include "profile/stats/statistics.h"
#include "profile/stats/summary.h"

namespace {

ProfileRun Fail(OutputBuffer& out, OutputBuffer& messages, const std::string& message,
               const char* lineEnd) {
    out.Append("# mevratc: " + message + ", vystup je neuplny" + lineEnd);
    out.Flush();
    messages.Append("mevratc: " + message + "\n");
    return {};
}

std::string ReadFailure(const ProfileOptions& options) {
    return options.path.empty() ? "cteni vstupu selhalo" : "profil " + options.path + " nelze cist";
}

bool IsUtf16(const std::string& head) {
    return head.compare(0, 2, "\xFF\xFE") == 0 || head.compare(0, 2, "\xFE\xFF") == 0;
}

}  // namespace

ProfileRun StreamProfile(const PerformanceTable& table, LineReader::Source source,
                         std::size_t lineCapacity, const ProfileOptions& options,
                         OutputBuffer& out, OutputBuffer& messages, ProfileStatistics& statistics) {
    ProfileInput input(std::move(source));
    ProfileDialect dialect;
    std::string error;
    if (!input.ReadHead()) return Fail(out, messages, ReadFailure(options), "\n");
    if (IsUtf16(input.Head())) {
        messages.Append("mevratc: profil je v UTF-16; ulozte ho jako CSV (UTF-8 nebo Windows-1250)\n");
        return {};
    }
    const std::size_t nul = input.Head().find('\0');
    if (nul < DetectedLength(input.Head())) {
        messages.Append("mevratc: " + NulMessage(1 + std::count(input.Head().begin(),
                                                              input.Head().begin() + long(nul), '\n')) +
                        "\n");
        return {};
    }
    if (!DetectDialect(input.Head(), input.WholeInput(), options.column, dialect, error)) {
        messages.Append("mevratc: " + error + "\n");
        return {};
    }
    if (options.onDialect) options.onDialect(dialect);

    const bool bom = dialect.encoding == ProfileEncoding::kUtf8Bom;
    if (bom) out.Append(kUtf8Bom, 3);
    LineReader lines(input.Replay(bom ? 3 : 0), lineCapacity);
    TimeStepCounter steps;
    const bool read = dialect.delimited
                          ? StreamDelimitedRows(table, dialect, lines, out, statistics, steps, error)
                          : StreamBarePowers(table, lines, out, statistics, error);
    const char* lineEnd = dialect.delimited && dialect.crlf ? "\r\n" : "\n";
    if (!read) return Fail(out, messages, error, lineEnd);
    if (lines.ReadFailed()) return Fail(out, messages, ReadFailure(options), lineEnd);
    if (!out.Flush()) {
        messages.Append("mevratc: zapis vystupu selhal\n");
        return {};
    }
    const TimeSteps found = steps.Result();
    const Interval interval = ChooseInterval(options.intervalMinutes, found);
    const ProfileTotals totals = statistics.Totals(interval.minutes / 60);
    messages.Append(SummaryText(DescribeDialect(dialect), interval, dialect.timestampColumn >= 0,
                                found, totals));
    return {true, interval, totals};
}
