#include "profile/rows/row_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "decimal/format_g.h"
#include "profile/reading/text_encoding.h"
#include "profile/rows/headings.h"

const char kMissingMark[] = "chybi";

namespace {

// The lead of a bare row: the requested power.
constexpr std::size_t kMaxLeadLength = decimal::kMaxFormattedLength;
// Four values, the flag or the mark, their delimiters and quotes, and the line end; then
// room for DecimalComma's reach past the last value.
constexpr std::size_t kMaxResultsLength = 4 * (decimal::kMaxFormattedLength + 3) + 16 +
                                          decimal::kMaxFormattedLength;

// The point of a formatted value becomes a comma, eight bytes at a time: every byte equal to
// '.' gets '.' ^ ',' flipped into it. Reads and writes kMaxFormattedLength bytes from text,
// the value's and those after it, which the caller has reserved and writes over next.
void DecimalComma(char* text) {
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

}  // namespace

RowWriter::RowWriter(const ProfileDialect& dialect, OutputBuffer& out)
    : out_(out), echo_(dialect.delimited), bom_(dialect.encoding == ProfileEncoding::kUtf8Bom),
      windows1250_(dialect.delimited && dialect.encoding == ProfileEncoding::kWindows1250),
      delimiter_(dialect.delimiter), comma_(dialect.decimalSeparator == ','),
      // A decimal comma in a comma-delimited file needs quotes, as the input has them.
      quoted_(dialect.decimalSeparator == dialect.delimiter),
      lineEnd_(dialect.delimited && dialect.crlf ? "\r\n" : "\n") {}

void RowWriter::Start() {
    if (bom_) out_.Append(kUtf8Bom, 3);
    if (!echo_) Header(kHeadingPower, std::strlen(kHeadingPower));
}

void RowWriter::Header(const char* text, std::size_t length) {
    out_.Append(text, length);
    for (const char* heading : {kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
                                kHeadingFlueGasEnergy, kHeadingOutOfRange}) {
        out_.Append(&delimiter_, 1);
        out_.Append(windows1250_ ? Windows1250FromUtf8(heading) : std::string(heading));
    }
    out_.Append(lineEnd_, std::strlen(lineEnd_));
}

void RowWriter::Row(const char* text, std::size_t length, float power, const OperatingPoint& point) {
    // Copies: the bytes written through p could otherwise be the members, read again each time.
    const char delimiter = delimiter_;
    const bool quoted = quoted_, comma = comma_;
    char* p;
    if (echo_) {
        out_.Append(text, length);
        p = out_.Reserve(kMaxResultsLength);
    } else {
        p = out_.Reserve(kMaxLeadLength + kMaxResultsLength);
        p += decimal::FormatG6(double(power), p);
    }
    for (float value : {point.realPower, point.exhaustTemp, point.massFlow, point.flueGasEnergy}) {
        *p++ = delimiter;
        if (quoted) *p++ = '"';
        const std::size_t n = decimal::FormatG6(double(value), p);
        if (comma) DecimalComma(p);
        p += n;
        if (quoted) *p++ = '"';
    }
    *p++ = delimiter;
    *p++ = point.inRange ? '0' : '1';
    out_.Commit(End(p));
}

void RowWriter::Missing(const char* text, std::size_t length) {
    out_.Append(text, length);
    char* p = out_.Reserve(kMaxResultsLength);
    for (int i = 0; i < 5; ++i) *p++ = delimiter_;
    p = std::copy(kMissingMark, kMissingMark + sizeof kMissingMark - 1, p);
    out_.Commit(End(p));
}

char* RowWriter::End(char* p) const {
    for (const char* e = lineEnd_; *e; ++e) *p++ = *e;
    return p;
}
