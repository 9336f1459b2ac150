/*
 * Recognises unit words and gives the factors and the text of the conversion to kW. Words are
 * matched through one table, whether they come from a cell or from a heading that HeadingWords has
 * split. ScaleToKilowatts and ConversionText hold the same formulas, one for computing and one for
 * reading, so a change to a unit's factors must be made in both.
 */
#include "profile/cells/power_unit.h"

#include "field/field_text.h"
#include "profile/cells/heading_words.h"

namespace {

struct UnitWord {
    const char* word;  // lower case
    PowerUnit unit;
};

constexpr UnitWord kUnitWords[] = {
    {"kw", PowerUnit::kKilowatt},      {"w", PowerUnit::kWatt},
    {"mw", PowerUnit::kMegawatt},      {"kwh", PowerUnit::kKilowattHour},
    {"wh", PowerUnit::kWattHour},      {"mwh", PowerUnit::kMegawattHour},
};

// Changes only ASCII letters, whatever the locale; other bytes stay as they are and match no unit.
std::string Lower(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

}  // namespace

const char* UnitName(PowerUnit unit) {
    switch (unit) {
    case PowerUnit::kKilowatt: return "kW";
    case PowerUnit::kWatt: return "W";
    case PowerUnit::kMegawatt: return "MW";
    case PowerUnit::kKilowattHour: return "kWh";
    case PowerUnit::kWattHour: return "Wh";
    case PowerUnit::kMegawattHour: return "MWh";
    }
    return "";
}

bool IsEnergy(PowerUnit unit) {
    return unit == PowerUnit::kKilowattHour || unit == PowerUnit::kWattHour ||
           unit == PowerUnit::kMegawattHour;
}

// Leaves unit untouched when the word is unknown.
bool UnitOfWord(const std::string& word, PowerUnit& unit) {
    const std::string lower = Lower(word);
    for (const UnitWord& u : kUnitWords)
        if (lower == u.word) {
            unit = u.unit;
            return true;
        }
    return false;
}

int UnitsOfHeading(const std::string& headingUtf8, PowerUnit& unit) {
    int count = 0;
    for (const std::string& word : HeadingWords(headingUtf8)) {
        PowerUnit found;
        // found is set only when UnitOfWord succeeds, so the order of the tests matters. The first
        // unit named again adds nothing: "kW (KW)" counts as one.
        if (!UnitOfWord(word, found) || (count > 0 && found == unit)) continue;
        if (count++ == 0) unit = found;
    }
    return count;
}

PowerScale ScaleToKilowatts(PowerUnit unit, double intervalMinutes) {
    switch (unit) {
    case PowerUnit::kKilowatt: return {1, 1};
    case PowerUnit::kWatt: return {1, 1000};
    case PowerUnit::kMegawatt: return {1000, 1};
    // Energy over minutes: 5 kWh in 15 minutes is 5 * 60 / 15 = 20 kW. An interval of zero would
    // make the divisor zero.
    case PowerUnit::kKilowattHour: return {60, intervalMinutes};
    case PowerUnit::kWattHour: return {60, 1000 * intervalMinutes};
    case PowerUnit::kMegawattHour: return {60000, intervalMinutes};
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
    }
    return "";
}
