#pragma once
// Buffered output to a sink (a standard stream, or a string in the tests). A flush hands over
// whatever has filled the buffer: it may end within a row or within a UTF-8 character, so a
// sink that decodes the text keeps an incomplete end for the next piece.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class OutputBuffer {
public:
    using Sink = std::function<bool(const char* data, std::size_t size)>;

    OutputBuffer(Sink sink, std::size_t capacity);
    ~OutputBuffer() { Flush(); }

    // Room for size bytes at the returned place (for more than the capacity, the buffer grows
    // to that size); Commit(end) keeps what was written there.
    char* Reserve(std::size_t size);
    void Commit(char* end) { used_ = std::size_t(end - buffer_.data()); }

    void Append(const char* data, std::size_t size);
    void Append(const std::string& text) { Append(text.data(), text.size()); }

    // Hands the buffered text to the sink; false once the sink has refused anything.
    bool Flush();
    bool Failed() const { return failed_; }

private:
    Sink sink_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};
