/*
 * Buffers the start of a byte stream so that it can be examined and then read again together with
 * the rest. ReadHead comes first: it settles the encoding, then fills the head; Replay hands out
 * the head and goes on from the same source. Both work on one shared state, so bytes past the head
 * can be read only once.
 */
#include "profile/reading/input.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "profile/dialect/dialect.h"

ProfileInput::ProfileInput(LineReader::Source source) : state_(std::make_shared<State>()) {
    state_->source = std::move(source);
}

bool ProfileInput::OpenUtf16() {
    State& state = *state_;
    std::string start;
    // A source may give one byte at a time, so the loop asks until it has two or the input ends.
    char bytes[2];
    while (start.size() < 2 && !state.atEnd) {
        const long got = state.source(bytes, 2 - start.size());
        if (got < 0) return false;
        if (got == 0) state.atEnd = true;
        start.append(bytes, std::size_t(got > 0 ? got : 0));
    }
    if (!Utf16BomAt(start.data(), start.size(), state.order)) {
        // The probed bytes are already consumed; the head keeps them, or the replay would lose
        // them.
        state.head = start;
        return true;
    }
    state.utf16 = std::make_shared<Utf16Source>(std::move(state.source), state.order, start);
    state.source = [utf16 = state.utf16](char* buffer, std::size_t capacity) {
        return utf16->Read(buffer, capacity);
    };
    return true;
}

bool ProfileInput::ReadHead() {
    if (!OpenUtf16()) return false;
    std::vector<char> piece(std::size_t(1) << 16);
    std::string& head = state_->head;
    // The two probed bytes may already hold new lines.
    std::size_t lines = std::size_t(std::count(head.begin(), head.end(), '\n'));
    // Checked before each read, so the head can pass kHeadBytes by up to 65535 bytes.
    while (!state_->atEnd && lines < kHeadLines && head.size() < kHeadBytes) {
        const long got = state_->source(piece.data(), piece.size());
        if (got < 0) return false;
        if (got == 0) state_->atEnd = true;
        head.append(piece.data(), std::size_t(got > 0 ? got : 0));
        lines += std::size_t(std::count(piece.data(), piece.data() + (got > 0 ? got : 0), '\n'));
    }
    return true;
}

bool ProfileInput::Utf16(ByteOrder& order) const {
    order = state_->order;
    return state_->utf16 != nullptr;
}

std::string ProfileInput::DecodeFault() const { return state_->utf16 ? state_->utf16->Fault() : ""; }

LineReader::Source ProfileInput::Replay(std::size_t skip) const {
    state_->at = std::min(skip, state_->head.size());
    std::shared_ptr<State> state = state_;
    // Holding the state by shared_ptr lets the reader outlive this object.
    return [state](char* buffer, std::size_t capacity) -> long {
        if (state->at < state->head.size()) {
            const std::size_t n = std::min(capacity, state->head.size() - state->at);
            std::memcpy(buffer, state->head.data() + state->at, n);
            state->at += n;
            return long(n);
        }
        if (state->atEnd) return 0;
        return state->source(buffer, capacity);
    };
}
