#include "model/operating_point.h"

#include "model/power_conversion.h"

namespace {

// The first segment with P[i] <= b that b does not lie beyond; the last one if none does.
int FindSegment(const PerformanceTable& table, float b) {
    int i = 0;
    while (i < kSegmentCount - 1 &&
           !(TableEntry(table, kPowerRow, i) <= b && !(b > TableEntry(table, kPowerRow, i + 1))))
        ++i;
    return i;
}

float Interpolate(const PerformanceTable& table, TableRow valueRow, TableRow slopeRow, int i,
                  float b) {
    return float((double(b) - double(TableEntry(table, kPowerRow, i))) *
                     double(TableEntry(table, slopeRow, i)) +
                 double(TableEntry(table, valueRow, i)));
}

}  // namespace

OperatingPoint CalculateOperatingPoint(const PerformanceTable& table, float power) {
    OperatingPoint point{};
    point.realPower = ToRealPower(power);
    const float b = point.realPower;
    const float first = TableEntry(table, kPowerRow, 0);
    const float last = TableEntry(table, kPowerRow, kPointCount - 1);
    // Written so that a NaN on the lower side is out of range, on the upper side in range.
    if (!(b >= first) || b > last) return point;

    point.inRange = true;
    const int i = FindSegment(table, b);
    point.exhaustTemp = Interpolate(table, kTemperatureRow, kTemperatureSlopeRow, i, b);
    point.massFlow = Interpolate(table, kMassFlowRow, kMassFlowSlopeRow, i, b);
    point.flueGasEnergy =
        float(((double(point.exhaustTemp) + 273.15) * double(point.massFlow)) * 0.5107);
    return point;
}
