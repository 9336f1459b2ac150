/*
 * Cuts the bytes of a source into lines inside one buffer of fixed size. Next looks for a line end
 * among the unread bytes and gives a pointer into the buffer; when there is none, it moves those
 * bytes to the front, reads more behind them and looks again. A line that fills the buffer goes
 * through Shorten, perhaps several times, until its end arrives.
 */
#include "profile/reading/line_reader.h"

#include <cstring>
#include <utility>

#include "field/field_text.h"

namespace {

constexpr std::size_t kKeptStart = kFieldReadLimit + 1;

}  // namespace

LineReader::LineReader(Source source, std::size_t capacity, Ends ends)
    : source_(std::move(source)), capacity_(capacity < 4 * kKeptStart ? 4 * kKeptStart : capacity),
      endByte_(ends == Ends::kCr ? '\r' : '\n'), buffer_(capacity_ + 2) {}

bool LineReader::Next(const char*& text, std::size_t& length, std::uint64_t& number) {
    for (;;) {
        char* data = buffer_.data();
        const char* newLine =
            static_cast<const char*>(std::memchr(data + begin_, endByte_, end_ - begin_));
        if (newLine || (atEnd_ && begin_ < end_)) {
            const std::size_t lineEnd = newLine ? std::size_t(newLine - data) : end_;
            text = data + begin_;
            length = lineEnd - begin_;
            crDropped_ = length > 0 && text[length - 1] == '\r' && endByte_ == '\n';
            length -= crDropped_;
            endFound_ = newLine != nullptr;
            begin_ = newLine ? lineEnd + 1 : end_;
            number = ++number_;
            shortened_ = shortening_;
            shortening_ = false;
            return true;
        }
        if (atEnd_) return false;

        // Move the start of the line to the front, shorten it if it fills everything, read on.
        std::memmove(data, data + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
        // A full buffer would leave 0 bytes to ask for, and a count of 0 means the end of the
        // input.
        if (end_ == buffer_.size()) Shorten();
        const long got = source_(data + end_, buffer_.size() - end_);
        if (got < 0) readFailed_ = true;
        if (got <= 0) atEnd_ = true;
        else end_ += std::size_t(got);
        if (readFailed_) return false;
    }
}

void LineReader::Shorten() {
    shortening_ = true;
    char* data = buffer_.data();
    bool middleBlank = true;
    // The last byte stays out of the test, as it may be the '\r' of a line end still to come. An
    // 'x' from an earlier cut counts as not blank.
    for (std::size_t i = kKeptStart; i + 1 < end_ && middleBlank; ++i)
        middleBlank = IsFieldBlank(data[i]);
    const char last = data[end_ - 1];
    end_ = kKeptStart;
    if (!middleBlank) data[end_++] = 'x';
    data[end_++] = last;
}
