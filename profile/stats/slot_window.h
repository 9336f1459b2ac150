#pragma once
// Sums for consecutive keys (months, days) in a fixed number of slots, so that their memory
// does not grow with the profile. The window starts at the first key met and moves earlier
// for an earlier key while the keys already kept still fit; a key outside it is counted, not
// kept. Sums must have a default state and `bool Used() const`.

#include <algorithm>
#include <array>
#include <cstdint>

template <typename Sums, int kSlots>
class SlotWindow {
public:
    // The sums of a key, or nullptr for a key outside the window.
    Sums* At(std::int64_t key) {
        const std::uint64_t slot = std::uint64_t(key - first_);
        return slot < std::uint64_t(kSlots) ? &slots_[slot] : Outside(key);
    }

    // The slot of a key kept, or nullptr.
    const Sums* Kept(std::int64_t key) const {
        const std::uint64_t slot = std::uint64_t(key - first_);
        return any_ && slot < std::uint64_t(kSlots) ? &slots_[slot] : nullptr;
    }

    // Each key from the first to the last used, those between unused included, with its sums.
    template <typename Visit>
    void ForEach(Visit visit) const {
        if (!any_) return;
        const int last = LastUsed();
        for (int slot = 0; slot <= last; ++slot) visit(first_ + slot, slots_[slot]);
    }

    // The rows whose key lay outside the window.
    std::uint64_t RowsOutside() const { return outside_; }

private:
    int LastUsed() const {
        int last = 0;
        for (int slot = 0; slot < kSlots; ++slot)
            if (slots_[slot].Used()) last = slot;
        return last;
    }

    Sums* Outside(std::int64_t key) {
        if (!any_) {
            any_ = true;
            first_ = key;
            return &slots_[0];
        }
        if (key < first_) {
            const int last = LastUsed();
            const std::int64_t shift = first_ - key;
            if (last + shift < kSlots) {
                std::copy_backward(slots_.begin(), slots_.begin() + last + 1,
                                   slots_.begin() + last + 1 + shift);
                std::fill(slots_.begin(), slots_.begin() + shift, Sums{});
                first_ = key;
                return &slots_[0];
            }
        }
        ++outside_;
        return nullptr;
    }

    // Slot s holds key first_ + s. Before the first key, no key falls in the window, so the
    // first one takes the slow way and sets it.
    std::int64_t first_ = -(std::int64_t(1) << 62);
    bool any_ = false;
    std::array<Sums, kSlots> slots_{};
    std::uint64_t outside_ = 0;
};
