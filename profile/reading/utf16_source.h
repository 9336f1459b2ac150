#pragma once
// A UTF-16 profile's bytes as UTF-8, for the reading: a source around the file's own that
// decodes what it reads, in constant memory, so that everything after the reading sees UTF-8.

#include <cstddef>
#include <string>
#include <vector>

#include "profile/cells/utf16.h"
#include "profile/reading/line_reader.h"

class Utf16Source {
public:
    // start: the bytes already read from raw (its BOM at least), decoded first.
    Utf16Source(LineReader::Source raw, ByteOrder order, const std::string& start);

    // As a LineReader::Source: up to capacity bytes of UTF-8, 0 at the end, -1 after a read
    // error or, once the text before them is handed out, at bytes that are no UTF-16.
    long Read(char* buffer, std::size_t capacity);
    // Why the bytes are no UTF-16, naming the line; empty when they are.
    std::string Fault() const;

private:
    LineReader::Source raw_;
    Utf16Decoder decoder_;
    std::vector<char> piece_;
    std::string decoded_;  // what the last piece gave, handed out from at_ on
    std::size_t at_ = 0;
    bool atEnd_ = false, failed_ = false;
};
