// Records as RFC 4180 has them: a quoted cell may hold line breaks, and its record goes on
// until the cell closes, whatever the reads; a record past the capacity is refused.

#include "profile/reading/records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pieces_of.h"

namespace {

TEST(QuoteOpenAtEnd, FollowsTheCellsQuotes) {
    struct Case {
        const char* text;
        char delimiter;
        bool openAtStart, open;
    } cases[] = {
        {"a;b", ';', false, false},
        {"a;\"b", ';', false, true},
        {"\"a", ';', false, true},
        {"a;\"b;c\"", ';', false, false},
        {"a;\"b\"\"c", ';', false, true},      // "" is a quote inside
        {"a;\"b\"\"\";c", ';', false, false},
        {"a;b\"c", ';', false, false},          // a quote inside a cell opens nothing
        {"end\";x", ';', true, false},          // closed on this line
        {"more", ';', true, true},
        {"", ';', true, true},
        {"\"12,5", '\0', false, true},          // one column: only a quote at the start
        {"12\"5", '\0', false, false},
        {"x\"y\";\"", ';', true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteOpenAtEnd(c.text, std::strlen(c.text), c.delimiter, c.openAtStart), c.open) << c.text;
}

struct Record {
    std::string text;
    std::uint64_t first, last;
    std::string lineEnd;
};

std::vector<Record> AllRecords(const std::string& text, std::size_t piece, std::size_t capacity,
                               bool& tooLong) {
    LineReader lines(PiecesOf(text, piece), capacity);
    RecordReader reader(lines, ';');
    std::vector<Record> records;
    const char* record;
    std::size_t length;
    while (reader.Next(record, length))
        records.push_back({std::string(record, length), reader.FirstLine(), reader.LastLine(), reader.LineEnd()});
    tooLong = reader.TooLong();
    return records;
}

TEST(RecordReader, JoinsTheLinesOfAQuotedCell) {
    const std::string text = "Datum;\"Vykon\r\n[kW]\";Pozn\r\n1;2;\"a\nb\n\nc\"\r\n3;4;\"\"\"q\"\"\"\r\n5;6;\"open";
    const std::vector<Record> want = {
        {"Datum;\"Vykon\r\n[kW]\";Pozn", 1, 2, "\r\n"},
        {"1;2;\"a\nb\n\nc\"", 3, 6, "\r\n"},
        {"3;4;\"\"\"q\"\"\"", 7, 7, "\r\n"},
        {"5;6;\"open", 8, 8, ""},  // open at the end of the input: it closes there
    };
    for (std::size_t piece : {1, 3, 4096}) {
        bool tooLong;
        const std::vector<Record> got = AllRecords(text, piece, 4096, tooLong);
        ASSERT_EQ(got.size(), want.size()) << piece;
        for (std::size_t i = 0; i < want.size(); ++i) {
            EXPECT_EQ(got[i].text, want[i].text) << piece;
            EXPECT_EQ(got[i].first, want[i].first) << piece;
            EXPECT_EQ(got[i].last, want[i].last) << piece;
            EXPECT_EQ(got[i].lineEnd, want[i].lineEnd) << piece;
        }
        EXPECT_FALSE(tooLong);
    }
}

// A quote that runs from its line on to the end of the input is a quote missing; one open on
// the last line alone, or closed on the last line, is not.
TEST(RecordReader, TellsAQuoteOpenToTheEnd) {
    struct Case {
        std::string text;
        bool openToTheEnd;
    } cases[] = {
        {"a;b\n1;\"x\n2;3\n4;5\n", true},
        {"a;b\n1;\"x\n2;3\n4;5", true},
        {"a;b\n1;\"x\n2\"\n", false},
        {"a;b\n1;\"x", false},
        {"a;b\n1;2\n", false},
    };
    for (const Case& c : cases) {
        LineReader lines(PiecesOf(c.text, 3), 4096);
        RecordReader reader(lines, ';');
        const char* record;
        std::size_t length;
        while (reader.Next(record, length)) {}
        EXPECT_EQ(reader.OpenToTheEnd(), c.openToTheEnd) << c.text;
    }
}

TEST(RecordReader, RefusesARecordPastTheCapacity) {
    std::string text = "a;b\n1;\"x\n";
    for (int i = 0; i < 100; ++i) text += std::string(50, 'y') + "\n";
    bool tooLong;
    const std::vector<Record> got = AllRecords(text, 7, 1024, tooLong);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(tooLong);
}

}  // namespace
