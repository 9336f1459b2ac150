/*
 * Decides where a record ends when a quoted cell runs over line breaks. The scan reports whether a
 * quote is open at the end of a text, and the join appends lines for as long as it is, so the
 * answer for one line is the starting state of the next. The joined text lives in the reader's own
 * buffer, which the next join overwrites.
 */
#include "profile/reading/records.h"

#include <cstring>

bool QuoteOpenAtEnd(const char* text, std::size_t length, char delimiter, bool openAtStart) {
    const char* p = text;
    const char* end = text + length;
    bool open = openAtStart;
    if (!open && p != end && *p == '"') {
        open = true;
        ++p;
    }
    while (p != end) {
        if (open) {
            const void* quote = std::memchr(p, '"', std::size_t(end - p));
            if (!quote) return true;
            p = static_cast<const char*>(quote) + 1;
            if (p != end && *p == '"') {
                ++p;  // a quote inside the cell
                continue;
            }
            open = false;
        }
        // After a closing quote, or in a cell without quotes: on to the next cell's start.
        const void* next = delimiter ? std::memchr(p, delimiter, std::size_t(end - p)) : nullptr;
        if (!next) return false;
        p = static_cast<const char*>(next) + 1;
        if (p != end && *p == '"') {
            open = true;
            ++p;
        }
    }
    // Reached when the text ends right after an opening quote, a doubled quote or a delimiter: a;"
    // gives true, a; gives false.
    return open;
}

bool RecordReader::Join(const char*& text, std::size_t& length) {
    joined_.assign(text, length);
    bool open = true;
    while (open) {
        // Asked for before Next, as it belongs between the text joined so far and the following
        // line.
        const char* lineEnd = lines_.LineEnd();
        if (!*lineEnd) break;  // the input ends within the quotes
        const char* line;
        std::size_t lineLength;
        std::uint64_t number;
        if (!lines_.Next(line, lineLength, number)) break;
        last_ = number;
        const std::size_t endLength = std::strlen(lineEnd);
        if (lines_.Shortened() || joined_.size() + endLength + lineLength > lines_.Capacity()) {
            tooLong_ = true;
            return false;
        }
        joined_.append(lineEnd, endLength);
        joined_.append(line, lineLength);
        open = QuoteOpenAtEnd(line, lineLength, delimiter_, true);
    }
    openToTheEnd_ = open && last_ > first_;
    text = joined_.data();
    length = joined_.size();
    return true;
}
