#pragma once
// The rows for powers given on the command line, as a table under the dialog's labels.

#include <string>
#include <vector>

#include "model/heat_recovery.h"
#include "model/performance_table.h"

// A row whose real power lies outside the table shows the dialog's zeros and its message
// after the values. With an exchanger (else nullptr) the heat columns follow the dialog's.
// exitStatus: kExitOutOfRange when any row is out of range, else kExitInRange.
std::string OperatingPointsText(const PerformanceTable& table, const std::vector<float>& powers,
                                const ExchangerSettings* exchanger, int& exitStatus);
