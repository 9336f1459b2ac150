#pragma once
// The unit of a profile's power column: a power (kW, W, MW) or the energy of each row (kWh,
// Wh, MWh, J, kJ, MJ, GJ), which over the row's interval is its mean power. The model takes kW: a value is
// turned into kW in double, value * multiplier / divisor, and only then stored as a float.

#include <string>

enum class PowerUnit {
    kKilowatt, kWatt, kMegawatt, kKilowattHour, kWattHour, kMegawattHour,
    kJoule, kKilojoule, kMegajoule, kGigajoule,
};

// Where the unit was read: nowhere (kW, as the dialog has it), the column's heading, the
// units row under the header, a column of units beside it, a line of the preamble
// ("Jednotka;kWh"), the cells themselves ("12,50 kW"), or --unit.
enum class UnitSource { kNone, kHeading, kUnitsRow, kUnitColumn, kPreamble, kCells, kOption };

// "kW", "W", "MW", "kWh", "Wh", "MWh", "J", "kJ", "MJ", "GJ".
const char* UnitName(PowerUnit unit);

bool IsEnergy(PowerUnit unit);

// Every unit's name, in the order above, for the texts that list them: "kW|W|...|GJ" with
// ("|", "|"), "kW, W, ... nebo GJ" with (", ", " nebo ").
std::string UnitNamesText(const char* between, const char* beforeLast);

// A unit of power or energy as a heading's word or a cell writes it, whatever the case ("KW"
// is kW; no profile has milliwatts, so "mW" is MW too); false for any other word.
bool UnitOfWord(const std::string& word, PowerUnit& unit);


struct PowerScale {
    double multiplier, divisor;
};

// kW = value * multiplier / divisor, each step in double: a power as it is, an energy over
// intervalMinutes (which then must be positive).
PowerScale ScaleToKilowatts(PowerUnit unit, double intervalMinutes);

// How a value becomes kW, for the summary (ASCII): "" for kW, "W / 1000",
// "kWh * 60 / 15 min", ...
std::string ConversionText(PowerUnit unit, double intervalMinutes);
