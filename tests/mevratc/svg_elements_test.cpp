// The pieces of the pictures for any values: an axis over a flat, an infinite or a NaN range
// keeps finite, non-zero steps and ends at them; a coordinate is always a number; text of any
// bytes is well-formed XML.

#include "profile/report/svg_elements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Axis, HasFiniteStepsAndTicksForAnyRange) {
    // The hard ranges are here on purpose: 1e17 and 1e17 + 16 are neighbouring doubles, so adding
    // 1 to 1e17 changes nothing; max - min overflows to infinity for the pair near 1.8e308; {30,
    // 2} is reversed.
    const struct {
        double min, max;
    } cases[] = {
        {2, 30}, {0, 86.78}, {25, 25}, {0, 0}, {-5, -5}, {1e17, 1e17}, {1e17, 1e17 + 16},
        {0, kInfinity}, {-kInfinity, kInfinity}, {std::nan(""), 5}, {0, std::nan("")},
        {-1.7976931348623157e308, 1.7976931348623157e308}, {3.4028234663852886e38, 3.4028234663852886e38},
        {-3.4e38, 3.4e38}, {30, 2}, {1e-30, 2e-30}, {0, 4.9e-324},
    };
    for (const auto& c : cases) {
        // The ASSERTs below leave the whole test at the first failure, so the trace has to name
        // the range.
        SCOPED_TRACE(testing::Message() << c.min << " to " << c.max);
        for (bool endsAtMax : {false, true}) {
            // The third argument is the pixel of low and the fourth that of high; 262 to 16 runs
            // backwards because y grows downwards in SVG.
            const Axis axis(c.min, c.max, 262, 16, endsAtMax);
            ASSERT_TRUE(std::isfinite(axis.step) && axis.step > 0);
            ASSERT_TRUE(std::isfinite(axis.low) && std::isfinite(axis.high));
            ASSERT_GT(axis.high, axis.low);
            EXPECT_GE(axis.Ticks(), 1);
            EXPECT_LE(axis.Ticks(), 12);
            // Ticks() is the index of the last tick, not their number, so the loop includes it: 5
            // means six marks, 0 to 5.
            for (int i = 0; i <= axis.Ticks(); ++i) {
                ASSERT_TRUE(std::isfinite(axis.Tick(i)));
                // The slack allows for rounding in the tick; fabs keeps it upward when high is
                // negative.
                EXPECT_LE(axis.Tick(i), axis.high + std::fabs(axis.high) * 1e-12);
                const double pixel = axis.Pixel(axis.Tick(i));
                EXPECT_TRUE(pixel >= 16 - 1e-6 && pixel <= 262 + 1e-6) << pixel;
            }
            EXPECT_DOUBLE_EQ(axis.Pixel(axis.low), 262);
            EXPECT_DOUBLE_EQ(axis.Pixel(axis.high), 16);
            // A finite range of ordinary values is covered.
            if (std::isfinite(c.min) && std::isfinite(c.max) && c.min < c.max && c.max < 1e300) {
                // Flat, reversed, infinite and NaN ranges are left out, as they have no interval
                // to cover; both values of endsAtMax must pass.
                EXPECT_LE(axis.low, c.min);
                EXPECT_GE(axis.high, c.max);
            }
        }
    }
}

TEST(Axis, RoundsOutOrEndsAtTheMaximum) {
    const Axis rounded(0, 8760, 0, 100);
    // Four steps of 2000 reach only 8000, short of 8760, so the fifth takes high to 10000.
    EXPECT_EQ(rounded.step, 2000);
    EXPECT_EQ(rounded.high, 10000);
    EXPECT_EQ(rounded.Ticks(), 5);
    const Axis period(0, 8760, 0, 100, true);
    EXPECT_EQ(period.high, 8760);
    EXPECT_EQ(period.Ticks(), 4) << "0, 2000, 4000, 6000, 8000";
    // 8000 is exactly four steps, so the tick on the end must not be lost.
    const Axis exact(0, 8000, 0, 100, true);
    EXPECT_EQ(exact.Ticks(), 4) << "a tick at the end itself";
    const Axis flat(25, 25, 0, 100);
    EXPECT_EQ(flat.low, 25);
    EXPECT_EQ(flat.high, 26) << "a flat ordinary row keeps its width of 1";
}

TEST(SvgNumber, IsANumberForAnyValue) {
    // Values are cut to a billion either way before printing, so 3e38 and infinity give the same
    // text; NaN becomes 0.00, and a small negative keeps its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.345, "12.35"}, {-0.004, "-0.00"}, {0, "0.00"}, {1e9, "1000000000.00"},
                 {3e38, "1000000000.00"}, {kInfinity, "1000000000.00"},
                 {-kInfinity, "-1000000000.00"}, {std::nan(""), "0.00"}};
    for (const auto& c : cases) EXPECT_EQ(SvgNumber(c.value), c.text) << c.value;
}

TEST(XmlEscaped, KeepsCharactersAndReplacesWhatXmlCannotHold) {
    // EF BF BD is U+FFFD in UTF-8, and each bad byte gets its own: the three bytes of a surrogate
    // give three. The "nul" case uses 0x01 and 0x1F, since a zero byte would end the C string.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a<b>&\"c\"", "a&lt;b&gt;&amp;&quot;c&quot;"},
        {"měření °C ∞ 𝄞", "měření °C ∞ 𝄞"},
        {"tab\tnew\nline\r", "tab\tnew\nline\r"},
        {"nul\x01x\x1f", "nul\xEF\xBF\xBDx\xEF\xBF\xBD"},
        {"1250: m\xec\xf8", "1250: m\xEF\xBF\xBD\xEF\xBF\xBD"},          // Windows-1250 bytes
        {"cut \xc5", "cut \xEF\xBF\xBD"},                                 // a sequence cut short
        {"overlong \xc0\xaf", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xed\xa0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"not a character \xef\xbf\xbe", "not a character \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) EXPECT_EQ(XmlEscaped(c.text), c.escaped) << c.text;
}

TEST(CssString, QuotesTextSoThatNeitherTheStringNorTheStyleEndsAndXmlStaysWellFormed) {
    // The space after each hex escape ends it: without it, \22 before b would be read as \22b,
    // another character. Escaping < and & keeps "</style>" from closing the element.
    const struct {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"profil.csv", "\"profil.csv\""},
        {"roční profil °C", "\"roční profil °C\""},
        {"a\"b\\c'd", "\"a\\22 b\\5C c\\27 d\""},
        {"</style><&>", "\"\\3C /style\\3E \\3C \\26 \\3E \""},
        {"new\nline\ttab", "\"new\\0A line\\09 tab\""},
        {"1250: m\xec\xf8", "\"1250: m\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"", "\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(CssString(c.text), c.quoted) << c.text;
}

}  // namespace
