#pragma once
// The summary's lines on the heat to water (ASCII, "mevratc: ..." each), after the other
// totals: the exchanger's settings and the lowest stack temperature, the heat with the
// demand's split, the hours of each limit; or, without an exchanger, that there is none.

#include <string>

#include "profile/stats/heat_statistics.h"

// "vymenik: FILE, t_vystup 70 st. C, ...": each key given, in the file's order, with its unit.
std::string ExchangerText(const ExchangerSettings& settings);

// heat: the sums of a run with an exchanger, or nullptr for one without ("vymenik: neni").
std::string HeatSummaryText(const HeatStatistics* heat, double intervalHours);
