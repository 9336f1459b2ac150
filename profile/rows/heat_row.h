#pragma once
// A row's heat to water: the exchanger at the row's operating point and the row's heat demand
// against it. A row out of range gives no heat (the turbine is off its characteristic, or
// standing), so a demand there is wholly uncovered.

#include "model/heat_recovery.h"
#include "model/operating_point.h"

struct HeatRow {
    bool inRange;
    HeatPoint point;    // out of range: every figure 0, no limit
    bool hasDemand;     // the demand cell is a number of 0 or more
    float demand;       // kW, with hasDemand
    DemandSplit split;  // with hasDemand
};

inline HeatRow HeatOfRow(const ExchangerSettings& settings, const OperatingPoint& point,
                         bool hasDemand, float demand) {
    HeatRow row{point.inRange, {}, hasDemand, demand, {}};
    row.point.limit = HeatLimit::kNone;
    if (point.inRange) row.point = HeatToWater(settings, point.exhaustTemp, point.massFlow);
    if (hasDemand) row.split = SplitDemand(row.point.heat, demand);
    return row;
}
