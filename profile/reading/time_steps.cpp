/*
 * Tallies the time differences between rows and derives the profile's step from them. CountSlowly
 * keeps a short table of differences, sorted by count, and once it is full judges further ones
 * against its front entry; Result takes the front entry as the step and sorts the rest into gaps
 * and shorter steps.
 */
#include "profile/reading/time_steps.h"

#include <utility>

void TimeStepCounter::CountSlowly(std::int64_t difference) {
    if (difference <= 0) {
        ++backwards_;
        return;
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
        // With a step of 900, a difference of 3600 skips 4 - 1 = 3 steps, and one of 2000 skips 2,
        // as the remainder cancels the deduction.
        overflow_.skippedSteps += std::uint64_t(difference / step - (difference % step == 0));
    } else {
        ++overflow_.shorter;
    }
}

TimeSteps TimeStepCounter::Result() const {
    TimeSteps steps = overflow_;
    steps.backwards = backwards_;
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
