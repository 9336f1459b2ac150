#include "profile/time/row_time.h"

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
