/*
 * Turns a profile of one power per line into CSV rows. Each line is skipped, rejected or added to
 * a batch, and a full batch is calculated, formatted into the output and counted in the
 * statistics. Nothing writes a partly filled batch by itself, so each way out of the reading loop
 * has to call Write.
 */
#include "profile/rows/bare_power_rows.h"

#include <cstdint>

#include "field/field_text.h"
#include "model/operating_point_search.h"
#include "profile/reading/power_cell.h"
#include "profile/rows/field_diagnosis.h"
#include "profile/rows/row_format.h"

namespace {

// Rows go through in batches, each step over the whole batch: the steps of one row depend
// on each other, those of neighbouring rows do not, and the processor overlaps them.
class RowBatch {
public:
    RowBatch(const PerformanceTable& table, OutputBuffer& out, ProfileStatistics& statistics)
        : search_(table), out_(out), statistics_(statistics) {}

    void Add(float power) {
        powers_[size_++] = power;
        // Emptying the batch as soon as it is full keeps size_ below kSize on entry, so the store
        // above stays within the array.
        if (size_ == kSize) Write();
    }

    void Write() {
        for (int i = 0; i < size_; ++i) points_[i] = search_.Calculate(powers_[i]);
        for (int i = 0; i < size_; ++i) {
            char* row = out_.Reserve(kMaxCsvRowLength);
            out_.Commit(row + FormatCsvRow(powers_[i], points_[i], row));
            // A bare power has no timestamp, hence no month.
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

bool IsSkippedLine(const char* text, std::size_t length) {
    // The '#' counts only as the first character: " # x" is neither a comment nor blank and goes
    // on to the number reader.
    return (length > 0 && text[0] == '#') || IsEmptyCell(text, length);
}

bool StreamBarePowers(const PerformanceTable& table, LineReader& lines, OutputBuffer& out,
                      ProfileStatistics& statistics, std::string& error) {
    out.Append(CsvHeader());
    RowBatch batch(table, out, statistics);
    const char* text;
    std::size_t length;
    std::uint64_t number;
    while (lines.Next(text, length, number)) {
        if (IsSkippedLine(text, length)) continue;
        float power;
        const FieldReading reading = ReadFieldFloat(text, length, power);
        if (!reading.accepted) {
            batch.Write();
            error = RejectionMessage("radek " + std::to_string(number), reading);
            return false;
        }
        batch.Add(power);
    }
    batch.Write();
    return true;
}
