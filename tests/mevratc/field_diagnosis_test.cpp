// The column a rejected power is reported at.

#include "mevratc/field_diagnosis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/portable/field_text.h"

namespace {

TEST(RejectedColumn, PointsAtWhatSpoilsTheNumber) {
    struct Case {
        const char* text;
        std::size_t column;
    } cases[] = {
        {"", 1},           {"   ", 4},        {"abc", 1},       {"  x5", 3},
        {"7,5", 2},        {"25kW", 3},       {"25 kW", 4},     {"1e+", 2},
        {"1e", 2},         {"1.2.3", 4},      {"--5", 1},       {"-", 1},
        {"-0", 1},         {" .0", 2},        {"+0", 1},        {"1e-400", 1},
        {"5\r", 2},        {"\t\t5 6", 5},
        // Only the first 31 characters are read: the 31st spoils it, not the 32nd.
        {"                              x5", 31},
    };
    for (const Case& c : cases) {
        float value;
        ASSERT_FALSE(ReadFieldFloat(c.text, std::strlen(c.text), value)) << '"' << c.text << '"';
        EXPECT_EQ(RejectedColumn(c.text, std::strlen(c.text)), c.column) << '"' << c.text << '"';
    }
}

}  // namespace
