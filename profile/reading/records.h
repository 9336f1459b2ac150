#pragma once
// The records of a profile, as RFC 4180 has them: a record is a line, or, while a quoted cell
// is open at the end of a line, that line, its line end and the lines after it up to the one
// that closes the cell (a note or a heading wrapped over lines, as spreadsheets write them).
// A quote opens a cell only at the cell's start, "" inside it is a quote, and what follows
// its closing quote up to the delimiter is not part of it (profile/cells/cells.h).

#include <cstddef>
#include <cstdint>
#include <string>

#include "profile/reading/line_reader.h"

// Whether a quoted cell is open at the end of the text, given whether one was open at its
// start. delimiter 0: the text is one cell.
bool QuoteOpenAtEnd(const char* text, std::size_t length, char delimiter, bool openAtStart);

class RecordReader {
public:
    RecordReader(LineReader& lines, char delimiter) : lines_(lines), delimiter_(delimiter) {}

    // The next record (valid until the next call): false at the end of the input, after a
    // read error, and at a record longer than the line capacity (TooLong). A quote left open
    // at the end of the input closes there (OpenToTheEnd). A line longer than the capacity (its stand-in,
    // LineReader::Shortened) is a record of its own.
    bool Next(const char*& text, std::size_t& length) {
        std::uint64_t number;
        if (!lines_.Next(text, length, number)) return false;
        first_ = last_ = number;
        // Without a delimiter, only a quote at the start opens a cell.
        quoted_ = delimiter_ ? std::char_traits<char>::find(text, length, '"') != nullptr
                             : length > 0 && text[0] == '"';
        if (lines_.Shortened() || !quoted_ || !QuoteOpenAtEnd(text, length, delimiter_, false)) return true;
        return Join(text, length);
    }

    // The record last given holds a quote (without a delimiter: starts with one); one that
    // does not is its cells between the delimiters, nothing more to undo.
    bool Quoted() const { return quoted_; }
    // The lines of the record last given, from 1.
    std::uint64_t FirstLine() const { return first_; }
    std::uint64_t LastLine() const { return last_; }
    // The record last given is the stand-in of a line longer than the capacity.
    bool Shortened() const { return lines_.Shortened() && first_ == last_; }
    // The record from FirstLine() on had a quoted cell that went on past the capacity.
    bool TooLong() const { return tooLong_; }
    // The record last given ran on from its first line to the end of the input within a
    // quote: a quote missing, not a cell of many lines.
    bool OpenToTheEnd() const { return openToTheEnd_; }
    std::size_t Capacity() const { return lines_.Capacity(); }
    // The line end after the record, as it was (LineReader::LineEnd).
    const char* LineEnd() const { return lines_.LineEnd(); }

private:
    bool Join(const char*& text, std::size_t& length);

    LineReader& lines_;
    const char delimiter_;
    std::string joined_;
    std::uint64_t first_ = 0, last_ = 0;
    bool tooLong_ = false;
    bool openToTheEnd_ = false;
    bool quoted_ = false;
};
