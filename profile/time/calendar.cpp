/*
 * Converts between dates and day numbers by integer arithmetic alone, without loops over years.
 * The weekday and last-Sunday functions build on those day numbers.
 */
#include "profile/time/calendar.h"

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month indexes the table unchecked, so it must be 1 to 12.
int DaysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// In eras of 400 years (146097 days each), the year taken to start on 1 March so that the leap
// day comes last and the months before it have a fixed pattern.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count to the year before, which began in March.
    year -= month <= 2;
    // Division truncates towards zero; the shift by 399 makes it round down for negative years.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int yearOfEra = int(year - era * 400);
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int dayOfEra = int(days - era * 146097);
    // The corrections take out leap days: the era's last day, 146096, gives 145999 / 365 = 399,
    // where plain division would give 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {int(yearOfEra + era * 400 + (month <= 2)), month, day};
}

int Weekday(std::int64_t days) {
    // 1.1.1970 was a Thursday.
    const std::int64_t weekday = (days + 4) % 7;
    // The remainder can be negative before 1970: day -5 gives -1, hence 6, a Saturday.
    return int(weekday < 0 ? weekday + 7 : weekday);
}

std::int64_t LastSunday(int year, int month) {
    const std::int64_t last = DaysFromCivil(year, month, DaysInMonth(year, month));
    return last - Weekday(last);
}
