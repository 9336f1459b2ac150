#pragma once
// The input of the profile mode, whose start is read twice: once to tell what kind of
// profile it is, then again with the rest as its lines.

#include <cstddef>
#include <memory>
#include <string>

#include "profile/reading/line_reader.h"

class ProfileInput {
public:
    explicit ProfileInput(LineReader::Source source);

    // Reads the start (up to kHeadLines lines or about kHeadBytes); false on a read error.
    bool ReadHead();
    const std::string& Head() const { return state_->head; }
    bool WholeInput() const { return state_->atEnd; }

    // The whole input from byte `skip` of the head on (past a BOM), for a LineReader.
    LineReader::Source Replay(std::size_t skip) const;

private:
    struct State {
        LineReader::Source source;
        std::string head;
        std::size_t at = 0;  // what the replay has handed out of the head
        bool atEnd = false;
    };
    std::shared_ptr<State> state_;
};
