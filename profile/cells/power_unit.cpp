/*
 * Names the units a profile's power column may have, recognises them in text and gives the
 * arithmetic that turns a value into kW. UnitOfWord finds the PowerUnit of a word through
 * QuantityOfUnit, ScaleToKilowatts gives that unit's factors, and ConversionText spells the same
 * formula for people, so the two must change together. The switches have no default: a new
 * enumerator without a case would fall through to the neutral return below them.
 */
#include "profile/cells/power_unit.h"

#include "field/field_text.h"
#include "profile/cells/word_tables.h"

const char* UnitName(PowerUnit unit) {
    switch (unit) {
    case PowerUnit::kKilowatt: return "kW";
    case PowerUnit::kWatt: return "W";
    case PowerUnit::kMegawatt: return "MW";
    case PowerUnit::kKilowattHour: return "kWh";
    case PowerUnit::kWattHour: return "Wh";
    case PowerUnit::kMegawattHour: return "MWh";
    case PowerUnit::kJoule: return "J";
    case PowerUnit::kKilojoule: return "kJ";
    case PowerUnit::kMegajoule: return "MJ";
    case PowerUnit::kGigajoule: return "GJ";
    }
    return "";
}

bool IsEnergy(PowerUnit unit) {
    // The list names the powers, so any other enumerator counts as an energy.
    return unit != PowerUnit::kKilowatt && unit != PowerUnit::kWatt && unit != PowerUnit::kMegawatt;
}

std::string UnitNamesText(const char* between, const char* beforeLast) {
    // The loop casts 0 to kLast back to PowerUnit, so the enumerators must stay contiguous and
    // kGigajoule the last of them.
    constexpr PowerUnit kLast = PowerUnit::kGigajoule;
    std::string text;
    for (int u = 0; u <= int(kLast); ++u) {
        if (u > 0) text += u == int(kLast) ? beforeLast : between;
        text += UnitName(PowerUnit(u));
    }
    return text;
}

bool UnitOfWord(const std::string& word, PowerUnit& unit) {
    PowerUnit found;
    const Quantity quantity = QuantityOfUnit(word, false, found);
    // Words such as "kvar" match too and come with a placeholder unit, so the quantity is checked
    // before found is used; unit stays as it was on false.
    if (quantity != Quantity::kPower && quantity != Quantity::kEnergy) return false;
    unit = found;
    return true;
}

PowerScale ScaleToKilowatts(PowerUnit unit, double intervalMinutes) {
    switch (unit) {
    case PowerUnit::kKilowatt: return {1, 1};
    case PowerUnit::kWatt: return {1, 1000};
    case PowerUnit::kMegawatt: return {1000, 1};
    // An energy over m minutes is a mean power of energy * 60 / m: 5 kWh in 15 min is 5 * 60 / 15
    // = 20 kW.
    case PowerUnit::kKilowattHour: return {60, intervalMinutes};
    case PowerUnit::kWattHour: return {60, 1000 * intervalMinutes};
    case PowerUnit::kMegawattHour: return {60000, intervalMinutes};
    case PowerUnit::kJoule: return {1, 60000 * intervalMinutes};
    // One kW is 1 kJ a second, so the divisor is the interval in seconds: 900 kJ in 15 min is 900
    // / 900 = 1 kW.
    case PowerUnit::kKilojoule: return {1, 60 * intervalMinutes};
    case PowerUnit::kMegajoule: return {1000, 60 * intervalMinutes};
    case PowerUnit::kGigajoule: return {1000000, 60 * intervalMinutes};
    }
    return {1, 1};
}

std::string ConversionText(PowerUnit unit, double intervalMinutes) {
    const std::string minutes = FieldTextOf(float(intervalMinutes)) + " min";
    switch (unit) {
    case PowerUnit::kKilowatt: return "";
    case PowerUnit::kWatt: return "W / 1000";
    case PowerUnit::kMegawatt: return "MW * 1000";
    case PowerUnit::kKilowattHour: return "kWh * 60 / " + minutes;
    case PowerUnit::kWattHour: return "Wh * 60 / (1000 * " + minutes + ")";
    case PowerUnit::kMegawattHour: return "MWh * 60000 / " + minutes;
    case PowerUnit::kJoule: return "J / (60000 * " + minutes + ")";
    case PowerUnit::kKilojoule: return "kJ / (60 * " + minutes + ")";
    case PowerUnit::kMegajoule: return "MJ * 1000 / (60 * " + minutes + ")";
    case PowerUnit::kGigajoule: return "GJ * 1000000 / (60 * " + minutes + ")";
    }
    return "";
}
