// Timestamps as exports write them: one cell at a time, in each form, and the reader that
// keeps its last date.

#include "profile/time/timestamp.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "counted_calendar.h"

namespace {

// Short names for the tables below. kNoSlash stands for a column whose order is not known: slash
// dates are then refused, and the other forms read as usual.
constexpr SlashOrder kDay = SlashOrder::kDayFirst, kMonth = SlashOrder::kMonthFirst,
                     kNoSlash = SlashOrder::kNone;

// Each case checks the form, the instant and the zone flag together, since a text can be read to
// the right instant under the wrong form.
TEST(Timestamp, ReadsTheFormsOfExports) {
    using F = TimestampForm;
    struct Case {
        const char* text;
        // This matters to slash dates alone. "06/02/2025 12:15 AM" is 2 June with the month first
        // and 6 February with the day first, and the form returned differs too.
        SlashOrder order;
        F form;
        // Counted from 1.1.1970 0:00, so negative before it, as the case of 1969 shows. Without a
        // zone the wall-clock time is counted as it stands. With one, the offset is taken off:
        // 0:15 at +01:00 on 1 January becomes 23:15 on 31 December.
        std::int64_t seconds;
        // Tells whether the text itself carried a zone, which a "Z" does as much as an offset.
        bool zoned;
    } cases[] = {
        {"1.1.2025 0:15", kNoSlash, F::kDayMonthYear, Seconds(2025, 1, 1, 0, 15), false},
        {"01.03.2025 07:05:09", kNoSlash, F::kDayMonthYear, Seconds(2025, 3, 1, 7, 5, 9), false},
        {" 29.2.2024  23:45 ", kNoSlash, F::kDayMonthYear, Seconds(2024, 2, 29, 23, 45), false},
        {"31.12.2025 24:00", kNoSlash, F::kDayMonthYear, Seconds(2026, 1, 1, 0, 0), false},
        {"1.1.1969 0:00", kNoSlash, F::kDayMonthYear, -365 * 86400, false},
        // Czech Windows' short date, a space after each point.
        {"1. 1. 2025 0:15", kNoSlash, F::kDayMonthYearSpaced, Seconds(2025, 1, 1, 0, 15), false},
        {"30. 3. 2025 23:45:10", kNoSlash, F::kDayMonthYearSpaced, Seconds(2025, 3, 30, 23, 45, 10), false},
        // What LibreOffice in Czech or German writes: the year in two digits.
        {"01.01.25 00:00", kNoSlash, F::kDayMonthShortYear, Seconds(2025, 1, 1, 0, 0), false},
        {"02.06.25 13:45", kNoSlash, F::kDayMonthShortYear, Seconds(2025, 6, 2, 13, 45), false},
        {"1.1.25 0:15", kNoSlash, F::kDayMonthShortYear, Seconds(2025, 1, 1, 0, 15), false},
        // Seconds with a fraction, rounded to the second.
        {"2025-01-01 00:15:00.000", kNoSlash, F::kIsoDate, Seconds(2025, 1, 1, 0, 15), false},
        {"1.1.2025 0:15:00,000", kNoSlash, F::kDayMonthYear, Seconds(2025, 1, 1, 0, 15), false},
        {"2025-01-01 00:14:59.5", kNoSlash, F::kIsoDate, Seconds(2025, 1, 1, 0, 15), false},
        {"2025-01-01 00:14:59.4999", kNoSlash, F::kIsoDate, Seconds(2025, 1, 1, 0, 14, 59), false},
        {"2025-01-01 23:59:59.9", kNoSlash, F::kIsoDate, Seconds(2025, 1, 2, 0, 0), false},
        {"2025-10-26 02:00", kNoSlash, F::kIsoDate, Seconds(2025, 10, 26, 2, 0), false},
        {"2025-10-26 02:00:30", kNoSlash, F::kIsoDate, Seconds(2025, 10, 26, 2, 0, 30), false},
        // A zone after a space, or right after the time.
        {"2025-01-01 00:15 +01:00", kNoSlash, F::kIsoDate, Seconds(2024, 12, 31, 23, 15), true},
        {"2025-01-01 00:15 Z", kNoSlash, F::kIsoDate, Seconds(2025, 1, 1, 0, 15), true},
        {"2025-01-01 00:15:00.000 -0130", kNoSlash, F::kIsoDate, Seconds(2025, 1, 1, 1, 45), true},
        {"2025-01-01 00:15+02", kNoSlash, F::kIsoDate, Seconds(2024, 12, 31, 22, 15), true},
        // As psql writes a timestamptz: the hours of the offset right after the seconds.
        {"2025-03-30 03:00:00+02", kNoSlash, F::kIsoDate, Seconds(2025, 3, 30, 1, 0), true},
        {"2025-10-26T02:00", kNoSlash, F::kIso8601, Seconds(2025, 10, 26, 2, 0), false},
        {"2025-10-26T02:00:00Z", kNoSlash, F::kIso8601, Seconds(2025, 10, 26, 2, 0), true},
        {"2025-10-26T02:00:00+02:00", kNoSlash, F::kIso8601, Seconds(2025, 10, 26, 0, 0), true},
        {"2025-10-26T02:00:00.250+0100", kNoSlash, F::kIso8601, Seconds(2025, 10, 26, 1, 0), true},
        {"2025-10-26T02:00:00,5Z", kNoSlash, F::kIso8601, Seconds(2025, 10, 26, 2, 0, 1), true},
        {"2025-10-26T02:00-05", kNoSlash, F::kIso8601, Seconds(2025, 10, 26, 7, 0), true},
        // Slash dates in the order the column told.
        {"06/02/2025 12:15 AM", kMonth, F::kMonthSlashDay12h, Seconds(2025, 6, 2, 0, 15), false},
        {"06/02/2025 12:15 PM", kMonth, F::kMonthSlashDay12h, Seconds(2025, 6, 2, 12, 15), false},
        {"6/2/2025 1:45:30 pm", kMonth, F::kMonthSlashDay12h, Seconds(2025, 6, 2, 13, 45, 30), false},
        {"06/02/2025 11:59PM", kMonth, F::kMonthSlashDay12h, Seconds(2025, 6, 2, 23, 59), false},
        {"06/02/2025 12:15 AM", kDay, F::kDaySlashMonth12h, Seconds(2025, 2, 6, 0, 15), false},
        {"01/01/25 12:15 AM", kMonth, F::kMonthSlashDayShortYear12h, Seconds(2025, 1, 1, 0, 15), false},
        {"06/02/25 01:45 PM", kMonth, F::kMonthSlashDayShortYear12h, Seconds(2025, 6, 2, 13, 45), false},
        {"6/2/2025 0:15", kMonth, F::kMonthSlashDay, Seconds(2025, 6, 2, 0, 15), false},
        {"1/13/2025 23:00", kMonth, F::kMonthSlashDay, Seconds(2025, 1, 13, 23, 0), false},
        {"01/01/2025 00:00:00", kDay, F::kDaySlashMonth, Seconds(2025, 1, 1, 0, 0), false},
        {"13/1/2025 0:00", kDay, F::kDaySlashMonth, Seconds(2025, 1, 13, 0, 0), false},
        {"02/06/25 13:45", kDay, F::kDaySlashMonthShortYear, Seconds(2025, 6, 2, 13, 45), false},
        {"02/06/25 1:45 PM", kDay, F::kDaySlashMonthShortYear12h, Seconds(2025, 6, 2, 13, 45), false},
        // The other forms do not depend on the order.
        {"1.1.2025 0:15", kMonth, F::kDayMonthYear, Seconds(2025, 1, 1, 0, 15), false},
        // One-digit hours are the same form as two-digit ones, ISO's too.
        {"2025-01-06 6:00", kNoSlash, F::kIsoDate, Seconds(2025, 1, 6, 6, 0), false},
        {"2025-01-06 24:00", kNoSlash, F::kIsoDate, Seconds(2025, 1, 7, 0, 0), false},
        {"2025-01-06T6:00:00Z", kNoSlash, F::kIso8601, Seconds(2025, 1, 6, 6, 0), true},
        // Hungarian settings: the year first, a point after each number.
        {"2025. 01. 15. 0:00", kNoSlash, F::kYearMonthDayDotted, Seconds(2025, 1, 15, 0, 0), false},
        {"2025.1.15. 13:45:00", kNoSlash, F::kYearMonthDayDotted, Seconds(2025, 1, 15, 13, 45), false},
        // Months by name, in each language, nominative or genitive, either encoding.
        {"30. ledna 2025 0:15", kNoSlash, F::kDayMonthName, Seconds(2025, 1, 30, 0, 15), false},
        {"1. \xC3\xBAnor 2025 0:00", kNoSlash, F::kDayMonthName, Seconds(2025, 2, 1, 0, 0), false},
        {"30. b\xF8" "ezna 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 3, 30, 1, 0), false},
        {"30. \xC5\x99\xC3\xADjna 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 10, 30, 1, 0), false},
        {"2. j\xC3\xBAla 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 7, 2, 1, 0), false},
        {"2. \xC4\x8D" "ervenec 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 7, 2, 1, 0), false},
        {"2. \xC4\x8D" "ervna 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 6, 2, 1, 0), false},
        {"2. m\xC3\xA1ja 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 5, 2, 1, 0), false},
        {"15. septembra 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 9, 15, 1, 0), false},
        {"15. okt\xC3\xB3" "ber 2025 1:00", kNoSlash, F::kDayMonthName, Seconds(2025, 10, 15, 1, 0), false},
        {"30. Januar 2025 06:00", kNoSlash, F::kDayMonthName, Seconds(2025, 1, 30, 6, 0), false},
        {"3. M\xC3\xA4rz 2025 06:00", kNoSlash, F::kDayMonthName, Seconds(2025, 3, 3, 6, 0), false},
        {"3. J\xC3\xA4nner 2025 06:00", kNoSlash, F::kDayMonthName, Seconds(2025, 1, 3, 6, 0), false},
        {"30 Jan 2025 00:30", kNoSlash, F::kDayMonthName, Seconds(2025, 1, 30, 0, 30), false},
        {"30. Sept. 2025 0:30", kNoSlash, F::kDayMonthName, Seconds(2025, 9, 30, 0, 30), false},
        {"30-Jan-2025 00:30", kNoSlash, F::kDayMonthName, Seconds(2025, 1, 30, 0, 30), false},
        {"January 30, 2025 6:00 PM", kNoSlash, F::kMonthNameDay, Seconds(2025, 1, 30, 18, 0), false},
        {"Jan 30 2025 06:00", kNoSlash, F::kMonthNameDay, Seconds(2025, 1, 30, 6, 0), false},
    };
    // The cases cover the carries as well. 00:14:59.5 rounds up to 0:15, 00:14:59.4999 stays at
    // 0:14:59, and 23:59:59.9 moves on to the next day. 24:00 is the next day's midnight, 12:15 AM
    // is 0:15, and 12:15 PM stays 12:15.
    for (const Case& c : cases) {
        Timestamp t;
        // Starting from the opposite of the expected flag makes the check below prove that
        // ReadDateTime sets it for zoned and unzoned texts alike.
        t.zoned = !c.zoned;
        EXPECT_EQ(ReadDateTime(c.text, std::strlen(c.text), t, c.order), c.form) << c.text;
        EXPECT_EQ(t.seconds, c.seconds) << c.text;
        EXPECT_EQ(t.zoned, c.zoned) << c.text;
    }
}

// Most cases are one step away from a form that is read, such as a missing digit, a space too many
// or a day the month does not have. Loosening the reader for one form tends to show here first.
TEST(Timestamp, RefusesWhatIsNoTimestamp) {
    struct Case {
        const char* text;
        // Slash dates also appear under kNoSlash and kUnresolved, where even a date that reads the
        // same both ways, such as 1/1/2025, is refused.
        SlashOrder order;
    } cases[] = {
        {"", kNoSlash}, {"12,5", kNoSlash}, {"29.2.2025 0:00", kNoSlash}, {"31.4.2025 0:00", kNoSlash},
        {"1.13.2025 0:00", kNoSlash}, {"1.1.2025", kNoSlash}, {"1.1.2025 0:60", kNoSlash},
        {"1.1.2025 24:15", kNoSlash}, {"1.1.2025 0:5", kNoSlash}, {"2025-1-01 00:00", kNoSlash},
        {"2025-01-01T00:00+24:00", kNoSlash},
        {"2025-01-01T00:00 Z", kNoSlash}, {"1.1.2025T0:00", kNoSlash}, {"2025-01-01 00:00x", kNoSlash},
        {"2025-01-01T00:00:00.", kNoSlash}, {"99999.1.2025 0:00", kNoSlash}, {"001.1.2025 0:00", kNoSlash},
        {"1.1.202 0:00", kNoSlash}, {"1.1.5 0:00", kNoSlash}, {"29.2.25 0:00", kNoSlash},
        // The spaces of the Czech short date after both points or after neither.
        {"1. 1.2025 0:00", kNoSlash}, {"1.1. 2025 0:00", kNoSlash}, {"1. 1. 25 0:00", kNoSlash},
        // Fractions and zones where they do not belong.
        {"1.1.2025 0:15:00,", kNoSlash}, {"1.1.2025 0:15,5", kNoSlash}, {"2025-01-01 24:00:00.5", kNoSlash},
        {"1.1.2025 0:15 +01:00", kNoSlash}, {"2025-01-01 00:15 +01:00x", kNoSlash},
        {"2025-01-01 00:15 UTC", kNoSlash}, {"1.1.2025 0:15 AM", kNoSlash},
        // Slash dates: only in a known order, and only real days and 12-hour times.
        {"06/02/2025 12:15 AM", kNoSlash}, {"1/1/2025 0:00", SlashOrder::kUnresolved},
        {"13/1/2025 0:00", kMonth}, {"1/13/2025 0:00", kDay}, {"2/30/2025 0:00", kMonth},
        {"1/1/2025 13:00 PM", kMonth}, {"1/1/2025 0:15 AM", kMonth}, {"1/1/202 0:00", kMonth},
        {"001/1/2025 0:00", kMonth}, {"1/1/2025 0:00 XM", kMonth}, {"1/1/2025T0:00", kMonth},
        // Names that are no month, a day the month has not, a year cut short.
        {"30. Janus 2025 0:00", kNoSlash}, {"31. dubna 2025 0:00", kNoSlash}, {"30 Jan 25 0:00", kNoSlash},
        {"30Jan 2025 0:00", kNoSlash}, {"30 Jan2025 0:00", kNoSlash}, {"12 kW", kNoSlash},
        {"January 30,2025 0:00", kNoSlash}, {"30. Januar 2025 0:00 PM", kNoSlash},
        // The Hungarian form with its points, all of them.
        {"2025. 01. 15 0:00", kNoSlash}, {"2025. 01.15. 0:00", kNoSlash}, {"2025. 13. 15. 0:00", kNoSlash},
    };
    // The hour 24 is good for the exact end of a day and no more, so 24:15 and 24:00:00.5 fail. In
    // 12-hour times the hour runs from 1 to 12, so both 13:00 PM and 0:15 AM fail. 29.2. fails for
    // 2025, which is no leap year.
    for (const Case& c : cases) {
        Timestamp t;
        // Only the return value is checked. What a refused text leaves in t is not laid down here,
        // so callers should go by the form.
        EXPECT_EQ(ReadDateTime(c.text, std::strlen(c.text), t, c.order), TimestampForm::kNone) << c.text;
    }
}

// Exports may keep the date and the time in separate columns. ReadDate takes a whole cell and
// refuses one that also holds a time, and ReadTimeOfDay refuses one that holds anything but a
// time.
TEST(Timestamp, ReadsADateAndATimeOfDayApart) {
    using F = TimestampForm;
    struct Case {
        const char* text;
        SlashOrder order;
        F form;
        // Whole days since 1.1.1970, which the loop turns into seconds for comparison.
        std::int64_t days;  // kNone: not read
    } cases[] = {
        {"30.3.2025", kNoSlash, F::kDayMonthYear, Days(2025, 3, 30)},
        {"2025-03-30", kNoSlash, F::kIsoDate, Days(2025, 3, 30)},
        {"30. 3. 2025", kNoSlash, F::kDayMonthYearSpaced, Days(2025, 3, 30)},
        {"30.03.25", kNoSlash, F::kDayMonthShortYear, Days(2025, 3, 30)},
        {"03/30/2025", kMonth, F::kMonthSlashDay, Days(2025, 3, 30)},
        {"30/03/25", kDay, F::kDaySlashMonthShortYear, Days(2025, 3, 30)},
        {"2025-03-30 0:00", kNoSlash, F::kNone, 0},
        {"03/30/2025", kNoSlash, F::kNone, 0},
        {"03/30/2025 12:00 AM", kMonth, F::kNone, 0},
        {"2025. 03. 30.", kNoSlash, F::kYearMonthDayDotted, Days(2025, 3, 30)},
        {"30. b\xC5\x99" "ezna 2025", kNoSlash, F::kDayMonthName, Days(2025, 3, 30)},
        {"March 30, 2025", kNoSlash, F::kMonthNameDay, Days(2025, 3, 30)},
    };
    for (const Case& c : cases) {
        Timestamp t;
        EXPECT_EQ(ReadDate(c.text, std::strlen(c.text), t, c.order), c.form) << c.text;
        // A refused cell has no date to compare, and the 0 in its row is only a filler.
        if (c.form == F::kNone) continue;
        // A date alone stands for its midnight.
        EXPECT_EQ(t.seconds, c.days * 86400) << c.text;
        // Months are numbered through as year * 12 + month - 1, so March 2025 is 2025 * 12 + 2 =
        // 24302. The number is fixed because all the dates read here fall in that month; a case
        // from another month would need a field of its own.
        EXPECT_EQ(t.month, 2025 * 12 + 2) << c.text;
    }
    // One variable serves the calls below, each of which is checked right after it is made. The
    // lengths are written out and have to match their texts, spaces included.
    std::int64_t seconds = 0;
    EXPECT_TRUE(ReadTimeOfDay("2:45:10", 7, seconds));
    EXPECT_EQ(seconds, 2 * 3600 + 45 * 60 + 10);
    // 24:00 gives a full day of 86400 seconds, not 0, so that adding it to a date lands on the
    // next midnight.
    EXPECT_TRUE(ReadTimeOfDay(" 24:00 ", 7, seconds));
    EXPECT_EQ(seconds, 86400);
    EXPECT_TRUE(ReadTimeOfDay("00:15:00.000", 12, seconds));
    EXPECT_EQ(seconds, 900);
    // A point does not part hours from minutes, so a decimal number such as 2.45 is not taken for
    // a time.
    EXPECT_FALSE(ReadTimeOfDay("2.45", 4, seconds));
    EXPECT_FALSE(ReadTimeOfDay("25:00", 5, seconds));
    // AM and PM are refused here, although ReadDateTime takes them after slash dates and month
    // names.
    EXPECT_FALSE(ReadTimeOfDay("1:00 PM", 7, seconds));
}

// An end that is not later than the start belongs to the next day.
TEST(Timestamp, ReadsAnIntervalAsItsStartAndLength) {
    struct Case {
        const char* text;
        bool read;
        // The start is in seconds from midnight. 22:00-02:00 starts at 79200 and lasts 2 - 22 + 24
        // = 4 hours, and 23:45-00:00 lasts the same 900 seconds as 23:45-24:00.
        std::int64_t start, duration;
    } cases[] = {
        {"00:00-00:15", true, 0, 900},
        {"0:00 - 0:15", true, 0, 900},
        {" 07:00 -08:00 ", true, 7 * 3600, 3600},
        {"00:00:00-00:15:00", true, 0, 900},
        {"23:45-00:00", true, 85500, 900},
        {"23:45-24:00", true, 85500, 900},
        {"00:00-24:00", true, 0, 86400},
        {"22:00-02:00", true, 22 * 3600, 4 * 3600},
        {"00:00-00:00", false, 0, 0},
        {"24:00-00:15", false, 0, 0},
        {"00:15", false, 0, 0},
        {"00:00-", false, 0, 0},
        {"00:00 \xE2\x80\x93 00:15", false, 0, 0},
        {"00:00-00:15x", false, 0, 0},
        {"1.1.2025 00:00-00:15", false, 0, 0},
    };
    // Equal ends are refused because they could mean nothing or a whole day, which has its own
    // spelling, 00:00-24:00. 24:00 may end an interval but not start one. Only the plain hyphen
    // joins the two times; the dash in the bytes E2 80 93 is refused.
    for (const Case& c : cases) {
        // No interval read here has a start or length of -1, so a value that was never written
        // would show.
        std::int64_t start = -1, duration = -1;
        EXPECT_EQ(ReadIntervalRange(c.text, std::strlen(c.text), start, duration), c.read) << c.text;
        if (!c.read) continue;
        EXPECT_EQ(start, c.start) << c.text;
        EXPECT_EQ(duration, c.duration) << c.text;
    }
}

// An hour's number counts the hours gone by since midnight, which on the two days of a clock
// change is not what the clock shows. These cases pin the translation for both numberings.
TEST(Timestamp, PlacesHourNumbersOnTheClockOfTheirDay) {
    using H = HourNumbering;
    struct Case {
        int year, month, day, number;
        H numbering;
        // Where the clocks go forward, hours 1, 2, 3 counted from 1 start at 0:00, 1:00 and 3:00.
        // Where they go back, hours 3 and 4 both start at 2:00, and hour 5 at 3:00.
        int hour;  // on the clock; -1: the day has no such hour
    } cases[] = {
        {2025, 1, 1, 1, H::kFromOne, 0},   {2025, 1, 1, 24, H::kFromOne, 23},
        {2025, 1, 1, 25, H::kFromOne, -1}, {2025, 1, 1, 0, H::kFromOne, -1},
        {2025, 1, 1, 0, H::kFromZero, 0},  {2025, 1, 1, 23, H::kFromZero, 23},
        {2025, 1, 1, 24, H::kFromZero, -1},
        // The clocks go forward: the third hour starts at 3:00, the day has 23.
        {2025, 3, 30, 2, H::kFromOne, 1},  {2025, 3, 30, 3, H::kFromOne, 3},
        {2025, 3, 30, 23, H::kFromOne, 23}, {2025, 3, 30, 24, H::kFromOne, -1},
        {2025, 3, 30, 2, H::kFromZero, 3}, {2025, 3, 30, 23, H::kFromZero, -1},
        {2026, 3, 29, 3, H::kFromOne, 3},  {2025, 3, 23, 3, H::kFromOne, 2},
        // They go back: the third and the fourth hour both start at 2:00, the day has 25.
        {2025, 10, 26, 3, H::kFromOne, 2}, {2025, 10, 26, 4, H::kFromOne, 2},
        {2025, 10, 26, 5, H::kFromOne, 3}, {2025, 10, 26, 25, H::kFromOne, 23},
        {2025, 10, 26, 24, H::kFromZero, 23}, {2025, 10, 26, 3, H::kFromZero, 2},
        {2024, 10, 27, 25, H::kFromOne, 23}, {2025, 10, 19, 25, H::kFromOne, -1},
        {2025, 1, 1, 1, H::kUnresolved, -1},
    };
    // The Sundays a week before each change, 23 March and 19 October, are there to show that the
    // rule follows the date and not merely the month or the weekday.
    for (const Case& c : cases) {
        Timestamp date;
        char text[16];
        // AtHourNumber works on a date already read, so the date is written as text and read
        // first, as it would be from a cell. The longest one here takes 10 characters and a
        // terminator.
        std::snprintf(text, sizeof text, "%d.%d.%d", c.day, c.month, c.year);
        ASSERT_NE(ReadDate(text, std::strlen(text), date), TimestampForm::kNone);
        Timestamp t;
        const TimestampForm form = AtHourNumber(date, c.number, c.numbering, t);
        // A number the day does not have is refused, not carried into the next day: 25 on 1
        // January, or 24 counted from 1 on 30 March. An unresolved numbering places no number at
        // all.
        if (c.hour < 0) {
            EXPECT_EQ(form, TimestampForm::kNone) << text << " " << c.number;
            continue;
        }
        // The form records which numbering was used, so the same instant reached from 0 and from 1
        // is still told apart.
        EXPECT_EQ(form, c.numbering == H::kFromOne ? TimestampForm::kDateAndHourFromOne
                                                   : TimestampForm::kDateAndHourFromZero);
        // The result is wall-clock time, so the two hours that start at 2:00 in autumn get the
        // same seconds.
        EXPECT_EQ(t.seconds, Seconds(c.year, c.month, c.day, c.hour, 0)) << text << " " << c.number;
        // The hour stays within its day, so the month has to be the one of the date.
        EXPECT_EQ(t.month, date.month);
    }
    struct Number {
        const char* text;
        // Up to 25 is accepted whatever the date, because the text alone does not say how long its
        // day is. AtHourNumber decides that.
        int number;  // -1: refused
    } numbers[] = {{"1", 1}, {" 24 ", 24}, {"25", 25}, {"0", 0}, {"07", 7}, {"26", -1},
                   {"1,0", -1}, {"", -1}, {"-1", -1}, {"100", -1}, {"1 2", -1}};
    // Spaces around the number and a leading zero are fine. A decimal, a sign, a second number or
    // anything above 25 is refused.
    for (const Number& n : numbers) {
        int number = -1;
        EXPECT_EQ(ReadHourNumber(n.text, std::strlen(n.text), number), n.number >= 0) << n.text;
        if (n.number < 0) continue;
        EXPECT_EQ(number, n.number) << n.text;
    }
}

// The whole part counts days and the fraction is the part of the day gone by. 45658 is 1 January
// 2025, and 0.010416667 of 86400 seconds is 900, a quarter of an hour.
TEST(Timestamp, ReadsExcelsDateNumbers) {
    struct Case {
        const char* text;
        // The decimal separator is given by the caller and no other is accepted: "45658,5" is
        // refused when it is a point.
        char separator;
        std::int64_t seconds;
        bool read;
    } cases[] = {
        {"45658.010416667", '.', Seconds(2025, 1, 1, 0, 15), true},
        {"45658,0104166667", ',', Seconds(2025, 1, 1, 0, 15), true},
        {" 45658 ", '.', Seconds(2025, 1, 1, 0, 0), true},
        {"45810.5729166667", '.', Seconds(2025, 6, 2, 13, 45), true},
        {"45658.99999999", '.', Seconds(2025, 1, 2, 0, 0), true},
        {"45658.000005", '.', Seconds(2025, 1, 1, 0, 0), true},
        {"45658.0000058", '.', Seconds(2025, 1, 1, 0, 0, 1), true},
        // Excel's days around the 29.2.1900 that it counts and that was not.
        {"1", '.', Seconds(1900, 1, 1, 0, 0), true},
        {"59.5", '.', Seconds(1900, 2, 28, 12, 0), true},
        {"61", '.', Seconds(1900, 3, 1, 0, 0), true},
        {"2958465.5", '.', Seconds(9999, 12, 31, 12, 0), true},
        {"60", '.', 0, false},
        {"60.5", '.', 0, false},
        {"0.5", '.', 0, false},
        {"2958466", '.', 0, false},
        {"12345678", '.', 0, false},
        {"45658.", '.', 0, false},
        {"45658,5", '.', 0, false},
        {"-45658", '.', 0, false},
        {"4.5658E+04", '.', 0, false},
        {"1.1.2025", '.', 0, false},
        {"", '.', 0, false},
    };
    // The result is rounded to the second: 0.000005 of a day is 0.43 s and goes down, 0.0000058 is
    // 0.501 s and goes up. Day 60 is the 29.2.1900 that never was, so it is refused, while 59 and
    // 61 are 28 February and 1 March. 2958465 is the last day of 9999, and the number after it is
    // refused.
    for (const Case& c : cases) {
        Timestamp t;
        // Set beforehand so that the check below shows the flag being cleared: such a number
        // carries no zone.
        t.zoned = true;
        EXPECT_EQ(ReadExcelSerial(c.text, std::strlen(c.text), c.separator, t), c.read) << c.text;
        if (!c.read) continue;
        EXPECT_EQ(t.seconds, c.seconds) << c.text;
        EXPECT_FALSE(t.zoned) << c.text;
    }
    Timestamp t;
    // 0.999 of a day is 86313.6 s, which rounds to 23:58:34 and stays on 31 January.
    ASSERT_TRUE(ReadExcelSerial("45688.999", 9, '.', t));
    EXPECT_EQ(t.month, 2025 * 12 + 0);  // 31.1.2025 23:58:34
    // Here the fraction is 86399.999 s, which rounds to a full day. The month has to be taken
    // after the rounding, or it would still say January.
    ASSERT_TRUE(ReadExcelSerial("45688.99999999", 14, '.', t));
    EXPECT_EQ(t.month, 2025 * 12 + 1);  // rounded to 1.2.2025 0:00
}

// The number of digits chooses the unit, as nothing else in the cell tells it.
TEST(Timestamp, ReadsSecondsAndMillisecondsSince1970) {
    using F = TimestampForm;
    struct Case {
        const char* text;
        F form;
        std::int64_t seconds;
    } cases[] = {
        {"1735689600", F::kEpochSeconds, Seconds(2025, 1, 1, 0, 0)},
        {" 1735690500 ", F::kEpochSeconds, Seconds(2025, 1, 1, 0, 15)},
        {"100000000", F::kEpochSeconds, 100000000},
        {"1735689600000", F::kEpochMilliseconds, Seconds(2025, 1, 1, 0, 0)},
        {"1735689600499", F::kEpochMilliseconds, Seconds(2025, 1, 1, 0, 0)},
        {"1735689600500", F::kEpochMilliseconds, Seconds(2025, 1, 1, 0, 0, 1)},
        {"173568960000", F::kEpochMilliseconds, 173568960},
        // Too few digits for a time of a profile, or between the two.
        {"45658", F::kNone, 0}, {"12345678", F::kNone, 0}, {"17356896000", F::kNone, 0},
        {"17356896000000", F::kNone, 0}, {"1735689600.5", F::kNone, 0}, {"-1735689600", F::kNone, 0},
        {"", F::kNone, 0},
    };
    // The cases with 9 and 10 digits are seconds, those with 12 and 13 are milliseconds, and 8, 11
    // and 14 are refused. Milliseconds are rounded, so 499 goes down and 500 up to the next
    // second. A sign or a fraction is refused.
    for (const Case& c : cases) {
        Timestamp t;
        EXPECT_EQ(ReadEpoch(c.text, std::strlen(c.text), t), c.form) << c.text;
        if (c.form == F::kNone) continue;
        EXPECT_EQ(t.seconds, c.seconds) << c.text;
        // A count since 1970 is in UTC by definition, so it is a zoned time although no zone is
        // written.
        EXPECT_TRUE(t.zoned) << c.text;
    }
    Timestamp t;
    // The last second of January in UTC. The month has to come from UTC, as an hour's shift to
    // Central European time would already make it February.
    ASSERT_EQ(ReadEpoch("1738367999", 10, t), F::kEpochSeconds);
    EXPECT_EQ(t.month, 2025 * 12 + 0);  // 31.1.2025 23:59:59 UTC
}

// The reader may save work by keeping the last date, but the result must never depend on the cells
// before. Hence the order of the cells matters: "1.1.20250 0:30" follows cells with the same first
// eight characters, and "01.01.2501 00:00" goes on from "01.01.25" to a year of four digits.
TEST(Timestamp, AReaderKeepingItsLastDateReadsAsAFreshOne) {
    // Neighbouring cells that share a date's text, or start with it and go on differently.
    const char* cells[] = {"1.1.2025 0:00", "1.1.2025 0:15", "1.1.20250 0:30", "1.1.2025",
                           "11.1.2025 0:00", "1.1.2025 x", "1.1.2025T0:00", "1.1.2025  23:45",
                           "2025-01-01T00:00Z", "2025-01-01 00:00", "2025-01-011 00:00",
                           "2025-01-01T01:00+01:00", "2025-01-01", "", "1.1.2025 0:45",
                           "01.01.25 00:00", "01.01.25 00:15", "01.01.2501 00:00", "01.01.25",
                           "01.01.251 0:00", "1. 1. 2025 0:15", "1. 1. 2025 0:30", "1. 1. 20250 0:30",
                           "1. 1. 2025", "06/02/2025 12:15 AM", "06/02/2025 12:30 AM",
                           "06/02/20251 12:30 AM", "06/02/25 12:45 AM", "06/02/2501 0:00",
                           "06/02/2025", "06/02/2025 13:00", "06/02/2025 1:00 PM",
                           "30. ledna 2025 0:00", "30. ledna 2025 0:15", "30. ledna 20251 0:15",
                           "30. ledna 2025", "2025. 01. 30. 0:00", "2025. 01. 30. 0:15", "2025. 01. 301. 0:15",
                           "Jan 30, 2025 1:00 PM", "Jan 30, 2025 1:15 PM", "Jan 30, 20251 1:15 PM"};
    // All the cells are run under each order, so slash dates are met both where they can be read
    // and where they have to be refused.
    for (SlashOrder order : {kNoSlash, kDay, kMonth}) {
        // One reader serves the whole list. Making it inside the inner loop would leave it no
        // earlier date to keep, and the test would prove nothing.
        TimestampReader reader(order);
        for (const char* cell : cells) {
            Timestamp kept, fresh;
            const std::size_t n = std::strlen(cell);
            // ReadDateTime keeps nothing between calls and so gives the expected answer.
            EXPECT_EQ(reader.DateTime(cell, n, kept), ReadDateTime(cell, n, fresh, order)) << cell;
            // The seconds are compared after refusals as well, so both ways have to leave the same
            // value behind.
            EXPECT_EQ(kept.seconds, fresh.seconds) << cell;
            // The same reader is asked for a date right after a date and time, so what one call
            // keeps is also met by the other kind of call.
            EXPECT_EQ(reader.Date(cell, n, kept), ReadDate(cell, n, fresh, order)) << cell;
            EXPECT_EQ(kept.seconds, fresh.seconds) << cell;
        }
    }
}

TEST(Timestamp, NamesEachFormForTheSummary) {
    // Every form but kNone has a name of its own, in ASCII as the summary is.
    const char* seen[int(TimestampForm::kEpochMilliseconds) + 1] = {};
    // The loop and the array both end at kEpochMilliseconds, which therefore has to stay the last
    // form, with the values running from 0 without holes. A form added after it would not be
    // tested.
    for (int i = 0; i <= int(TimestampForm::kEpochMilliseconds); ++i) {
        const char* name = TimestampFormName(TimestampForm(i));
        // Checked both ways: kNone has to have the empty name, and no other form may.
        EXPECT_EQ(*name == '\0', i == int(TimestampForm::kNone)) << i;
        // Only printable ASCII passes, from the space to the tilde, so control characters and
        // accented letters fail.
        for (const char* p = name; *p; ++p) EXPECT_TRUE(*p >= 0x20 && *p < 0x7f) << name;
        // Each name is compared with those before it, which covers every pair once. EXPECT_STRNE
        // compares the characters, so two equal texts at different addresses are still caught.
        for (int j = 0; j < i; ++j) EXPECT_STRNE(name, seen[j]) << i << " " << j;
        // Only the pointer is kept, so a name has to stay valid and unchanged after later calls of
        // TimestampFormName.
        seen[i] = name;
    }
    // Two names are pinned to the letter. The others only have to differ, so they can be reworded
    // without a change here.
    EXPECT_STREQ(TimestampFormName(TimestampForm::kMonthSlashDay12h), "m/d/rrrr h:mm AM/PM");
    EXPECT_STREQ(TimestampFormName(TimestampForm::kDayMonthShortYear), "dd.mm.rr h:mm");
}

}  // namespace
