// The regular step among a profile's timestamps, the steps out of line counted, and the
// changes of Central European local time told from gaps and time going back.

#include "profile/time/time_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "counted_calendar.h"
#include "profile/time/calendar.h"
#include "profile/time/clock_changes.h"
#include "profile/time/timestamp.h"

namespace {

TimeSteps StepsOf(const std::vector<std::int64_t>& minutes) {
    TimeStepCounter counter;
    for (std::int64_t m : minutes) counter.Add(m * 60);
    return counter.Result();
}

TEST(TimeSteps, FindsTheRegularStepAndCountsTheOthers) {
    // Quarter hours (on 1.1.1970, far from any change of the clocks) with an hour and a
    // quarter missing, later a step back, then a gap of two hours.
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
    EXPECT_EQ(steps.clockChanges, 0u);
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

TEST(ClockChanges, FallOnTheLastSundaysOfMarchAndOctoberAtTwo) {
    // The days from a calendar: 2024 a leap year, 2026 with both Sundays at the earliest.
    struct Case {
        int year, springDay, autumnDay;
    } cases[] = {{2024, 31, 27}, {2025, 30, 26}, {2026, 29, 25}, {2000, 26, 29}, {1996, 31, 27}};
    for (const Case& c : cases) {
        EXPECT_EQ(SpringForwardAt(c.year), Seconds(c.year, 3, c.springDay, 2, 0)) << c.year;
        EXPECT_EQ(FallBackAt(c.year), Seconds(c.year, 10, c.autumnDay, 2, 0)) << c.year;
        EXPECT_EQ(YearOf(Seconds(c.year, 1, 1, 0, 0)), c.year);
        EXPECT_EQ(YearOf(Seconds(c.year, 12, 31, 23, 59, 59)), c.year);
    }
    // The calendar both ways, over four centuries around 1970.
    for (std::int64_t day = Days(1800, 1, 1); day < Days(2200, 1, 1); ++day) {
        const CivilDate date = CivilFromDays(day);
        ASSERT_EQ(DaysFromCivil(date.year, date.month, date.day), day);
    }
    EXPECT_EQ(Weekday(Days(2025, 6, 1)), 0);  // a Sunday
    EXPECT_EQ(Weekday(Days(1969, 12, 31)), 3);  // a Wednesday
    EXPECT_EQ(DayOf(-1), -1);
}

// A day's wall-clock times as written: minutes from the day's midnight; newestFirst: the
// same times, the rows from the last back.
TimeSteps StepsOfDay(int year, int month, int day, std::vector<int> minutes, bool zoned = false,
                     bool newestFirst = false) {
    TimeStepCounter counter(newestFirst);
    if (newestFirst) std::reverse(minutes.begin(), minutes.end());
    for (int m : minutes) counter.Add(Seconds(year, month, day, 0, 0) + m * 60, zoned);
    return counter.Result();
}

std::vector<int> Quarters(int from, int to) {  // minutes, both ends included
    std::vector<int> minutes;
    for (int m = from; m <= to; m += 15) minutes.push_back(m);
    return minutes;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(TimeSteps, TellsTheChangesOfLocalTimeFromGapsAndStepsBack) {
    struct Case {
        const char* what;
        int year, month, day;
        std::vector<int> minutes;
        bool zoned;
        std::int64_t step;
        std::uint64_t gaps, skipped, backwards, changes;
    } cases[] = {
        {"spring, quarter hours: 1:45 then 3:00", 2025, 3, 30,
         Joined(Quarters(0, 105), Quarters(180, 300)), false, 900, 0, 0, 0, 1},
        {"spring, hours: 1:00 then 3:00", 2025, 3, 30, {0, 60, 180, 240, 300}, false, 3600, 0, 0, 0, 1},
        {"spring, the ends of quarters: 2:00 then 3:15", 2024, 3, 31,
         Joined(Quarters(15, 120), Quarters(195, 300)), false, 900, 0, 0, 0, 1},
        {"spring, a gap across the change: 1:00 then 4:00", 2025, 3, 30,
         Joined(Quarters(0, 60), Quarters(240, 300)), false, 900, 1, 7, 0, 1},
        {"spring, the hour written as if it existed", 2025, 3, 30, Quarters(60, 240), false, 900, 0, 0, 0, 0},
        {"a Sunday before, 1:45 then 3:00 is a gap", 2025, 3, 23,
         Joined(Quarters(0, 105), Quarters(180, 300)), false, 900, 1, 4, 0, 0},
        {"spring with a zone: a gap", 2025, 3, 30,
         Joined(Quarters(0, 105), Quarters(180, 300)), true, 900, 1, 4, 0, 0},
        {"autumn, quarter hours: 2:00 to 2:45 twice", 2025, 10, 26,
         Joined(Quarters(0, 165), Quarters(120, 300)), false, 900, 0, 0, 0, 1},
        {"autumn, hours: 2:00 twice", 2025, 10, 26, {0, 60, 120, 120, 180, 240}, false, 3600, 0, 0, 0, 1},
        {"autumn, the ends of quarters: 3:00 then 2:15", 2026, 10, 25,
         Joined(Quarters(15, 180), Quarters(135, 300)), false, 900, 0, 0, 0, 1},
        {"autumn, back to the same instant (3:00 then 2:00)", 2025, 10, 26,
         Joined(Quarters(0, 180), Quarters(120, 300)), false, 900, 0, 0, 1, 0},
        {"a Sunday before, 2:45 then 2:00 goes back", 2025, 10, 19,
         Joined(Quarters(0, 165), Quarters(120, 300)), false, 900, 0, 0, 1, 0},
        {"autumn with a zone: back", 2025, 10, 26,
         Joined(Quarters(0, 165), Quarters(120, 300)), true, 900, 0, 0, 1, 0},
        {"autumn, a step back beyond the repeated hour", 2025, 10, 26,
         Joined(Quarters(0, 180), Quarters(60, 300)), false, 900, 0, 0, 1, 0},
    };
    // Newest first, the same rows step by the same sizes.
    for (bool newestFirst : {false, true})
        for (const Case& c : cases) {
            const TimeSteps steps = StepsOfDay(c.year, c.month, c.day, c.minutes, c.zoned, newestFirst);
            EXPECT_EQ(steps.stepSeconds, c.step) << c.what << newestFirst;
            EXPECT_EQ(steps.gaps, c.gaps) << c.what << newestFirst;
            EXPECT_EQ(steps.skippedSteps, c.skipped) << c.what << newestFirst;
            EXPECT_EQ(steps.backwards, c.backwards) << c.what << newestFirst;
            EXPECT_EQ(steps.shorter, 0u) << c.what << newestFirst;
            EXPECT_EQ(steps.clockChanges, c.changes) << c.what << newestFirst;
        }
}

TEST(TimeSteps, TellsATimeGoingBackFromTheHourRepeatedInAutumn) {
    struct Case {
        const char* what;
        int day, fromMinute, toMinute;
        bool zoned, newestFirst, back;
    } cases[] = {
        {"forward", 26, 60, 75, false, false, false},
        {"standing", 26, 60, 60, false, false, true},
        {"back", 26, 75, 60, false, false, true},
        {"back into the repeated hour", 26, 165, 120, false, false, false},
        {"back into the hour with a zone", 26, 165, 120, true, false, true},
        {"back into 2:00 on a Sunday before", 19, 165, 120, false, false, true},
        {"newest first: back in time", 26, 75, 60, false, true, false},
        {"newest first: forward in time", 26, 60, 75, false, true, true},
        {"newest first: into the repeated hour", 26, 120, 165, false, true, false},
    };
    for (const Case& c : cases) {
        TimeStepCounter counter(c.newestFirst);
        EXPECT_FALSE(counter.GoesBack(Seconds(2025, 10, c.day, 0, 0), c.zoned)) << "the first";
        counter.Add(Seconds(2025, 10, c.day, 0, 0) + c.fromMinute * 60, c.zoned);
        EXPECT_EQ(counter.GoesBack(Seconds(2025, 10, c.day, 0, 0) + c.toMinute * 60, c.zoned), c.back) << c.what;
    }
}

TEST(TimeSteps, AStepAFewSecondsOffAWholeMinuteIsThatMinute) {
    // A logger's quarter hours, its clock a few seconds early or late.
    TimeStepCounter counter;
    std::int64_t t = 0;
    const int jitter[] = {0, 2, -2, 1, -1, 0, 2, 0, -2, 0, 0, 0, 1, -1};  // steps up to 4 s off
    for (int j : jitter) {
        counter.Add(t + j);
        t += 900;
    }
    counter.Add(t + 1800 + 3);  // a gap of two quarter hours, and four seconds
    counter.Add(t + 1800 + 3 + 1);  // a second later: no minute at all
    const TimeSteps steps = counter.Result();
    EXPECT_EQ(steps.stepSeconds, 900);
    EXPECT_EQ(steps.gaps, 1u);
    EXPECT_EQ(steps.skippedSteps, 2u);
    EXPECT_EQ(steps.shorter, 1u);
    EXPECT_EQ(steps.jittered, 12u);
    // Six seconds off is a step of its own.
    TimeStepCounter six;
    for (std::int64_t s : {0, 906, 1812, 2718}) six.Add(s);
    EXPECT_EQ(six.Result().stepSeconds, 906);
    EXPECT_EQ(six.Result().jittered, 0u);
}

TEST(TimeSteps, AYearOfLocalQuarterHoursHasTwoChangesAndNoGap) {
    // Every quarter hour of 2025 on Central European time, from UTC by the rule as it is
    // published: summer time from 1:00 UTC on 30 March to 1:00 UTC on 26 October.
    const std::int64_t summerFrom = Seconds(2025, 3, 30, 1, 0), summerTo = Seconds(2025, 10, 26, 1, 0);
    TimeStepCounter local, utc;
    for (std::int64_t t = Seconds(2024, 12, 31, 23, 0); t < Seconds(2025, 12, 31, 23, 0); t += 900) {
        local.Add(t + (t >= summerFrom && t < summerTo ? 7200 : 3600));
        utc.Add(t, true);
    }
    const TimeSteps steps = local.Result();
    EXPECT_EQ(steps.stepSeconds, 900);
    EXPECT_EQ(steps.gaps + steps.backwards + steps.shorter, 0u);
    EXPECT_EQ(steps.clockChanges, 2u);
    const TimeSteps linear = utc.Result();
    EXPECT_EQ(linear.stepSeconds, 900);
    EXPECT_EQ(linear.gaps + linear.backwards + linear.shorter + linear.clockChanges, 0u);
}

TEST(TimeSteps, HourNumbersAcrossTheChangesStepByAnHour) {
    // Three days around each change with their hours numbered as portals number them: 23
    // hours on the spring day, 25 on the autumn one.
    struct Case {
        int year, month, firstDay;
        int hours[3];
        HourNumbering numbering;
    } cases[] = {{2025, 3, 29, {24, 23, 24}, HourNumbering::kFromOne},
                 {2025, 10, 25, {24, 25, 24}, HourNumbering::kFromOne},
                 {2025, 10, 25, {24, 25, 24}, HourNumbering::kFromZero}};
    for (const Case& c : cases) {
        TimeStepCounter counter;
        const int first = c.numbering == HourNumbering::kFromOne ? 1 : 0;
        for (int d = 0; d < 3; ++d) {
            char text[16];
            std::snprintf(text, sizeof text, "%d.%d.%d", c.firstDay + d, c.month, c.year);
            Timestamp date, at;
            ASSERT_NE(ReadDate(text, std::strlen(text), date), TimestampForm::kNone);
            for (int n = first; n < first + c.hours[d]; ++n) {
                ASSERT_NE(AtHourNumber(date, n, c.numbering, at), TimestampForm::kNone) << text << " " << n;
                counter.Add(at.seconds);
            }
        }
        const TimeSteps steps = counter.Result();
        EXPECT_EQ(steps.stepSeconds, 3600) << c.month;
        EXPECT_EQ(steps.gaps + steps.backwards + steps.shorter, 0u) << c.month;
        EXPECT_EQ(steps.clockChanges, 1u) << c.month;
    }
}

}  // namespace
