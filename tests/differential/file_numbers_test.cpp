// Numbers of the data file against glibc's strtof, which rounds correctly: each alone through
// the scanner, and many at once through the reader of the whole file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "decimal/decimal_scanner.h"
#include "glibc_reference.h"
#include "mismatches.h"
#include "model/characteristic_loader.h"
#include "random_numbers.h"
#include "tests/support/bits.h"

namespace {

using random_numbers::Rng;

// The fixed seed makes each run draw the same texts, so a reported mismatch can be reproduced.
TEST(FileNumbers, ScannerRoundsAsStrtof) {
    Rng rng(20240611);
    Mismatches mismatches;
    for (int n = 0; n < 300000; ++n) {
        const std::string text = random_numbers::FileNumber(rng);
        decimal::Scanner scanner(decimal::Grammar::kDataFile);
        bool taken = true;
        // Once a character is refused, the && keeps the rest from being fed, and the text is
        // reported as not being one number.
        for (char c : text) taken = taken && scanner.Feed(c) == decimal::Scanner::Step::kTaken;
        if (!taken || scanner.Finish() != decimal::Scanner::Step::kEnded) {
            mismatches.Add("not scanned as one number: " + text);
            continue;
        }
        // Bits are compared rather than values, so a zero with the wrong sign counts as a
        // mismatch.
        const std::uint32_t got = Bits(scanner.ToFloat());
        const std::uint32_t want = Bits(glibc::Strtof(text));
        if (got != want) mismatches.Add(text + ": " + Hex(got) + ", strtof " + Hex(want));
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// Powers 0, 1e30, 2e30, ... leave every slope finite whatever finite temperatures and mass
// flows come with them, so the table shows those two rows exactly as read.
std::string WidePowers() {
    // Two finite floats differ by at most about 6.8e38, and over a step of 1e30 that is a slope of
    // about 6.8e8, well within float range.
    std::string text = "0";
    for (int k = 1; k < kPointCount; ++k) text += " " + std::to_string(k) + "e30";
    return text;
}

// Where the next number may touch this one without white space.
bool MayTouch(const std::string& number, const std::string& next) {
    // A sign cannot continue a complete number, so it starts the next one. A point does so only
    // after a point or an exponent: "1.2" and ".5" stay two numbers when joined, but "12" and ".5"
    // would read as 12.5.
    if (next[0] == '+' || next[0] == '-') return true;
    return next[0] == '.' && number.find_first_of(".eE") != std::string::npos;
}

// Random cuts may fall inside a number, so the reader must carry its state from one Feed to the
// next. A piece may also be empty, which leaves `at` where it is. If Feed returns false the rest
// is not offered, and Finish still gives the outcome.
LoadOutcome LoadInRandomPieces(Rng& rng, const std::string& text, PerformanceTable& table) {
    CharacteristicReader reader;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t piece =
            std::min(text.size() - at, std::size_t(std::uniform_int_distribution<int>(0, 700)(rng)));
        if (!reader.Feed(text.data() + at, piece)) break;
        at += piece;
    }
    return reader.Finish(table);
}

TEST(FileNumbers, ReaderStoresWhatStrtofReads) {
    Rng rng(77);
    static const char spaces[] = " \t\n\r\v\f";
    Mismatches mismatches;
    for (int file = 0; file < 4000; ++file) {
        std::vector<std::string> numbers;
        std::string text = WidePowers();
        for (int i = 0; i < 2 * kPointCount; ++i) {
            numbers.push_back(random_numbers::FileNumber(rng));
            // The first number follows the last power, not "0"; passing "0" lets it touch only
            // when it starts with a sign. The random draw happens only where touching is possible.
            const bool touch = MayTouch(i ? numbers[i - 1] : "0", numbers[i]) &&
                               std::bernoulli_distribution(0.3)(rng);
            if (!touch)
                for (int s = std::uniform_int_distribution<int>(1, 3)(rng); s > 0; --s)
                    text += spaces[std::uniform_int_distribution<int>(0, 5)(rng)];
            text += numbers[i];
        }
        // Text after the last needed number must not change the outcome.
        if (std::bernoulli_distribution(0.5)(rng)) text += " 1 2 trailing words";

        // The first number beyond float range is the one reported; 30 is the first temperature.
        LoadOutcome want{LoadStatus::kLoaded, 0};
        std::vector<float> values;
        for (int i = 0; i < 2 * kPointCount; ++i) {
            values.push_back(glibc::Strtof(numbers[i]));
            // Numbers count from 1 and the powers come first, so i = 0 is number kPointCount + 1.
            // The status test keeps the first such number when more follow.
            if (!std::isfinite(values[i]) && want.status == LoadStatus::kLoaded)
                want = {LoadStatus::kNumberOutOfRange, kPointCount + 1 + i};
        }
        PerformanceTable table{};
        const LoadOutcome got = LoadInRandomPieces(rng, text, table);
        if (got.status != want.status || got.number != want.number) {
            mismatches.Add("outcome " + std::to_string(int(got.status)) + "/" + std::to_string(got.number) +
                           ", want " + std::to_string(int(want.status)) + "/" + std::to_string(want.number) +
                           " for " + text.substr(0, 2000));
            continue;
        }
        // When a number out of range was reported as expected, the table is not compared.
        if (got.status != LoadStatus::kLoaded) continue;
        for (int i = 0; i < 2 * kPointCount; ++i) {
            // The first kPointCount numbers are the temperatures and the rest the mass flows; i %
            // kPointCount is the column in either row.
            const TableRow row = i < kPointCount ? kTemperatureRow : kMassFlowRow;
            const std::uint32_t bits = Bits(TableEntry(table, row, i % kPointCount));
            if (bits != Bits(values[i]))
                mismatches.Add(numbers[i] + ": table " + Hex(bits) + ", strtof " + Hex(Bits(values[i])));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

}  // namespace
