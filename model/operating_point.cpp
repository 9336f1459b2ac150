/*
 * Calculates an operating point by passing a linear segment search to the shared template.
 */
#include "model/operating_point.h"

int FindSegment(const PerformanceTable& table, float b) {
    int i = 0;
    // The last segment is the fallback and is not tested, so the index stays within 0 to 27.
    while (i < kSegmentCount - 1 &&
           !(TableEntry(table, kPowerRow, i) <= b && !(b > TableEntry(table, kPowerRow, i + 1))))
        ++i;
    return i;
}

OperatingPoint CalculateOperatingPoint(const PerformanceTable& table, float power) {
    return CalculateOperatingPointWith(table, power,
                                       [&table](float b) { return FindSegment(table, b); });
}
