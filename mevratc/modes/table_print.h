#pragma once
// The loaded table as text: each point with its converted power, temperature and mass flow,
// and beside it the slopes of the segment that starts there; with an exchanger, then the
// heat at each point.

#include <string>

#include "model/heat_recovery.h"
#include "model/performance_table.h"

// exchanger: nullptr without one.
std::string TableText(const PerformanceTable& table, const ExchangerSettings* exchanger);
