#pragma once
// The input of the profile mode, whose start is read twice: once to tell what kind of
// profile it is, then again with the rest as its lines. A file in UTF-16, told by its BOM,
// is read as its UTF-8 (its BOM a UTF-8 one), decoded as it comes.

#include <cstddef>
#include <memory>
#include <string>

#include "profile/cells/utf16.h"
#include "profile/reading/line_reader.h"
#include "profile/reading/utf16_source.h"

class ProfileInput {
public:
    explicit ProfileInput(LineReader::Source source);

    // Reads the start (up to kHeadLines lines or about kHeadBytes); false on a read error.
    bool ReadHead();
    const std::string& Head() const { return state_->head; }
    bool WholeInput() const { return state_->atEnd; }
    // The input is UTF-16 in this byte order, and Head() and Replay() its UTF-8.
    bool Utf16(ByteOrder& order) const;
    // Why a read failed when the bytes were at fault: no UTF-16, naming the line; else empty.
    std::string DecodeFault() const;

    // The whole input from byte `skip` of the head on (past a BOM), for a LineReader.
    LineReader::Source Replay(std::size_t skip) const;

private:
    struct State {
        LineReader::Source source;
        std::shared_ptr<Utf16Source> utf16;  // the source's own reads, for a UTF-16 file
        ByteOrder order = ByteOrder::kLittleEndian;
        std::string head;
        std::size_t at = 0;  // what the replay has handed out of the head
        bool atEnd = false;
    };
    // Reads the first two bytes; a UTF-16 BOM among them turns the source into its decoding.
    bool OpenUtf16();

    std::shared_ptr<State> state_;
};
