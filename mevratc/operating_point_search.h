#pragma once
// CalculateOperatingPoint for millions of rows: the model's arithmetic, with the segment found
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
    // The point at a real power known to lie within a table whose points ascend.
    OperatingPoint AtRealPower(float realPower) const;
    // The bisection: the number of the points P[1..27] below realPower, so that segment i
    // holds P[i] < b <= P[i+1], and P[0] itself.
    int Segment(float realPower) const;

private:
    const PerformanceTable& table_;
    bool ascending_ = true;
    // The points P[0..27] that begin the segments, padded with infinities to a power of two
    // for the bisection.
    std::array<float, 32> points_{};
};
