#pragma once
// The pictures of the profile report, each an inline SVG element (no XML declaration) that
// scales to the width of the page. A value that is not finite (a table with huge values
// overflows) is never drawn: its point, step or bar is left out.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/performance_table.h"
#include "profile/stats/histogram.h"
#include "profile/stats/report_statistics.h"

// Flue-gas energy against real el. power along the characteristic (left axis), behind it the
// hours of each power band, segment k from point k to point k + 1 (right axis).
std::string CharacteristicChart(const PerformanceTable& table,
                                const std::array<double, kSegmentCount>& bandHours);

// The hours of the period without a value, by kind: the band at the end of a duration curve.
struct HoursWithout {
    double below = 0;    // real power below the characteristic
    double above = 0;    // above it
    double missing = 0;  // rows without a power
    double noRows = 0;   // the period's time that no row stands for (gaps)
    double Total() const { return below + above + missing + noRows; }
};

// The duration curve of the flue-gas energy: against the hours for which at least that much
// was available, as steps, over an axis that ends at the period's length; after the steps,
// the hours without energy as a labelled band. Empty without steps or band.
std::string DurationChart(const std::vector<DurationStep>& steps, double periodHours,
                          const HoursWithout& without);

// The duration curves of the exhaust temperature (left axis) and the mass flow (right axis)
// in one chart, over the same period and with the same band. Empty without steps.
std::string ExhaustChart(const std::vector<DurationStep>& temperature,
                         const std::vector<DurationStep>& massFlow, double periodHours,
                         const HoursWithout& without);

// A month or a day as two bars, its electric and its flue-gas energy. label goes under the
// bar, group (a year, a month's name) under it where a new one starts.
struct EnergyBar {
    double electricalKWh, flueGasKWh;
    std::string label, group;
};
// name: the chart's class ("months" or "days"); title: the axis under the bars.
std::string EnergyBarsChart(const std::vector<EnergyBar>& bars, const char* name,
                            const std::string& title);

// The days of a profile as columns and the time of day downwards, each cell a row's real el.
// power by colour (a legend under it), or what the row had instead. slotsPerCell quarter
// hours make a cell (1 to 4: the profile's step). powerLow and powerHigh: the
// characteristic's real power range, which the colours divide.
struct CarpetDay {
    std::int64_t day;
    std::array<Slot, ReportStatistics::kSlotsPerDay> slots;
};
std::string CarpetChart(const std::vector<CarpetDay>& days, int slotsPerCell, double powerLow,
                        double powerHigh);

// The duration curves of the heat demand (a line) and of the heat to water (filled) on one
// axis in kW, over the period's length: the picture a CHP unit is sized from. Empty without
// steps.
std::string HeatDurationChart(const std::vector<DurationStep>& demand,
                              const std::vector<DurationStep>& heat, double periodHours);

// A month's heat as one bar, the useful heat dark and the unused light above it (without a
// demand, all of it is the heat to water, dark), the demand as an outline over it.
struct HeatBar {
    double usefulKWh, unusedKWh, demandKWh;
    std::string label, group;
};
std::string HeatBarsChart(const std::vector<HeatBar>& bars, bool withDemand);
