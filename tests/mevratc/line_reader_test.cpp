// Lines out of a byte stream: the same lines however the stream is cut into reads, and in a
// small buffer a long line keeps its meaning for the power field.

#include "profile/reading/line_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "field/field_text.h"
#include "pieces_of.h"

namespace {

std::vector<std::string> AllLines(LineReader& reader) {
    std::vector<std::string> lines;
    const char* text;
    std::size_t length;
    std::uint64_t number;
    while (reader.Next(text, length, number)) {
        lines.emplace_back(text, length);
        EXPECT_EQ(number, lines.size());
    }
    return lines;
}

TEST(LineReader, SplitsAtNewLinesWhateverTheReads) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"1\n2\n", {"1", "2"}},
        {"1\n2", {"1", "2"}},            // no new line at the end
        {"1\r\n\r\n2\r\n", {"1", "", "2"}},  // Windows line ends
        {"1\r\r\n", {"1\r"}},          // only one carriage return is part of the line end
        {"a\rb\n", {"a\rb"}},
        {"\n\n#x\n", {"", "", "#x"}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {1, 2, 3, 7, 4096}) {
            LineReader reader(PiecesOf(c.text, piece), 4096);
            EXPECT_EQ(AllLines(reader), c.lines) << '"' << c.text << "\" in pieces of " << piece;
        }
    }
}

// Lines of old Macs end in CR alone; each line's end is told as it was, for a record that
// goes on past it.
TEST(LineReader, ReadsCrAloneAndTellsEachLineEnd) {
    struct Case {
        std::string text;
        LineReader::Ends ends;
        std::vector<std::string> lines, lineEnds;
    } cases[] = {
        {"1\r2\r", LineReader::Ends::kCr, {"1", "2"}, {"\r", "\r"}},
        {"1\r2", LineReader::Ends::kCr, {"1", "2"}, {"\r", ""}},
        {"a\nb\rc\r", LineReader::Ends::kCr, {"a\nb", "c"}, {"\r", "\r"}},
        {"1\r\n2\n3\r", LineReader::Ends::kLf, {"1", "2", "3"}, {"\r\n", "\n", "\r"}},
        {"1\n\n", LineReader::Ends::kLf, {"1", ""}, {"\n", "\n"}},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {1, 2, 4096}) {
            LineReader reader(PiecesOf(c.text, piece), 4096, c.ends);
            std::vector<std::string> lines, ends;
            const char* text;
            std::size_t length;
            std::uint64_t number;
            while (reader.Next(text, length, number)) {
                lines.emplace_back(text, length);
                ends.emplace_back(reader.LineEnd());
            }
            EXPECT_EQ(lines, c.lines) << c.text << " in pieces of " << piece;
            EXPECT_EQ(ends, c.lineEnds) << c.text << " in pieces of " << piece;
        }
    }
}

// What the profile makes of a line: skipped, a power, or rejected.
std::string Meaning(const std::string& line) {
    if (line.find_first_not_of(" \t") == std::string::npos) return "blank";
    if (line[0] == '#') return "comment";
    float value = 0;
    if (!ReadFieldFloat(line.data(), line.size(), value).accepted) return "rejected";
    return std::to_string(value);
}

TEST(LineReader, ShortensLongLinesWithoutChangingTheirMeaning) {
    const std::string lines[] = {
        "25" + std::string(5000, ' '),              // a power and trailing blanks
        "25" + std::string(5000, ' ') + "x",        // ... and one stray letter at the end
        "25" + std::string(2500, ' ') + "x" + std::string(2500, ' '),
        std::string(5000, ' '),                     // only blanks
        std::string(5000, ' ') + "\r",
        std::string(40, ' ') + "25" + std::string(5000, ' '),  // the power beyond the field
        "#" + std::string(5000, 'z'),
        "1234567890123456789012345678901234567890" + std::string(5000, '5'),
        "25" + std::string(5000, '\t') + "\r",
    };
    for (const std::string& line : lines) {
        for (std::size_t piece : {1, 100, 333}) {
            LineReader reader(PiecesOf(line + "\n7\n", piece), 128);
            const std::vector<std::string> got = AllLines(reader);
            ASSERT_EQ(got.size(), 2u);
            EXPECT_LT(got[0].size(), 128u);
            EXPECT_EQ(Meaning(got[0]), Meaning(line.back() == '\r' ? line.substr(0, line.size() - 1) : line))
                << line.substr(0, 50) << "... in pieces of " << piece;
            EXPECT_EQ(got[1], "7");
        }
    }
}

TEST(LineReader, ALineOfTheCapacityComesWhole) {
    for (std::size_t length : {127, 128}) {
        const std::string line(length, '5');
        for (const char* end : {"\n", "\r\n", ""}) {
            for (std::size_t piece : {1, 64, 1000}) {
                LineReader reader(PiecesOf(line + end + (*end ? "7\n" : ""), piece), 128);
                const char* text;
                std::size_t got;
                std::uint64_t number;
                ASSERT_TRUE(reader.Next(text, got, number));
                EXPECT_EQ(std::string(text, got), line) << length << " in pieces of " << piece;
                EXPECT_FALSE(reader.Shortened()) << length;
            }
        }
    }
    // Longer, past the line end's room: shortened, and said to be.
    LineReader reader(PiecesOf(std::string(131, '5') + "\n", 1000), 128);
    const char* text;
    std::size_t got;
    std::uint64_t number;
    ASSERT_TRUE(reader.Next(text, got, number));
    EXPECT_TRUE(reader.Shortened());
    EXPECT_EQ(reader.Capacity(), 128u);
}

TEST(LineReader, StopsAtAReadError) {
    int calls = 0;
    LineReader reader([&calls](char* buffer, std::size_t) -> long {
        if (calls++ > 0) return -1;
        std::memcpy(buffer, "1\n2", 3);
        return 3;
    }, 4096);
    const std::vector<std::string> lines = AllLines(reader);
    EXPECT_EQ(lines, std::vector<std::string>{"1"});  // "2" had no end: not a whole line
    EXPECT_TRUE(reader.ReadFailed());
}

}  // namespace
