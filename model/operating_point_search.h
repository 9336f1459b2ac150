#pragma once
// CalculateOperatingPoint for millions of rows: the model's arithmetic, with the segment found
// in a grid or by bisection instead of the linear search. For power points that strictly
// ascend (every table the loader accepts) both find the same segment for every value: the linear search
// takes the first i with P[i] <= b <= P[i+1], and that is i = the number of points P[1..27]
// below b. Any other table takes the linear search itself (FindSegment).

#include <array>

#include "model/operating_point.h"
#include "model/performance_table.h"

// An operating point with the segment it was interpolated in, so that whoever sorts rows by
// segment (the power bands of a profile) takes the segment from the one search.
struct LocatedPoint {
    OperatingPoint point;
    int segment;  // as FindSegment finds it; -1 out of range
};

class OperatingPointSearch {
public:
    explicit OperatingPointSearch(const PerformanceTable& table);
    OperatingPoint Calculate(float power) const { return Locate(power).point; }
    LocatedPoint Locate(float power) const;
    // The point at a real power known to lie within a table whose points ascend.
    OperatingPoint AtRealPower(float realPower) const;

    // The segment that Calculate interpolates in for a real power within the table: the count
    // of the points P[1..27] below it, so segment i holds P[i] < b <= P[i+1] (and P[0] itself).
    // Found in the grid when the table allows it, otherwise by bisection.
    int Segment(float realPower) const {
        if (gridded_) {
            const int i = cellSegments_[Cell(realPower)];
            return i + (points_[i + 1] < realPower);
        }
        int i = 0;
        for (int step = 16; step >= 1; step /= 2) i += points_[i + step] < realPower ? step : 0;
        return i;
    }

private:
    // A uniform grid over the real powers of the table. The points counted in a segment are
    // those whose next float lies in a lower cell than the real power's (the cell only grows
    // with the real power), plus perhaps one in its own cell; with at most one point's next
    // float in each cell, one comparison settles which, with no chain of them.
    static constexpr int kCells = 1024;
    int Cell(float realPower) const {
        const double x = (double(realPower) - origin_) * cellsPerKw_;
        if (!(x >= 0)) return 0;
        return x < kCells ? int(x) : kCells - 1;
    }

    const PerformanceTable& table_;
    bool ascending_ = true;
    // The points P[0..27] that begin the segments, padded with infinities to a power of two
    // for the bisection.
    std::array<float, 32> points_{};
    bool gridded_ = false;
    double origin_ = 0, cellsPerKw_ = 0;
    std::array<unsigned char, kCells> cellSegments_{};  // the points counted below each cell
};
