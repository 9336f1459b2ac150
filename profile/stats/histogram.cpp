/*
 * Picks a histogram's bin width from its range, and turns its counts into a duration curve by
 * summing from the top bin down.
 */
#include "profile/stats/histogram.h"

#include <algorithm>
#include <cmath>

#include "decimal/power_of_ten.h"

BinLayout ChooseBins(double low, double high, int maxBins) {
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span)) return {std::isfinite(low) ? std::floor(low) : 0, 1, 1, 1};
    int exponent = DecimalExponent(span / maxBins);
    if (PowerOfTen(exponent) * maxBins < span) ++exponent;
    for (;; ++exponent) {
        // The first edge, rounded down, and the bin of high itself may need more bins than
        // the range: then the next power of ten.
        const double resolution = PowerOfTen(exponent), inverse = PowerOfTen(-exponent);
        const double first = std::floor(low * inverse);
        // From 0 to 2000 with 2000 bins, width 1 would need 2001, as 2000 opens a bin of its own;
        // width 10 then gives 201.
        const double count = std::floor(high * inverse) - first + 1;
        if (count <= maxBins || exponent >= kHighestDecimalExponent)
            return {first, resolution, inverse, int(std::clamp(count, 1.0, double(maxBins)))};
    }
}

std::vector<DurationStep> DurationSteps(const std::uint64_t* counts, const BinLayout& bins,
                                        double intervalHours) {
    std::vector<DurationStep> steps;
    std::uint64_t rowsAtOrAbove = 0;
    for (int bin = bins.count - 1; bin >= 0; --bin) {
        // An empty bin would only repeat the hours of the step above: counts 4, 0, 2 at 0.25 h
        // give 0.5 h, then 1.5 h.
        if (counts[bin] == 0) continue;
        rowsAtOrAbove += counts[bin];
        steps.push_back({bins.Edge(bin), double(rowsAtOrAbove) * intervalHours});
    }
    return steps;
}
