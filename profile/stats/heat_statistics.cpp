/*
 * Gathers the heat's sums in kW and row counts and turns them into kWh and hours only when they
 * are read, by multiplying with the interval. The constructor sets the starting bin width from the
 * exchanger and the table before the first row; a later value beyond the last bin coarsens its own
 * histogram in place. Reading totals, months or curves changes nothing gathered.
 */
#include "profile/stats/heat_statistics.h"

#include <algorithm>
#include <cmath>

std::vector<DurationStep> WideningHistogram::DurationCurve(double intervalHours) const {
    return DurationSteps(counts_.data(), {0, resolution_, inverse_, kBins}, intervalHours);
}

// Ten bins become one: the counts keep their order, the width is the next power of ten.
double WideningHistogram::Widen(double value) {
    // An infinite value would stay beyond the last bin at every width, and the loop in Add would
    // never end.
    if (!std::isfinite(value)) return 0;  // into the first bin, as a NaN falls
    for (int bin = 0; bin < kBins; ++bin) {
        const std::uint64_t count = counts_[std::size_t(bin)];
        counts_[std::size_t(bin)] = 0;
        // Going upwards, the target bin is already emptied, so nothing is counted twice: bin 1999
        // goes to 199. With width 1, a value of 2500 then gets width 10 and bin 250.
        counts_[std::size_t(bin / 10)] += count;
    }
    resolution_ *= 10;
    inverse_ /= 10;
    return value * inverse_;
}

namespace {

// The finest power-of-ten width that covers the heat of every point of the table: the heat is
// at most the exhaust's whole capacity rate over the exhaust's highest temperature.
double FinestHeatBin(const ExchangerSettings& settings, const PerformanceTable& table) {
    // The two maxima may come from different points, so their product is a bound, not the heat of
    // one point.
    double temperature = 0, massFlow = 0;
    for (int k = 0; k < kPointCount; ++k) {
        temperature = std::max(temperature, double(TableEntry(table, kTemperatureRow, k)));
        massFlow = std::max(massFlow, double(TableEntry(table, kMassFlowRow, k)));
    }
    const double top = massFlow * double(settings.cpGas) * (temperature - double(LowestStackTemp(settings)));
    // A top of 1500 kW becomes 1501.5 and gets width 1, as 0.1 would need over 15000 bins. A bound
    // that is not positive and finite falls back to 1.
    return ChooseBins(0, std::isfinite(top) && top > 0 ? top * 1.001 : 1, WideningHistogram::kBins).resolution;
}

}  // namespace

HeatStatistics::HeatStatistics(const ExchangerSettings& settings, const PerformanceTable& table,
                               bool withDemand)
    : settings_(settings), withDemand_(withDemand), heatBins_(FinestHeatBin(settings, table)),
      demandBins_(FinestHeatBin(settings, table)) {}

HeatTotals HeatStatistics::Totals(double intervalHours) const {
    HeatTotals t;
    // Four rows of 100 kW at 0.25 h give 100 kWh.
    t.heatKWh = heat_ * intervalHours;
    t.demandKWh = demand_ * intervalHours;
    t.usefulKWh = useful_ * intervalHours;
    t.unusedKWh = unused_ * intervalHours;
    t.uncoveredKWh = uncovered_ * intervalHours;
    t.letPastKWh = letPast_ * intervalHours;
    t.referenceKWh = reference_ * intervalHours;
    t.demandOutOfRangeKWh = demandOutOfRange_ * intervalHours;
    t.rowsWithoutDemand = rowsWithoutDemand_;
    for (int k = 0; k < kHeatLimitCount; ++k) t.limitHours[std::size_t(k)] = double(limitRows_[std::size_t(k)]) * intervalHours;
    t.highestHeat = highestHeat_;
    t.stackTemp = stackTemp_;
    t.waterFlow = waterFlow_;
    return t;
}

std::vector<HeatMonth> HeatStatistics::Months(double intervalHours) const {
    std::vector<HeatMonth> months;
    months_.ForEach([&](std::int64_t month, const MonthSums& s) {
        months.push_back({int(month), s.heat * intervalHours, s.demand * intervalHours,
                          s.useful * intervalHours, s.unused * intervalHours, s.uncovered * intervalHours});
    });
    return months;
}

float HeatAtTopPoint(const ExchangerSettings& settings, const PerformanceTable& table) {
    return HeatToWater(settings, TableEntry(table, kTemperatureRow, kPointCount - 1),
                       TableEntry(table, kMassFlowRow, kPointCount - 1)).heat;
}
