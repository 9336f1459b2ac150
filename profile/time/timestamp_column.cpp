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

HourNumbering DecideHourNumbering(const std::vector<std::string_view>& cells) {
    bool any = false, zero = false, pastTwentyThree = false, twentyFive = false;
    for (std::string_view cell : cells) {
        int number;
        if (!ReadHourNumber(cell.data(), cell.size(), number)) continue;
        any = true;
        zero = zero || number == 0;
        pastTwentyThree = pastTwentyThree || number >= 24;
        twentyFive = twentyFive || number == 25;
    }
    if (!any) return HourNumbering::kNone;
    if (zero && !twentyFive) return HourNumbering::kFromZero;
    if (!zero && pastTwentyThree) return HourNumbering::kFromOne;
    return HourNumbering::kUnresolved;
}
