/*
 * Finds earlier rows in the ring by running count, so a position remembered from the last find is
 * ignored once its row is overwritten.
 */
#include "profile/rows/recent_rows.h"

const RecentRows::Row* RecentRows::Find(std::int64_t seconds) {
    const std::uint64_t oldest = added_ > kRows ? added_ - kRows : 0;
    if (afterFound_ >= oldest && afterFound_ < added_ && rows_[afterFound_ % kRows].seconds == seconds)
        return &rows_[afterFound_++ % kRows];
    for (std::uint64_t i = added_; i > oldest; --i) {
        const Row& row = rows_[(i - 1) % kRows];
        if (row.seconds != seconds) continue;
        afterFound_ = i;
        return &row;
    }
    return nullptr;
}

bool RecentRows::Reaches(std::int64_t seconds, int direction) const {
    if (added_ <= kRows) return true;
    // The slot written next holds the oldest row.
    return (seconds - rows_[added_ % kRows].seconds) * direction >= 0;
}
