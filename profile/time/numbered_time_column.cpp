#include "profile/time/numbered_time_column.h"

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "profile/time/calendar.h"
#include "profile/time/clock_changes.h"

namespace {

constexpr int kFirstYear = 1990, kEndYear = 2100;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::size_t kFewestRegularSteps = 4;

// The cell as a number of the form (else kNotOne); then whether it is a time of a year a
// profile may be from, on a whole minute.
enum class Reading { kNotOne, kClockTime, kOther };

Reading ReadAs(TimestampForm form, std::string_view cell, char decimalSeparator, std::int64_t& seconds) {
    Timestamp timestamp;
    const bool read = form == TimestampForm::kExcelSerial
                          ? ReadExcelSerial(cell.data(), cell.size(), decimalSeparator, timestamp)
                          : ReadEpoch(cell.data(), cell.size(), timestamp) == form;
    if (!read) return Reading::kNotOne;
    const int year = timestamp.month / 12;
    seconds = timestamp.seconds;
    return year >= kFirstYear && year < kEndYear && seconds % 60 == 0 ? Reading::kClockTime : Reading::kOther;
}

// Whole minutes that divide an hour, or whole hours that divide a day, shorter than it: the
// steps a profile is recorded in (a steady meter's 0,1 of a day, 144 minutes, is none).
bool IsClockStep(std::int64_t seconds) {
    return seconds > 0 && seconds < kSecondsPerDay && seconds % 60 == 0 &&
           (kSecondsPerHour % seconds == 0 || (seconds % kSecondsPerHour == 0 && kSecondsPerDay % seconds == 0));
}

// The times step by one clock's step, most of the time; every other step keeps to its grid.
// A change of the clocks moves a wall-clock time by the hour, so the grid of a step longer
// than an hour is the hour.
bool StepsLikeAClock(const std::vector<std::int64_t>& times) {
    std::vector<std::pair<std::int64_t, std::size_t>> counts;  // a difference, how often
    for (std::size_t i = 1; i < times.size(); ++i) {
        const std::int64_t difference = times[i] - times[i - 1];
        std::size_t k = 0;
        while (k < counts.size() && counts[k].first != difference) ++k;
        if (k == counts.size()) counts.emplace_back(difference, 0);
        ++counts[k].second;
    }
    std::pair<std::int64_t, std::size_t> regular{0, 0};
    for (const auto& count : counts)
        if (count.first != 0 && count.second > regular.second) regular = count;
    const std::int64_t step = std::llabs(regular.first);
    const std::size_t steps = times.size() - 1;
    if (!IsClockStep(step) || regular.second < kFewestRegularSteps || 4 * regular.second < 3 * steps)
        return false;
    const std::int64_t grid = std::gcd(step, kClockChangeSeconds);
    for (std::int64_t time : times)
        if ((time - times.front()) % grid != 0) return false;
    return true;
}

}  // namespace

TimestampForm DecideNumberedTime(const std::vector<std::string_view>& cells, char decimalSeparator) {
    for (TimestampForm form :
         {TimestampForm::kExcelSerial, TimestampForm::kEpochSeconds, TimestampForm::kEpochMilliseconds}) {
        std::vector<std::int64_t> times;
        bool other = false;
        for (std::size_t i = 0; i < cells.size() && !other; ++i) {
            std::int64_t seconds;
            const Reading reading = ReadAs(form, cells[i], decimalSeparator, seconds);
            other = reading == Reading::kOther;
            if (reading == Reading::kClockTime) times.push_back(seconds);
        }
        if (!other && 2 * times.size() > cells.size() && StepsLikeAClock(times)) return form;
    }
    return TimestampForm::kNone;
}
