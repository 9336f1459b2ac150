#pragma once
// Timestamps of load profiles as spreadsheets and metering portals write them. Each reader
// takes a whole cell (blanks around it allowed) and gives seconds on the scale of the clock
// written: with a zone, UTC, on which the difference of two timestamps is the time between
// them; without one, the local wall clock, whose changes profile/time/time_steps.h knows.

#include <cstddef>
#include <cstdint>

// The forms of a timestamp. Seconds may follow the minutes everywhere, with a fraction after
// a point or a comma (rounded to the second); "24:00" is the end of a day.
enum class TimestampForm {
    kNone,
    kDayMonthYear,        // d.m.yyyy h:mm, leading zeros optional
    kDayMonthYearSpaced,  // d. m. yyyy h:mm, as Czech Windows writes its short date
    kDayMonthShortYear,   // dd.mm.yy h:mm, the year 20yy (LibreOffice in Czech or German)
    kYearMonthDayDotted,  // yyyy. mm. dd. h:mm, as Hungarian settings write it (spaces optional)
    kIsoDate,             // yyyy-mm-dd hh:mm (or h:mm), a zone after blanks optional
    kIso8601,             // yyyy-mm-ddThh:mm, a zone right after optional
    // The month by its name (Czech, Slovak, German, English; nominative or genitive, in full
    // or shortened, UTF-8 or Windows-1250), the year of four digits; AM or PM may follow:
    kDayMonthName,        // 30. ledna 2025, 30. Januar 2025, 30 Jan 2025, 30-Jan-2025
    kMonthNameDay,        // January 30, 2025, Jan 30 2025
    // Slash dates, the order of day and month told by the rows (SlashOrder); the year of two
    // digits is 20yy; "12h" with AM or PM after the time.
    kDaySlashMonth,       // d/m/yyyy h:mm
    kDaySlashMonthShortYear,
    kDaySlashMonth12h,
    kDaySlashMonthShortYear12h,
    kMonthSlashDay,       // m/d/yyyy h:mm
    kMonthSlashDayShortYear,
    kMonthSlashDay12h,    // m/d/yyyy h:mm AM/PM
    kMonthSlashDayShortYear12h,
    // A date, and in a column of their own:
    kDateAndHourFromOne,   // the hour's number, 1 to 24 (23 and 25 when the clocks change)
    kDateAndHourFromZero,  // the hour's number, 0 to 23 (22 and 24)
    kDateAndInterval,      // the interval, "h:mm-h:mm"
    // A number: days from 30.12.1899 with the time as the day's fraction (Excel's dates).
    kExcelSerial,
    // A whole number under a time's heading: seconds or milliseconds from 1.1.1970 UTC.
    kEpochSeconds,
    kEpochMilliseconds,
};

// Which number of a slash date is the day: the cell alone cannot tell 06/02/2025, the rows
// of its column can (DecideSlashOrder, profile/time/timestamp_column.h).
enum class SlashOrder {
    kNone,        // not slash dates: the readers do not take them
    kUnresolved,  // slash dates that read as well either way, in different steps
    kEitherWay,   // slash dates whose rows step alike in either order
    kDayFirst,
    kMonthFirst,
};

struct Timestamp {
    // Seconds from 1.1.1970 0:00 of the wall clock written; with a zone, of UTC.
    std::int64_t seconds = 0;
    int month = 0;       // of the date written: year * 12 + (month - 1)
    bool zoned = false;  // a zone was written
};

// A date and a time in one cell; the form it was written in, kNone when it is not one. Slash
// dates only in the order given.
TimestampForm ReadDateTime(const char* text, std::size_t length, Timestamp& timestamp,
                           SlashOrder order = SlashOrder::kNone);

// A date alone, at 0:00: the date's form (kDayMonthYear, kDayMonthYearSpaced,
// kDayMonthShortYear, kYearMonthDayDotted, kIsoDate, a month's name or a slash form without
// "12h"), else kNone.
TimestampForm ReadDate(const char* text, std::size_t length, Timestamp& timestamp,
                       SlashOrder order = SlashOrder::kNone);

// A time of day alone, "h:mm[:ss]": seconds from midnight (24:00 is the day's end).
bool ReadTimeOfDay(const char* text, std::size_t length, std::int64_t& seconds);

// An interval of a day, "h:mm-h:mm" (blanks around the dash allowed, seconds too): when it
// starts, seconds from midnight, and how long it is (an end at or before the start is on
// the next day: "23:45-00:00" is a quarter of an hour; the same time twice is refused).
bool ReadIntervalRange(const char* text, std::size_t length, std::int64_t& start,
                       std::int64_t& duration);

// The number of an hour of the day, 0 to 25, as digits alone. Which numbering a column uses
// its rows tell (DecideHourNumbering, profile/time/timestamp_column.h).
bool ReadHourNumber(const char* text, std::size_t length, int& number);

enum class HourNumbering {
    kNone,        // not hour numbers
    kUnresolved,  // hour numbers that read as well from 0 as from 1, in different steps
    kEitherWay,   // hour numbers whose rows step alike from 0 and from 1
    kFromOne,
    kFromZero,
};

// The wall-clock time at which hour `number` of `date` (read as a date alone) starts: the
// hours follow one another on the clock, except on the days the clocks change, whose hour
// after 1:00 is 3:00 (spring) or again 2:00 (autumn). kDateAndHourFromOne or
// kDateAndHourFromZero; kNone for a number the day does not have.
TimestampForm AtHourNumber(const Timestamp& date, int number, HourNumbering numbering,
                           Timestamp& timestamp);

// A number as Excel writes a date: days (1 is 1.1.1900) and the day's fraction, after the
// given decimal separator; the time is rounded to the second. Excel's day 60, 29.2.1900, did
// not exist and is refused, as are days before 1 and after 31.12.9999. For a column whose
// heading says it is a time (HeaderSaysTime): the cell alone is any number.
bool ReadExcelSerial(const char* text, std::size_t length, char decimalSeparator,
                     Timestamp& timestamp);

// A whole number of seconds (kEpochSeconds: 9 or 10 digits, from 1973) or milliseconds
// (kEpochMilliseconds: 12 or 13 digits) since 1.1.1970 UTC, as databases and loggers write
// their times; the milliseconds rounded to the second. kNone for anything else.
TimestampForm ReadEpoch(const char* text, std::size_t length, Timestamp& timestamp);

// The same readers for the rows of a profile, one after another. The rows of a day share its
// date, so the date last read is kept with its text and taken again while the text repeats:
// reading the date is most of the work, and a profile has millions of rows.
class TimestampReader {
public:
    explicit TimestampReader(SlashOrder order = SlashOrder::kNone) : order_(order) {}

    TimestampForm DateTime(const char* text, std::size_t length, Timestamp& timestamp);
    TimestampForm Date(const char* text, std::size_t length, Timestamp& timestamp);

private:
    friend struct DateMemo;
    SlashOrder order_;
    char text_[24] = {};      // the dates the reader keeps: "dd. mm. yyyy", "30. September 2025"
    std::size_t length_ = 0;  // 0: none kept yet
    Timestamp date_;
    TimestampForm form_ = TimestampForm::kNone;
};

// How a form is written, for the summary (ASCII): "d.m.rrrr h:mm", "rrrr-mm-dd hh:mm", ...
const char* TimestampFormName(TimestampForm form);
