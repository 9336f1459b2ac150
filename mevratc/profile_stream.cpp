#include "mevratc/profile_stream.h"

#include <string>

#include "field/field_text.h"
#include "mevratc/exit_status.h"
#include "mevratc/field_diagnosis.h"
#include "mevratc/row_format.h"
#include "mevratc/operating_point_search.h"
#include "mevratc/summary_text.h"

namespace {

bool IsSkipped(const char* text, std::size_t length) {
    if (length > 0 && text[0] == '#') return true;
    for (std::size_t i = 0; i < length; ++i)
        if (!IsFieldBlank(text[i])) return false;
    return true;
}

int Fail(OutputBuffer& out, OutputBuffer& messages, const std::string& message) {
    out.Append("# mevratc: " + message + ", vystup je neuplny\n");
    out.Flush();
    messages.Append("mevratc: " + message + "\n");
    return kExitFailed;
}

// Rows go through in batches, each step over the whole batch: the steps of one row depend
// on each other, those of neighbouring rows do not, and the processor overlaps them.
class RowBatch {
public:
    RowBatch(const PerformanceTable& table, OutputBuffer& out, ProfileStatistics& statistics)
        : search_(table), out_(out), statistics_(statistics) {}

    void Add(float power) {
        powers_[size_++] = power;
        if (size_ == kSize) Write();
    }

    void Write() {
        for (int i = 0; i < size_; ++i) points_[i] = search_.Calculate(powers_[i]);
        for (int i = 0; i < size_; ++i) {
            char* row = out_.Reserve(kMaxCsvRowLength);
            out_.Commit(row + FormatCsvRow(powers_[i], points_[i], row));
            statistics_.AddRow(points_[i], kNoMonth);
        }
        size_ = 0;
    }

private:
    static constexpr int kSize = 256;
    OperatingPointSearch search_;
    OutputBuffer& out_;
    ProfileStatistics& statistics_;
    int size_ = 0;
    float powers_[kSize];
    OperatingPoint points_[kSize];
};

}  // namespace

int StreamProfile(const PerformanceTable& table, LineReader& lines, OutputBuffer& out,
                  OutputBuffer& messages, ProfileStatistics& statistics) {
    out.Append(CsvHeader());
    RowBatch batch(table, out, statistics);
    const char* text;
    std::size_t length;
    std::uint64_t number;
    while (lines.Next(text, length, number)) {
        if (IsSkipped(text, length)) continue;
        float power;
        const FieldReading reading = ReadFieldFloat(text, length, power);
        if (!reading.accepted) {
            batch.Write();
            return Fail(out, messages, RejectionMessage("radek " + std::to_string(number), reading));
        }
        batch.Add(power);
    }
    batch.Write();
    if (lines.ReadFailed()) return Fail(out, messages, "cteni vstupu selhalo");
    if (!out.Flush()) {
        messages.Append("mevratc: zapis vystupu selhal\n");
        return kExitFailed;
    }
    const ProfileTotals totals = statistics.Totals(kRowHours);
    messages.Append(SummaryLine(totals));
    return totals.outOfRangeRows > 0 ? kExitOutOfRange : kExitInRange;
}
