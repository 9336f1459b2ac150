#pragma once
// Rows on their way from the source to the writer and the statistics, in batches, each step
// over the whole batch: the steps of one row depend on each other, those of neighbouring rows
// do not, and the processor overlaps them. A batch holds at most kRows rows and, of the lines
// the writer echoes (the reader reuses its buffer), about kBytes bytes: its memory does not
// grow with the width of the rows.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/operating_point_search.h"
#include "profile/rows/row_source.h"
#include "profile/rows/row_writer.h"
#include "profile/stats/statistics.h"

class RowBatch {
public:
    static constexpr int kRows = 256;
    static constexpr std::size_t kBytes = std::size_t(1) << 16;

    // With an exchanger (statistics gathering its heat, the writer showing its columns), each
    // row's heat too.
    RowBatch(const OperatingPointSearch& search, RowWriter& writer, ProfileStatistics& statistics,
             const ExchangerSettings* exchanger = nullptr);

    // A header or units row is written at once, after the rows before it.
    void Add(const SourceRow& row) {
        if (row.kind == RowKind::kHeader || row.kind == RowKind::kUnits) return WriteHeader(row);
        // Bare powers' own lead is the power; any other row's is its text.
        if (echo_ || row.kind != RowKind::kPower) {
            if (size_ > 0 && text_.size() + row.length > kBytes) Write();
            rows_[size_] = {text_.size(), row.length, row.power, row.month, row.seconds, row.kind,
                            row.hasDemand, row.demand};
            text_.append(row.text, row.length);
        } else {
            rows_[size_] = {0, 0, row.power, row.month, row.seconds, row.kind, row.hasDemand, row.demand};
        }
        if (++size_ == kRows || text_.size() > kBytes) Write();
    }
    // Writes and counts the rows kept.
    void Write() { exchanger_ ? Write<true>() : Write<false>(); }

private:
    void WriteHeader(const SourceRow& row);
    template <bool kHeat>
    void Write();

    struct Row {
        std::size_t start, length;  // in text_, when the writer echoes lines
        float power;
        int month;
        std::int64_t seconds;
        RowKind kind;
        bool hasDemand;
        float demand;
    };

    const OperatingPointSearch& search_;
    RowWriter& writer_;
    ProfileStatistics& statistics_;
    const ExchangerSettings* const exchanger_;
    HeatStatistics* const heat_;
    const bool echo_;
    int size_ = 0;
    Row rows_[kRows];
    LocatedPoint points_[kRows];
    std::string text_;
};
