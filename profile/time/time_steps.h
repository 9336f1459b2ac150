#pragma once
// The regular step of a profile's timestamps, found in constant memory: the most common
// difference between neighbouring rows. The steps that differ from it are counted: longer
// ones (a gap), none or backwards, and shorter ones. In local time the changes of the clocks
// are neither: a step over the hour skipped in spring, or back into the hour repeated in
// autumn, is counted as a change of the clock and weighed by the time that really passed.

#include <cstdint>

struct TimeSteps {
    std::int64_t stepSeconds = 0;   // 0: fewer than two timestamps
    std::uint64_t gaps = 0;         // longer steps
    std::uint64_t skippedSteps = 0; // regular steps missing in the gaps
    std::uint64_t backwards = 0;    // the time stood still or went back
    std::uint64_t shorter = 0;      // forward, but by less than the step
    std::uint64_t clockChanges = 0; // steps across a change of Central European local time
    std::uint64_t clockChangesForward = 0;  // of them, over the hour skipped in spring
};

class TimeStepCounter {
public:
    // seconds: of the wall clock of Central European local time (profile/time/clock_changes.h);
    // zoned: of UTC, written with a zone, on which the time is linear and nothing is recognised.
    void Add(std::int64_t seconds, bool zoned = false) {
        if (any_) Count(seconds, zoned);
        any_ = true;
        last_ = seconds;
    }
    TimeSteps Result() const;
    // The last seconds added.
    std::int64_t Last() const { return last_; }

private:
    // Distinct positive differences kept with their counts; beyond them a difference is
    // judged against the most common one so far (a profile has few distinct steps).
    static constexpr int kKept = 64;
    struct Entry {
        std::int64_t difference;
        std::uint64_t count;
    };

    void Count(std::int64_t seconds, bool zoned) {
        const std::int64_t difference = seconds - last_;
        if (kept_ > 0 && entries_[0].difference == difference) {
            ++entries_[0].count;
            return;
        }
        CountSlowly(zoned ? difference : ElapsedOnTheClock(seconds));
    }
    // The time passed since the last timestamp, the change of the clock taken out.
    std::int64_t ElapsedOnTheClock(std::int64_t seconds);
    void CountSlowly(std::int64_t difference);

    bool any_ = false;
    std::int64_t last_ = 0;
    Entry entries_[kKept] = {};  // the most common first
    int kept_ = 0;
    std::uint64_t backwards_ = 0;
    std::uint64_t clockChanges_ = 0, clockChangesForward_ = 0;
    TimeSteps overflow_;  // differences beyond the kept ones, judged on arrival
};
