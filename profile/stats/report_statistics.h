#pragma once
// What the report shows beyond the summary's totals, gathered row by row in constant memory
// beside them (ProfileStatistics gathers these only for a report): the rows below and above
// the characteristic, the exhaust temperature and mass flow with their duration curves, the
// profile's first and last timestamp, and a year of days, each with its sums and its power
// every quarter of an hour. Rows are counted, not weighed, as in ProfileStatistics.

#include <array>
#include <cstdint>
#include <vector>

#include "model/operating_point.h"
#include "model/performance_table.h"
#include "profile/stats/histogram.h"
#include "profile/stats/slot_window.h"
#include "profile/time/calendar.h"


// One day of the profile, weighed by the interval.
struct DayTotals {
    std::int64_t day;  // days from 1.1.1970
    double hoursCovered;
    std::uint64_t missingRows;
    double electricalEnergyKWh;
    double flueGasEnergyKWh;
};

// What a quarter of an hour of a day held.
enum class SlotKind : unsigned char {
    kEmpty,         // no row
    kPower,         // rows in range: their mean real el. power
    kBelow,         // only rows below the characteristic (and perhaps missing ones)
    kAbove,         // only rows above it
    kMissing,       // only rows without a power
};

struct Slot {
    SlotKind kind;
    double realPower;  // kW, the mean of the rows in range; kPower only
};

class ReportStatistics {
public:
    // Days are kept for this many consecutive days, from the first met, moved earlier for an
    // earlier day while the days already kept still fit (as the months are).
    static constexpr int kDaySlots = 366;
    static constexpr int kSlotsPerDay = 96;  // a quarter of an hour each
    static constexpr int kSlotSeconds = 86400 / kSlotsPerDay;

    explicit ReportStatistics(const PerformanceTable& table);

    // A row with a power; month (kNoMonth without a timestamp) and seconds as for
    // ProfileStatistics::AddRow.
    void AddRow(const OperatingPoint& point, int month, std::int64_t seconds) {
        if (point.inRange) {
            temperature_.Add(point.exhaustTemp);
            massFlow_.Add(point.massFlow);
        } else if (point.realPower < lowestPower_) {
            ++rowsBelow_;
        } else {
            ++rowsAbove_;
        }
        if (month < 0) return;
        AddTime(seconds);
        const std::int64_t date = DayOf(seconds);
        if (DaySums* day = days_.At(date)) {
            ++day->rows;
            Cell& cell = day->CellAt(seconds - date * 86400);
            if (point.inRange) {
                ++day->rowsInRange;
                day->realPower += double(point.realPower);
                day->flueGasEnergy += double(point.flueGasEnergy);
                ++cell.rowsInRange;
                cell.realPower += double(point.realPower);
            } else {
                cell.marks |= point.realPower < lowestPower_ ? kMarkBelow : kMarkAbove;
            }
        }
    }

    // A row whose power cell is empty.
    void AddMissing(int month, std::int64_t seconds) {
        if (month < 0) return;
        AddTime(seconds);
        const std::int64_t date = DayOf(seconds);
        if (DaySums* day = days_.At(date)) {
            ++day->missingRows;
            day->CellAt(seconds - date * 86400).marks |= kMarkMissing;
        }
    }

    // Rows with a real power below the characteristic's first point, and above its last.
    std::uint64_t RowsBelow() const { return rowsBelow_; }
    std::uint64_t RowsAbove() const { return rowsAbove_; }

    // The rows in range.
    const ValueHistogram& ExhaustTemperature() const { return temperature_; }
    const ValueHistogram& MassFlow() const { return massFlow_; }

    // Whether any row had a timestamp; the earliest and the latest one (seconds).
    bool Timed() const { return timed_; }
    std::int64_t Earliest() const { return earliest_; }
    std::int64_t Latest() const { return latest_; }

    // The days from the earliest to the latest that had a row, in order, those between
    // without rows included; empty for a profile without timestamps.
    std::vector<DayTotals> Days(double intervalHours) const;
    // Rows whose day lay outside the kDaySlots days kept.
    std::uint64_t RowsOutsideDays() const { return days_.RowsOutside(); }
    // The quarter hours of a day kept (a day of Days()), from 0:00.
    std::array<Slot, kSlotsPerDay> Slots(std::int64_t day) const;

private:
    static constexpr unsigned char kMarkBelow = 1, kMarkAbove = 2, kMarkMissing = 4;
    struct Cell {
        double realPower = 0;  // kW summed over the rows in range
        std::uint32_t rowsInRange = 0;
        unsigned char marks = 0;
    };
    struct DaySums {
        std::uint64_t rows = 0, rowsInRange = 0, missingRows = 0;
        double realPower = 0, flueGasEnergy = 0;  // kW summed over the rows in range
        std::array<Cell, kSlotsPerDay> cells{};
        bool Used() const { return rows || missingRows; }
        // The quarter hour that a time of day (seconds from 0:00) falls in.
        Cell& CellAt(std::int64_t intoDay) { return cells[std::size_t(intoDay / kSlotSeconds)]; }
    };

    void AddTime(std::int64_t seconds) {
        if (!timed_ || seconds < earliest_) earliest_ = seconds;
        if (!timed_ || seconds > latest_) latest_ = seconds;
        timed_ = true;
    }

    float lowestPower_;
    std::uint64_t rowsBelow_ = 0, rowsAbove_ = 0;
    ValueHistogram temperature_, massFlow_;

    bool timed_ = false;
    std::int64_t earliest_ = 0, latest_ = 0;

    SlotWindow<DaySums, kDaySlots> days_;
};
