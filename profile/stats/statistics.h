#pragma once
// What a load profile adds up to: the totals of the summary and the distributions of the
// report, gathered row by row in constant memory. A row is counted, not yet weighed: the
// interval that turns rows into hours and kW into kWh is known only after the last row, so
// every energy and every hour comes out of Totals and the report with the interval given
// there. One home for these sums, so that the summary and the report always agree.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/operating_point.h"
#include "model/operating_point_search.h"
#include "model/performance_table.h"
#include "profile/stats/heat_statistics.h"
#include "profile/stats/histogram.h"
#include "profile/stats/report_statistics.h"
#include "profile/stats/slot_window.h"

// A calendar month as year * 12 + (month - 1); kNoMonth for a profile without timestamps.
constexpr int kNoMonth = -1;

struct ProfileTotals {
    double intervalHours = 0;          // the step that every row stands for
    std::uint64_t rows = 0;            // data rows, those without a result included
    std::uint64_t missingRows = 0;     // an empty power cell: no result
    std::uint64_t notNumberRows = 0;   // a power cell that is no number: no result
    std::uint64_t outOfRangeRows = 0;  // real power outside the characteristic
    std::uint64_t negativeRows = 0;    // of those, a power below zero
    double hoursCovered = 0;           // rows with a result (in range or out), times the interval
    double hoursOutOfRange = 0;
    double operatingHours = 0;         // rows in range, times the interval: the turbine ran
    // Runs: consecutive rows in range (in the profile's order; a gap in its times does not
    // end one). A row out of range or without a result ends a run; a start is a run that
    // begins at the profile's start or after a row out of range (after a row without a
    // result nobody knows whether the turbine stood).
    std::uint64_t runs = 0;
    std::uint64_t starts = 0;
    double longestRunHours = 0;
    double meanRunHours = 0;           // operatingHours / runs; 0 without a run
    double electricalEnergyKWh = 0;    // real power of the rows in range, times the interval
    double flueGasEnergyKWh = 0;       // flue-gas energy of the rows in range, times the interval
    float maxFlueGasEnergy = 0;        // kW, the highest of any row
};

// What the totals say that makes every result doubtful: no row with a power has a result
// (each out of range), or every power is below zero. The summary's and the report's first
// finding, asking to check the unit and the sign.
enum class ProfileAlarm { kNone, kAllOutOfRange, kAllNegative };
ProfileAlarm AlarmOf(const ProfileTotals& totals);

// One month of the profile, weighed by the interval.
struct MonthTotals {
    int month;                 // year * 12 + (month - 1)
    double hoursCovered;
    std::uint64_t missingRows;  // rows without a result: empty or no number
    double flueGasEnergyKWh;
    double electricalEnergyKWh;
};

class ProfileStatistics {
public:
    // Months are kept for this many consecutive months (ten years): from the first month met,
    // moved earlier for an earlier month while the months already kept still fit. Rows of
    // other months count in the totals but in no month.
    static constexpr int kMonthSlots = 120;
    // The histogram of flue-gas energy has at most this many bins.
    static constexpr int kMaxBins = 2000;

    // forReport: the report's statistics (ReportStatistics) are gathered too.
    explicit ProfileStatistics(const PerformanceTable& table, bool forReport = false);

    // One row with a power and its operating point, found in segment (LocatedPoint); month
    // from its timestamp, or kNoMonth; seconds: the timestamp's, when there is a month.
    void AddRow(const OperatingPoint& point, int segment, int month, std::int64_t seconds = 0) {
        ++rows_;
        if (report_) report_->AddRow(point, month, seconds);
        const double energy = double(point.flueGasEnergy);
        if (point.inRange) {
            runs_ += last_ != Last::kInRange;
            starts_ += last_ == Last::kOutOfRange;
            run_ = last_ == Last::kInRange ? run_ + 1 : 1;
            if (run_ > longestRun_) longestRun_ = run_;
            last_ = Last::kInRange;
            realPowerSum_ += double(point.realPower);
            energySum_ += energy;
            if (point.flueGasEnergy > maxFlueGasEnergy_) maxFlueGasEnergy_ = point.flueGasEnergy;
            ++bandRows_[segment];
            ++binRows_[Bin(energy)];
        } else {
            ++outOfRangeRows_;
            last_ = Last::kOutOfRange;
        }
        if (month < 0) return;
        if (MonthSums* sums = months_.At(month)) {
            ++sums->rows;
            if (point.inRange) sums->flueGasEnergy += energy;
            if (point.inRange) sums->realPower += double(point.realPower);
        }
    }

    // Of the rows out of range, one whose power is below zero.
    void AddNegativePower() { ++negativeRows_; }

    // One row whose power cell is empty.
    void AddMissing(int month, std::int64_t seconds = 0) {
        ++missingRows_;
        AddWithoutResult(month, seconds);
    }

    // One row whose power cell holds something that is no number.
    void AddNotNumber(int month, std::int64_t seconds = 0) {
        ++notNumberRows_;
        AddWithoutResult(month, seconds);
    }

    ProfileTotals Totals(double intervalHours) const;

    // Hours in band k, the real power of segment k of the characteristic (from point k to
    // point k + 1, the segment each row's point was found in); rows in range only.
    std::array<double, kSegmentCount> BandHours(double intervalHours) const;

    // The width in kW of a bin of the flue-gas energy histogram: a power of ten, the finest
    // that covers every flue-gas energy of the table in at most kMaxBins bins.
    double Resolution() const { return bins_.resolution; }

    // The duration curve of the rows in range, from the highest bin with a row down to the
    // lowest: each step's hours are those of the rows at or above its bin. Empty without rows
    // in range.
    std::vector<DurationStep> DurationCurve(double intervalHours) const;

    // The months from the earliest to the latest that had a row, each in order, the months
    // between without rows included; empty for a profile without timestamps.
    std::vector<MonthTotals> Months(double intervalHours) const;
    // Rows (missing ones included) whose month lay outside the kMonthSlots months kept.
    std::uint64_t RowsOutsideMonths() const { return months_.RowsOutside(); }

    // The report's statistics; nullptr unless gathered (forReport).
    const ReportStatistics* Report() const { return report_.get(); }

    // The heat to water's sums, gathered once an exchanger is given; nullptr without one.
    void GatherHeat(const ExchangerSettings& settings, const PerformanceTable& table, bool withDemand) {
        heat_ = std::make_unique<HeatStatistics>(settings, table, withDemand);
    }
    HeatStatistics* Heat() { return heat_.get(); }
    const HeatStatistics* Heat() const { return heat_.get(); }

private:
    struct MonthSums {
        double flueGasEnergy = 0;  // kW summed over the rows in range
        double realPower = 0;      // kW summed over the rows in range
        std::uint64_t rows = 0;    // rows with a power
        std::uint64_t missingRows = 0;
        bool Used() const { return rows || missingRows; }
    };

    // Both kinds of row without a result: missing to the months and the report.
    void AddWithoutResult(int month, std::int64_t seconds) {
        ++rows_;
        last_ = Last::kUnknown;
        if (report_) report_->AddMissing(month, seconds);
        if (month < 0) return;
        if (MonthSums* sums = months_.At(month)) ++sums->missingRows;
    }

    int Bin(double energy) const {
        const double scaled = energy * bins_.inverseResolution;
        // Written so that a NaN falls into the first bin.
        if (!(scaled >= 0)) return 0;
        return scaled < double(bins_.count) ? int(scaled) : bins_.count - 1;
    }

    BinLayout bins_;  // of the flue-gas energy, from 0

    std::uint64_t rows_ = 0, missingRows_ = 0, notNumberRows_ = 0, outOfRangeRows_ = 0, negativeRows_ = 0;
    // The row before: the profile's start counts as a row out of range (a run there is a start).
    enum class Last : unsigned char { kOutOfRange, kInRange, kUnknown };
    Last last_ = Last::kOutOfRange;
    std::uint64_t runs_ = 0, starts_ = 0, run_ = 0, longestRun_ = 0;  // run_: rows of the current run
    double realPowerSum_ = 0, energySum_ = 0;  // kW summed over the rows in range
    float maxFlueGasEnergy_ = 0;
    std::array<std::uint64_t, kSegmentCount> bandRows_{};
    std::array<std::uint64_t, kMaxBins> binRows_{};

    SlotWindow<MonthSums, kMonthSlots> months_;

    std::unique_ptr<ReportStatistics> report_;
    std::unique_ptr<HeatStatistics> heat_;
};
