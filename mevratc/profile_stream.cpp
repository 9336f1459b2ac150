#include "mevratc/profile_stream.h"

#include <cstdint>
#include <string>

#include "decimal/format_fixed.h"
#include "field/field_text.h"
#include "mevratc/exit_status.h"
#include "mevratc/field_diagnosis.h"
#include "mevratc/row_format.h"
#include "mevratc/operating_point_search.h"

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
    RowBatch(const PerformanceTable& table, OutputBuffer& out) : search_(table), out_(out) {}

    void Add(float power) {
        powers_[size_++] = power;
        if (size_ == kSize) Write();
    }

    void Write() {
        for (int i = 0; i < size_; ++i) points_[i] = search_.Calculate(powers_[i]);
        for (int i = 0; i < size_; ++i) {
            char* row = out_.Reserve(kMaxCsvRowLength);
            out_.Commit(row + FormatCsvRow(powers_[i], points_[i], row));
            outOfRange += !points_[i].inRange;
            energy += double(points_[i].flueGasEnergy);
        }
        rows += std::uint64_t(size_);
        size_ = 0;
    }

    std::uint64_t rows = 0, outOfRange = 0;
    double energy = 0;  // kWh, each row one hour

private:
    static constexpr int kSize = 256;
    OperatingPointSearch search_;
    OutputBuffer& out_;
    int size_ = 0;
    float powers_[kSize];
    OperatingPoint points_[kSize];
};

}  // namespace

int StreamProfile(const PerformanceTable& table, LineReader& lines, OutputBuffer& out,
                  OutputBuffer& messages) {
    out.Append(CsvHeader());
    RowBatch batch(table, out);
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
    messages.Append("mevratc: radku " + std::to_string(batch.rows) + ", mimo rozsah " +
                    std::to_string(batch.outOfRange) + ", energie ve spalinach " +
                    decimal::FormatFixed(batch.energy, 3) + " kWh\n");
    return batch.outOfRange > 0 ? kExitOutOfRange : kExitInRange;
}
