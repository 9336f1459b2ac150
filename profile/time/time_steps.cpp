/*
 * Sorts the differences between neighbouring timestamps into a short list of distinct steps and
 * derives the regular step and its exceptions from it. A difference that is not the front entry's
 * comes to CountSlowly, in local time after ElapsedOnTheClock has taken out a clock change. What
 * the full list cannot hold is judged on arrival, and Result judges the rest against the final
 * front entry.
 */
#include "profile/time/time_steps.h"

#include <cstdlib>
#include <utility>

#include "profile/time/clock_changes.h"

bool TimeStepCounter::IsRepeatedHour(std::int64_t seconds) const {
    return BackIntoRepeatedHour(Earlier(seconds), Later(seconds));
}

std::int64_t TimeStepCounter::ElapsedOnTheClock(std::int64_t seconds) {
    const std::int64_t earlier = Earlier(seconds), later = Later(seconds);
    const std::int64_t difference = later - earlier;
    // Forward over the hour that does not exist: from before 2:00 (or 2:00 itself, for the
    // end of an interval) to 3:00 or later, by more than the hour.
    const std::int64_t spring = SpringForwardAt(YearOf(earlier));
    // From 1:45 to 3:00 the clock shows 75 minutes, of which 15 passed. From 2:00 to 3:00 is
    // exactly an hour and is left as it is.
    if (earlier <= spring && later >= spring + kClockChangeSeconds && difference > kClockChangeSeconds) {
        ++clockChanges_;
        ++clockChangesForward_;
        return difference - kClockChangeSeconds;
    }
    if (BackIntoRepeatedHour(earlier, later)) {
        ++clockChanges_;
        // From 2:45 back to 2:00 is -45 minutes on the clock, so 15 minutes passed.
        return difference + kClockChangeSeconds;
    }
    return difference;
}

void TimeStepCounter::CountSlowly(std::int64_t difference) {
    if (difference <= 0) {
        ++backwards_;
        return;
    }
    // A few seconds off a whole number of minutes: that number.
    const std::int64_t minutes = (difference + 30) / 60 * 60;
    // 897 s becomes 900 s. A step of 3 s would round to zero minutes and stays 3 s.
    if (minutes > 0 && minutes != difference && std::abs(difference - minutes) <= kJitterSeconds) {
        difference = minutes;
        ++jittered_;
    }
    for (int i = 0; i < kept_; ++i) {
        if (entries_[i].difference != difference) continue;
        ++entries_[i].count;
        // Keep the most common in front, where the next row looks first.
        for (; i > 0 && entries_[i].count > entries_[i - 1].count; --i)
            std::swap(entries_[i], entries_[i - 1]);
        return;
    }
    if (kept_ < kKept) {
        entries_[kept_++] = {difference, 1};
        return;
    }
    const std::int64_t step = entries_[0].difference;
    if (difference > step) {
        ++overflow_.gaps;
        // With a step of 15 minutes, a gap of 45 misses two rows and one of 50 counts three.
        overflow_.skippedSteps += std::uint64_t(difference / step - (difference % step == 0));
    } else {
        ++overflow_.shorter;
    }
}

TimeSteps TimeStepCounter::Result() const {
    TimeSteps steps = overflow_;
    steps.backwards = backwards_;
    steps.clockChanges = clockChanges_;
    steps.clockChangesForward = clockChangesForward_;
    steps.jittered = jittered_;
    // Without a positive difference there is no step to divide by below.
    if (kept_ == 0) return steps;
    steps.stepSeconds = entries_[0].difference;
    for (int i = 1; i < kept_; ++i) {
        const Entry& e = entries_[i];
        if (e.difference > steps.stepSeconds) {
            steps.gaps += e.count;
            steps.skippedSteps += e.count * std::uint64_t(e.difference / steps.stepSeconds -
                                                          (e.difference % steps.stepSeconds == 0));
        } else {
            steps.shorter += e.count;
        }
    }
    return steps;
}
