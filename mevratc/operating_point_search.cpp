#include "mevratc/operating_point_search.h"

#include <limits>

OperatingPointSearch::OperatingPointSearch(const PerformanceTable& table) : table_(table) {
    points_.fill(std::numeric_limits<float>::infinity());
    for (int k = 0; k < kSegmentCount; ++k) points_[k] = TableEntry(table, kPowerRow, k);
    for (int k = 1; k < kPointCount; ++k)
        if (!(TableEntry(table, kPowerRow, k) > TableEntry(table, kPowerRow, k - 1))) ascending_ = false;
}

int OperatingPointSearch::Segment(float realPower) const {
    int i = 0;  // ends as the count of points_[1..31] below realPower
    for (int step = 16; step >= 1; step /= 2) i += points_[i + step] < realPower ? step : 0;
    return i;
}

OperatingPoint OperatingPointSearch::AtRealPower(float realPower) const {
    return PointInSegment(table_, Segment(realPower), realPower);
}

OperatingPoint OperatingPointSearch::Calculate(float power) const {
    if (!ascending_) return CalculateOperatingPoint(table_, power);
    return CalculateOperatingPointWith(table_, power, [this](float b) { return Segment(b); });
}
