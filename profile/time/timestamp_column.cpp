#include "profile/time/timestamp_column.h"

#include "profile/time/calendar.h"
#include "profile/time/time_steps.h"

namespace {

// The cell as a slash date, with a time or alone, in the reader's order; meridiem: with AM
// or PM.
bool ReadsAsSlashDate(TimestampReader& reader, std::string_view cell, Timestamp& timestamp, bool& meridiem) {
    TimestampForm form = reader.DateTime(cell.data(), cell.size(), timestamp);
    if (form == TimestampForm::kNone) form = reader.Date(cell.data(), cell.size(), timestamp);
    meridiem = meridiem || form == TimestampForm::kDaySlashMonth12h ||
               form == TimestampForm::kDaySlashMonthShortYear12h || form == TimestampForm::kMonthSlashDay12h ||
               form == TimestampForm::kMonthSlashDayShortYear12h;
    return form >= TimestampForm::kDaySlashMonth && form <= TimestampForm::kMonthSlashDayShortYear12h;
}

// Clock changes are left out, so an order is not held against for crossing one.
std::uint64_t OutOfLine(const TimeSteps& steps) { return steps.gaps + steps.backwards + steps.shorter; }

// The time the gaps leave out.
std::uint64_t Skipped(const TimeSteps& steps) { return steps.skippedSteps * std::uint64_t(steps.stepSeconds); }

// The steps of one order are those of a profile, and more regular than the other order's: fewer
// out of line, or as many with gaps of less than a day where the other order's leave out a
// month or more (a few rows missing, where the other order jumps a month at midnight).
bool StepsTell(const TimeSteps& steps, const TimeSteps& other) {
    if (steps.stepSeconds <= 0 || steps.stepSeconds >= kSecondsPerDay) return false;
    if (OutOfLine(steps) != OutOfLine(other)) return OutOfLine(steps) < OutOfLine(other);
    return Skipped(steps) < std::uint64_t(kSecondsPerDay) && Skipped(other) >= 28 * std::uint64_t(kSecondsPerDay);
}

}  // namespace

SlashOrder DecideSlashOrder(const std::vector<std::string_view>& cells) {
    TimestampReader dayFirst(SlashOrder::kDayFirst), monthFirst(SlashOrder::kMonthFirst);
    TimeStepCounter dayFirstSteps, monthFirstSteps;
    bool any = false, onlyDayFirst = false, onlyMonthFirst = false, differ = false, meridiem = false;
    for (std::string_view cell : cells) {
        Timestamp asDayFirst, asMonthFirst;
        const bool day = ReadsAsSlashDate(dayFirst, cell, asDayFirst, meridiem);
        const bool month = ReadsAsSlashDate(monthFirst, cell, asMonthFirst, meridiem);
        if (!day && !month) continue;
        any = true;
        onlyDayFirst = onlyDayFirst || !month;
        onlyMonthFirst = onlyMonthFirst || !day;
        differ = differ || (day && month && asDayFirst.seconds != asMonthFirst.seconds);
        if (day) dayFirstSteps.Add(asDayFirst.seconds);
        if (month) monthFirstSteps.Add(asMonthFirst.seconds);
    }
    if (!any) return SlashOrder::kNone;
    if (onlyDayFirst != onlyMonthFirst) return onlyDayFirst ? SlashOrder::kDayFirst : SlashOrder::kMonthFirst;
    if (onlyDayFirst) return SlashOrder::kUnresolved;  // the cells need both orders
    const TimeSteps byDay = dayFirstSteps.Result(), byMonth = monthFirstSteps.Result();
    if (differ && StepsTell(byDay, byMonth)) return SlashOrder::kDayFirst;
    if (differ && StepsTell(byMonth, byDay)) return SlashOrder::kMonthFirst;
    if (meridiem) return SlashOrder::kMonthFirst;
    const bool sameSteps = byDay.stepSeconds == byMonth.stepSeconds && OutOfLine(byDay) == OutOfLine(byMonth) &&
                           byDay.skippedSteps == byMonth.skippedSteps;
    return !differ || sameSteps ? SlashOrder::kEitherWay : SlashOrder::kUnresolved;
}

namespace {

// The steps of the rows' hour numbers read in the numbering (newest first when more of them go
// back than forward); false when a row's day does not have its hour.
bool HourSteps(const std::vector<DatedHour>& rows, HourNumbering numbering, TimeSteps& steps) {
    std::vector<std::int64_t> times;
    for (const DatedHour& row : rows) {
        int number;
        if (!ReadHourNumber(row.hour.data(), row.hour.size(), number)) continue;
        Timestamp timestamp;
        if (AtHourNumber(row.date, number, numbering, timestamp) == TimestampForm::kNone) return false;
        times.push_back(timestamp.seconds);
    }
    TimeStepCounter counter(RunNewestFirst(times));
    for (std::int64_t seconds : times) counter.Add(seconds);
    steps = counter.Result();
    return true;
}

bool SameSteps(const TimeSteps& a, const TimeSteps& b) {
    return a.stepSeconds == b.stepSeconds && a.gaps == b.gaps && a.skippedSteps == b.skippedSteps &&
           a.backwards == b.backwards && a.shorter == b.shorter && a.clockChanges == b.clockChanges &&
           a.clockChangesForward == b.clockChangesForward && a.jittered == b.jittered;
}

int Sign(std::int64_t value) { return value > 0 ? 1 : value < 0 ? -1 : 0; }

}  // namespace

HourNumbering DecideHourNumbering(const std::vector<DatedHour>& rows) {
    bool any = false, zero = false, pastTwentyThree = false, twentyFive = false;
    for (const DatedHour& row : rows) {
        int number;
        if (!ReadHourNumber(row.hour.data(), row.hour.size(), number)) continue;
        any = true;
        zero = zero || number == 0;
        pastTwentyThree = pastTwentyThree || number >= 24;
        twentyFive = twentyFive || number == 25;
    }
    if (!any) return HourNumbering::kNone;
    if (zero && !twentyFive) return HourNumbering::kFromZero;
    if (!zero && pastTwentyThree) return HourNumbering::kFromOne;
    if (zero) return HourNumbering::kUnresolved;
    TimeSteps fromOne, fromZero;
    const bool one = HourSteps(rows, HourNumbering::kFromOne, fromOne);
    if (one != HourSteps(rows, HourNumbering::kFromZero, fromZero))
        return one ? HourNumbering::kFromOne : HourNumbering::kFromZero;
    return one && SameSteps(fromOne, fromZero) ? HourNumbering::kEitherWay : HourNumbering::kUnresolved;
}

bool NumbersHoursOfTheirDates(const std::vector<DatedHour>& rows) {
    std::vector<int> numbers;
    for (const DatedHour& row : rows) {
        int number;
        if (!ReadHourNumber(row.hour.data(), row.hour.size(), number)) return false;
        numbers.push_back(number);
    }
    const auto days = [&rows](std::size_t i) {
        return Sign(DayOf(rows[i].date.seconds) - DayOf(rows[i - 1].date.seconds));
    };
    // The way the rows run: that of most steps within a date (exports pasted over each other
    // go back in some).
    int balance = 0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (days(i) == 0) balance += Sign(numbers[i] - numbers[i - 1]);
    const int way = Sign(balance);
    std::size_t steps = 0, byOne = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const int hours = numbers[i] - numbers[i - 1];
        if (days(i) == 0) {
            ++steps;
            byOne += hours == way;
        } else if (days(i) == way && Sign(hours) != -way) {
            return false;  // the next date, the hours not from its start again
        }
    }
    return way != 0 && 2 * byOne > steps;
}
