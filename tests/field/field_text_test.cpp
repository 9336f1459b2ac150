#include "field/field_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

constexpr float kUnchanged = -12345.0f;
const float kInf = std::numeric_limits<float>::infinity();

struct FieldCase {
    const char* text;
    bool accepted;
    float value;  // when accepted
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadFieldTest, AcceptsOnlyTheFieldGrammar) {
    const FieldCase& c = GetParam();
    float value = kUnchanged;
    EXPECT_EQ(ReadFieldFloat(c.text, std::strlen(c.text), value).accepted, c.accepted)
        << '"' << c.text << '"';
    const float want = c.accepted ? c.value : kUnchanged;
    EXPECT_EQ(std::memcmp(&value, &want, sizeof value), 0) << '"' << c.text << "\" gave " << value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFieldTest,
    ::testing::Values(
        FieldCase{"25", true, 25.0f}, FieldCase{"7.50", true, 7.5f},
        FieldCase{" \t 25 \t ", true, 25.0f}, FieldCase{"+3", true, 3.0f},
        FieldCase{"-2.5e1", true, -25.0f}, FieldCase{"2.5d1", true, 25.0f},
        FieldCase{"2.5D-1", true, 0.25f}, FieldCase{"1E+2", true, 100.0f},
        FieldCase{".5", true, 0.5f}, FieldCase{"5.", true, 5.0f},
        FieldCase{"0", true, 0.0f}, FieldCase{"0.0", true, 0.0f}, FieldCase{"000", true, 0.0f},
        FieldCase{"0e-999", true, 0.0f}, FieldCase{"1e-320", true, 0.0f},  // nonzero double
        FieldCase{"1e39", true, kInf}, FieldCase{"-1e400", true, -kInf},
        FieldCase{"0.1", true, 0.1f},  // via double: 0.1 rounds the same either way
        // Rejections: empty, zeros that do not start with '0', trailing text, other forms.
        FieldCase{"", false, 0}, FieldCase{"   ", false, 0}, FieldCase{"-0", false, 0},
        FieldCase{"+0", false, 0}, FieldCase{".0", false, 0}, FieldCase{"1e-400", false, 0},
        FieldCase{"abc", false, 0}, FieldCase{"25kW", false, 0}, FieldCase{"2 5", false, 0},
        FieldCase{"1,5", false, 0}, FieldCase{"1e", false, 0}, FieldCase{"1e+", false, 0},
        FieldCase{"inf", false, 0}, FieldCase{"nan", false, 0}, FieldCase{"0x10", false, 0},
        FieldCase{"1\n", false, 0}, FieldCase{"\n1", false, 0}, FieldCase{"1.5.5", false, 0},
        FieldCase{"--1", false, 0}, FieldCase{"+", false, 0}, FieldCase{".", false, 0}));

TEST(ReadField, SaysWhereARejectedTextStopsBeingANumber) {
    struct Case {
        const char* text;
        std::size_t rejectedAt;
    } cases[] = {
        // Where a number should start (after the blanks).
        {"", 0}, {"   ", 3}, {"abc", 0}, {"  x5", 2}, {"--5", 0}, {"-", 0}, {"\t\t.e1", 2},
        // The first character after the number that is not a blank; a partial exponent is
        // text after the number.
        {"7,5", 1}, {"25kW", 2}, {"25 kW", 3}, {"1e+", 1}, {"1e", 1}, {"2.5D-x", 3},
        {"1.2.3", 3}, {"5\r", 1}, {"\t\t5 6", 4}, {"1e5e", 3},
        // A number that the zero rule rejects: its first character.
        {"-0", 0}, {" .0", 1}, {"+0", 0}, {"1e-400", 0},
        // Only the first 31 characters are read: the 31st spoils it, not the 32nd.
        {"                              x5", 30},
        {"                                5", 31},
    };
    for (const Case& c : cases) {
        float value = kUnchanged;
        const FieldReading reading = ReadFieldFloat(c.text, std::strlen(c.text), value);
        EXPECT_FALSE(reading.accepted) << '"' << c.text << '"';
        EXPECT_EQ(reading.rejectedAt, c.rejectedAt) << '"' << c.text << '"';
        EXPECT_EQ(value, kUnchanged) << '"' << c.text << '"';
    }
    // In UTF-16 the index counts code units.
    float value = kUnchanged;
    const char16_t wide[] = u" 2\u00e15";
    EXPECT_EQ(ReadFieldFloat(wide, 4, value).rejectedAt, 2u);
}

TEST(ReadField, TakesAnotherDecimalPoint) {
    struct Case {
        const char* text;
        bool accepted;
        float value;             // when accepted
        std::size_t rejectedAt;  // when rejected
    } cases[] = {
        {"7,5", true, 7.5f, 0},     {" -2,5e1\t", true, -25.0f, 0}, {",5", true, 0.5f, 0},
        {"5,", true, 5.0f, 0},      {"0,0", true, 0.0f, 0},
        {"7.5", false, 0, 1},       {"1,5,5", false, 0, 3},         {",0", false, 0, 0},
        {",", false, 0, 0},         {"1.", false, 0, 1},
    };
    for (const Case& c : cases) {
        float value = kUnchanged;
        const FieldReading reading = ReadFieldFloat(c.text, std::strlen(c.text), value, ',');
        EXPECT_EQ(reading.accepted, c.accepted) << '"' << c.text << '"';
        if (c.accepted) EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        else EXPECT_EQ(reading.rejectedAt, c.rejectedAt) << '"' << c.text << '"';
    }
    float value = kUnchanged;
    EXPECT_TRUE(ReadFieldFloat(u"0,25", 4, value, ',').accepted);
    EXPECT_EQ(value, 0.25f);
}

// Rounded to float as the hardware rounds, overflowing to infinity from FLT_MAX and half its
// last place up, but without converting a double beyond the float range: the flag that such
// a conversion raises stays clear.
TEST(ReadField, RoundsBeyondTheFloatRangeWithoutConvertingOutOfIt) {
    const float kMax = std::numeric_limits<float>::max();
    struct Case {
        const char* text;
        float value;
    } cases[] = {
        {"3.4028235e38", kMax},    // above FLT_MAX, below the half: rounds down
        {"3.40282357e38", kInf},   // above the half
        {"-3.40282357e38", -kInf}, {"1e39", kInf}, {"-1d300", -kInf},
        {"3.4028235677973366e38", kInf},  // the double of the half itself: ties to even
        {"3.4028235677973362e38", kMax},  // the double just below it
    };
    for (const Case& c : cases) {
        float value = kUnchanged;
        std::feclearexcept(FE_OVERFLOW);
        EXPECT_TRUE(ReadFieldFloat(c.text, std::strlen(c.text), value).accepted) << c.text;
        EXPECT_FALSE(std::fetestexcept(FE_OVERFLOW)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(ReadField, ReadsOnlyTheFirst31Characters) {
    float value = kUnchanged;
    const std::string padded = "12" + std::string(29, ' ');  // 31 characters
    EXPECT_TRUE(ReadFieldFloat((padded + "x").c_str(), padded.size() + 1, value).accepted);
    EXPECT_EQ(value, 12.0f);
    // 32 digits: the 32nd is never seen.
    const std::string digits = "1234567890123456789012345678901" "9";
    EXPECT_TRUE(ReadFieldFloat(digits.c_str(), digits.size(), value).accepted);
    EXPECT_EQ(value, float(1234567890123456789012345678901.0));  // through double, as read
    // A number cut at 31 characters may become a partial exponent.
    const std::string cut = std::string(29, '1') + "e+5";
    EXPECT_FALSE(ReadFieldFloat(cut.c_str(), cut.size(), value).accepted);
}

TEST(ReadField, RejectsNonAsciiCharactersInUtf16) {
    float value = kUnchanged;
    const char16_t digitsWithA[] = u"25\u00e1";
    EXPECT_FALSE(ReadFieldFloat(digitsWithA, 3, value).accepted);
    const char16_t fullWidthOne[] = u"\uff11";  // looks like a digit, is not one
    EXPECT_FALSE(ReadFieldFloat(fullWidthOne, 1, value).accepted);
    // 0x0130 narrows to nothing in the grammar even though its low byte is '0'.
    const char16_t lowByteZero[] = {u'1', char16_t(0x0130)};
    EXPECT_FALSE(ReadFieldFloat(lowByteZero, 2, value).accepted);
    EXPECT_EQ(value, kUnchanged);
    const char16_t plain[] = u" 7.5\t";
    EXPECT_TRUE(ReadFieldFloat(plain, 5, value).accepted);
    EXPECT_EQ(value, 7.5f);
}

TEST(FieldText, ShowsSixSignificantDigits) {
    EXPECT_EQ(FieldTextOf(0.0f), "0");
    EXPECT_EQ(FieldTextOf(7.5f), "7.5");
    EXPECT_EQ(FieldTextOf(26.3f), "26.3");
    EXPECT_EQ(FieldTextOf(1e6f), "1e+006");
    EXPECT_EQ(FieldTextOf(0.30999994f), "0.31");
    EXPECT_EQ(FieldTextOf(kInf), "inf");
}

TEST(FieldText, FiniteTextReadsBackAsTheSameFieldText) {
    for (float v : {0.1101f, 21.475f, 76.66843f, -1.685f, 3.4e38f, 1.1754944e-38f, 123456.7f}) {
        const std::string text = FieldTextOf(v);
        float back = kUnchanged;
        ASSERT_TRUE(ReadFieldFloat(text.c_str(), text.size(), back).accepted) << text;
        EXPECT_EQ(FieldTextOf(back), text);
    }
    const std::string inf = FieldTextOf(kInf);
    float back = kUnchanged;
    EXPECT_FALSE(ReadFieldFloat(inf.c_str(), inf.size(), back).accepted);
}

}  // namespace
