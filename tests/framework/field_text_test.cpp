/*
 * Checks both directions between a float and the text of an input field: ReadFieldFloat turns
 * characters into a value, and FieldTextOf turns a value into text. A table of cases covers the
 * accepted grammar, and separate tests cover the length limit and UTF-16 input. The last test
 * joins the two functions by reading back what was formatted. Output variables start from a marker
 * value, so a rejected text can be shown to leave them alone.
 */
#include "framework/portable/field_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>

namespace {

// Differs from every value the accepted cases expect, so an unwanted write cannot pass unnoticed.
constexpr float kUnchanged = -12345.0f;
const float kInf = std::numeric_limits<float>::infinity();

struct FieldCase {
    const char* text;
    bool accepted;
    float value;  // when accepted
};

// GoogleTest finds this overload by argument-dependent lookup and names a failing case by its
// text.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(ReadFieldTest, AcceptsOnlyTheFieldGrammar) {
    const FieldCase& c = GetParam();
    float value = kUnchanged;
    EXPECT_EQ(ReadFieldFloat(c.text, std::strlen(c.text), value), c.accepted) << '"' << c.text << '"';
    const float want = c.accepted ? c.value : kUnchanged;
    // Compared by bits because == treats 0.0f and -0.0f as equal; an accepted zero must be the
    // positive one.
    EXPECT_EQ(std::memcmp(&value, &want, sizeof value), 0) << '"' << c.text << "\" gave " << value;
}

// The zero rule shows in two tiny numbers. "1e-320" is still a nonzero double and becomes zero
// only as a float, so it is accepted. "1e-400" is already zero as a double, and its text does not
// start with '0', so it is rejected.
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

TEST(ReadField, ReadsOnlyTheFirst31Characters) {
    float value = kUnchanged;
    const std::string padded = "12" + std::string(29, ' ');  // 31 characters
    EXPECT_TRUE(ReadFieldFloat((padded + "x").c_str(), padded.size() + 1, value));
    EXPECT_EQ(value, 12.0f);
    // 32 digits: the 32nd is never seen.
    const std::string digits = "1234567890123456789012345678901" "9";
    EXPECT_TRUE(ReadFieldFloat(digits.c_str(), digits.size(), value));
    // Had the last digit been read, the value would be about ten times larger.
    EXPECT_EQ(value, float(1234567890123456789012345678901.0));  // through double, as read
    // A number cut at 31 characters may become a partial exponent.
    const std::string cut = std::string(29, '1') + "e+5";
    // 29 digits and "e+" fill the 31 characters, so the '5' is lost and the rest fails just as
    // "1e+" does.
    EXPECT_FALSE(ReadFieldFloat(cut.c_str(), cut.size(), value));
}

TEST(ReadField, RejectsNonAsciiCharactersInUtf16) {
    float value = kUnchanged;
    const char16_t digitsWithA[] = u"25\u00e1";
    EXPECT_FALSE(ReadFieldFloat(digitsWithA, 3, value));
    const char16_t fullWidthOne[] = u"\uff11";  // looks like a digit, is not one
    EXPECT_FALSE(ReadFieldFloat(fullWidthOne, 1, value));
    // 0x0130 narrows to nothing in the grammar even though its low byte is '0'.
    const char16_t lowByteZero[] = {u'1', char16_t(0x0130)};
    // Cutting the second unit to its low byte, 0x30, would turn this into an acceptable "10". The
    // array has no terminator, so the length alone bounds the reading.
    EXPECT_FALSE(ReadFieldFloat(lowByteZero, 2, value));
    // One check serves all three rejections, as value is not reset between them.
    EXPECT_EQ(value, kUnchanged);
    const char16_t plain[] = u" 7.5\t";
    EXPECT_TRUE(ReadFieldFloat(plain, 5, value));
    EXPECT_EQ(value, 7.5f);
}

TEST(FieldText, ShowsSixSignificantDigits) {
    EXPECT_EQ(FieldTextOf(0.0f), "0");
    EXPECT_EQ(FieldTextOf(7.5f), "7.5");
    EXPECT_EQ(FieldTextOf(26.3f), "26.3");
    // A seventh digit before the point forces the exponent form, and the exponent has three
    // digits, where glibc's printf would give "1e+06".
    EXPECT_EQ(FieldTextOf(1e6f), "1e+006");
    EXPECT_EQ(FieldTextOf(0.30999994f), "0.31");
    EXPECT_EQ(FieldTextOf(kInf), "inf");
}

TEST(FieldText, FiniteTextReadsBackAsTheSameFieldText) {
    for (float v : {0.1101f, 21.475f, 76.66843f, -1.685f, 3.4e38f, 1.1754944e-38f, 123456.7f}) {
        const std::string text = FieldTextOf(v);
        float back = kUnchanged;
        ASSERT_TRUE(ReadFieldFloat(text.c_str(), text.size(), back)) << text;
        // Texts are compared, not floats, because six digits can lose part of the value: 76.66843f
        // is shown as 76.6684, which reads back as a different float with the same text.
        EXPECT_EQ(FieldTextOf(back), text);
    }
    const std::string inf = FieldTextOf(kInf);
    float back = kUnchanged;
    EXPECT_FALSE(ReadFieldFloat(inf.c_str(), inf.size(), back));
}

}  // namespace
