/*
 * Computes the slope of each segment, all temperatures before all mass flows, and stops at the
 * first that is not finite. Slopes already written remain after a failure, so the loader passes a
 * copy.
 */
#include "model/slopes.h"

#include <cmath>

bool FillSlopes(PerformanceTable& table, SteepPoint& steep) {
    const TableRow valueRows[] = {kTemperatureRow, kMassFlowRow};
    const TableRow slopeRows[] = {kTemperatureSlopeRow, kMassFlowSlopeRow};
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < kSegmentCount; ++i) {
            const double run = double(TableEntry(table, kPowerRow, i + 1)) -
                               double(TableEntry(table, kPowerRow, i));
            const double rise = double(TableEntry(table, valueRows[r], i + 1)) -
                                double(TableEntry(table, valueRows[r], i));
            // Narrowing can overflow to infinity even when the double quotient is finite, so the
            // check follows the conversion.
            const float slope = float(rise / run);
            if (!std::isfinite(slope)) {
                // Names the segment's later point.
                steep = {valueRows[r], i + 1};
                return false;
            }
            TableEntry(table, slopeRows[r], i) = slope;
        }
    }
    return true;
}
