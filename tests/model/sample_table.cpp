/*
 * Makes characteristic text in memory and feeds it to the reader in pieces of a chosen size, so
 * that a boundary can fall inside a number.
 */
#include "sample_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

std::vector<std::string> ValidNumbers() {
    std::vector<std::string> numbers;
    for (int k = 0; k < kPointCount; ++k) numbers.push_back(std::to_string(k + 2));
    for (int k = 0; k < kPointCount; ++k) numbers.push_back(std::to_string(180 + 3 * k));
    for (int k = 0; k < kPointCount; ++k) {
        char text[16];
        // Integers keep the decimals exact: over k = 0..28 the text runs from 0.1100 to 0.3060.
        std::snprintf(text, sizeof text, "0.%04d", 1100 + 70 * k);
        numbers.push_back(text);
    }
    return numbers;
}

std::string Join(const std::vector<std::string>& numbers, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? separator : "") + numbers[i];
    return text;
}

LoadOutcome LoadText(const std::string& text, PerformanceTable& table, std::size_t piece) {
    CharacteristicReader reader;
    // A refused piece ends the feeding, yet Finish still runs, since the outcome comes from it.
    // piece must be above 0, or the loop would not advance.
    for (std::size_t at = 0; at < text.size(); at += piece) {
        if (!reader.Feed(text.data() + at, std::min(piece, text.size() - at))) break;
    }
    return reader.Finish(table);
}

PerformanceTable SampleTable() {
    PerformanceTable table{};
    EXPECT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table).status, LoadStatus::kLoaded);
    return table;
}

PerformanceTable MarkedTable() {
    PerformanceTable table;
    table.fill(-777.0f);
    return table;
}
