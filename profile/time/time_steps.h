#pragma once
// The regular step of a profile's timestamps, found in constant memory: the most common
// difference between neighbouring rows, in the order the rows run (oldest first, or newest
// first: then each step is its size). A step within kJitterSeconds of a whole number of
// minutes is that number (a logger's clock jitters); they are counted. The steps that differ
// from the regular one are counted: longer ones (a gap), none or backwards, and shorter ones.
// In local time the changes of the clocks are neither: a step over the hour skipped in
// spring, or back into the hour repeated in autumn, is counted as a change of the clock and
// weighed by the time that really passed.

#include <cstddef>
#include <cstdint>
#include <vector>

struct TimeSteps {
    std::int64_t stepSeconds = 0;   // 0: fewer than two timestamps
    std::uint64_t gaps = 0;         // longer steps
    std::uint64_t skippedSteps = 0; // regular steps missing in the gaps
    std::uint64_t backwards = 0;    // the time stood still or went back
    std::uint64_t shorter = 0;      // forward, but by less than the step
    std::uint64_t clockChanges = 0; // steps across a change of Central European local time
    std::uint64_t clockChangesForward = 0;  // of them, over the hour skipped in spring
    std::uint64_t jittered = 0;     // steps a few seconds off a whole minute, taken as it
};

// How far a step may be off a whole number of minutes and still be it.
constexpr std::int64_t kJitterSeconds = 5;

// Whether rows with these times run from the newest back: more of their steps go back than
// forward.
inline bool RunNewestFirst(const std::vector<std::int64_t>& times) {
    std::size_t forward = 0, back = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        forward += times[i] > times[i - 1];
        back += times[i] < times[i - 1];
    }
    return back > forward;
}

class TimeStepCounter {
public:
    // newestFirst: the rows run from the newest back.
    explicit TimeStepCounter(bool newestFirst = false) : direction_(newestFirst ? -1 : 1) {}

    // The time goes back (or stands) from the last seconds added, in the order the rows run,
    // other than back into the hour of local time that comes twice in autumn.
    bool GoesBack(std::int64_t seconds, bool zoned) const {
        return any_ && (seconds - last_) * direction_ <= 0 && !(!zoned && IsRepeatedHour(seconds));
    }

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
        const std::int64_t difference = (seconds - last_) * direction_;
        if (kept_ > 0 && entries_[0].difference == difference) {
            ++entries_[0].count;
            return;
        }
        CountSlowly(zoned ? difference : ElapsedOnTheClock(seconds));
    }
    // The earlier and the later of the last seconds and these, in time.
    std::int64_t Earlier(std::int64_t seconds) const { return direction_ > 0 ? last_ : seconds; }
    std::int64_t Later(std::int64_t seconds) const { return direction_ > 0 ? seconds : last_; }
    // The time passed between the last timestamp and this one, the change of the clock taken out.
    std::int64_t ElapsedOnTheClock(std::int64_t seconds);
    // The step from the last seconds to these is back into the hour that comes twice.
    bool IsRepeatedHour(std::int64_t seconds) const;
    void CountSlowly(std::int64_t difference);

    const int direction_;  // 1: oldest first, -1: newest first
    bool any_ = false;
    std::int64_t last_ = 0;
    Entry entries_[kKept] = {};  // the most common first
    int kept_ = 0;
    std::uint64_t backwards_ = 0;
    std::uint64_t clockChanges_ = 0, clockChangesForward_ = 0, jittered_ = 0;
    TimeSteps overflow_;  // differences beyond the kept ones, judged on arrival
};
