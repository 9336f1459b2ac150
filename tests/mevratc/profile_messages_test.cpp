// The message for a rejected power: the column is the field reading's index, from 1.

#include "profile/messages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Each text fails in ReadFieldFloat, and the reading's index, counted from 0, becomes the column
// one higher: "7,5" stops at the comma, index 1, so column 2. Three blanks are read to their end,
// index 3, so column 4. The empty text and "-0" are rejected at index 0, column 1.
TEST(RejectionMessage, NamesThePlaceAndTheColumnFromOne) {
    struct Case {
        const char* place;
        const char* text;
        const char* message;
    } cases[] = {
        {"argument 2", "7,5", "argument 2, sloupec 2: Please enter a number."},
        {"radek 3", "  abc", "radek 3, sloupec 3: Please enter a number."},
        {"argument 1", "", "argument 1, sloupec 1: Please enter a number."},
        {"radek 12", "   ", "radek 12, sloupec 4: Please enter a number."},
        {"argument 4", "-0", "argument 4, sloupec 1: Please enter a number."},
    };
    for (const Case& c : cases) {
        float value;
        const FieldReading reading = ReadFieldFloat(c.text, std::strlen(c.text), value);
        ASSERT_FALSE(reading.accepted) << '"' << c.text << '"';
        EXPECT_EQ(RejectionMessage(c.place, reading), c.message) << '"' << c.text << '"';
    }
}

}  // namespace
