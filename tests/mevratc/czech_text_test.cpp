// The report's Czech number, date and month texts: decimal comma, narrow no-break spaces
// between thousands, the minus sign, hours with at most two decimals, each quantity at its
// decimals, MWh above 10 000 kWh, the calendar.

#include "profile/report/czech_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The test's own spelling: '_' for the narrow no-break space, '~' for the no-break space.
std::string Czech(const std::string& spelled) {
    // The text is built byte by byte, so the bytes of a UTF-8 sign such as '−' or '∞' pass through
    // unchanged: none of them can equal '_' or '~'. An expected text therefore cannot hold either
    // marker as itself.
    std::string text;
    for (char c : spelled) text += c == '_' ? std::string(kThousandsSeparator)
                                 : c == '~' ? std::string(kNoBreakSpace) : std::string(1, c);
    return text;
}

TEST(CzechText, NumbersHaveADecimalCommaAndGroupedThousands) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const struct {
        std::string got, want;
    } cases[] = {
        {CzechFixed(0, 3), "0,000"},          {CzechFixed(999.5, 0), "1_000"},
        {CzechFixed(1234.5678, 2), "1_234,57"}, {CzechFixed(-1234567.891, 3), "−1_234_567,891"},
        {CzechFixed(123, 1), "123,0"},        {CzechFixed(kInfinity, 2), "∞"},
        {CzechFixed(-kInfinity, 2), "−∞"},    {CzechFixed(std::nan(""), 2), "neurčeno"},
        {CzechFixed(-0.004, 2), "0,00"},      {CzechFixed(-0.005001, 2), "−0,01"},
        {CzechFixed(-0.0, 1), "0,0"},
        {CzechCount(0), "0"},                 {CzechCount(8760), "8_760"},
        {CzechCount(35136000), "35_136_000"}, {CzechCount(18446744073709551615u), "18_446_744_073_709_551_615"},
        {CzechHours(8760), "8_760"},          {CzechHours(0.25), "0,25"},
        {CzechHours(1.5), "1,5"},             {CzechHours(2.004), "2"},
        {CzechHours(2.0051), "2,01"},          {CzechHours(1/3.0), "0,33"},
        {CzechHours(-0.001), "0"},            {CzechHours(12345.678), "12_345,68"},
        {CzechFieldText(86.7815f), "86,7815"}, {CzechFieldText(-0.72f), "−0,72"},
        {CzechFieldText(1234.5f), "1_234,5"},  {CzechFieldText(1e20f), "1e+020"},
        {CzechFieldText(1.5e-7f), "1,5e-007"}, {CzechFieldText(-1.5e-7f), "−1,5e-007"},
        {CzechFieldText(std::numeric_limits<float>::infinity()), "∞"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, Czech(c.want));
}

// 0.245f gives "0,25" because the float nearest to 0.245 lies just above it. A temperature of 1e20
// is written with all its 21 digits before the comma, where CzechFieldText goes over to an
// exponent.
TEST(CzechText, EachQuantityHasTheDecimalsThatFitIt) {
    const struct {
        std::string got, want;
    } cases[] = {
        {CzechPower(86.7815f), "86,78"},        {CzechPower(-0.72f), "−0,72"},
        {CzechPower(0.245f), "0,25"},           {CzechPower(26.3f), "26,30"},
        {CzechPower(12345.678), "12_345,68"},   {CzechPower(-0.001), "0,00"},
        {CzechTemperature(275), "275,0"},       {CzechTemperature(245.485), "245,5"},
        {CzechTemperature(-12.34), "−12,3"},    {CzechTemperature(1e20), "100_000_000_000_000_000_000,0"},
        {CzechMassFlow(0.31f), "0,3100"},       {CzechMassFlow(0.245195), "0,2452"},
        {CzechMassFlow(0.11016), "0,1102"},     {CzechMassFlow(-0.5), "−0,5000"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, Czech(c.want));
}

// The limit itself stays in kWh, and the magnitude decides, so -20000 is in MWh too. Just above
// the limit, 10000.1 / 1000 = 10.0001 shows as "10,00".
TEST(CzechText, EnergiesAreInMegawattHoursAboveTenThousandKilowattHours) {
    const struct {
        double kWh;
        const char* text;
    } cases[] = {{0, "0,0~kWh"},           {1234.56, "1_234,6~kWh"},     {10000, "10_000,0~kWh"},
                 {10000.1, "10,00~MWh"},   {531977.187, "531,98~MWh"},   {-20000, "−20,00~MWh"},
                 {2.5e7, "25_000,00~MWh"}};
    for (const auto& c : cases) EXPECT_EQ(CzechEnergyWithUnit(c.kWh), Czech(c.text)) << c.kWh;
}

// Days count from 1 January 1970 and are negative before it. The rows step over a leap day (11016
// to 11017) and reach back to year 0.
TEST(CzechText, DaysAreCalendarDates) {
    const struct {
        std::int64_t days;
        int year, month, day;
    } cases[] = {{0, 1970, 1, 1},       {-1, 1969, 12, 31},   {20089, 2025, 1, 1},
                 {11016, 2000, 2, 29},  {11017, 2000, 3, 1},  {19782, 2024, 2, 29},
                 {-719468, 0, 3, 1},    {2932896, 9999, 12, 31}, {-25508, 1900, 3, 1}};
    for (const auto& c : cases) {
        const CivilDate date = CivilFromDays(c.days);
        EXPECT_EQ(date.year, c.year) << c.days;
        EXPECT_EQ(date.month, c.month) << c.days;
        EXPECT_EQ(date.day, c.day) << c.days;
    }
    EXPECT_EQ(CzechDate(20089), Czech("1.~1.~2025"));
    EXPECT_EQ(CzechDateTime(20089 * 86400LL + 13 * 3600 + 5 * 60), Czech("1.~1.~2025~13:05"));
    // Seconds appear only when they are not zero, and the hour has no leading zero.
    EXPECT_EQ(CzechDateTime(20089 * 86400LL + 59), Czech("1.~1.~2025~0:00:59"));
    // One second before the epoch belongs to the previous day, so the split into days and seconds
    // must round down, not towards zero.
    EXPECT_EQ(CzechDateTime(-1), Czech("31.~12.~1969~23:59:59"));
}

TEST(CzechText, MonthsHaveTheirNames) {
    const char* const names[] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                 "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(MonthName(m), std::string(names[m - 1]));
        // An abbreviation is the start of its name except for June and July, whose names share
        // their first six letters.
        EXPECT_EQ(std::string(names[m - 1]).rfind(MonthAbbreviation(m), 0) == 0, m != 6 && m != 7) << m;
    }
    EXPECT_EQ(MonthAbbreviation(6), std::string("čvn"));
    EXPECT_EQ(MonthAbbreviation(7), std::string("čvc"));
    // A month is one running number, year * 12 + (month - 1): 24311 is December 2025 and 24312 the
    // January after it.
    EXPECT_EQ(CzechMonth(2025 * 12 + 11), "prosinec 2025");
    EXPECT_EQ(CzechMonth(2026 * 12), "leden 2026");
}

}  // namespace
