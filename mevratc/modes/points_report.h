#pragma once
// The rows for powers given on the command line, as a table under the dialog's labels.

#include <string>
#include <vector>

#include "model/performance_table.h"

// A row whose real power lies outside the table shows the dialog's zeros and its message
// after the values. exitStatus: kExitOutOfRange when any row does, else kExitInRange.
std::string OperatingPointsText(const PerformanceTable& table, const std::vector<float>& powers,
                                int& exitStatus);
