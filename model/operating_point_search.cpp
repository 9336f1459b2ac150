/*
 * Prepares a lookup grid once per table so that each later search needs few steps. The constructor
 * chooses the method: grid, bisection when two points share a cell, or linear search when the
 * powers do not ascend. The table is held by reference, so it must outlive this object and stay
 * unchanged.
 */
#include "model/operating_point_search.h"

#include <cmath>
#include <limits>

OperatingPointSearch::OperatingPointSearch(const PerformanceTable& table) : table_(table) {
    // The infinities are never below a finite power, so neither search method can go past segment
    // 27.
    points_.fill(std::numeric_limits<float>::infinity());
    for (int k = 0; k < kSegmentCount; ++k) points_[k] = TableEntry(table, kPowerRow, k);
    for (int k = 1; k < kPointCount; ++k)
        if (!(TableEntry(table, kPowerRow, k) > TableEntry(table, kPowerRow, k - 1))) ascending_ = false;
    const double span = double(TableEntry(table, kPowerRow, kPointCount - 1)) - double(points_[0]);
    if (!ascending_ || !(span > 0) || !std::isfinite(span)) return;
    origin_ = points_[0];
    cellsPerKw_ = kCells / span;
    int previousCell = -1;
    gridded_ = true;
    for (int k = 1; k < kSegmentCount; ++k) {
        // The next float above the point is the smallest power that counts it, so the cell of that
        // float is where counting starts.
        const int cell = Cell(std::nextafter(points_[k], std::numeric_limits<float>::infinity()));
        if (cell == previousCell) gridded_ = false;  // two points in one cell
        // Later points overwrite the tail, leaving in each cell the count of points from lower
        // cells.
        for (int c = cell + 1; c < kCells; ++c) cellSegments_[c] = static_cast<unsigned char>(k);
        previousCell = cell;
    }
}

OperatingPoint OperatingPointSearch::AtRealPower(float realPower) const {
    return PointInSegment(table_, Segment(realPower), realPower);
}

LocatedPoint OperatingPointSearch::Locate(float power) const {
    const float realPower = ToRealPower(power);
    if (!WithinTable(table_, realPower)) return {{false, realPower, 0, 0, 0}, -1};
    const int segment = ascending_ ? Segment(realPower) : FindSegment(table_, realPower);
    return {PointInSegment(table_, segment, realPower), segment};
}
