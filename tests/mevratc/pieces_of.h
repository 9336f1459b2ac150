#pragma once
// A line reader's source over text in memory, handing it out in reads of at most `piece`
// bytes: what the reader makes of the text must not depend on how the reads cut it.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "profile/reading/line_reader.h"

inline LineReader::Source PiecesOf(const std::string& text, std::size_t piece) {
    auto at = std::make_shared<std::size_t>(0);
    return [text, piece, at](char* buffer, std::size_t capacity) -> long {
        const std::size_t n = std::min({piece, capacity, text.size() - *at});
        std::memcpy(buffer, text.data() + *at, n);
        *at += n;
        return long(n);
    };
}
