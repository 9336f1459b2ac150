#pragma once
// Timestamps of load profiles as spreadsheets and metering portals write them. Each reader
// takes a whole cell (blanks around it allowed) and gives seconds on a linear scale, so that
// the difference of two timestamps is the time between them.

#include <cstddef>
#include <cstdint>

enum class TimestampForm {
    kNone,
    kDayMonthYear,  // d.m.yyyy h:mm[:ss], leading zeros optional
    kIsoDate,       // yyyy-mm-dd hh:mm[:ss]
    kIso8601,       // yyyy-mm-ddThh:mm[:ss][.fraction][Z|+hh:mm|-hh:mm|+hhmm|+hh]
};

struct Timestamp {
    // Seconds from 1.1.1970 0:00 of the wall clock written; with a zone, of UTC.
    std::int64_t seconds = 0;
    int month = 0;  // of the date written: year * 12 + (month - 1)
};

// A date and a time in one cell; the form it was written in, kNone when it is not one.
TimestampForm ReadDateTime(const char* text, std::size_t length, Timestamp& timestamp);

// A date alone ("d.m.yyyy" or "yyyy-mm-dd"), at 0:00; kDayMonthYear or kIsoDate, else kNone.
TimestampForm ReadDate(const char* text, std::size_t length, Timestamp& timestamp);

// A time of day alone, "h:mm[:ss]": seconds from midnight (24:00 is the day's end).
bool ReadTimeOfDay(const char* text, std::size_t length, std::int64_t& seconds);

// The same readers for the rows of a profile, one after another. The rows of a day share its
// date, so the date last read is kept with its text and taken again while the text repeats:
// reading the date is most of the work, and a profile has millions of rows.
class TimestampReader {
public:
    TimestampForm DateTime(const char* text, std::size_t length, Timestamp& timestamp);
    TimestampForm Date(const char* text, std::size_t length, Timestamp& timestamp);

private:
    friend struct DateMemo;
    char text_[12] = {};     // the longest date the reader takes, "dddd.dd.dddd"
    std::size_t length_ = 0;  // 0: none kept yet
    Timestamp date_;
    TimestampForm form_ = TimestampForm::kNone;
};

// How a form is written, for the summary: "d.m.rrrr h:mm", "rrrr-mm-dd hh:mm", "ISO 8601".
const char* TimestampFormName(TimestampForm form);
