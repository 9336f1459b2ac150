/*
 * Checks how a text of 87 numbers, 29 powers, then 29 temperatures, then 29 mass flows, becomes a
 * table of converted powers, values and slopes. The sample file goes through
 * LoadCharacteristicFile, texts made with ValidNumbers and Join through LoadText. Tables start as
 * MarkedTable, so a cell that still holds its mark was not written. A rejected input must leave
 * the table unchanged; an accepted one is compared with a reference load or entry by entry.
 */
#include "model/characteristic_loader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "sample_table.h"

namespace {

float Entry(const PerformanceTable& t, TableRow row, int column) { return TableEntry(t, row, column); }

TEST(LoadSample, ConvertsPowersAndComputesSlopes) {
    PerformanceTable table = MarkedTable();
    const LoadOutcome outcome = LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table);
    ASSERT_EQ(outcome.status, LoadStatus::kLoaded);
    // Raw 2 kW and 30 kW become -0.72 and 26.3 kW; values stay as read.
    EXPECT_EQ(Entry(table, kPowerRow, 0), -0x1.70a3d8p-1f);
    // The conversion is raw power x 0.965 - 2.65, so 30 gives 28.95 - 2.65 = 26.3.
    EXPECT_EQ(Entry(table, kPowerRow, 28), 26.3f);
    EXPECT_EQ(Entry(table, kTemperatureRow, 0), 177.7f);
    EXPECT_EQ(Entry(table, kMassFlowRow, 28), 0.31f);
    // Slopes of the first and last segments, from an independent float32 model of the file.
    EXPECT_EQ(Entry(table, kTemperatureSlopeRow, 0), 0x1.bc5a24p+2f);
    EXPECT_EQ(Entry(table, kMassFlowSlopeRow, 0), 0x1.941502p-7f);
    // The 29 points bound 28 segments, so column 27 holds the last slope, from point 27 to point
    // 28.
    EXPECT_EQ(Entry(table, kTemperatureSlopeRow, 27), 0x1.9b3144p+1f);
    EXPECT_EQ(Entry(table, kMassFlowSlopeRow, 27), 0x1.9e44d6p-8f);
    // The unused columns are never written.
    for (int row = 0; row < kRowCount; ++row) EXPECT_EQ(Entry(table, TableRow(row), 29), -777.0f);
    // No segment starts at the last point, so column 28 keeps its mark in the two slope rows.
    EXPECT_EQ(Entry(table, kTemperatureSlopeRow, 28), -777.0f);
    EXPECT_EQ(Entry(table, kMassFlowSlopeRow, 28), -777.0f);
}

TEST(LoadSample, LoadingTwiceGivesTheSameTable) {
    PerformanceTable once = MarkedTable(), twice = MarkedTable();
    ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, once).status, LoadStatus::kLoaded);
    ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, twice).status, LoadStatus::kLoaded);
    // The second load meets powers that are already converted. Converting them again would turn
    // -0.72 into about -3.34, and the tables would differ.
    ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, twice).status, LoadStatus::kLoaded);
    EXPECT_EQ(once, twice);
}

TEST(LoadFile, MissingFileOnlyReportsAndLeavesTheTable) {
    PerformanceTable table = MarkedTable();
    EXPECT_EQ(LoadCharacteristicFile("no/such/dir/data.txt", table).status, LoadStatus::kCannotOpen);
    EXPECT_EQ(table, MarkedTable());
}

// Some platforms let a directory be opened and fail only at the first read; that case must report
// the same status as a failed open.
TEST(LoadFile, DirectoryCannotBeRead) {
    PerformanceTable table = MarkedTable();
    EXPECT_EQ(LoadCharacteristicFile(".", table).status, LoadStatus::kCannotOpen);
    EXPECT_EQ(table, MarkedTable());
}

// How the numbers are laid out has no meaning.
TEST(LoadLayout, AnyWhiteSpaceGivesTheSameTable) {
    const std::vector<std::string> numbers = ValidNumbers();
    PerformanceTable reference = MarkedTable();
    ASSERT_EQ(LoadText(Join(numbers, " "), reference).status, LoadStatus::kLoaded);

    std::string threeLines;
    for (int i = 0; i < kFileNumberCount; ++i)
        threeLines += numbers[i] + ((i + 1) % kPointCount ? " " : "\n");
    const std::string layouts[] = {
        Join(numbers, "\n"), threeLines, Join(numbers, "\r\n"), Join(numbers, " \t\v\f\r\n  "),
        "\n\n\t  " + Join(numbers, "\t") + "\n\n",
    };
    for (const std::string& text : layouts) {
        PerformanceTable table = MarkedTable();
        ASSERT_EQ(LoadText(text, table).status, LoadStatus::kLoaded);
        EXPECT_EQ(table, reference);
    }
}

TEST(LoadLayout, NumbersMayTouchAtASignOrASecondPoint) {
    std::vector<std::string> numbers = ValidNumbers();
    std::string powers = Join({numbers.begin(), numbers.begin() + kPointCount}, " ");
    std::string temps;  // "-180-183-186...": each minus starts the next number
    for (int k = 0; k < kPointCount; ++k) temps += "-" + numbers[kPointCount + k];
    std::string flows;  // "0.1100.1170.1240...": each second point starts the next number
    for (int k = 0; k < kPointCount; ++k) flows += numbers[2 * kPointCount + k].substr(k ? 1 : 0);

    PerformanceTable table = MarkedTable();
    // The blank before the flows is needed: without it -264 and 0.1100 would run together as
    // -2640.1100.
    ASSERT_EQ(LoadText(powers + " " + temps + " " + flows, table).status, LoadStatus::kLoaded);
    EXPECT_EQ(Entry(table, kTemperatureRow, 0), -180.0f);
    EXPECT_EQ(Entry(table, kTemperatureRow, 28), -264.0f);
    EXPECT_EQ(Entry(table, kMassFlowRow, 0), 0.11f);
    EXPECT_EQ(Entry(table, kMassFlowRow, 1), 0.117f);
    EXPECT_EQ(Entry(table, kMassFlowRow, 28), 0.306f);
}

TEST(LoadLayout, WhateverFollowsThe87thNumberIsIgnored) {
    const std::string valid = Join(ValidNumbers(), " ");
    PerformanceTable reference = MarkedTable();
    ASSERT_EQ(LoadText(valid, reference).status, LoadStatus::kLoaded);
    // Tails without a leading blank touch the last number. An exponent without digits does not
    // belong to a number, so in "0.3060e+" the value ends before the e. A tail that began with a
    // digit would change the 87th number itself.
    for (const std::string tail : {" 1 2 3", " garbage \x01\x02", "e", "e+", "-5", ",5", " 1e99999"}) {
        PerformanceTable table = MarkedTable();
        ASSERT_EQ(LoadText(valid + tail, table).status, LoadStatus::kLoaded) << tail;
        EXPECT_EQ(table, reference) << tail;
    }
}

TEST(LoadPieces, OutcomeDoesNotDependOnHowTheBytesAreSplit) {
    std::vector<std::string> numbers = ValidNumbers();
    numbers[3] = "5.0000000000000000000000000000000000000000001e0";
    const std::string texts[] = {Join(numbers, "  \n"), Join(numbers, " ").substr(0, 200),
                                 Join(numbers, " ") + "e", "1e+ 2", "-.5-.5-.5e"};
    for (const std::string& text : texts) {
        PerformanceTable whole = MarkedTable();
        // Fed as one piece, the text sets the expected outcome. The splits only have to agree with
        // it, even where a piece ends between e, + and the next byte.
        const LoadOutcome expected = LoadText(text, whole, text.size());
        for (std::size_t piece : {1, 2, 3, 7, 64}) {
            PerformanceTable table = MarkedTable();
            const LoadOutcome outcome = LoadText(text, table, piece);
            EXPECT_EQ(outcome.status, expected.status) << piece;
            EXPECT_EQ(outcome.number, expected.number) << piece;
            EXPECT_EQ(table, whole) << piece;
        }
    }
}

TEST(LoadPieces, StopsAskingForBytesOnceDecided) {
    // The closing blank matters: until it arrives, the 87th number could still go on with another
    // digit.
    const std::string valid = Join(ValidNumbers(), " ") + " ";
    CharacteristicReader reader;
    EXPECT_FALSE(reader.Feed(valid.data(), valid.size()));
    CharacteristicReader failing;
    EXPECT_FALSE(failing.Feed("1 2 x", 5));
    CharacteristicReader open;
    // Here 3 may be the start of 35, and 84 numbers have yet to come, so the reader must ask for
    // more.
    EXPECT_TRUE(open.Feed("1 2 3", 5));
}

TEST(LoadSize, ANumberOfAnyLengthIsReadExactly) {
    std::vector<std::string> numbers = ValidNumbers();
    numbers[0] = "2." + std::string(1 << 20, '0') + "1";  // just above 2: still 2 as a float
    // The million leading zeros add nothing to the value, so numbers 1 and 2 still load as 2 and
    // 3.
    numbers[1] = std::string(1 << 20, '0') + "3";
    PerformanceTable table = MarkedTable();
    ASSERT_EQ(LoadText(Join(numbers, " "), table).status, LoadStatus::kLoaded);
    PerformanceTable reference = MarkedTable();
    ASSERT_EQ(LoadText(Join(ValidNumbers(), " "), reference).status, LoadStatus::kLoaded);
    EXPECT_EQ(table, reference);
}

TEST(LoadSize, EndlessDigitsAreOneNumberOutOfRange) {
    PerformanceTable table = MarkedTable();
    // The 20,971,520 digits arrive in 320 pieces of 65,536 bytes with no separator, so they count
    // as number 1 throughout, far above the largest float of about 3.4e38.
    const LoadOutcome outcome = LoadText(std::string(20 << 20, '7'), table, 1 << 16);
    EXPECT_EQ(outcome.status, LoadStatus::kNumberOutOfRange);
    EXPECT_EQ(outcome.number, 1);
    EXPECT_EQ(table, MarkedTable());
}

// Every rejected file names the first offending number and leaves the table as it was.
struct BadFileCase {
    const char* what;
    int index;            // number (from 0) to replace, -1 for none
    std::string replacement;
    int keep;             // how many numbers the file keeps (87 for all)
    LoadStatus status;
    // Counted from 1, unlike index: a word at index 39 is reported as number 40.
    int number;
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.what; }

class BadFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadFileTest, ReportsTheNumberAndKeepsTheTable) {
    const BadFileCase& c = GetParam();
    std::vector<std::string> numbers = ValidNumbers();
    if (c.index >= 0) numbers[c.index] = c.replacement;
    numbers.resize(c.keep);
    PerformanceTable table = MarkedTable();
    const LoadOutcome outcome = LoadText(Join(numbers, " "), table);
    EXPECT_EQ(outcome.status, c.status) << c.what;
    EXPECT_EQ(outcome.number, c.number) << c.what;
    EXPECT_EQ(table, MarkedTable()) << c.what;
}

// A replacement may start with a valid number, and then the next one is missing: "6,5" at index 4
// yields 6 as number 5 and fails at number 6. The earliest bad number wins, so "1e39 x" reports
// number 3 and not the word after it. Order is judged on converted powers and names the later
// point: 13 and 13.000001 are different floats, but both become the same float near 9.895. The NUL
// case gives its length, since the literal alone would make an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFileTest,
    ::testing::Values(
        BadFileCase{"empty file", -1, "", 0, LoadStatus::kNumberMissing, 1},
        BadFileCase{"one number short", -1, "", 86, LoadStatus::kNumberMissing, 87},
        BadFileCase{"only the powers", -1, "", 29, LoadStatus::kNumberMissing, 30},
        BadFileCase{"a word", 39, "abc", 87, LoadStatus::kNumberMissing, 40},
        BadFileCase{"a decimal comma", 4, "6,5", 87, LoadStatus::kNumberMissing, 6},
        BadFileCase{"a partial exponent", 9, "11e", 87, LoadStatus::kNumberMissing, 11},
        BadFileCase{"infinity", 0, "inf", 87, LoadStatus::kNumberMissing, 1},
        BadFileCase{"hex", 58, "0x1p-3", 87, LoadStatus::kNumberMissing, 60},
        BadFileCase{"a NUL byte", 70, std::string("\0", 1), 87, LoadStatus::kNumberMissing, 71},
        BadFileCase{"a lone sign", 20, "-", 87, LoadStatus::kNumberMissing, 21},
        BadFileCase{"too large", 29, "1e39", 87, LoadStatus::kNumberOutOfRange, 30},
        BadFileCase{"too small", 86, "-3.5e38", 87, LoadStatus::kNumberOutOfRange, 87},
        BadFileCase{"too large before a word", 2, "1e39 x", 87, LoadStatus::kNumberOutOfRange, 3},
        BadFileCase{"equal powers", 4, "5", 87, LoadStatus::kPowersNotAscending, 5},
        BadFileCase{"falling last power", 28, "1", 87, LoadStatus::kPowersNotAscending, 29},
        BadFileCase{"equal once converted", 12, "13.000001", 87, LoadStatus::kPowersNotAscending, 13},
        BadFileCase{"first power too high", 0, "100", 87, LoadStatus::kPowersNotAscending, 2}));

TEST(BadFile, SlopeOverflowNamesTheLaterPointsNumber) {
    std::vector<std::string> numbers = ValidNumbers();
    numbers[1] = "2.5";                       // segment 0 spans 0.4825 kW
    numbers[kPointCount + 0] = "-3e38";       // T[0]
    // Both values fit a float, but the rise of 6e38 over 0.4825 kW is about 1.2e39, which does
    // not.
    numbers[kPointCount + 1] = "3e38";        // T[1]: number 31
    PerformanceTable table = MarkedTable();
    LoadOutcome outcome = LoadText(Join(numbers, " "), table);
    EXPECT_EQ(outcome.status, LoadStatus::kNumberOutOfRange);
    EXPECT_EQ(outcome.number, 31);

    numbers = ValidNumbers();
    numbers[2 * kPointCount + 5] = "3e38";    // M[5]
    // The segment before still passes: 3e38 over 0.965 kW is about 3.1e38, within the float range.
    // Only the drop of 6e38 in segment 5 overflows.
    numbers[2 * kPointCount + 6] = "-3e38";   // M[6]: number 65
    outcome = LoadText(Join(numbers, " "), table);
    EXPECT_EQ(outcome.status, LoadStatus::kNumberOutOfRange);
    EXPECT_EQ(outcome.number, 65);
    EXPECT_EQ(table, MarkedTable());
}

TEST(BadFile, AFailedLoadAfterAGoodOneKeepsTheGoodTable) {
    PerformanceTable table = MarkedTable();
    ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table).status, LoadStatus::kLoaded);
    const PerformanceTable good = table;
    // Three numbers are read before the text ends, so the comparison below fails if values are
    // stored before the whole text is accepted.
    EXPECT_EQ(LoadText("1 2 3", table).status, LoadStatus::kNumberMissing);
    EXPECT_EQ(table, good);
}

}  // namespace
