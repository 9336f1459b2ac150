/*
 * Feeds texts to a scanner and checks where the number ends, how many exponent characters were
 * swallowed after it, and which float or double it converts to. Scan drives Feed until the scanner
 * stops or the text runs out, when Finish settles the result; conversion comes after that.
 * ScanWithDigitRuns takes the same path but hands over digits in bulk, and one test holds its
 * results against those of Scan in both grammars. A scanner that is used again is Reset between
 * numbers.
 */
#include "decimal/decimal_scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ostream>
#include <limits>
#include <string>

namespace {

using decimal::Grammar;
using decimal::Scanner;

// Feeds the text until the scanner stops; returns how many characters it took (-1: it found
// no number). After a partial exponent that count includes the swallowed letter and sign.
int Scan(Scanner& scanner, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        Scanner::Step step = scanner.Feed(text[i]);
        if (step == Scanner::Step::kNotNumber) return -1;
        // The character that ends the number is not counted: in "1-2" the '-' at index 1 ends it,
        // so the result is 1.
        if (step == Scanner::Step::kEnded) return int(i);
    }
    // When the text runs out, Finish has to decide: "12" gives 2, while a lone "-" gives -1.
    return scanner.Finish() == Scanner::Step::kEnded ? int(text.size()) : -1;
}

// The whole text must be one number. The check is not fatal, so the conversion still runs after a
// failure and the caller's comparison is reported too.
float ScanFloat(const std::string& text) {
    Scanner scanner(Grammar::kDataFile);
    EXPECT_EQ(Scan(scanner, text), int(text.size())) << text;
    return scanner.ToFloat();
}

// The number itself is taken - swallowed characters long: "1e+x" takes 3 and swallows 2, which
// leaves "1".
struct ExtentCase {
    const char* text;
    Grammar grammar;
    int taken;           // characters of the number, -1 when none can start
    std::size_t swallowed;  // of those, the exponent letter and sign after the number's end
};

void PrintTo(const ExtentCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ScannerExtentTest : public ::testing::TestWithParam<ExtentCase> {};

TEST_P(ScannerExtentTest, TakesTheLongestPrefixInTheGrammar) {
    const ExtentCase& c = GetParam();
    Scanner scanner(c.grammar);
    EXPECT_EQ(Scan(scanner, c.text), c.taken);
    // Without a number there is nothing to swallow after, so the zero in the rows with -1 is not
    // compared.
    if (c.taken >= 0) {
        EXPECT_EQ(scanner.SwallowedAfterNumber(), c.swallowed);
    }
}

constexpr Grammar kFile = Grammar::kDataFile;
constexpr Grammar kField = Grammar::kField;

// The same "1d5" ends after one character in the file grammar and after three in the field
// grammar, where d and D are exponent letters too. A letter after a complete exponent is not
// swallowed: "1E5e" stops at 3 with a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerExtentTest,
    ::testing::Values(
        ExtentCase{"12", kFile, 2, 0}, ExtentCase{"1-2", kFile, 1, 0},
        ExtentCase{"1.5.5", kFile, 3, 0}, ExtentCase{"-.5x", kFile, 3, 0},
        ExtentCase{"+7e+2,", kFile, 5, 0}, ExtentCase{"1e", kFile, 2, 1},
        ExtentCase{"1e+", kFile, 3, 2}, ExtentCase{"1e+x", kFile, 3, 2},
        ExtentCase{"1d5", kFile, 1, 0}, ExtentCase{"1d5", kField, 3, 0},
        ExtentCase{"2D-1 ", kField, 4, 0}, ExtentCase{"5.", kFile, 2, 0},
        ExtentCase{".", kFile, -1, 0}, ExtentCase{"-", kFile, -1, 0},
        ExtentCase{"+.e1", kFile, -1, 0}, ExtentCase{"inf", kFile, -1, 0},
        ExtentCase{"nan", kField, -1, 0}, ExtentCase{"0x1p3", kFile, 1, 0},
        ExtentCase{"1,5", kFile, 1, 0}, ExtentCase{"--1", kFile, -1, 0},
        ExtentCase{"2.5D-x", kField, 5, 2}, ExtentCase{"1dx", kField, 2, 1},
        ExtentCase{"1E5e", kFile, 3, 0}));

struct ValueCase {
    const char* text;
    float value;
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ScannerFloatTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ScannerFloatTest, RoundsCorrectlyToFloat) {
    const float got = ScanFloat(GetParam().text);
    const float want = GetParam().value;
    // Bytes are compared because == holds for 0.0f and -0.0f, and "-1e-50" must keep its sign when
    // it underflows.
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << GetParam().text << " gave " << got;
}

// 3.4028236e38 lies just above the midpoint between the largest float and 2^128, about
// 3.40282357e38, so it becomes infinity. The exponent made of nines does not fit a 32-bit int, yet
// must still overflow with the right sign. In the last two rows a long run of zeros and the
// exponent cancel out to 1, although 1e68 alone is beyond float range.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScannerFloatTest,
    ::testing::Values(
        ValueCase{"30", 30.0f}, ValueCase{"0.1101", 0.1101f}, ValueCase{"-2.65", -2.65f},
        ValueCase{"-0", -0.0f}, ValueCase{"0.000", 0.0f}, ValueCase{"1e-50", 0.0f},
        ValueCase{"-1e-50", -0.0f},
        ValueCase{"3.4028234663852886e38", std::numeric_limits<float>::max()},
        ValueCase{"3.4028236e38", std::numeric_limits<float>::infinity()},
        ValueCase{"1e39", std::numeric_limits<float>::infinity()},
        ValueCase{"-1e999999999999999999999", -std::numeric_limits<float>::infinity()},
        ValueCase{"1.401298464324817e-45", std::numeric_limits<float>::denorm_min()},
        // Around half of the least subnormal, 2^-150: below, the exact tie (to even), above.
        ValueCase{"7.0064923216240853e-46", 0.0f},
        ValueCase{"7.00649232162408535461864791644958065640130970938257885878534141944895541342930"
                  "300743319094181060791015625e-46", 0.0f},
        ValueCase{"7.0064923216240854e-46", std::numeric_limits<float>::denorm_min()},
        // 1 + 2^-24 is the exact tie between 1 and the next float: ties go to even (1)...
        ValueCase{"1.000000059604644775390625", 1.0f},
        // ...and anything above the tie, however far down, rounds up.
        ValueCase{"1.00000005960464477539062500000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000000"
                  "000000000000000000000000000000000000000000000000000000000000000000000001",
                  1.00000011920928955078125f},
        ValueCase{"0.00000000000000000000000000000000000000000000000000000000000000000001e68",
                  1.0f},
        ValueCase{"100000000000000000000000000000000000000000000000000000000000000000000e-68",
                  1.0f}));

TEST(Scanner, KeepsExactnessBeyondItsDigitBuffer) {
    // The tie 1 + 2^-24 followed by a thousand zeros is still a tie; one more 1 tips it.
    std::string tie = "1.000000059604644775390625" + std::string(1000, '0');
    EXPECT_EQ(ScanFloat(tie), 1.0f);
    // What counts is that something nonzero follows the tie, not where it stands, so a digit this
    // far down still has to be noticed.
    EXPECT_EQ(ScanFloat(tie + "1"), 1.00000011920928955078125f);
    // A thousand leading digits with the point far to the right.
    EXPECT_EQ(ScanFloat("1" + std::string(1000, '0') + "e-1000"), 1.0f);
}

// Feeds like Scan, but hands each run of digits to FeedDigits, at most `piece` characters at a
// time, as a reader does at the end of its buffer.
int ScanWithDigitRuns(Scanner& scanner, const std::string& text, std::size_t piece) {
    // i stays on the last character taken, so the ++i of the outer loop moves to the first one not
    // yet fed. For "12.5", Feed takes '1', the run takes "2", Feed takes '.', and the next run
    // takes "5".
    for (std::size_t i = 0; i < text.size(); ++i) {
        Scanner::Step step = scanner.Feed(text[i]);
        if (step == Scanner::Step::kNotNumber) return -1;
        if (step == Scanner::Step::kEnded) return int(i);
        while (i + 1 < text.size()) {
            const std::size_t size = std::min(piece, text.size() - i - 1);
            const std::size_t taken = scanner.FeedDigits(text.data() + i + 1, size);
            i += taken;
            // A short count means that the run stopped at some character, which then goes to Feed.
            // The test for size 0 ends the loop for a piece of 0, which would otherwise never
            // advance.
            if (taken < size || size == 0) break;
        }
    }
    return scanner.Finish() == Scanner::Step::kEnded ? int(text.size()) : -1;
}

TEST(Scanner, FeedDigitsTakesARunAsFeedDoesOneByOne) {
    // Fills the scanner's digit limit exactly, so whatever the texts append to it comes after the
    // last digit within the limit.
    const std::string kept(Scanner::kMaxDigits, '3');
    // Ties between two floats and between two doubles: digits beyond the kept ones decide.
    const std::string floatTie = "1000000059604644775390625" + std::string(1000, '0');
    // This is 1 + 2^-53, halfway between 1 and the next double.
    const std::string doubleTie = "1.00000000000000011102230246251565404236316680908203125" +
                                  std::string(1000, '0');
    // The exponents undo the padding. floatTie has 25 digits followed by 1000 zeros, so e-1024
    // brings it back to 1 + 2^-24; with one more digit appended it needs e-1025.
    const std::string texts[] = {
        floatTie + "e-1024 ", floatTie + "1e-1025 ", doubleTie + "\n", doubleTie + "1\n",
        "1" + std::string(3000, '7') + "e-2990x",
        std::string(2000, '0') + "12.5 ",
        "1." + std::string(2000, '0') + "1e-5 ",
        "2." + kept + std::string(500, '0') + ",",
        "2." + kept + std::string(500, '0') + "4",
        kept + std::string(500, '0') + "e-400 ",
        kept + "9" + "e-900",
        "-" + std::string(50, '0') + ".5",
        "1e" + std::string(60, '0') + "5x",
        "1e+" + std::string(40, '9') + " ",
        "7e-" + std::string(40, '9'),
        "1.5e",
        "+.",
    };
    for (const Grammar grammar : {kFile, kField}) {
        for (const std::string& text : texts) {
            Scanner one(grammar);
            const int taken = Scan(one, text);
            // Pieces of 1 put a boundary after each digit, 7 and 64 cut long runs in the middle,
            // and the text's own size offers all that is left at once.
            for (std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(64), text.size()}) {
                Scanner runs(grammar);
                // A different count means the two scanners hold different numbers, so the test
                // stops here instead of comparing their conversions.
                ASSERT_EQ(ScanWithDigitRuns(runs, text, piece), taken) << text.substr(0, 20) << piece;
                if (taken < 0) continue;
                EXPECT_EQ(runs.SwallowedAfterNumber(), one.SwallowedAfterNumber());
                const float f1 = one.ToFloat(), f2 = runs.ToFloat();
                const double d1 = one.ToDouble(), d2 = runs.ToDouble();
                EXPECT_EQ(std::memcmp(&f1, &f2, sizeof f1), 0) << text.substr(0, 20) << piece;
                EXPECT_EQ(std::memcmp(&d1, &d2, sizeof d1), 0) << text.substr(0, 20) << piece;
            }
        }
    }
}

// Covers both ends of the double range: the largest value, overflow to -infinity, underflow to
// zero and the least subnormal. The counts given to ASSERT_EQ are the full text lengths, so each
// conversion is known to come from the whole text.
TEST(Scanner, ConvertsToDoubleForTheFieldGrammar) {
    Scanner scanner(kField);
    ASSERT_EQ(Scan(scanner, "1.7976931348623157D308"), 22);
    EXPECT_EQ(scanner.ToDouble(), std::numeric_limits<double>::max());
    scanner.Reset();
    ASSERT_EQ(Scan(scanner, "-2e308"), 6);
    EXPECT_EQ(scanner.ToDouble(), -std::numeric_limits<double>::infinity());
    scanner.Reset();
    ASSERT_EQ(Scan(scanner, "1e-400"), 6);
    EXPECT_EQ(scanner.ToDouble(), 0.0);
    scanner.Reset();
    ASSERT_EQ(Scan(scanner, "4.9406564584124654e-324"), 23);
    EXPECT_EQ(scanner.ToDouble(), std::numeric_limits<double>::denorm_min());
}

}  // namespace
