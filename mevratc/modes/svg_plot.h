#pragma once
// A picture of the characteristic, to check a data file by eye: exhaust temperature (left
// axis) and mass flow (right axis) against real el. power, the 29 points marked and joined
// by their segments, and the operating points of any requested powers marked and labelled.

#include <string>
#include <vector>

#include "model/performance_table.h"

// The SVG document, UTF-8. Powers whose real power lies outside the table are listed below
// the plot instead of being marked.
std::string PlotSvg(const PerformanceTable& table, const std::vector<float>& powers);
