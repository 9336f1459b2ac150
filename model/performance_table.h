#pragma once
// The turbine characteristic: 5 rows of 30 single-precision entries, entry (row, column) at
// 30 * row + column. Rows 0-2 hold the 29 points (converted power, exhaust temperature, mass
// flow), rows 3-4 the slopes of the 28 segments; column 29 (and 28 of the slope rows) is unused.

#include <array>

constexpr int kPointCount = 29;
constexpr int kSegmentCount = kPointCount - 1;
constexpr int kRowLength = 30;
constexpr int kFileNumberCount = 3 * kPointCount;

enum TableRow {
    kPowerRow,
    kTemperatureRow,
    kMassFlowRow,
    kTemperatureSlopeRow,
    kMassFlowSlopeRow,
    kRowCount
};

using PerformanceTable = std::array<float, kRowCount * kRowLength>;

inline float& TableEntry(PerformanceTable& table, TableRow row, int column) {
    return table[kRowLength * row + column];
}
inline float TableEntry(const PerformanceTable& table, TableRow row, int column) {
    return table[kRowLength * row + column];
}
