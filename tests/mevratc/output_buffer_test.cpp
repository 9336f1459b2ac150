// Buffered output: the sink gets whole pieces, in order, and a piece larger than the buffer
// gets all the room it asks for.

#include "profile/rows/output_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The texts of the sink's calls.
struct Calls {
    std::vector<std::string> texts;
    OutputBuffer::Sink Sink() {
        return [this](const char* data, std::size_t size) {
            texts.emplace_back(data, size);
            return true;
        };
    }
};

TEST(OutputBuffer, ReservesRoomBeyondItsCapacity) {
    Calls calls;
    {
        OutputBuffer out(calls.Sink(), 8);
        out.Append("ab");
        for (std::size_t size : {40, 9, 100}) {
            char* room = out.Reserve(size);
            std::memset(room, 'x', size);  // overflows a buffer that gave less room
            out.Commit(room + size);
        }
        out.Append("cd");
    }
    const std::vector<std::string> want = {"ab", std::string(40, 'x'), std::string(9, 'x'),
                                           std::string(100, 'x'), "cd"};
    EXPECT_EQ(calls.texts, want);
}

TEST(OutputBuffer, HandsPiecesToTheSinkWhole) {
    Calls calls;
    {
        OutputBuffer out(calls.Sink(), 8);
        for (const char* piece : {"abc", "defg", "hi", "0123456789", "j", "klmnopqr"}) out.Append(piece);
    }
    // "0123456789" is larger than the buffer and goes straight through after what waits.
    const std::vector<std::string> want = {"abcdefg", "hi", "0123456789", "j", "klmnopqr"};
    EXPECT_EQ(calls.texts, want);
}

TEST(OutputBuffer, StopsWritingOnceTheSinkRefuses) {
    int calls = 0;
    OutputBuffer out([&calls](const char*, std::size_t) { return ++calls > 1; }, 4);
    out.Append("abc");
    EXPECT_FALSE(out.Flush());
    out.Append("def");
    EXPECT_FALSE(out.Flush());
    EXPECT_TRUE(out.Failed());
    EXPECT_EQ(calls, 1);
}

}  // namespace
