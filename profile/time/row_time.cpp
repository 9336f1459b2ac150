/*
 * Completes the time of rows that spread it over two cells. The date gives midnight and ReadSecond
 * adds what the second cell says; ReadCarried does the same where the date stands only on the
 * first row of its day, with the date and time of the last row read kept from call to call. Rows
 * must therefore come in the profile's order.
 */
#include "profile/time/row_time.h"

#include <algorithm>

#include "profile/time/clock_changes.h"

bool RowTime::ReadSecond(const Cell& second, Timestamp& timestamp) {
    std::int64_t seconds, duration;
    int number;
    const Timestamp date = timestamp;
    switch (columns_.layout) {
    case TimeLayout::kDateAndTime:
        if (!ReadTimeOfDay(second.text, second.length, seconds)) return false;
        timestamp.seconds += seconds;
        return true;
    case TimeLayout::kDateAndInterval:
        // The interval's start is the row's time; its length is read only to check the cell.
        if (!ReadIntervalRange(second.text, second.length, seconds, duration)) return false;
        timestamp.seconds += seconds;
        return true;
    case TimeLayout::kDateAndHour:
        return ReadHourNumber(second.text, second.length, number) &&
               AtHourNumber(date, number, columns_.numbering, timestamp) != TimestampForm::kNone;
    default:
        return true;
    }
}

bool RowTime::ReadCarried(const Cell& first, const Cell& second, Timestamp& timestamp, int& badColumn) {
    stale_ = false;
    const bool blank = std::all_of(first.text, first.text + first.length, [](char c) { return c == ' ' || c == '\t'; });
    Timestamp date;
    // An empty cell counts as blank too, and before the first date there is nothing to carry down.
    if (blank ? !anyDate_ : dates_.Date(first.text, first.length, date) == TimestampForm::kNone) {
        badColumn = columns_.column;
        return false;
    }
    timestamp = blank ? date_ : date;
    if (!ReadSecond(second, timestamp)) {
        badColumn = columns_.second;
        return false;
    }
    const bool newestFirst = columns_.newestFirst;
    // A carried date holds only while the time advances in the direction of the rows: 23:45 and
    // then 0:00 under the same date is refused as stale. Going back from 2:45 to 2:00 on the
    // autumn day is let through, unless the times are UTC's.
    if (blank && (timestamp.seconds - last_) * (newestFirst ? -1 : 1) <= 0 &&
        !(!columns_.zoned && BackIntoRepeatedHour(newestFirst ? timestamp.seconds : last_,
                                                  newestFirst ? last_ : timestamp.seconds))) {
        stale_ = true;
        badColumn = columns_.column;
        return false;
    }
    // The date is kept at midnight, without the time of day, so that the next blank row can add
    // its own.
    if (!blank) date_ = date;
    anyDate_ = true;
    last_ = timestamp.seconds;
    return true;
}

TimestampForm FormOfColumns(const TimeColumns& columns) {
    switch (columns.layout) {
    case TimeLayout::kDateAndHour:
        return columns.numbering == HourNumbering::kFromZero ? TimestampForm::kDateAndHourFromZero
                                                             : TimestampForm::kDateAndHourFromOne;
    case TimeLayout::kDateAndInterval: return TimestampForm::kDateAndInterval;
    case TimeLayout::kExcelSerial: return TimestampForm::kExcelSerial;
    case TimeLayout::kEpoch: return columns.form;
    default: return columns.form;
    }
}
