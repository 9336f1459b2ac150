#pragma once
// The heat columns of a console row, under model's HeatHeadings (no demand on the console's
// rows), each value as the dialog's field shows it.

#include <string>
#include <vector>

#include "model/heat_recovery.h"

// heat: the point's, or nullptr for a point out of range (no heat; no temperatures or flow to
// show, the empty cells of a point that is not there).
std::vector<std::string> HeatCells(const ExchangerSettings& settings, const HeatPoint* heat);
