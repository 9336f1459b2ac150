/*
 * Writes and counts a batch of rows in two passes: the first locates the operating points of the
 * power rows, the second hands the rows in input order to the writer and, unless merely kept, to
 * the statistics.
 */
#include "profile/rows/row_batch.h"

static_assert(kNoMonth == SourceRow{}.month, "a row without a timestamp is in no month");

RowBatch::RowBatch(const OperatingPointSearch& search, RowWriter& writer,
                   ProfileStatistics& statistics, const ExchangerSettings* exchanger)
    : search_(search), writer_(writer), statistics_(statistics), exchanger_(exchanger),
      heat_(statistics.Heat()), echo_(writer.EchoesLines()) {
    // Add flushes before passing kBytes, so only a single longer line outgrows this.
    if (echo_) text_.reserve(kBytes);
}

void RowBatch::WriteHeader(const SourceRow& row) {
    // The batched rows came earlier in the input, so they go out first.
    Write();
    if (row.kind == RowKind::kHeader) writer_.Header(row.text, row.length);
    else writer_.Units(row.text, row.length);
}

// One loop for the rows with heat and without: the heat's steps are compiled only into its own.
template <bool kHeat>
void RowBatch::Write() {
    // Other kinds leave an old point in their slot, which the second loop does not read.
    for (int i = 0; i < size_; ++i)
        if (rows_[i].kind == RowKind::kPower) points_[i] = search_.Locate(rows_[i].power);
    for (int i = 0; i < size_; ++i) {
        const Row& row = rows_[i];
        const char* text = text_.data() + row.start;
        if (row.kind == RowKind::kPower) {
            if constexpr (kHeat) {
                const HeatRow heat = HeatOfRow(*exchanger_, points_[i].point, row.hasDemand, row.demand);
                writer_.Row(text, row.length, row.power, points_[i].point, heat);
                heat_->Add(heat, row.month);
            } else {
                writer_.Row(text, row.length, row.power, points_[i].point);
            }
            statistics_.AddRow(points_[i].point, points_[i].segment, row.month, row.seconds);
            // Counted on top of AddRow: a power below zero that is out of range.
            if (!points_[i].point.inRange && row.power < 0) statistics_.AddNegativePower();
            continue;
        }
        switch (row.kind) {
        case RowKind::kMissing:
            writer_.Missing(text, row.length);
            statistics_.AddMissing(row.month, row.seconds);
            break;
        case RowKind::kNotNumber:
            writer_.NotNumber(text, row.length);
            statistics_.AddNotNumber(row.month, row.seconds);
            break;
        default:
            writer_.Kept(text, row.length);
        }
    }
    size_ = 0;
    text_.clear();
}

// The header calls both forms, but the body is defined here.
template void RowBatch::Write<false>();
template void RowBatch::Write<true>();
