#pragma once
// The latest rows of a profile, their times and values, for telling what a time that goes
// back is: rows that repeat earlier ones (two exports pasted over each other repeat a run of
// rows in order) from rows that say something else of a time already read. Constant memory:
// the last kRows rows, written over in a ring.

#include <cstddef>
#include <cstdint>
#include <memory>

class RecentRows {
public:
    static constexpr std::size_t kRows = std::size_t(1) << 14;

    struct Row {
        std::int64_t seconds;  // the row's time (Timestamp::seconds)
        std::uint64_t value;   // what the row says: its kind and power, as ValueOf gives
        std::uint64_t line;    // from 1
    };

    // used: rows will be added (a profile with a time); memory is taken only then, and each
    // row's part of it only once a row is there.
    explicit RecentRows(bool used) : rows_(used ? new Row[kRows] : nullptr) {}

    // Every row with a time that is counted, in order. Inline: every row takes it.
    void Add(std::int64_t seconds, std::uint64_t value, std::uint64_t line) {
        rows_[added_ % kRows] = {seconds, value, line};
        ++added_;
    }
    // The latest row of these seconds: the one after the last found when it has them (the
    // next row of a repeated run), else the latest kept; nullptr when none is kept.
    const Row* Find(std::int64_t seconds);
    // The rows kept reach back to these seconds (direction 1: the rows run oldest first, -1:
    // newest first): a time not found among them was not in the profile.
    bool Reaches(std::int64_t seconds, int direction) const;
    // The last row added; nullptr before any.
    const Row* Latest() const { return added_ ? &rows_[(added_ - 1) % kRows] : nullptr; }

private:
    std::unique_ptr<Row[]> rows_;
    std::uint64_t added_ = 0;
    std::uint64_t afterFound_ = 0;  // the count of rows up to the one last found; 0: none
};
