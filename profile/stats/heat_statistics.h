#pragma once
// What the heat to water adds up to over a profile, gathered row by row in constant memory
// beside the other sums (ProfileStatistics holds it when an exchanger is given): the heat,
// the demand and its split into useful, unused and uncovered heat, the hours of each limit,
// the rows without a demand, the demand while the turbine was out of range, the stack
// temperature and water flow, each month's sums, and the duration curves of the heat and of
// the demand. Rows are counted, not weighed: the interval comes in at the end, as for the
// other sums.

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "model/heat_recovery.h"
#include "model/performance_table.h"
#include "profile/rows/heat_row.h"
#include "profile/stats/histogram.h"
#include "profile/stats/slot_window.h"

constexpr int kHeatLimitCount = 5;  // HeatLimit's values

// Lowest, mean and highest of a value, in constant memory.
struct ValueRange {
    std::uint64_t count = 0;
    double sum = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -std::numeric_limits<double>::infinity();
    void Add(double v) {
        ++count;
        sum += v;
        if (v < lowest) lowest = v;
        if (v > highest) highest = v;
    }
    double Lowest() const { return count ? lowest : 0; }
    double Highest() const { return count ? highest : 0; }
    double Mean() const { return count ? sum / double(count) : 0; }
};

// Counts of values of 0 or more in bins of a power-of-ten width that widens tenfold whenever a
// value lies beyond the last bin, so that a range not known in advance (the site's demand)
// still fits in a fixed number of bins.
class WideningHistogram {
public:
    static constexpr int kBins = 2000;
    explicit WideningHistogram(double resolution) : resolution_(resolution), inverse_(1 / resolution) {}
    void Add(double value) {
        double scaled = value * inverse_;
        while (scaled >= kBins) scaled = Widen(value);
        ++counts_[scaled > 0 ? std::size_t(scaled) : 0];
    }
    std::vector<DurationStep> DurationCurve(double intervalHours) const;
    double Resolution() const { return resolution_; }

private:
    double Widen(double value);
    double resolution_, inverse_;
    std::array<std::uint64_t, kBins> counts_{};
};

struct HeatTotals {
    double heatKWh = 0;        // into the water, rows in range
    double demandKWh = 0;      // rows with a demand
    double usefulKWh = 0, unusedKWh = 0, uncoveredKWh = 0;
    double letPastKWh = 0;     // what a fixed water flow could not take
    double referenceKWh = 0;   // exhaust heat above t_ref (with it)
    double demandOutOfRangeKWh = 0;  // the demand of the rows out of range: all of it uncovered
    std::uint64_t rowsWithoutDemand = 0;  // rows with a power whose demand cell held none
    std::array<double, kHeatLimitCount> limitHours{};  // hours of the rows with each mark
    float highestHeat = 0;     // kW, of any row
    ValueRange stackTemp, waterFlow;  // rows with heat
};

// One month of the heat, weighed by the interval.
struct HeatMonth {
    int month;  // year * 12 + (month - 1)
    double heatKWh, demandKWh, usefulKWh, unusedKWh, uncoveredKWh;
};

class HeatStatistics {
public:
    static constexpr int kMonthSlots = 120;  // as the other months

    HeatStatistics(const ExchangerSettings& settings, const PerformanceTable& table, bool withDemand);

    const ExchangerSettings& Settings() const { return settings_; }
    bool WithDemand() const { return withDemand_; }

    // A row with a power (in range or out of it).
    void Add(const HeatRow& row, int month) {
        const HeatPoint& h = row.point;
        if (row.inRange) {
            heat_ += double(h.heat);
            letPast_ += double(h.letPast);
            reference_ += double(h.referenceHeat);
            if (h.heat > highestHeat_) highestHeat_ = h.heat;
            ++limitRows_[int(h.limit)];
            heatBins_.Add(double(h.heat));
            if (h.heat > 0) {
                stackTemp_.Add(double(h.stackTemp));
                waterFlow_.Add(double(h.waterFlow));
            }
        }
        if (!withDemand_) return AddToMonth(row, month);
        if (row.hasDemand) {
            demand_ += double(row.demand);
            useful_ += double(row.split.useful);
            unused_ += double(row.split.unused);
            uncovered_ += double(row.split.uncovered);
            if (!row.inRange) demandOutOfRange_ += double(row.demand);
            demandBins_.Add(double(row.demand));
        } else {
            ++rowsWithoutDemand_;
        }
        AddToMonth(row, month);
    }

    HeatTotals Totals(double intervalHours) const;
    // The months from the earliest to the latest with a row, as ProfileStatistics::Months.
    std::vector<HeatMonth> Months(double intervalHours) const;
    // Rows with a power whose heat was 0 or more (rows in range), and demands: from the
    // highest down, as ProfileStatistics::DurationCurve.
    std::vector<DurationStep> HeatCurve(double intervalHours) const { return heatBins_.DurationCurve(intervalHours); }
    std::vector<DurationStep> DemandCurve(double intervalHours) const { return demandBins_.DurationCurve(intervalHours); }
    double HeatResolution() const { return heatBins_.Resolution(); }
    double DemandResolution() const { return demandBins_.Resolution(); }

private:
    struct MonthSums {
        double heat = 0, demand = 0, useful = 0, unused = 0, uncovered = 0;
        std::uint64_t rows = 0;
        bool Used() const { return rows > 0; }
    };
    void AddToMonth(const HeatRow& row, int month) {
        if (month < 0) return;
        MonthSums* sums = months_.At(month);
        if (!sums) return;
        ++sums->rows;
        sums->heat += double(row.point.heat);
        if (!row.hasDemand) return;
        sums->demand += double(row.demand);
        sums->useful += double(row.split.useful);
        sums->unused += double(row.split.unused);
        sums->uncovered += double(row.split.uncovered);
    }

    ExchangerSettings settings_;
    bool withDemand_;
    double heat_ = 0, demand_ = 0, useful_ = 0, unused_ = 0, uncovered_ = 0;
    double letPast_ = 0, reference_ = 0, demandOutOfRange_ = 0;
    std::uint64_t rowsWithoutDemand_ = 0;
    std::array<std::uint64_t, kHeatLimitCount> limitRows_{};
    float highestHeat_ = 0;
    ValueRange stackTemp_, waterFlow_;
    WideningHistogram heatBins_, demandBins_;
    SlotWindow<MonthSums, kMonthSlots> months_;
};

// The heat at the characteristic's highest point (its last): what full-load hours of heat
// divide by.
float HeatAtTopPoint(const ExchangerSettings& settings, const PerformanceTable& table);
