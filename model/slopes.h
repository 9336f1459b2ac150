#pragma once
// The slope rows of a table from its point rows.

#include "model/performance_table.h"

// The point that ends a segment whose slope is not finite.
struct SteepPoint {
    TableRow row;  // kTemperatureRow or kMassFlowRow
    int column;
};

// Fills both slope rows, temperatures first: each segment's rise over its run in double,
// stored as float. Stops at the first slope that is not finite and returns the point that
// ends its segment through `steep`; true when every slope is finite.
bool FillSlopes(PerformanceTable& table, SteepPoint& steep);
