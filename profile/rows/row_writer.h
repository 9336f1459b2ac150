#pragma once
// Every line of the output, in the form the dialect sets. Each row is its lead, then the
// operating point's results: real el. power, exhaust temperature, mass flow, flue-gas energy
// and the out-of-range flag (0 or 1); a power read in another unit than kW is shown in kW
// first, as the model took it. For bare powers the lead is the requested power as the
// dialog's field shows it, comma-delimited with decimal points and LF, under the header
// mevratc has always written. For a table the lead is the input's record as it was, in its
// delimiter, decimal separator, encoding and line ends, so that the spreadsheet opens the
// output the same way and every line of the input is the same line of the output; a header
// row gets the results' headings, a units row their units, and the lines that hold no row
// are written as they were, without results. A result is quoted only where it must be: a
// decimal comma in a comma-delimited file. Text in aligned columns (kSpaceAligned) gets its
// results in aligned columns too, as a spreadsheet opens such text again by the columns'
// widths and mevratc by the runs of spaces: the line padded to the widest line of the head,
// then each result after two spaces in a column as wide as its heading (at least
// kAlignedWidth), the values to the right, the headings to the left, an empty result blank.
// A database's table drawn with a rule under its header (psql's) gets them so too, each after
// " | ", a cell of the table as its own are (AlignsResults).

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "decimal/format_g.h"

#include "model/heat_recovery.h"
#include "model/operating_point.h"
#include "profile/dialect/dialect.h"
#include "profile/rows/heat_row.h"
#include "profile/rows/output_buffer.h"

// A row without a power gets empty results and one of these marks in place of the flag: the
// power cell is empty, or holds something that is no number.
extern const char kMissingMark[];
extern const char kNotNumberMark[];

// Aligned columns: the narrowest column of a result.
constexpr std::size_t kAlignedWidth = 12;

class RowWriter {
public:
    RowWriter(const ProfileDialect& dialect, OutputBuffer& out);

    // Whether a row's lead is its input record (which the caller must then keep until written).
    bool EchoesLines() const { return echo_; }
    const char* LineEnd() const { return lineEnd_; }

    // What comes before the first line: a BOM as the input had it, and for bare powers their
    // header.
    void Start();
    void Header(const char* text, std::size_t length);
    void Units(const char* text, std::size_t length);
    void Kept(const char* text, std::size_t length);
    void Row(const char* text, std::size_t length, float power, const OperatingPoint& point) {
        if (aligned_) return AlignedRow(text, length, power, point, nullptr);
        Results<false>(text, length, power, point, nullptr);
    }
    // With an exchanger, its columns after the flag: heat, stack and water outlet temperature,
    // water flow (the three empty out of range), the heat above t_ref, the demand with its
    // useful, unused and uncovered heat (empty without a demand), and the limit's mark.
    void HeatColumns(const ExchangerSettings& settings, bool withDemand);
    void Row(const char* text, std::size_t length, float power, const OperatingPoint& point,
             const HeatRow& heat) {
        if (aligned_) return AlignedRow(text, length, power, point, &heat);
        Results<true>(text, length, power, point, &heat);
    }
    void Missing(const char* text, std::size_t length) { Unread(text, length, kMissingMark); }
    void NotNumber(const char* text, std::size_t length) { Unread(text, length, kNotNumberMark); }

private:
    // The lead of a bare row: the requested power.
    static constexpr std::size_t kMaxLeadLength = decimal::kMaxFormattedLength;
    // Five values, the flag or a mark, their delimiters and quotes, and the line end; then
    // room for DecimalComma's reach past the last value.
    static constexpr std::size_t kMaxResultsLength = 5 * (decimal::kMaxFormattedLength + 3) + 24 +
                                                     decimal::kMaxFormattedLength;

    // The heat columns: up to ten values and the mark, their delimiters and quotes.
    static constexpr std::size_t kMaxHeatLength = 10 * (decimal::kMaxFormattedLength + 3) + 16;

    template <bool kHeat>
    void Results(const char* text, std::size_t length, float power, const OperatingPoint& point,
                 const HeatRow* heat);
    static void DecimalComma(char* text);
    char* End(char* p) const;
    // The lead of a row that is not bare powers' own: the record, or for bare powers its
    // cell as CSV writes it.
    void Lead(const char* text, std::size_t length);
    void Unread(const char* text, std::size_t length, const char* mark);
    // Aligned columns: the line just written (its lead of leadLength bytes, then its results
    // between kFieldMark) laid out.
    void EndLine(std::size_t leadLength) {
        if (aligned_) Align(leadLength);
    }
    void Align(std::size_t leadLength);
    // A row's results in aligned columns, out of the common path's way.
    void AlignedRow(const char* text, std::size_t length, float power, const OperatingPoint& point,
                    const HeatRow* heat);
    std::size_t Width(const std::string& text) const;

    OutputBuffer& out_;  // target_, or scratch_ for aligned columns (set up before either)
    bool echo_, bom_, windows1250_;
    char delimiter_;
    bool comma_, quoted_, aligned_;
    int firstValue_;  // 0: the power in kW is the first result, 1: it is not shown
    const char* lineEnd_;
    // With an exchanger: how many heat columns follow the flag, their headings and units.
    int heatColumns_ = 0;
    bool heatReference_ = false, heatDemand_ = false;
    std::vector<std::string> heatHeadings_, heatUnits_;
    std::size_t lineWidth_;            // aligned: where the results start, in characters
    const char* separator_;            // aligned: before each result
    std::vector<std::size_t> widths_;  // aligned: of each result's column
    bool headerLine_ = false;          // aligned: the line is the header, its fields headings
    OutputBuffer& target_;             // where the lines go
    std::string line_;                 // aligned: the line being written
    OutputBuffer scratch_;             // aligned: gathers the line into line_
};

// Inline, as the batch writes millions of rows through them.

// The point of a formatted value becomes a comma, eight bytes at a time: every byte equal to
// '.' gets '.' ^ ',' flipped into it. Reads and writes kMaxFormattedLength bytes from text,
// the value's and those after it, which the caller has reserved and writes over next.
inline void RowWriter::DecimalComma(char* text) {
    static_assert(decimal::kMaxFormattedLength % 8 == 0, "whole words");
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu, kPoints = 0x2e2e2e2e2e2e2e2eu;
    for (std::size_t i = 0; i < decimal::kMaxFormattedLength; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, 8);
        const std::uint64_t x = word ^ kPoints;  // zero bytes where the points are
        const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // 0x80 in each
        word ^= (zero >> 7) * std::uint64_t('.' ^ ',');
        std::memcpy(text + i, &word, 8);
    }
}

inline char* RowWriter::End(char* p) const {
    for (const char* e = lineEnd_; *e; ++e) *p++ = *e;
    return p;
}

template <bool kHeat>
inline void RowWriter::Results(const char* text, std::size_t length, float power,
                               const OperatingPoint& point, const HeatRow* heat) {
    // Copies: the bytes written through p could otherwise be the members, read again each time.
    const char delimiter = delimiter_;
    const bool quoted = quoted_, comma = comma_;
    constexpr std::size_t kExtra = kHeat ? kMaxHeatLength : 0;
    char* p;
    if (echo_) {
        out_.Append(text, length);
        p = out_.Reserve(kMaxResultsLength + kExtra);
    } else {
        p = out_.Reserve(kMaxLeadLength + kMaxResultsLength + kExtra);
        p += decimal::FormatG6(double(power), p);
    }
    const auto value = [&p, delimiter, quoted, comma](float v) {
        *p++ = delimiter;
        if (quoted) *p++ = '"';
        const std::size_t n = decimal::FormatG6(double(v), p);
        if (comma) DecimalComma(p);
        p += n;
        if (quoted) *p++ = '"';
    };
    if (firstValue_ == 0) value(power);
    for (float v : {point.realPower, point.exhaustTemp, point.massFlow, point.flueGasEnergy}) value(v);
    *p++ = delimiter;
    *p++ = point.inRange ? '0' : '1';
    if constexpr (kHeat) {
        const HeatPoint& h = heat->point;
        value(h.heat);
        if (heat->inRange) {
            for (float v : {h.stackTemp, h.waterOutlet, h.waterFlow}) value(v);
        } else {
            for (int i = 0; i < 3; ++i) *p++ = delimiter;
        }
        if (heatReference_) value(h.referenceHeat);
        if (heatDemand_) {
            if (heat->hasDemand) {
                for (float v : {heat->demand, heat->split.useful, heat->split.unused, heat->split.uncovered})
                    value(v);
            } else {
                for (int i = 0; i < 4; ++i) *p++ = delimiter;
            }
        }
        *p++ = delimiter;
        for (const char* m = HeatLimitMark(h.limit); *m; ++m) *p++ = *m;
    }
    out_.Commit(End(p));
}
