/*
 * Gathers small writes and passes them to the sink in larger pieces, in order. Once the sink
 * refuses, later text is dropped, so callers can keep writing and check afterwards.
 */
#include "profile/rows/output_buffer.h"

#include <cstring>
#include <utility>

OutputBuffer::OutputBuffer(Sink sink, std::size_t capacity)
    : sink_(std::move(sink)), buffer_(capacity) {}

char* OutputBuffer::Reserve(std::size_t size) {
    if (buffer_.size() - used_ < size) {
        Flush();
        // Nothing is waiting after the flush, so used_ is 0 here.
        if (buffer_.size() < size) buffer_.resize(size);
    }
    return buffer_.data() + used_;
}

void OutputBuffer::Append(const char* data, std::size_t size) {
    if (size > buffer_.size()) {
        // Larger than the buffer: straight through, after what is waiting.
        Flush();
        if (!failed_ && !sink_(data, size)) failed_ = true;
        return;
    }
    std::memcpy(Reserve(size), data, size);
    used_ += size;
}

bool OutputBuffer::Flush() {
    if (used_ > 0 && !failed_ && !sink_(buffer_.data(), used_)) failed_ = true;
    // Emptied even after a failure, so Reserve still finds room.
    used_ = 0;
    return !failed_;
}
