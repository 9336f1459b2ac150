#pragma once
// The operating point for a requested power, interpolated linearly in a loaded table.

#include "model/performance_table.h"
#include "model/power_conversion.h"

struct OperatingPoint {
    bool inRange;          // false: the real power lies outside the table, the rest is 0
    float realPower;       // kW
    float exhaustTemp;     // deg C
    float massFlow;        // kg/s
    float flueGasEnergy;   // kW
};

// The table must have been filled by a successful load.
OperatingPoint CalculateOperatingPoint(const PerformanceTable& table, float power);

// The segment CalculateOperatingPoint interpolates in for a real power: the first i with
// P[i] <= b <= P[i+1], the last one when there is none.
int FindSegment(const PerformanceTable& table, float realPower);

// CalculateOperatingPoint and its pieces for a caller with its own search for the segment
// (mevratc's bisection). Inline, since a profile runs them for millions of rows.

// Whether the table covers a real power: P[0] <= b <= P[28]. A NaN power fails the first
// comparison, so it is out of range (the second, !(b > P[28]), alone would let it through).
// A NaN bound, which only a table made in code can hold (the data file has no NaN): P[0]
// leaves every power out of range, P[28] lets every power from P[0] up in range.
inline bool WithinTable(const PerformanceTable& table, float realPower) {
    return realPower >= TableEntry(table, kPowerRow, 0) &&
           !(realPower > TableEntry(table, kPowerRow, kPointCount - 1));
}

// The point at a real power in segment i: temperature and mass flow interpolated in double
// from point i, stored as float, and the flue-gas energy from those stored values.
inline OperatingPoint PointInSegment(const PerformanceTable& table, int segment, float realPower) {
    const double offset = double(realPower) - double(TableEntry(table, kPowerRow, segment));
    OperatingPoint point{true, realPower, 0, 0, 0};
    point.exhaustTemp = float(offset * double(TableEntry(table, kTemperatureSlopeRow, segment)) +
                              double(TableEntry(table, kTemperatureRow, segment)));
    point.massFlow = float(offset * double(TableEntry(table, kMassFlowSlopeRow, segment)) +
                           double(TableEntry(table, kMassFlowRow, segment)));
    point.flueGasEnergy =
        float(((double(point.exhaustTemp) + 273.15) * double(point.massFlow)) * 0.5107);
    return point;
}

// The operating point with the segment that segmentOf(realPower) finds, for real powers
// within the table.
template <typename SegmentOf>
OperatingPoint CalculateOperatingPointWith(const PerformanceTable& table, float power,
                                           SegmentOf segmentOf) {
    const float realPower = ToRealPower(power);
    if (!WithinTable(table, realPower)) return {false, realPower, 0, 0, 0};
    return PointInSegment(table, segmentOf(realPower), realPower);
}
