#include "profile/stream.h"

#include <algorithm>
#include <utility>

#include "field/field_text.h"
#include "model/operating_point_search.h"
#include "profile/cells/utf16.h"
#include "profile/dialect/dialect.h"
#include "profile/messages.h"
#include "profile/reading/input.h"
#include "profile/rows/row_batch.h"
#include "profile/rows/row_source.h"
#include "profile/rows/row_writer.h"
#include "profile/stats/heat_summary.h"
#include "profile/rows/utf16_output.h"
#include "profile/time/time_steps.h"

namespace {

// Where the rows go: out, or for a UTF-16 profile their encoding on the way to out.
struct RowsOutput {
    OutputBuffer& rows;
    OutputBuffer& out;

    bool Flush() {
        const bool handed = rows.Flush();
        return out.Flush() && handed;
    }
};

// The empty result carries complete as false, which is how the caller learns of the failure.
ProfileRun Refuse(OutputBuffer& messages, const std::string& message) {
    messages.Append("mevratc: " + message + "\n");
    return {};
}

// A run stopped after its output began: the output says so in its last line.
ProfileRun Stop(RowsOutput output, OutputBuffer& messages, const std::string& message,
                const char* lineEnd) {
    output.rows.Append(IncompleteOutputLine(message) + lineEnd);
    output.Flush();
    return Refuse(messages, message);
}

// Why the start of the input is no profile to read, or empty.
std::string HeadRefusal(const std::string& head) {
    const std::size_t nul = head.find('\0');
    if (nul >= DetectedLength(head)) return "";
    if (LooksLikeUtf16WithoutBom(head)) return Utf16WithoutBomMessage();
    const char end = HeadLineEnd(head);
    return NulMessage(1 + std::uint64_t(std::count(head.begin(), head.begin() + long(nul), end)));
}

// The lines between the header and the footer: the rows, those of other names, those
// repeated and the lines without a row.
std::uint64_t TableLines(const ReadingFacts& facts, const ProfileTotals& totals) {
    return totals.rows + facts.otherNameRows + facts.repeatedRows + facts.linesWithoutData;
}

// A database's footer that says how many rows the query gave: each line of the table is one
// (of a single export: pasted ones repeat their headers and footers inside).
bool RowsAsStated(const ReadingFacts& facts, const ProfileTotals& totals) {
    return facts.statedRowsLine == 0 || facts.repeatedHeaders > 0 || facts.statedRows == TableLines(facts, totals);
}

// The rows of a profile whose dialect is known, written to output, then the summary.
ProfileRun StreamRows(const PerformanceTable& table, const ProfileInput& input, std::size_t lineCapacity,
                      const ProfileOptions& options, ProfileRun& run, RowsOutput output,
                      OutputBuffer& messages, ProfileStatistics& statistics) {
    const ProfileDialect& dialect = run.dialect;
    RowWriter writer(dialect, output.rows);
    const bool withDemand = dialect.demandColumn >= 0;
    if (options.exchanger) {
        writer.HeatColumns(*options.exchanger, withDemand);
        statistics.GatherHeat(*options.exchanger, table, withDemand);
    }
    writer.Start();
    LineReader lines(input.Replay(StartsWithBom(dialect.encoding) ? 3 : 0), lineCapacity, ReaderEnds(dialect));
    TimeStepCounter steps(dialect.time.newestFirst);
    RowSource rows(dialect, lines, steps);
    const OperatingPointSearch search(table);
    RowBatch batch(search, writer, statistics, options.exchanger);
    SourceRow row;
    // Once the output has failed, nobody reads the rest: stop reading too.
    while (!output.out.Failed() && rows.Next(row)) batch.Add(row);
    batch.Write();  // the rows before a bad one are written too

    if (!rows.Error().empty()) return Stop(output, messages, rows.Error(), writer.LineEnd());
    if (lines.ReadFailed()) {
        const std::string fault = input.DecodeFault();
        return Stop(output, messages, fault.empty() ? ReadFailedMessage(options.path) : fault, writer.LineEnd());
    }
    run.steps = steps.Result();
    run.timestamps = dialect.time.layout != TimeLayout::kNone;
    run.interval = ChooseInterval(options.intervalMinutes, run.steps);
    // Energies became powers over the head's step: the whole profile must keep it.
    if ((IsEnergy(dialect.unit) || (withDemand && IsEnergy(dialect.demandUnit))) &&
        run.interval.minutes != dialect.conversionMinutes)
        return Stop(output, messages,
                    EnergyStepChangedMessage(FieldTextOf(float(dialect.conversionMinutes)),
                                             FieldTextOf(float(run.interval.minutes))),
                    writer.LineEnd());
    if (!output.Flush()) return Refuse(messages, WriteFailedMessage());
    // Nothing to compute is no result: a characteristic, a note or a header alone is refused.
    if (rows.Facts().data.Empty()) return Stop(output, messages, NoDataRowMessage(), writer.LineEnd());
    run.totals = statistics.Totals(run.interval.minutes / 60);
    run.facts = rows.Facts();
    if (!RowsAsStated(run.facts, run.totals))
        return Stop(output, messages,
                    StatedRowsMessage(run.facts.statedRowsLine, run.facts.statedRows, TableLines(run.facts, run.totals)),
                    writer.LineEnd());
    messages.Append(SummaryText(dialect, run.facts, run.interval, run.steps, run.totals) +
                    HeatSummaryText(statistics.Heat(), run.interval.minutes / 60));
    run.complete = true;
    return run;
}

}  // namespace

ProfileRun StreamProfile(const PerformanceTable& table, LineReader::Source source,
                         std::size_t lineCapacity, const ProfileOptions& options,
                         OutputBuffer& out, OutputBuffer& messages, ProfileStatistics& statistics) {
    ProfileInput input(std::move(source));
    if (!input.ReadHead()) {
        const std::string fault = input.DecodeFault();
        if (!fault.empty()) return Refuse(messages, fault);
        return Stop({out, out}, messages, ReadFailedMessage(options.path), "\n");
    }
    const std::string refusal = HeadRefusal(input.Head());
    if (!refusal.empty()) return Refuse(messages, refusal);
    ProfileRun run;
    ProfileDialect& dialect = run.dialect;
    std::string error;
    const std::string demandColumn = options.exchanger ? options.exchanger->demandColumn : "";
    if (!DetectDialect(input.Head(), input.WholeInput(),
                       {options.column, options.unit, options.intervalMinutes, options.tag, demandColumn},
                       dialect, error)) {
        ProfileRun refused = Refuse(messages, error);
        refused.dialect.tagNames = std::move(dialect.tagNames);  // a narrow export's, to choose from
        return refused;
    }
    ByteOrder order;
    const bool utf16 = input.Utf16(order);
    // The head was the file's UTF-8, which the detection took for UTF-8 with a BOM.
    if (utf16) dialect.encoding = order == ByteOrder::kBigEndian ? ProfileEncoding::kUtf16Be : ProfileEncoding::kUtf16Le;
    if (options.onDialect) options.onDialect(dialect);
    if (!utf16) return StreamRows(table, input, lineCapacity, options, run, {out, out}, messages, statistics);
    Utf16Output encoded(out, order);
    return StreamRows(table, input, lineCapacity, options, run, {encoded.Rows(), out}, messages, statistics);
}
