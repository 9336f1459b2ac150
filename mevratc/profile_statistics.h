#pragma once
// What a load profile adds up to: the totals of the summary and the distributions of the
// report, gathered row by row in constant memory. A row is counted, not yet weighed: the
// interval that turns rows into hours and kW into kWh is known only after the last row, so
// every energy and every hour comes out of Totals and the report with the interval given
// there. One home for these sums, so that the summary and the report always agree.

#include <cstdint>

#include "model/operating_point.h"
#include "model/performance_table.h"

// A calendar month as year * 12 + (month - 1); kNoMonth for a profile without timestamps.
constexpr int kNoMonth = -1;

struct ProfileTotals {
    double intervalHours = 0;          // the step that every row stands for
    std::uint64_t rows = 0;            // data rows, missing ones included
    std::uint64_t missingRows = 0;     // an empty power cell: no result
    std::uint64_t outOfRangeRows = 0;  // real power outside the characteristic
    double hoursCovered = 0;           // rows with a power, times the interval
    double hoursOutOfRange = 0;
    double electricalEnergyKWh = 0;    // real power of the rows in range, times the interval
    double flueGasEnergyKWh = 0;       // flue-gas energy of the rows in range, times the interval
    float maxFlueGasEnergy = 0;        // kW, the highest of any row
};

class ProfileStatistics {
public:
    explicit ProfileStatistics(const PerformanceTable& table);

    // One row with a power and its operating point; month from its timestamp, or kNoMonth.
    void AddRow(const OperatingPoint& point, int month);
    // One row whose power cell is empty.
    void AddMissing(int month);

    ProfileTotals Totals(double intervalHours) const;

    // The distributions that the report draws live here too (power bands, the fine histogram
    // of flue-gas energy for the duration curve, the energy per month); their accessors are
    // the report's business.
};
