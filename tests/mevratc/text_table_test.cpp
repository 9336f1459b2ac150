/*
 * Checks a table's layout: cells right-aligned by characters, extra cells appended, and no spaces
 * left at a line's end.
 */
#include "mevratc/modes/text_table.h"

#include <gtest/gtest.h>

namespace {

TEST(LayOutTable, AlignsRightByCharactersAndAppendsTheRest) {
    const std::string text = LayOutTable({{"Výkon", "b"}, {"1", "22", "poznámka"}, {"333", ""}}, 2);
    EXPECT_EQ(text,
              "Výkon   b\n"
              "    1  22  poznámka\n"
              "  333\n");
}

}  // namespace
