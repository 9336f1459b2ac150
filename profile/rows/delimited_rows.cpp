/*
 * Copies each line of a delimited profile to the output and appends its results as further
 * columns. ReadRows takes the power and timestamp cells out of a line by the dialect's columns,
 * counts the time step and hands the line to RowBatch, which calculates many rows together and
 * then passes them in input order to RowWriter and the statistics. The header goes straight to the
 * writer, which is right only because it is the first line, when the batch is still empty.
 */
#include "profile/rows/delimited_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "decimal/format_g.h"
#include "model/operating_point_search.h"
#include "profile/reading/cells.h"
#include "profile/reading/power_cell.h"
#include "profile/reading/text_encoding.h"
#include "profile/reading/timestamp.h"
#include "profile/rows/headings.h"

// Stands in the last column in place of the 0 or 1 flag. It has to stay an array, as its length is
// taken with sizeof.
const char kMissingMark[] = "chybi";

std::string NulMessage(std::uint64_t line) {
    return "radek " + std::to_string(line) + " obsahuje bajt NUL: soubor neni text (ulozte ho jako CSV)";
}

namespace {

// Four values, the flag or the mark, their delimiters and quotes, and the line end; then
// room for DecimalComma's reach past the last value.
constexpr std::size_t kMaxResultsLength = 4 * (decimal::kMaxFormattedLength + 3) + 16 +
                                          decimal::kMaxFormattedLength;

// The point of a formatted value becomes a comma, eight bytes at a time: every byte equal to
// '.' gets '.' ^ ',' flipped into it. Reads and writes kMaxFormattedLength bytes from text,
// the value's and those after it, which the caller has reserved and writes over next.
void DecimalComma(char* text) {
    // The loop moves whole words, so a length such as 20 would make it touch 24 bytes, past the
    // room reserved.
    static_assert(decimal::kMaxFormattedLength % 8 == 0, "whole words");
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu, kPoints = 0x2e2e2e2e2e2e2e2eu;
    for (std::size_t i = 0; i < decimal::kMaxFormattedLength; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text + i, 8);
        const std::uint64_t x = word ^ kPoints;  // zero bytes where the points are
        // A point gives x = 0, and 0 + 0x7f inverted leaves 0x80. The digit '5' gives x = 0x1b,
        // whose sum 0x9a has the top bit set, so 0 remains. Masking to seven bits keeps each sum
        // at 0xfe or less, so no carry reaches the next byte.
        const std::uint64_t zero = ~(((x & kLow7) + kLow7) | x | kLow7);  // 0x80 in each
        // The shift leaves 1 in each byte that held a point, and the product puts 0x02 there: 0x2e
        // becomes 0x2c, while other bytes are flipped with 0 and keep their value.
        word ^= (zero >> 7) * std::uint64_t('.' ^ ',');
        std::memcpy(text + i, &word, 8);
    }
}

class RowWriter {
public:
    RowWriter(const ProfileDialect& dialect, OutputBuffer& out)
        : out_(out), delimiter_(dialect.delimiter), comma_(dialect.decimalSeparator == ','),
          // A decimal comma in a comma-delimited file needs quotes, as the input has them.
          quoted_(dialect.decimalSeparator == dialect.delimiter),
          lineEnd_(dialect.crlf ? "\r\n" : "\n") {}

    // The input's header is copied byte for byte, so the added headings are converted to its
    // encoding; otherwise one line would mix two.
    void Header(const char* text, std::size_t length, ProfileEncoding encoding) {
        out_.Append(text, length);
        for (const char* heading : {kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
                                    kHeadingFlueGasEnergy, kHeadingOutOfRange}) {
            out_.Append(&delimiter_, 1);
            out_.Append(encoding == ProfileEncoding::kWindows1250 ? Windows1250FromUtf8(heading)
                                                                  : std::string(heading));
        }
        out_.Append(lineEnd_, std::strlen(lineEnd_));
    }

    // With ';' and a decimal comma the added part looks like ";12,5;310;4,2;96;0". The flag is 1
    // for a point out of range.
    void Row(const char* text, std::size_t length, const OperatingPoint& point) {
        out_.Append(text, length);
        char* p = out_.Reserve(kMaxResultsLength);
        for (float value : {point.realPower, point.exhaustTemp, point.massFlow, point.flueGasEnergy}) {
            *p++ = delimiter_;
            if (quoted_) *p++ = '"';
            const std::size_t n = decimal::FormatG6(double(value), p);
            // This has to come before p moves on, as it starts at the value's first byte. One
            // character replaces another, so n still holds.
            if (comma_) DecimalComma(p);
            p += n;
            if (quoted_) *p++ = '"';
        }
        *p++ = delimiter_;
        *p++ = point.inRange ? '0' : '1';
        out_.Commit(End(p));
    }

    // Writes as many delimiters as Row does, so the columns stay aligned: with ';' the line gets
    // ";;;;;chybi", four empty results and the mark.
    void Missing(const char* text, std::size_t length) {
        out_.Append(text, length);
        char* p = out_.Reserve(kMaxResultsLength);
        for (int i = 0; i < 4; ++i) *p++ = delimiter_;
        *p++ = delimiter_;
        p = std::copy(kMissingMark, kMissingMark + sizeof kMissingMark - 1, p);
        out_.Commit(End(p));
    }

private:
    char* End(char* p) const {
        for (const char* e = lineEnd_; *e; ++e) *p++ = *e;
        return p;
    }

    OutputBuffer& out_;
    char delimiter_;
    bool comma_, quoted_;
    const char* lineEnd_;
};

// Rows go through in batches, as in the bare-power mode: each step over the whole batch, so
// that the processor overlaps the calculations of neighbouring rows. The batch keeps a copy
// of its lines, as the reader reuses its buffer.
class RowBatch {
public:
    RowBatch(const PerformanceTable& table, RowWriter& writer, ProfileStatistics& statistics)
        : search_(table), writer_(writer), statistics_(statistics) {
        // Only a starting size: longer lines make the string grow, and its characters may then
        // move.
        text_.reserve(kSize * 64);
    }

    // missing: the row's power cell is empty; seconds: its timestamp's, when it has a month.
    void Add(const char* text, std::size_t length, bool missing, float power, int month,
             std::int64_t seconds) {
        // The start is taken before the text is appended: after a first line of 5 bytes the second
        // starts at 5.
        rows_[size_++] = {text_.size(), length, power, month, seconds, missing};
        text_.append(text, length);
        if (size_ == kSize) Write();
    }

    void Write() {
        // The point of a missing row is not calculated and may be left from an earlier batch; the
        // loop below does not read it.
        for (int i = 0; i < size_; ++i)
            if (!rows_[i].missing) points_[i] = search_.Calculate(rows_[i].power);
        for (int i = 0; i < size_; ++i) {
            const Row& row = rows_[i];
            const char* text = text_.data() + row.start;
            if (row.missing) {
                writer_.Missing(text, row.length);
                statistics_.AddMissing(row.month, row.seconds);
            } else {
                writer_.Row(text, row.length, points_[i]);
                statistics_.AddRow(points_[i], row.month, row.seconds);
            }
        }
        size_ = 0;
        // Starts are offsets into this text, so it has to be emptied together with the rows.
        text_.clear();
    }

private:
    struct Row {
        // An offset rather than a pointer, which would dangle once text_ grows.
        std::size_t start, length;
        float power;
        int month;
        std::int64_t seconds;
        bool missing;
    };
    static constexpr int kSize = 256;
    OperatingPointSearch search_;
    RowWriter& writer_;
    ProfileStatistics& statistics_;
    int size_ = 0;
    Row rows_[kSize];
    OperatingPoint points_[kSize];
    std::string text_;
};

// Columns are counted from 0 in the code and from 1 in messages: column 2 is reported as "sloupec
// 3".
std::string Where(std::uint64_t line, int column) {
    return "radek " + std::to_string(line) + ", sloupec " + std::to_string(column + 1);
}

// Every line into the batch; false at the first that cannot be read.
bool ReadRows(const ProfileDialect& dialect, LineReader& lines, RowWriter& writer,
              RowBatch& batch, TimeStepCounter& steps, std::string& error) {
    // A column that the profile lacks is negative and does not affect the maximum. With the
    // timestamp in column 0 and the power in column 1, splitting stops after two cells.
    const int lastColumn = std::max({dialect.powerColumn, dialect.timestampColumn, dialect.timeColumn});
    const bool dateOnly = dialect.dateOnly;
    TimestampReader dates;
    const char* text;
    std::size_t length;
    std::uint64_t number;
    while (lines.Next(text, length, number)) {
        // A shortened line is refused, since its cells and the copy in the output would be
        // incomplete.
        if (lines.Shortened()) {
            error = "radek " + std::to_string(number) + " je delsi nez " +
                    std::to_string(lines.Capacity()) + " bajtu";
            return false;
        }
        if (std::memchr(text, '\0', length)) {
            error = NulMessage(number);
            return false;
        }
        if (number > 1 && length >= 3 && std::memcmp(text, kUtf8Bom, 3) == 0) {
            error = "radek " + std::to_string(number) +
                    " zacina znackou BOM: uprostred profilu zacina dalsi soubor";
            return false;
        }
        if (number == 1 && dialect.header) {
            writer.Header(text, length, dialect.encoding);
            continue;
        }
        // Tested only once a data line turns up, so a profile with nothing but a header passes
        // without a known power column.
        if (dialect.powerColumn < 0) {
            error = "radek " + std::to_string(number) + ": nevim, ktery sloupec je vykon (--column)";
            return false;
        }

        // Each cell starts out empty at the line's end, so a line too short to reach the power
        // column counts as a row with missing power.
        Cell power{text + length, 0}, stamp{text + length, 0}, time{text + length, 0};
        CellSplitter cells(text, length, dialect.delimiter);
        Cell cell;
        for (int column = 0; column <= lastColumn && cells.Next(cell); ++column) {
            if (column == dialect.powerColumn) power = cell;
            if (column == dialect.timestampColumn) stamp = cell;
            if (column == dialect.timeColumn) time = cell;
        }

        int month = kNoMonth;
        std::int64_t rowSeconds = 0;
        if (dialect.timestampColumn >= 0) {
            Timestamp timestamp;
            std::int64_t seconds = 0;
            // Three layouts: date and time in two columns, where both must be readable, a date
            // alone, or both in one cell.
            const bool read =
                dialect.timeColumn >= 0
                    ? dates.Date(stamp.text, stamp.length, timestamp) != TimestampForm::kNone &&
                          ReadTimeOfDay(time.text, time.length, seconds)
                : dateOnly ? dates.Date(stamp.text, stamp.length, timestamp) != TimestampForm::kNone
                           : dates.DateTime(stamp.text, stamp.length, timestamp) != TimestampForm::kNone;
            if (!read) {
                // With two columns the date is read again to find the culprit: if it is readable,
                // the time column is named, otherwise the date's.
                error = Where(number, dialect.timeColumn >= 0 &&
                                              ReadDate(stamp.text, stamp.length, timestamp) !=
                                                  TimestampForm::kNone
                                          ? dialect.timeColumn
                                          : dialect.timestampColumn) +
                        ": neni datum a cas jako v prvnich radcich (" +
                        TimestampFormName(dialect.timestampForm) + ")";
                return false;
            }
            // The time of day comes on top of the date; in the one-column layouts seconds is still
            // 0.
            rowSeconds = timestamp.seconds + seconds;
            // Counted before the power is looked at, so a row without power still takes part in
            // the time steps and leaves no false gap.
            steps.Add(rowSeconds);
            month = timestamp.month;
        }

        float value = 0;
        if (IsEmptyCell(power.text, power.length)) {
            // The 0 passed as power is only a filler, as a missing row is not calculated.
            batch.Add(text, length, true, value, month, rowSeconds);
            continue;
        }
        const FieldReading reading =
            ReadPowerCell(power.text, power.length, dialect.decimalSeparator, value);
        if (!reading.accepted) {
            // The rejected position is counted from 0 within the cell, so 2 is reported as "znak
            // 3".
            error = Where(number, dialect.powerColumn) + ", znak " +
                    std::to_string(reading.rejectedAt + 1) + ": Please enter a number.";
            return false;
        }
        batch.Add(text, length, false, value, month, rowSeconds);
    }
    return true;
}

}  // namespace

// Rows reach the output a batch at a time: 300 rows go out as 256 during the reading and 44 by the
// last Write.
bool StreamDelimitedRows(const PerformanceTable& table, const ProfileDialect& dialect,
                         LineReader& lines, OutputBuffer& out, ProfileStatistics& statistics,
                         TimeStepCounter& steps, std::string& error) {
    RowWriter writer(dialect, out);
    RowBatch batch(table, writer, statistics);
    const bool read = ReadRows(dialect, lines, writer, batch, steps, error);
    batch.Write();  // the rows before a bad one are written too
    return read;
}
