#pragma once
// The pictures of the profile report, each an inline SVG element (no XML declaration) that
// scales to the width of the page.

#include <array>
#include <string>
#include <vector>

#include "model/performance_table.h"
#include "profile/stats/statistics.h"

// Flue-gas energy against real el. power along the characteristic (left axis), behind it the
// hours of each power band, segment k from point k to point k + 1 (right axis).
std::string CharacteristicChart(const PerformanceTable& table,
                                const std::array<double, kSegmentCount>& bandHours);

// The duration curve: flue-gas energy against the hours for which at least that much was
// available, as steps, over the hours of the whole period (rows out of range or missing
// give none); nothing to draw without steps.
std::string DurationChart(const std::vector<DurationStep>& steps, double periodHours);

// The flue-gas energy of each month as a bar.
std::string MonthsChart(const std::vector<MonthTotals>& months);

// A month as text, "2025-01".
std::string MonthText(int month);
