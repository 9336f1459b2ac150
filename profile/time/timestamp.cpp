/*
 * Turns the text of a cell into seconds from 1.1.1970, of the clock as written or of UTC where a
 * zone or an epoch count says so, and names the form it was written in. A Cursor moves over the
 * trimmed cell; the parsers of dates, times and zones each take their part from it, and the public
 * readers accept the result only when nothing is left over. TimestampReader goes through DateMemo,
 * which keeps the last date read, so neighbouring rows of one day parse it once. Hour numbers,
 * Excel's day numbers and epoch counts have their own arithmetic.
 */
#include "profile/time/timestamp.h"

#include <cstring>

#include "decimal/characters.h"
#include "field/field_text.h"
#include "profile/time/calendar.h"
#include "profile/time/clock_changes.h"
#include "profile/time/month_names.h"

namespace {

constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// A letter of a month's name: ASCII, or a byte of a letter with a diacritic in either encoding.
constexpr bool IsNameByte(char c) { return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c & 0x80); }

// Reads the cell left to right; every step fails on anything unexpected.
struct Cursor {
    // The part not read yet, end excluded. The text needs no terminating zero, so each look at *p
    // must come after a comparison with end.
    const char* p;
    const char* end;

    bool AtEnd() const { return p == end; }
    // Does not move when the character is another one, so callers can also use it for an optional
    // character and ignore the result.
    bool Take(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }
    void SkipBlanks() {
        while (p != end && IsFieldBlank(*p)) ++p;
    }
    // At least one blank.
    bool TakeBlanks() {
        const char* before = p;
        SkipBlanks();
        return p != before;
    }
    // A month's name, a point after a shortened one allowed: its number.
    int MonthName() {
        const char* start = p;
        while (p != end && IsNameByte(*p)) ++p;
        // The whole run of letters must be a month's name. After an unknown one the cursor has
        // already moved past it, so a result of 0 has to end the reading.
        const int month = p == start ? 0 : MonthOfName(start, std::size_t(p - start));
        if (month != 0) Take('.');
        return month;
    }
    // Up to maxDigits digits as a number: how many there were.
    int Digits(int maxDigits, int& value) {
        // Digits beyond maxDigits stay unread and make the next step fail: of "20255" with four
        // allowed, the last 5 is left. The count lets callers tell "5" from "05" and a short year
        // from a full one.
        int count = 0;
        value = 0;
        while (p != end && count < maxDigits && IsDigit(*p)) {
            value = value * 10 + (*p++ - '0');
            ++count;
        }
        return count;
    }
    // Two letters, either case.
    bool TakeWord(const char* word) {
        // The word must be given in lower case. What follows it is not looked at here; "pmx" fails
        // later because the cell is not at its end.
        if (end - p < 2 || Lower(p[0]) != word[0] || Lower(p[1]) != word[1]) return false;
        p += 2;
        return true;
    }
};

// A cell of blanks only gives a cursor that is at its end at once, on which every reader fails.
Cursor Trimmed(const char* text, std::size_t length) {
    Cursor c{text, text + length};
    while (c.p != c.end && IsFieldBlank(*c.p)) ++c.p;
    while (c.end != c.p && IsFieldBlank(c.end[-1])) --c.end;
    return c;
}

bool SetDate(int year, int month, int day, Timestamp& timestamp) {
    // The month is checked first, so DaysInMonth is asked only about months that exist. 29.2.2025
    // is refused here, 29.2.2024 is not.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    timestamp.seconds = DaysFromCivil(year, month, day) * kSecondsPerDay;
    // Months on one continuous scale: January 2025 is 24300, and dividing by 12 gives the year
    // back.
    timestamp.month = year * 12 + (month - 1);
    timestamp.zoned = false;
    return true;
}

bool IsSlashForm(TimestampForm form) {
    // Relies on the order of the enumerators: all slash forms, and no others, must lie between
    // these two.
    return form >= TimestampForm::kDaySlashMonth && form <= TimestampForm::kMonthSlashDayShortYear12h;
}

// Forms whose time may have AM or PM after it.
bool TakesMeridiem(TimestampForm form) {
    return IsSlashForm(form) || form == TimestampForm::kDayMonthName || form == TimestampForm::kMonthNameDay;
}

// The rest of "30. ledna 2025", "30 Jan 2025" or "30-Jan-2025" after the day: the name
// between blanks or hyphens, then the year.
TimestampForm DayMonthName(Cursor& c, int day, Timestamp& timestamp) {
    c.Take('.');
    // The separator before the name decides the one after it: "30-Jan-2025" needs both hyphens,
    // and "30-Jan 2025" is refused.
    const bool hyphens = c.Take('-');
    if (!hyphens) c.SkipBlanks();
    const int month = c.MonthName();
    int year;
    if (month == 0 || !(hyphens ? c.Take('-') : c.TakeBlanks()) || c.Digits(4, year) != 4)
        return TimestampForm::kNone;
    return SetDate(year, month, day, timestamp) ? TimestampForm::kDayMonthName : TimestampForm::kNone;
}

// "January 30, 2025" or "Jan 30 2025".
TimestampForm MonthNameDay(Cursor& c, Timestamp& timestamp) {
    const int month = c.MonthName();
    int day, year;
    if (month == 0 || !c.TakeBlanks() || c.Digits(2, day) == 0) return TimestampForm::kNone;
    // The comma is optional, but a blank must follow the day either way.
    c.Take(',');
    if (!c.TakeBlanks() || c.Digits(4, year) != 4) return TimestampForm::kNone;
    return SetDate(year, month, day, timestamp) ? TimestampForm::kMonthNameDay : TimestampForm::kNone;
}

// The rest of "2025. 01. 15." or "2025.01.15." after the year and its point.
TimestampForm YearMonthDayDotted(Cursor& c, int year, Timestamp& timestamp) {
    int month, day;
    // Spacing has to be the same after the year and after the month: "2025. 01.15." is refused.
    // The point after the day is required.
    const bool spaced = c.Take(' ');
    if (c.Digits(2, month) == 0 || !c.Take('.') || c.Take(' ') != spaced || c.Digits(2, day) == 0 ||
        !c.Take('.'))
        return TimestampForm::kNone;
    return SetDate(year, month, day, timestamp) ? TimestampForm::kYearMonthDayDotted : TimestampForm::kNone;
}

// A slash date's form with AM or PM after its time.
TimestampForm TwelveHour(TimestampForm form) {
    switch (form) {
    case TimestampForm::kDaySlashMonth: return TimestampForm::kDaySlashMonth12h;
    case TimestampForm::kDaySlashMonthShortYear: return TimestampForm::kDaySlashMonthShortYear12h;
    case TimestampForm::kMonthSlashDay: return TimestampForm::kMonthSlashDay12h;
    case TimestampForm::kMonthSlashDayShortYear: return TimestampForm::kMonthSlashDayShortYear12h;
    // Forms with a month's name have no separate form for AM and PM and stay as they are.
    default: return form;
    }
}

// d.m.yyyy, d. m. yyyy, d.m.yy, yyyy. mm. dd., yyyy-mm-dd, a month's name, and n/n/yyyy or
// n/n/yy in the order given.
TimestampForm ParseDate(Cursor& c, SlashOrder order, Timestamp& timestamp) {
    int first, second, year;
    // A letter at the start can only be a month's name. Otherwise the count of leading digits and
    // the character after them choose the branch.
    if (!c.AtEnd() && IsNameByte(*c.p)) return MonthNameDay(c, timestamp);
    const int firstDigits = c.Digits(4, first);
    if (firstDigits == 0) return TimestampForm::kNone;
    if (firstDigits == 4 && c.Take('.')) return YearMonthDayDotted(c, first, timestamp);
    // Looks ahead with a pointer of its own, so the cursor still stands after the day when no name
    // follows and the numeric forms below are tried.
    if (firstDigits <= 2 && c.end - c.p >= 2) {
        // A month's name after the day's point, blanks or hyphen.
        const char* name = c.p + (*c.p == '.');
        while (name != c.end && IsFieldBlank(*name)) ++name;
        if (name != c.end && *name == '-') ++name;
        // At least one separator must lie between the day and the name: "30Jan" is not taken.
        if (name != c.p && name != c.end && IsNameByte(*name)) return DayMonthName(c, first, timestamp);
    }
    if (firstDigits <= 2 && c.Take('.')) {
        const bool spaced = c.Take(' ');
        if (c.Digits(2, second) == 0 || !c.Take('.') || c.Take(' ') != spaced)
            return TimestampForm::kNone;
        const int yearDigits = c.Digits(4, year);
        // A year of two digits is accepted only without blanks: "1.2.25" reads, "1. 2. 25" does
        // not.
        if (!(yearDigits == 4 || (yearDigits == 2 && !spaced))) return TimestampForm::kNone;
        const TimestampForm form = yearDigits == 2 ? TimestampForm::kDayMonthShortYear
                                 : spaced ? TimestampForm::kDayMonthYearSpaced
                                          : TimestampForm::kDayMonthYear;
        // Short years belong to this century: 25 is 2025 and 99 is 2099.
        return SetDate(yearDigits == 2 ? 2000 + year : year, second, first, timestamp)
                   ? form : TimestampForm::kNone;
    }
    if (firstDigits <= 2 && c.Take('/')) {
        // Without an order a slash date is not read at all, since 3/4/2025 could be 3 April or
        // March 4.
        if (order != SlashOrder::kDayFirst && order != SlashOrder::kMonthFirst) return TimestampForm::kNone;
        if (c.Digits(2, second) == 0 || !c.Take('/')) return TimestampForm::kNone;
        const int yearDigits = c.Digits(4, year);
        if (yearDigits != 2 && yearDigits != 4) return TimestampForm::kNone;
        const bool dayFirst = order == SlashOrder::kDayFirst, shortYear = yearDigits == 2;
        const TimestampForm form =
            dayFirst ? (shortYear ? TimestampForm::kDaySlashMonthShortYear : TimestampForm::kDaySlashMonth)
                     : (shortYear ? TimestampForm::kMonthSlashDayShortYear : TimestampForm::kMonthSlashDay);
        // The order decides which number is the month; SetDate then refuses a 13th month, so
        // 1/13/2025 fails with the day first.
        return SetDate(shortYear ? 2000 + year : year, dayFirst ? second : first,
                       dayFirst ? first : second, timestamp)
                   ? form : TimestampForm::kNone;
    }
    int third;
    // Month and day need exactly two digits here: "2025-1-5" is refused.
    if (firstDigits != 4 || !c.Take('-') || c.Digits(2, second) != 2 || !c.Take('-') ||
        c.Digits(2, third) != 2)
        return TimestampForm::kNone;
    return SetDate(first, second, third, timestamp) ? TimestampForm::kIsoDate : TimestampForm::kNone;
}

// h:mm[:ss[.fraction]] (a comma for the point too), the fraction rounded to the second;
// 24:00 is allowed as the end of a day. With twelveHour, AM or PM may follow (blanks
// before it allowed); meridiem then says it did.
bool TimeOfDay(Cursor& c, bool twelveHour, bool& meridiem, std::int64_t& seconds) {
    int hour, minute, second = 0, fraction;
    if (c.Digits(2, hour) == 0 || !c.Take(':') || c.Digits(2, minute) != 2) return false;
    bool roundUp = false;
    if (c.Take(':')) {
        if (c.Digits(2, second) != 2) return false;
        if (c.Take('.') || c.Take(',')) {
            const char* digits = c.p;
            if (c.Digits(1, fraction) == 0) return false;
            // The first digit of the fraction alone decides the rounding; the others are only
            // passed over.
            roundUp = *digits >= '5';
            while (!c.AtEnd() && IsDigit(*c.p)) ++c.p;
        }
    }
    meridiem = false;
    if (twelveHour) {
        // Remembers the place before the blanks. If neither AM nor PM follows, the cursor goes
        // back there and the blanks are left to the caller.
        const char* before = c.p;
        c.SkipBlanks();
        const bool pm = c.TakeWord("pm");
        if (pm || c.TakeWord("am")) {
            if (hour < 1 || hour > 12) return false;
            // 12 AM becomes hour 0, 12 PM hour 12 and 1 PM hour 13. An hour of 0 or 13 with AM or
            // PM was refused above.
            hour = hour % 12 + (pm ? 12 : 0);
            meridiem = true;
        } else {
            c.p = before;
        }
    }
    // Hour 24 stands only for the exact end of the day, so 24:00:01 fails, and so does 24:00:00.5,
    // which would round past it.
    if (minute > 59 || second > 59 || hour > 24 || (hour == 24 && (minute || second || roundUp)))
        return false;
    // Rounding up carries by itself because the sum is in seconds: 10:14:59.5 gives 10:15:00, and
    // 23:59:59.5 gives 86400, the next midnight.
    seconds = hour * 3600 + minute * 60 + second + roundUp;
    return true;
}

// Z, +hh:mm, +hhmm or +hh (or with '-'): the seconds to subtract to get UTC.
bool Zone(Cursor& c, std::int64_t& offset) {
    offset = 0;
    if (c.Take('Z')) return true;
    // The sign is noted before it is taken, as the cursor has moved past it afterwards.
    const bool minus = !c.AtEnd() && *c.p == '-';
    if (!c.Take('+') && !c.Take('-')) return false;
    int hours, minutes = 0;
    if (c.Digits(2, hours) != 2) return false;
    if (c.Take(':')) {
        if (c.Digits(2, minutes) != 2) return false;
    } else if (!c.AtEnd() && c.Digits(2, minutes) != 2) {
        return false;
    }
    if (hours > 23 || minutes > 59) return false;
    // "+02:00" gives 7200, which DateTime subtracts: 10:00 there is 8:00 UTC. "-05:00" gives
    // -18000 and so adds five hours.
    offset = (hours * 3600 + minutes * 60) * (minus ? -1 : 1);
    return true;
}

}  // namespace


// The reader's kept date: what the date at the cursor reads as, from the kept one when the
// text starts with it and no digit follows. The date's reading depends only on the
// characters it takes (each number stops at its most digits or at a character it does not
// take, which is then the next separator or, after the year, not a digit), so the same text
// always reads the same.
struct DateMemo {
    static TimestampForm Read(TimestampReader& reader, Cursor& c, Timestamp& timestamp) {
        const std::size_t available = std::size_t(c.end - c.p);
        // A length of 0 means that no date is kept yet. The check for a following digit matters
        // with short years: a kept "1.1.20" also begins "1.1.2025", and taking it there would
        // leave "25" unread.
        if (reader.length_ > 0 && available >= reader.length_ &&
            std::memcmp(c.p, reader.text_, reader.length_) == 0 &&
            (available == reader.length_ || !IsDigit(c.p[reader.length_]))) {
            c.p += reader.length_;
            timestamp = reader.date_;
            return reader.form_;
        }
        const char* start = c.p;
        const TimestampForm form = ParseDate(c, reader.order_, timestamp);
        const std::size_t length = std::size_t(c.p - start);
        // Only a date that was read and fits the buffer replaces the kept one. A longer one is
        // parsed anew on each row, and a failed one leaves the kept date in force.
        if (form != TimestampForm::kNone && length <= sizeof reader.text_) {
            reader.length_ = length;
            std::memcpy(reader.text_, start, length);
            reader.date_ = timestamp;
            reader.form_ = form;
        }
        return form;
    }
};

TimestampForm TimestampReader::Date(const char* text, std::size_t length, Timestamp& timestamp) {
    Cursor c = Trimmed(text, length);
    // Read into a local value first, so the caller's timestamp is unchanged when the cell fails.
    Timestamp read;
    const TimestampForm form = DateMemo::Read(*this, c, read);
    // A date followed by a time is refused here; DateTime reads those.
    if (form == TimestampForm::kNone || !c.AtEnd()) return TimestampForm::kNone;
    timestamp = read;
    return form;
}

TimestampForm TimestampReader::DateTime(const char* text, std::size_t length, Timestamp& timestamp) {
    Cursor c = Trimmed(text, length);
    Timestamp read;
    TimestampForm form = DateMemo::Read(*this, c, read);
    if (form == TimestampForm::kNone) return form;
    const bool iso = form == TimestampForm::kIsoDate;
    const bool t = iso && c.Take('T');
    if (!t) {
        // Any form but an ISO date with T needs a space between date and time; further blanks may
        // follow it.
        if (!c.Take(' ')) return TimestampForm::kNone;
        c.SkipBlanks();
    }
    std::int64_t seconds, offset = 0;
    bool meridiem;
    if (!TimeOfDay(c, TakesMeridiem(form), meridiem, seconds)) return TimestampForm::kNone;
    // The form kept with the date says nothing of AM or PM, which belongs to this row's time, so
    // it is adjusted here for each row.
    if (meridiem) form = TwelveHour(form);
    // Only ISO dates may have a zone. Blanks before it are allowed in the form with a space, not
    // in the one with T.
    if (iso) {
        if (t) form = TimestampForm::kIso8601;
        else c.SkipBlanks();
        if (!c.AtEnd()) {
            if (!Zone(c, offset)) return TimestampForm::kNone;
            read.zoned = true;
        }
    }
    if (!c.AtEnd()) return TimestampForm::kNone;
    // The time of day and the offset move only the seconds. The month stays that of the date as
    // written, also when 24:00 or the zone carries the time into a neighbouring day.
    read.seconds += seconds - offset;
    timestamp = read;
    return form;
}

TimestampForm ReadDate(const char* text, std::size_t length, Timestamp& timestamp, SlashOrder order) {
    // A reader made for one call keeps no date for the next; a caller with many rows gains from
    // holding its own TimestampReader.
    return TimestampReader(order).Date(text, length, timestamp);
}

TimestampForm ReadDateTime(const char* text, std::size_t length, Timestamp& timestamp,
                           SlashOrder order) {
    return TimestampReader(order).DateTime(text, length, timestamp);
}

bool ReadTimeOfDay(const char* text, std::size_t length, std::int64_t& seconds) {
    Cursor c = Trimmed(text, length);
    std::int64_t read;
    bool meridiem;
    // AM and PM are not accepted in a time of day that has its own cell: they are left unread, and
    // the cell fails.
    if (!TimeOfDay(c, false, meridiem, read) || !c.AtEnd()) return false;
    seconds = read;
    return true;
}

bool ReadIntervalRange(const char* text, std::size_t length, std::int64_t& start,
                       std::int64_t& duration) {
    Cursor c = Trimmed(text, length);
    std::int64_t from, to;
    bool meridiem;
    if (!TimeOfDay(c, false, meridiem, from)) return false;
    c.SkipBlanks();
    if (!c.Take('-')) return false;
    c.SkipBlanks();
    // The end may be 24:00 but the start may not, and equal times are refused because they give no
    // length.
    if (!TimeOfDay(c, false, meridiem, to) || !c.AtEnd() || from == to ||
        from == kSecondsPerDay)
        return false;
    start = from;
    // An end before the start lies on the next day: 23:45-00:00 is 0 + 86400 - 85500, or 900 s.
    duration = to > from ? to - from : to + kSecondsPerDay - from;
    return true;
}

bool ReadHourNumber(const char* text, std::size_t length, int& number) {
    Cursor c = Trimmed(text, length);
    int read;
    // 25 is let through for the autumn day counted from 1. AtHourNumber knows the date and refuses
    // it on other days.
    if (c.Digits(2, read) == 0 || !c.AtEnd() || read > 25) return false;
    number = read;
    return true;
}

TimestampForm AtHourNumber(const Timestamp& date, int number, HourNumbering numbering,
                           Timestamp& timestamp) {
    if (numbering != HourNumbering::kFromOne && numbering != HourNumbering::kFromZero)
        return TimestampForm::kNone;
    // From here on the hour counts from 0, by the hours passed since midnight, whichever way the
    // profile numbers them.
    const int hour = number - (numbering == HourNumbering::kFromOne);
    // Taking the day drops any time of day the date may carry.
    const std::int64_t day = DayOf(date.seconds);
    const int year = CivilFromDays(day).year;
    int hours = 24, onTheClock = hour;
    if (day == DayOf(SpringForwardAt(year))) {
        hours = 23;
        // The clock skips 2:00, so the hours from the third on show one more: number 3 counted
        // from 1 is hour 2 and starts at 3:00.
        onTheClock += hour >= 2;
    } else if (day == DayOf(FallBackAt(year))) {
        hours = 25;
        // 2:00 comes twice, so hours 2 and 3 both start at 2:00 on the clock, and hour 24, the
        // last, starts at 23:00.
        onTheClock -= hour >= 3;
    }
    // Number 0 counted from 1 gives -1 and fails, as does number 24 counted from 0 on an ordinary
    // day.
    if (hour < 0 || hour >= hours) return TimestampForm::kNone;
    // Copied whole for the month and the zone; the seconds are then set from the day and the hour.
    timestamp = date;
    timestamp.seconds = day * kSecondsPerDay + onTheClock * 3600;
    return numbering == HourNumbering::kFromOne ? TimestampForm::kDateAndHourFromOne
                                                : TimestampForm::kDateAndHourFromZero;
}

bool ReadExcelSerial(const char* text, std::size_t length, char decimalSeparator,
                     Timestamp& timestamp) {
    Cursor c = Trimmed(text, length);
    int days;
    // Seven digits hold the largest day number. An eighth stays unread and fails the cell below.
    if (c.Digits(7, days) == 0) return false;
    // The fraction to nine digits, in billionths of a day: finer than a millisecond.
    std::int64_t billionths = 0;
    if (c.Take(decimalSeparator)) {
        // A separator at the end of the number, as in "45000,", is refused.
        if (c.AtEnd() || !IsDigit(*c.p)) return false;
        int digits = 0;
        for (; !c.AtEnd() && IsDigit(*c.p); ++c.p) {
            // Digits past the ninth are read over without being counted, which also keeps the
            // value within 64 bits.
            if (digits == 9) continue;
            billionths = billionths * 10 + (*c.p - '0');
            ++digits;
        }
        // Fills up to nine digits, so that a fraction written as 5 becomes 500000000 and not 5
        // billionths.
        for (; digits < 9; ++digits) billionths *= 10;
    }
    // Excel counts 29.2.1900 as day 60: the days after it are one further from 1.1.1900 than
    // they are.
    constexpr int kLastDay = 2958465;  // 31.12.9999
    if (!c.AtEnd() || days < 1 || days == 60 || days > kLastDay) return false;
    // Day 1 is 1.1.1900 itself, so one is taken off. Day 61 is 1.3.1900, which is 59 days after
    // it, so there two are taken off. Day 60 is refused above because that date does not exist.
    const std::int64_t day = DaysFromCivil(1900, 1, 1) + days - (days < 60 ? 1 : 2);
    const std::int64_t seconds =
        day * kSecondsPerDay + (billionths * kSecondsPerDay + 500000000) / 1000000000;
    // The date comes from the rounded seconds and not from the day number: a fraction just below 1
    // can round up to midnight and, with it, into the next month.
    const CivilDate date = CivilFromDays(DayOf(seconds));
    timestamp.seconds = seconds;
    timestamp.month = date.year * 12 + (date.month - 1);
    timestamp.zoned = false;
    return true;
}

TimestampForm ReadEpoch(const char* text, std::size_t length, Timestamp& timestamp) {
    Cursor c = Trimmed(text, length);
    std::int64_t value = 0;
    int digits = 0;
    // Stops after 14 digits, so the value cannot overflow; a longer number leaves digits unread
    // and is refused.
    for (; !c.AtEnd() && IsDigit(*c.p) && digits < 14; ++c.p, ++digits) value = value * 10 + (*c.p - '0');
    // The length alone tells seconds from milliseconds. 11 digits fit neither and are refused;
    // nine digits of seconds begin in March 1973, so earlier times are not recognised.
    const bool seconds = digits == 9 || digits == 10, milliseconds = digits == 12 || digits == 13;
    if (!c.AtEnd() || !(seconds || milliseconds)) return TimestampForm::kNone;
    // Milliseconds are rounded to the nearest second: 1736899200500 gives 1736899201.
    timestamp.seconds = seconds ? value : (value + 500) / 1000;
    const CivilDate date = CivilFromDays(DayOf(timestamp.seconds));
    timestamp.month = date.year * 12 + (date.month - 1);
    // Epoch counts are UTC, so the changes of the local clock must not be looked for in them.
    timestamp.zoned = true;
    return seconds ? TimestampForm::kEpochSeconds : TimestampForm::kEpochMilliseconds;
}

const char* TimestampFormName(TimestampForm form) {
    // There is no default, so a compiler that checks switches over enumerations can point out a
    // new form without a name. kNone leads to the empty text at the end.
    switch (form) {
    case TimestampForm::kDayMonthYear: return "d.m.rrrr h:mm";
    case TimestampForm::kDayMonthYearSpaced: return "d. m. rrrr h:mm";
    case TimestampForm::kDayMonthShortYear: return "dd.mm.rr h:mm";
    case TimestampForm::kYearMonthDayDotted: return "rrrr. mm. dd. h:mm";
    case TimestampForm::kDayMonthName: return "d. mesic rrrr h:mm";
    case TimestampForm::kMonthNameDay: return "mesic d, rrrr h:mm";
    case TimestampForm::kIsoDate: return "rrrr-mm-dd hh:mm";
    case TimestampForm::kIso8601: return "ISO 8601";
    case TimestampForm::kDaySlashMonth: return "d/m/rrrr h:mm";
    case TimestampForm::kDaySlashMonthShortYear: return "d/m/rr h:mm";
    case TimestampForm::kDaySlashMonth12h: return "d/m/rrrr h:mm AM/PM";
    case TimestampForm::kDaySlashMonthShortYear12h: return "d/m/rr h:mm AM/PM";
    case TimestampForm::kMonthSlashDay: return "m/d/rrrr h:mm";
    case TimestampForm::kMonthSlashDayShortYear: return "m/d/rr h:mm";
    case TimestampForm::kMonthSlashDay12h: return "m/d/rrrr h:mm AM/PM";
    case TimestampForm::kMonthSlashDayShortYear12h: return "m/d/rr h:mm AM/PM";
    case TimestampForm::kDateAndHourFromOne: return "datum a hodina 1-24";
    case TimestampForm::kDateAndHourFromZero: return "datum a hodina 0-23";
    case TimestampForm::kDateAndInterval: return "datum a interval od-do";
    case TimestampForm::kExcelSerial: return "seriove cislo Excelu";
    case TimestampForm::kEpochSeconds: return "sekundy od 1.1.1970 UTC";
    case TimestampForm::kEpochMilliseconds: return "milisekundy od 1.1.1970 UTC";
    case TimestampForm::kNone: break;
    }
    return "";
}
