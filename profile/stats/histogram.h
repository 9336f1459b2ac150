#pragma once
// Values counted in bins of a power-of-ten width, in constant memory: the duration curves of
// the report come out of them. The bins of a histogram are chosen once, from the range its
// values can take, so that every row costs one multiplication and one increment.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// A step of a duration curve: for hours, the value was at least this (a bin's lower edge).
struct DurationStep {
    double value;
    double hours;
};

// The bins for values from low to high: the finest power of ten as their width that covers
// the range in at most maxBins bins, the first bin's edge a multiple of it at or below low.
// A range that is empty or not finite gets one bin of width 1 at low (0 when low is not
// finite either). A value's bin is value * inverseResolution - first, rounded down: the
// multiplication by a power of ten of 10 or more is exact for whole multiples of the width.
struct BinLayout {
    double first;  // the first bin's edge in widths, a whole number
    double resolution, inverseResolution;
    int count;
    double Edge(int bin) const { return (first + bin) * resolution; }
};
BinLayout ChooseBins(double low, double high, int maxBins);

// The duration curve of counts in bins laid out so: from the highest bin with a row down to
// the lowest, each step's hours those of the rows at or above its bin. Empty without rows.
std::vector<DurationStep> DurationSteps(const std::uint64_t* counts, const BinLayout& bins,
                                        double intervalHours);

// Values between two bounds, with their count, sum, lowest and highest.
class ValueHistogram {
public:
    static constexpr int kMaxBins = 2000;

    ValueHistogram(double low, double high) : bins_(ChooseBins(low, high, kMaxBins)) {}

    void Add(float value) {
        const double v = value;
        ++count_;
        sum_ += v;
        if (v < lowest_) lowest_ = v;
        if (v > highest_) highest_ = v;
        ++counts_[Bin(v)];
    }

    std::uint64_t Count() const { return count_; }
    // Of the values added; 0 without any.
    double Lowest() const { return count_ ? lowest_ : 0; }
    double Highest() const { return count_ ? highest_ : 0; }
    double Mean() const { return count_ ? sum_ / double(count_) : 0; }
    double Resolution() const { return bins_.resolution; }
    std::vector<DurationStep> DurationCurve(double intervalHours) const {
        return DurationSteps(counts_.data(), bins_, intervalHours);
    }

private:
    int Bin(double value) const {
        const double scaled = value * bins_.inverseResolution - bins_.first;
        // Written so that a NaN falls into the first bin; beyond the bounds, into the end bins.
        if (!(scaled >= 0)) return 0;
        return scaled < double(bins_.count) ? int(scaled) : bins_.count - 1;
    }

    BinLayout bins_;
    std::uint64_t count_ = 0;
    double sum_ = 0;
    double lowest_ = std::numeric_limits<double>::infinity();
    double highest_ = -std::numeric_limits<double>::infinity();
    std::array<std::uint64_t, kMaxBins> counts_{};
};
