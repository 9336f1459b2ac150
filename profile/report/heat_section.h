#pragma once
// The report's section "Teplo do vody": the heat an exhaust-to-water exchanger puts into the
// heating circuit, from the exchanger file's settings, over the profile; and its entries in
// the box "Co je třeba vědět". Only with an exchanger (ProfileStatistics::Heat()).

#include <string>
#include <vector>

#include "model/performance_table.h"
#include "profile/stats/statistics.h"

// The section's HTML: the settings with the file's lines, the totals, the coverage of the
// demand, the use of the heat, the heat-to-power ratio, full-load hours of heat, stack
// temperature and water flow, the 29 points, the months as a table and as bars, and with a
// demand the duration curves of demand and heat. periodHours: the axis of the curves.
std::string HeatSection(const PerformanceTable& table, const ProfileStatistics& statistics,
                        double intervalHours, double periodHours);

// The box's entries, each "<li ...>...</li>": hours with each limit, rows without a demand,
// the demand while the turbine was out of range. Empty when there is nothing to say.
std::vector<std::string> HeatNotes(const ProfileStatistics& statistics, double intervalHours);

// The sentence under the flue-gas figures: what "Energie ve spalinách" is, and what it is not.
extern const char kFlueGasEnergyMeaning[];
