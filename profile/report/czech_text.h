#pragma once
// Numbers, dates and months as a Czech engineer writes them, for the report: a decimal
// comma, thousands grouped by a narrow no-break space ("12 345,6"), the minus sign (U+2212)
// before a negative number, each quantity at the decimals that fit it, dates as
// "1. 1. 2025", months by name. The summary keeps its own plain texts (summary.h); both come
// from the same sums.

#include <cstdint>
#include <string>

#include "profile/time/calendar.h"

// The narrow no-break space (U+202F) that groups thousands, the no-break space (U+00A0)
// that holds a date or a number to its unit, and the minus sign (U+2212).
extern const char kThousandsSeparator[];
extern const char kNoBreakSpace[];
extern const char kMinusSign[];
// What a figure that cannot be had (no row in range, nothing to divide by) shows: "–".
extern const char kNoValue[];

// value with decimals decimals (at most 20); a value that rounds to zero has no sign. Not
// finite: "∞", "−∞" or "neurčeno".
std::string CzechFixed(double value, int decimals);
// A count of rows or steps.
std::string CzechCount(std::uint64_t count);
// Hours: at most two decimals, trailing zeros dropped ("8 760", "0,25", "1,5").
std::string CzechHours(double hours);
// The same with its unit: "8 760 h".
std::string CzechHoursWithUnit(double hours);
// A value of the model as the dialog shows it ("%.6g"), with a decimal comma and grouping:
// for the figures that are exact as given (a resolution, a factor, an axis's round ticks).
std::string CzechFieldText(float value);

// The model's quantities at the decimals that fit what they measure: a power in kW to the
// watt's tens, a temperature in °C to a tenth, a mass flow in kg/s to a tenth of a gram.
std::string CzechPower(double kW);
std::string CzechTemperature(double degreesCelsius);
std::string CzechMassFlow(double kgPerSecond);
// A power with its unit: "86,78 kW".
std::string CzechPowerWithUnit(double kW);

// Energies in kWh, or in MWh above 10 000 kWh.
struct EnergyUnit {
    const char* name;  // "kWh" or "MWh"
    double perKWh;
    int decimals;
};
EnergyUnit EnergyUnitFor(double largestKWh);
std::string CzechEnergy(double kWh, const EnergyUnit& unit);
// In the unit that its own size asks for, the unit after it: "1 234,5 kWh", "12,35 MWh".
std::string CzechEnergyWithUnit(double kWh);

// "1. 1. 2025".
std::string CzechDate(std::int64_t days);
// "1. 1. 2025 0:00" (":ss" only when the seconds are not 0).
std::string CzechDateTime(std::int64_t seconds);

// "leden" ... "prosinec" (month 1-12), and short for a chart: "led" ... "pro".
const char* MonthName(int month);
const char* MonthAbbreviation(int month);
// A calendar month year * 12 + (month - 1) as "leden 2025".
std::string CzechMonth(int month);
