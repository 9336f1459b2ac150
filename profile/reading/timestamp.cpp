/*
 * Turns the text of a cell into seconds on a linear scale. A Cursor moves over the trimmed cell
 * while ParseDate, TimeOfDay and Zone each take their part from where the one before stopped, and
 * a cell counts only if nothing is left at the end. Both methods of TimestampReader get their date
 * through DateMemo, which reuses the last one while its text repeats; the free functions use a
 * fresh reader for each call.
 */
#include "profile/reading/timestamp.h"

#include <cstring>

#include "field/field_text.h"

namespace {

// Reads the cell left to right; every step fails on anything unexpected.
struct Cursor {
    const char* p;
    const char* end;

    bool AtEnd() const { return p == end; }
    bool Take(char c) {
        if (p == end || *p != c) return false;
        ++p;
        return true;
    }
    // minDigits to maxDigits digits as a number.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Too few digits give false with the cursor already past those it took, so callers give up
        // instead of trying another form from there. At most 9 digits are asked for, which fits an
        // int.
        int count = 0;
        value = 0;
        while (p != end && count < maxDigits && *p >= '0' && *p <= '9') {
            value = value * 10 + (*p++ - '0');
            ++count;
        }
        return count >= minDigits;
    }
};

Cursor Trimmed(const char* text, std::size_t length) {
    Cursor c{text, text + length};
    while (c.p != c.end && IsFieldBlank(*c.p)) ++c.p;
    while (c.end != c.p && IsFieldBlank(c.end[-1])) --c.end;
    return c;
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so SetDate checks it before calling here.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days from 1.1.1970 of a date in the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // Years are counted from March, so that the leap day comes last and shifts no other month.
    // 1.1.1970 becomes year 1969, era 4, yearOfEra 369 and dayOfYear 306; dayOfEra is 135080, and
    // 4 * 146097 + 135080 - 719468 gives 0.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = int(year - era * 400);
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

bool SetDate(int year, int month, int day, Timestamp& timestamp) {
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return false;
    timestamp.seconds = DaysFromCivil(year, month, day) * 86400;
    timestamp.month = year * 12 + (month - 1);
    return true;
}

TimestampForm ParseDate(Cursor& c, Timestamp& timestamp) {
    const char* start = c.p;
    int first, second, third;
    // The first number is a day or a year; the separator after it decides. A day of up to 4 digits
    // passes here, and SetDate refuses it if the month has no such day.
    if (!c.Number(1, 4, first)) return TimestampForm::kNone;
    if (c.Take('.')) {
        if (!c.Number(1, 2, second) || !c.Take('.') || !c.Number(4, 4, third))
            return TimestampForm::kNone;
        return SetDate(third, second, first, timestamp) ? TimestampForm::kDayMonthYear
                                                        : TimestampForm::kNone;
    }
    // The year must have exactly 4 digits. They are counted by the cursor, since the value does
    // not show leading zeros.
    if (c.p - start != 4 || !c.Take('-') || !c.Number(2, 2, second) || !c.Take('-') ||
        !c.Number(2, 2, third))
        return TimestampForm::kNone;
    return SetDate(first, second, third, timestamp) ? TimestampForm::kIsoDate : TimestampForm::kNone;
}

// h:mm[:ss]; 24:00 is allowed as the end of a day.
bool TimeOfDay(Cursor& c, int minHourDigits, std::int64_t& seconds) {
    int hour, minute, second = 0;
    if (!c.Number(minHourDigits, 2, hour) || !c.Take(':') || !c.Number(2, 2, minute)) return false;
    if (c.Take(':') && !c.Number(2, 2, second)) return false;
    // Hour 24 passes only as 24:00 or 24:00:00, giving 86400, the midnight that starts the next
    // day.
    if (minute > 59 || second > 59 || hour > 24 || (hour == 24 && (minute || second))) return false;
    seconds = hour * 3600 + minute * 60 + second;
    return true;
}

// Z, +hh:mm, +hhmm or +hh (or with '-'): the seconds to subtract to get UTC.
bool Zone(Cursor& c, std::int64_t& offset) {
    offset = 0;
    if (c.AtEnd() || c.Take('Z')) return true;
    // The sign is looked at before Take moves past it; the cursor is not at the end here, so there
    // is a character to read.
    const bool minus = *c.p == '-';
    if (!c.Take('+') && !c.Take('-')) return false;
    int hours, minutes = 0;
    if (!c.Number(2, 2, hours)) return false;
    if (c.Take(':')) {
        if (!c.Number(2, 2, minutes)) return false;
    } else if (!c.AtEnd() && !c.Number(2, 2, minutes)) {
        return false;
    }
    if (hours > 23 || minutes > 59) return false;
    // For 10:00+01:30 the offset is 5400, and subtracting it gives 8:30 UTC; with -01:30 it is
    // -5400 and the result is 11:30.
    offset = (hours * 3600 + minutes * 60) * (minus ? -1 : 1);
    return true;
}

}  // namespace


// The reader's kept date: what the date at the cursor reads as, from the kept one when the
// text starts with it. The date's reading depends only on the characters it takes (each
// number stops at its most digits or at a character it does not take, which is then the
// next separator), so the same text always reads the same.
struct DateMemo {
    static TimestampForm Read(TimestampReader& reader, Cursor& c, Timestamp& timestamp) {
        const std::size_t available = std::size_t(c.end - c.p);
        if (reader.length_ > 0 && available >= reader.length_ &&
            std::memcmp(c.p, reader.text_, reader.length_) == 0) {
            c.p += reader.length_;
            timestamp = reader.date_;
            return reader.form_;
        }
        const char* start = c.p;
        const TimestampForm form = ParseDate(c, timestamp);
        // A failed date leaves the kept one in place, so one bad cell between rows of the same day
        // costs no second reading. The text fits its array because ParseDate takes at most 4 + 1 +
        // 2 + 1 + 4 characters.
        if (form != TimestampForm::kNone) {
            reader.length_ = std::size_t(c.p - start);
            std::memcpy(reader.text_, start, reader.length_);
            reader.date_ = timestamp;
            reader.form_ = form;
        }
        return form;
    }
};

TimestampForm TimestampReader::Date(const char* text, std::size_t length, Timestamp& timestamp) {
    Cursor c = Trimmed(text, length);
    Timestamp read;
    const TimestampForm form = DateMemo::Read(*this, c, read);
    // The caller's timestamp is written only on success, so after kNone it still holds what it did
    // before.
    if (form == TimestampForm::kNone || !c.AtEnd()) return TimestampForm::kNone;
    timestamp = read;
    return form;
}

TimestampForm TimestampReader::DateTime(const char* text, std::size_t length, Timestamp& timestamp) {
    Cursor c = Trimmed(text, length);
    Timestamp read;
    TimestampForm form = DateMemo::Read(*this, c, read);
    if (form == TimestampForm::kNone) return form;
    // A 'T' is accepted only after a yyyy-mm-dd date. Otherwise at least one space must part date
    // and time, and neither a fraction nor a zone may follow.
    const bool iso = form == TimestampForm::kIsoDate && c.Take('T');
    if (!iso) {
        if (!c.Take(' ')) return TimestampForm::kNone;
        while (c.Take(' ')) {}
    }
    std::int64_t seconds, offset = 0;
    if (!TimeOfDay(c, form == TimestampForm::kDayMonthYear ? 1 : 2, seconds))
        return TimestampForm::kNone;
    if (iso) {
        int fraction;
        // The fraction is checked for its digits and then dropped; timestamps hold whole seconds.
        if (c.Take('.') && !c.Number(1, 9, fraction)) return TimestampForm::kNone;
        if (!Zone(c, offset)) return TimestampForm::kNone;
        form = TimestampForm::kIso8601;
    }
    if (!c.AtEnd()) return TimestampForm::kNone;
    // The date counts from 0:00, so the time is simply added. The month stays that of the date as
    // written, even where 24:00 or a zone moves the seconds into another month.
    read.seconds += seconds - offset;
    timestamp = read;
    return form;
}

TimestampForm ReadDate(const char* text, std::size_t length, Timestamp& timestamp) {
    return TimestampReader().Date(text, length, timestamp);
}

TimestampForm ReadDateTime(const char* text, std::size_t length, Timestamp& timestamp) {
    return TimestampReader().DateTime(text, length, timestamp);
}

bool ReadTimeOfDay(const char* text, std::size_t length, std::int64_t& seconds) {
    Cursor c = Trimmed(text, length);
    std::int64_t read;
    if (!TimeOfDay(c, 1, read) || !c.AtEnd()) return false;
    seconds = read;
    return true;
}

const char* TimestampFormName(TimestampForm form) {
    switch (form) {
    case TimestampForm::kDayMonthYear: return "d.m.rrrr h:mm";
    case TimestampForm::kIsoDate: return "rrrr-mm-dd hh:mm";
    case TimestampForm::kIso8601: return "ISO 8601";
    case TimestampForm::kNone: break;
    }
    return "";
}
