#include "profile/stream.h"

#include <algorithm>
#include <utility>

#include "field/field_text.h"
#include "model/operating_point_search.h"
#include "profile/dialect/dialect.h"
#include "profile/messages.h"
#include "profile/reading/input.h"
#include "profile/rows/row_batch.h"
#include "profile/rows/row_source.h"
#include "profile/rows/row_writer.h"
#include "profile/stats/heat_summary.h"
#include "profile/time/time_steps.h"

namespace {

ProfileRun Refuse(OutputBuffer& messages, const std::string& message) {
    messages.Append("mevratc: " + message + "\n");
    return {};
}

// A run stopped after its output began: the output says so in its last line.
ProfileRun Stop(OutputBuffer& out, OutputBuffer& messages, const std::string& message,
                const char* lineEnd) {
    out.Append(IncompleteOutputLine(message) + lineEnd);
    out.Flush();
    return Refuse(messages, message);
}

bool IsUtf16(const std::string& head) {
    return head.compare(0, 2, "\xFF\xFE") == 0 || head.compare(0, 2, "\xFE\xFF") == 0;
}

// Why the start of the input is no profile to read, or empty.
std::string HeadRefusal(const std::string& head) {
    if (IsUtf16(head)) return Utf16Message();
    const std::size_t nul = head.find('\0');
    if (nul >= DetectedLength(head)) return "";
    const char end = HeadLineEnd(head);
    return NulMessage(1 + std::uint64_t(std::count(head.begin(), head.begin() + long(nul), end)));
}

}  // namespace

ProfileRun StreamProfile(const PerformanceTable& table, LineReader::Source source,
                         std::size_t lineCapacity, const ProfileOptions& options,
                         OutputBuffer& out, OutputBuffer& messages, ProfileStatistics& statistics) {
    ProfileInput input(std::move(source));
    if (!input.ReadHead()) return Stop(out, messages, ReadFailedMessage(options.path), "\n");
    const std::string refusal = HeadRefusal(input.Head());
    if (!refusal.empty()) return Refuse(messages, refusal);
    ProfileRun run;
    ProfileDialect& dialect = run.dialect;
    std::string error;
    const std::string demandColumn = options.exchanger ? options.exchanger->demandColumn : "";
    if (!DetectDialect(input.Head(), input.WholeInput(),
                       {options.column, options.unit, options.intervalMinutes, options.tag, demandColumn},
                       dialect, error))
        return Refuse(messages, error);
    if (options.onDialect) options.onDialect(dialect);

    RowWriter writer(dialect, out);
    const bool withDemand = dialect.demandColumn >= 0;
    if (options.exchanger) {
        writer.HeatColumns(*options.exchanger, withDemand);
        statistics.GatherHeat(*options.exchanger, table, withDemand);
    }
    writer.Start();
    LineReader lines(input.Replay(dialect.encoding == ProfileEncoding::kUtf8Bom ? 3 : 0), lineCapacity,
                     ReaderEnds(dialect));
    TimeStepCounter steps(dialect.time.newestFirst);
    RowSource rows(dialect, lines, steps);
    const OperatingPointSearch search(table);
    RowBatch batch(search, writer, statistics, options.exchanger);
    SourceRow row;
    // Once the output has failed, nobody reads the rest: stop reading too.
    while (!out.Failed() && rows.Next(row)) batch.Add(row);
    batch.Write();  // the rows before a bad one are written too

    if (!rows.Error().empty()) return Stop(out, messages, rows.Error(), writer.LineEnd());
    if (lines.ReadFailed()) return Stop(out, messages, ReadFailedMessage(options.path), writer.LineEnd());
    run.steps = steps.Result();
    run.timestamps = dialect.time.layout != TimeLayout::kNone;
    run.interval = ChooseInterval(options.intervalMinutes, run.steps);
    // Energies became powers over the head's step: the whole profile must keep it.
    if ((IsEnergy(dialect.unit) || (withDemand && IsEnergy(dialect.demandUnit))) &&
        run.interval.minutes != dialect.conversionMinutes)
        return Stop(out, messages,
                    EnergyStepChangedMessage(FieldTextOf(float(dialect.conversionMinutes)),
                                             FieldTextOf(float(run.interval.minutes))),
                    writer.LineEnd());
    if (!out.Flush()) return Refuse(messages, WriteFailedMessage());
    // Nothing to compute is no result: a characteristic, a note or a header alone is refused.
    if (rows.Facts().data.Empty()) return Stop(out, messages, NoDataRowMessage(), writer.LineEnd());
    run.totals = statistics.Totals(run.interval.minutes / 60);
    run.facts = rows.Facts();
    messages.Append(SummaryText(dialect, run.facts, run.interval, run.steps, run.totals) +
                    HeatSummaryText(statistics.Heat(), run.interval.minutes / 60));
    run.complete = true;
    return run;
}
