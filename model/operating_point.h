#pragma once
// The operating point for a requested power, interpolated linearly in a loaded table.

#include "model/performance_table.h"

struct OperatingPoint {
    bool inRange;          // false: the real power lies outside the table, the rest is 0
    float realPower;       // kW
    float exhaustTemp;     // deg C
    float massFlow;        // kg/s
    float flueGasEnergy;   // kW
};

// The table must have been filled by a successful load.
OperatingPoint CalculateOperatingPoint(const PerformanceTable& table, float power);
