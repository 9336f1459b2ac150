#pragma once
// Lines of a byte stream in constant memory, for profiles of any length. A line ends at
// '\n' or at the end of the input; one '\r' before the '\n' is dropped (files written on
// Windows). Files of old Macs end their lines in '\r' alone: read with kCr, a line ends at
// '\r' (and a '\n' is a byte like any other). A line of up to the capacity (its line end not counted) comes whole. Only the
// start of a line can matter to a power field, so a longer one may be shortened on the way
// to a stand-in with the same meaning: its first kFieldReadLimit + 1 bytes, one 'x' in place
// of the middle unless that was all blanks, and its last byte.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class LineReader {
public:
    // Reads up to capacity bytes into the buffer: the count, 0 at the end, -1 on an error.
    using Source = std::function<long(char* buffer, std::size_t capacity)>;
    enum class Ends { kLf, kCr };

    LineReader(Source source, std::size_t capacity, Ends ends = Ends::kLf);

    // The next line (valid until the next call) and its number from 1; false at the end
    // of the input or after a read error.
    bool Next(const char*& text, std::size_t& length, std::uint64_t& number);
    bool ReadFailed() const { return readFailed_; }
    // The line last given was longer than the capacity and is only its stand-in.
    bool Shortened() const { return shortened_; }
    std::size_t Capacity() const { return capacity_; }
    // The line end that followed the line last given, as it was: "\r\n", "\n", "\r", or ""
    // at the end of the input.
    const char* LineEnd() const {
        if (!endFound_) return crDropped_ ? "\r" : "";
        return endByte_ == '\r' ? "\r" : crDropped_ ? "\r\n" : "\n";
    }

private:
    void Shorten();

    Source source_;
    std::size_t capacity_;
    char endByte_;  // '\n' or '\r'
    std::vector<char> buffer_;  // the capacity and room for a line end
    std::size_t begin_ = 0, end_ = 0;  // unread bytes
    std::uint64_t number_ = 0;
    bool atEnd_ = false, readFailed_ = false;
    bool shortening_ = false, shortened_ = false;
    bool endFound_ = false;   // the line last given ended at a line end,
    bool crDropped_ = false;  // and a '\r' before it (or at the end of the input) was dropped
};
