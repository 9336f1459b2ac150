// Timestamps as exports write them, and the regular step found among them.

#include "profile/reading/timestamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "profile/reading/time_steps.h"

namespace {

std::int64_t Seconds(int year, int month, int day, int hour, int minute, int second = 0) {
    // Days from 1.1.1970 by counting, independent of the reader's formula.
    std::int64_t days = 0;
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int y = 1970; y < year; ++y) days += (y % 4 == 0 && (y % 100 != 0 || y % 400 == 0)) ? 366 : 365;
    for (int m = 1; m < month; ++m)
        days += lengths[m - 1] + (m == 2 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0));
    days += day - 1;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

TEST(Timestamp, ReadsTheFormsOfExports) {
    struct Case {
        const char* text;
        TimestampForm form;
        std::int64_t seconds;
    } cases[] = {
        {"1.1.2025 0:15", TimestampForm::kDayMonthYear, Seconds(2025, 1, 1, 0, 15)},
        {"01.03.2025 07:05:09", TimestampForm::kDayMonthYear, Seconds(2025, 3, 1, 7, 5, 9)},
        {" 29.2.2024  23:45 ", TimestampForm::kDayMonthYear, Seconds(2024, 2, 29, 23, 45)},
        {"31.12.2025 24:00", TimestampForm::kDayMonthYear, Seconds(2026, 1, 1, 0, 0)},
        {"2025-10-26 02:00", TimestampForm::kIsoDate, Seconds(2025, 10, 26, 2, 0)},
        {"2025-10-26 02:00:30", TimestampForm::kIsoDate, Seconds(2025, 10, 26, 2, 0, 30)},
        {"2025-10-26T02:00", TimestampForm::kIso8601, Seconds(2025, 10, 26, 2, 0)},
        {"2025-10-26T02:00:00Z", TimestampForm::kIso8601, Seconds(2025, 10, 26, 2, 0)},
        {"2025-10-26T02:00:00+02:00", TimestampForm::kIso8601, Seconds(2025, 10, 26, 0, 0)},
        {"2025-10-26T02:00:00.250+0100", TimestampForm::kIso8601, Seconds(2025, 10, 26, 1, 0)},
        {"2025-10-26T02:00-05", TimestampForm::kIso8601, Seconds(2025, 10, 26, 7, 0)},
        {"1.1.1969 0:00", TimestampForm::kDayMonthYear, -365 * 86400},
    };
    for (const Case& c : cases) {
        Timestamp t;
        EXPECT_EQ(ReadDateTime(c.text, std::strlen(c.text), t), c.form) << c.text;
        EXPECT_EQ(t.seconds, c.seconds) << c.text;
    }
}

TEST(Timestamp, RefusesWhatIsNoTimestamp) {
    for (const char* text : {"", "12,5", "29.2.2025 0:00", "31.4.2025 0:00", "1.13.2025 0:00",
                             "1.1.25 0:00", "1.1.2025", "1.1.2025 0:60", "1.1.2025 24:15",
                             "1.1.2025 0:5", "2025-1-01 00:00", "2025-01-01 0:00",
                             "2025-01-01T00:00+24:00", "2025-01-01T00:00 Z", "1.1.2025T0:00",
                             "2025-01-01 00:00x", "2025-01-01T00:00:00.", "99999.1.2025 0:00"}) {
        Timestamp t;
        EXPECT_EQ(ReadDateTime(text, std::strlen(text), t), TimestampForm::kNone) << text;
    }
}

TEST(Timestamp, ReadsADateAndATimeOfDayApart) {
    Timestamp t;
    EXPECT_EQ(ReadDate("30.3.2025", 9, t), TimestampForm::kDayMonthYear);
    EXPECT_EQ(t.seconds, Seconds(2025, 3, 30, 0, 0));
    EXPECT_EQ(t.month, 2025 * 12 + 2);
    EXPECT_EQ(ReadDate("2025-03-30", 10, t), TimestampForm::kIsoDate);
    EXPECT_EQ(ReadDate("2025-03-30 0:00", 15, t), TimestampForm::kNone);
    std::int64_t seconds = 0;
    EXPECT_TRUE(ReadTimeOfDay("2:45:10", 7, seconds));
    EXPECT_EQ(seconds, 2 * 3600 + 45 * 60 + 10);
    EXPECT_TRUE(ReadTimeOfDay(" 24:00 ", 7, seconds));
    EXPECT_EQ(seconds, 86400);
    EXPECT_FALSE(ReadTimeOfDay("2.45", 4, seconds));
    EXPECT_FALSE(ReadTimeOfDay("25:00", 5, seconds));
}

TEST(Timestamp, AReaderKeepingItsLastDateReadsAsAFreshOne) {
    const char* cells[] = {"1.1.2025 0:00", "1.1.2025 0:15", "1.1.20250 0:30", "1.1.2025",
                           "11.1.2025 0:00", "1.1.2025 x", "1.1.2025T0:00", "1.1.2025  23:45",
                           "2025-01-01T00:00Z", "2025-01-01 00:00", "2025-01-011 00:00",
                           "2025-01-01T01:00+01:00", "2025-01-01", "", "1.1.2025 0:45"};
    TimestampReader reader;
    for (const char* cell : cells) {
        Timestamp kept, fresh;
        const std::size_t n = std::strlen(cell);
        EXPECT_EQ(reader.DateTime(cell, n, kept), ReadDateTime(cell, n, fresh)) << cell;
        EXPECT_EQ(kept.seconds, fresh.seconds) << cell;
        EXPECT_EQ(reader.Date(cell, n, kept), ReadDate(cell, n, fresh)) << cell;
        EXPECT_EQ(kept.seconds, fresh.seconds) << cell;
    }
}

TimeSteps StepsOf(const std::vector<std::int64_t>& minutes) {
    TimeStepCounter counter;
    for (std::int64_t m : minutes) counter.Add(m * 60);
    return counter.Result();
}

TEST(TimeSteps, FindsTheRegularStepAndCountsTheOthers) {
    // Quarter hours with the hour skipped in spring (1:45 to 3:00) and, later, repeated in
    // autumn (2:45 back to 2:00), then a gap of two hours.
    std::vector<std::int64_t> m;
    for (std::int64_t t = 0; t <= 105; t += 15) m.push_back(t);
    for (std::int64_t t = 180; t <= 165 + 60; t += 15) m.push_back(t);
    for (std::int64_t t = 120; t <= 300; t += 15) m.push_back(t);
    for (std::int64_t t = 435; t <= 480; t += 15) m.push_back(t);
    const TimeSteps steps = StepsOf(m);
    EXPECT_EQ(steps.stepSeconds, 900);
    EXPECT_EQ(steps.gaps, 2u);
    EXPECT_EQ(steps.skippedSteps, 4u + 8u);
    EXPECT_EQ(steps.backwards, 1u);
    EXPECT_EQ(steps.shorter, 0u);
}

TEST(TimeSteps, NeedsTwoTimestampsAndJudgesOddSteps) {
    EXPECT_EQ(StepsOf({}).stepSeconds, 0);
    EXPECT_EQ(StepsOf({5}).stepSeconds, 0);
    const TimeSteps steps = StepsOf({0, 60, 120, 150, 210, 270, 270, 400});
    EXPECT_EQ(steps.stepSeconds, 3600);
    EXPECT_EQ(steps.shorter, 1u);  // 120 to 150
    EXPECT_EQ(steps.backwards, 1u);  // 270 to 270
    EXPECT_EQ(steps.gaps, 1u);  // 270 to 400: two steps and a bit, two missing
    EXPECT_EQ(steps.skippedSteps, 2u);
}

TEST(TimeSteps, StaysRightBeyondTheDifferencesItKeeps) {
    // More distinct odd steps than are kept, among a clear majority of hours.
    TimeStepCounter counter;
    std::int64_t t = 0;
    for (int i = 0; i < 1000; ++i) {
        counter.Add(t);
        t += i % 10 == 9 ? 3600 * (2 + i / 10) : 3600;
    }
    const TimeSteps steps = counter.Result();
    EXPECT_EQ(steps.stepSeconds, 3600);
    EXPECT_EQ(steps.gaps, 99u);
}

}  // namespace
