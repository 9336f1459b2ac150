#pragma once
// The loaded table as text: each point with its converted power, temperature and mass flow,
// and beside it the slopes of the segment that starts there.

#include <string>

#include "model/performance_table.h"

std::string TableText(const PerformanceTable& table);
