#pragma once
// CalculateOperatingPoint for millions of rows: the same arithmetic, with the segment found
// by bisection instead of the linear search. For power points that strictly ascend (every
// table the loader accepts) both find the same segment for every value: the linear search
// takes the first i with P[i] <= b <= P[i+1], and that is i = the number of points P[1..27]
// below b. Any other table goes to CalculateOperatingPoint itself.

#include <array>

#include "model/operating_point.h"
#include "model/performance_table.h"

class OperatingPointSearch {
public:
    explicit OperatingPointSearch(const PerformanceTable& table);
    OperatingPoint Calculate(float power) const;

    // The operating point at a real power within a table whose points ascend.
    OperatingPoint AtRealPower(float realPower) const;

    // The segment that Calculate interpolates in for a real power within the table: the count
    // of the points P[1..27] below it, so segment i holds P[i] < b <= P[i+1] (and P[0] itself).
    int Segment(float realPower) const {
        int i = 0;
        for (int step = 16; step >= 1; step /= 2) i += points_[i + step] < realPower ? step : 0;
        return i;
    }

private:
    const PerformanceTable& table_;
    bool ascending_ = true;
    // The power points, padded with infinities to a power of two for the bisection.
    std::array<float, 32> points_{};
};
