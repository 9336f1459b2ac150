#pragma once
// The time of a row, read from its cells as the profile writes it: a date and a time in one
// cell, a date and a time of day, a date alone (a row per day), a date and the hour's number,
// a date and the interval ("00:00-00:15"), Excel's day number, or seconds since 1970.

#include <cstdint>

#include "profile/cells/cells.h"
#include "profile/time/timestamp.h"

enum class TimeLayout {
    kNone, kDateTime, kDateAndTime, kDateOnly, kDateAndHour, kDateAndInterval, kExcelSerial, kEpoch
};

struct TimeColumns {
    TimeLayout layout = TimeLayout::kNone;
    int column = -1;  // from 0: the date and time, the date, or the day number
    int second = -1;  // the time of day, the hour's number or the interval; -1 without
    TimestampForm form = TimestampForm::kNone;  // of the first column's cells
    SlashOrder order = SlashOrder::kNone;       // for slash dates
    HourNumbering numbering = HourNumbering::kNone;  // for hour numbers
    bool zoned = false;  // the first time was written with a zone: the times are UTC's
    bool newestFirst = false;   // the rows run from the newest back
    bool orderAssumed = false;  // slash dates the rows read alike either way: day first assumed
    bool numberingAssumed = false;  // hour numbers the rows read alike from 0 and 1: from 1 assumed
    // The date only on the first row of its day (a cell merged over the day): a row with an
    // empty date cell has the date above it while its time of day advances.
    bool dateCarried = false;
    // No heading names the column a time: its numbers step as a clock's do (Excel's days,
    // seconds since 1970).
    bool toldBySteps = false;
};

class RowTime {
public:
    RowTime(const TimeColumns& columns, char decimalSeparator)
        : columns_(columns), decimalSeparator_(decimalSeparator), dates_(columns.order) {}

    // The row's time from the cells of its columns (second: empty without one). False when
    // a cell does not read, badColumn then naming it. Inline: every row takes it.
    bool Read(const Cell& first, const Cell& second, Timestamp& timestamp, int& badColumn) {
        bool read;
        switch (columns_.layout) {
        case TimeLayout::kNone: return true;
        case TimeLayout::kDateTime:
            read = dates_.DateTime(first.text, first.length, timestamp) != TimestampForm::kNone;
            break;
        case TimeLayout::kExcelSerial:
            read = ReadExcelSerial(first.text, first.length, decimalSeparator_, timestamp);
            break;
        case TimeLayout::kEpoch:
            read = ReadEpoch(first.text, first.length, timestamp) != TimestampForm::kNone;
            break;
        default:
            if (columns_.dateCarried) return ReadCarried(first, second, timestamp, badColumn);
            read = dates_.Date(first.text, first.length, timestamp) != TimestampForm::kNone;
            if (read && !ReadSecond(second, timestamp)) {
                badColumn = columns_.second;
                return false;
            }
        }
        if (!read) badColumn = columns_.column;
        return read;
    }
    // The last row did not read because its date was carried down to a time of day that does
    // not advance from the row above (the day changed without its date).
    bool CarriedDateStale() const { return stale_; }

private:
    bool ReadSecond(const Cell& second, Timestamp& timestamp);
    bool ReadCarried(const Cell& first, const Cell& second, Timestamp& timestamp, int& badColumn);

    const TimeColumns columns_;
    const char decimalSeparator_;
    TimestampReader dates_;
    // With the date carried down: the date above and the time of the row before.
    bool anyDate_ = false, stale_ = false;
    Timestamp date_;
    std::int64_t last_ = 0;
};

// The form the summary names for the columns (profile/time/timestamp.h).
TimestampForm FormOfColumns(const TimeColumns& columns);
