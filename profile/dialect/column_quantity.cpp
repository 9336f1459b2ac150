/*
 * Turns the words of a heading, and of the unit texts that belong to it, into one quantity and,
 * for a power or an energy, its unit. Each word is first filed in Gathered by kind, and
 * WhatColumnSays ranks the kinds only when all texts are read, so word order matters only within a
 * kind. UnitColumnAfter collects such unit texts from the column to the right, testing each cell
 * with IsOnlyUnits.
 */
#include "profile/dialect/column_quantity.h"

#include "profile/cells/heading_words.h"
#include "profile/cells/power_cell.h"
#include "profile/cells/text_encoding.h"

namespace {

// What the words say, gathered: the first word that is never the power, a unit of another
// kind (m3, kg: never the power unless a power's unit is said too), the units of power; a
// duration ("15 min") only qualifies.
struct Gathered {
    Quantity never = Quantity::kUnknown, otherUnit = Quantity::kUnknown, named = Quantity::kUnknown;
    bool delivery = false, percent = false;
    ColumnSays says;
};

void AddUnit(Gathered& g, const std::string& word, bool inHeading) {
    PowerUnit unit;
    const Quantity quantity = QuantityOfUnit(word, inHeading, unit);
    if (quantity == Quantity::kPower || quantity == Quantity::kEnergy) {
        // A kW in the heading and again in the units row leaves units at 1; kW and then kWh make
        // it 2, and kW stays the unit.
        if (g.says.units > 0 && unit == g.says.unit) return;
        if (g.says.units++ == 0) g.says.unit = unit;
    } else if (quantity == Quantity::kOther) {
        g.otherUnit = quantity;
    } else if (IsNeverPower(quantity) && g.never == Quantity::kUnknown) {
        g.never = quantity;
    }
}

void AddWord(Gathered& g, const std::string& word) {
    const Quantity quantity = QuantityOfWord(word);
    if (IsNeverPower(quantity)) {
        if (g.never == Quantity::kUnknown) g.never = quantity;
    } else if (quantity == Quantity::kDelivery) {
        // A flag beside named, so that a word of power or a unit still gives the quantity: "Export
        // [kW]" is kPower with delivery set, "Export" alone kDelivery.
        g.delivery = true;
    } else if (quantity != Quantity::kUnknown &&
               (g.named == Quantity::kUnknown || g.named == Quantity::kValue)) {
        // Only kValue gives way to a later word: a value and then power ends as kPower, power and
        // then energy stays kPower.
        g.named = quantity;
    }
}

bool HasPercent(const std::string& text) { return text.find('%') != std::string::npos; }

// The heading's text outside brackets and inside them, each bracket a separator.
void SplitBrackets(const std::string& heading, std::string& outside, std::string& inside) {
    // One depth serves all three kinds of bracket, and a closing one without its opening leaves it
    // at 0, so the text after it still counts as outside.
    int depth = 0;
    for (char c : heading) {
        if (c == '[' || c == '(' || c == '{') ++depth;
        if (c == ']' || c == ')' || c == '}') depth = depth > 0 ? depth - 1 : 0;
        const bool bracket = c == '[' || c == '(' || c == '{' || c == ']' || c == ')' || c == '}';
        // Each byte goes to one string and a space to the other, so words on the two sides of a
        // bracket never run together: "P[kW]Q" leaves P and Q apart outside.
        outside += depth > 0 || bracket ? ' ' : c;
        inside += depth > 0 && !bracket ? c : ' ';
    }
}

}  // namespace

ColumnSays WhatColumnSays(const std::string& headingUtf8, const std::vector<std::string>& unitTextsUtf8) {
    Gathered g;
    std::string outside, inside;
    SplitBrackets(headingUtf8, outside, inside);
    for (const std::string& word : HeadingWords(outside)) {
        AddWord(g, word);
        AddUnit(g, word, true);
    }
    // In brackets a unit is a unit ("[s]" seconds, not S the apparent power).
    for (const std::string& word : HeadingWords(inside)) {
        PowerUnit unit;
        if (QuantityOfUnit(word, false, unit) == Quantity::kUnknown) AddWord(g, word);
        else AddUnit(g, word, false);
    }
    g.percent = HasPercent(headingUtf8);
    for (const std::string& text : unitTextsUtf8) {
        // AddWord is not called for these texts: they can add a unit, but not name a quantity.
        for (const std::string& word : HeadingWords(text)) AddUnit(g, word, false);
        g.percent = g.percent || HasPercent(text);
    }
    ColumnSays says = g.says;
    says.delivery = g.delivery;
    // The order of these tests is the ranking. What is never the power beats a unit, so "reactive
    // [kW]" stays kReactivePower; a unit of power or energy beats a named word, so "Power [kWh]"
    // is kEnergy.
    if (g.percent) says.quantity = Quantity::kPercent;
    else if (g.never != Quantity::kUnknown) says.quantity = g.never;
    else if (says.units > 0) says.quantity = IsEnergy(says.unit) ? Quantity::kEnergy : Quantity::kPower;
    else if (g.otherUnit != Quantity::kUnknown) says.quantity = g.otherUnit;
    else if (g.named != Quantity::kUnknown) says.quantity = g.named;
    else if (g.delivery) says.quantity = Quantity::kDelivery;
    return says;
}

bool IsOnlyUnits(const std::string& utf8) {
    const std::vector<std::string> words = HeadingWords(utf8);
    PowerUnit unit;
    for (const std::string& word : words)
        if (QuantityOfUnit(word, false, unit) == Quantity::kUnknown) return false;
    // A text without words passes only by its percent or degree sign (C2 B0 in UTF-8), so an empty
    // one is no unit.
    return !words.empty() || HasPercent(utf8) ||
           utf8.find("\xC2\xB0") != std::string::npos;
}

// Empty cells are passed over, but one cell that is no unit discards all that was found; a column
// with no unit at all also gives the default result, column -1.
UnitColumn UnitColumnAfter(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                           int column, bool windows1250) {
    UnitColumn found;
    found.column = column + 1;
    for (int r : dataRecords) {
        const std::vector<Cell>& cells = records[r].cells;
        // A row that ends before it (a totals row among rows whose time is a number) says nothing.
        if (found.column >= int(cells.size())) continue;
        const Cell& cell = cells[std::size_t(found.column)];
        if (IsEmptyCell(cell.text, cell.length)) continue;
        const std::string raw = CellText(cell);
        const std::string text = windows1250 ? Utf8FromWindows1250(raw) : raw;
        if (!IsOnlyUnits(text)) return {};
        // Must come before the push_back below: texts is empty only until the first unit is
        // stored.
        if (found.texts.empty()) found.firstLine = records[r].firstLine;
        bool seen = false;
        for (const std::string& t : found.texts) seen = seen || t == text;
        if (!seen) found.texts.push_back(text);
    }
    if (found.texts.empty()) return {};
    return found;
}

// With a case for each enumerator and no default, a compiler that checks switches can report a new
// Quantity left out here.
const char* QuantityName(Quantity quantity) {
    switch (quantity) {
    case Quantity::kReactivePower: return "jalovy vykon";
    case Quantity::kApparentPower: return "zdanlivy vykon";
    case Quantity::kVoltage: return "napeti";
    case Quantity::kCurrent: return "proud";
    case Quantity::kPowerFactor: return "ucinik";
    case Quantity::kPercent: return "procenta";
    case Quantity::kTemperature: return "teplota";
    case Quantity::kFrequency: return "frekvence";
    case Quantity::kMeterReading: return "stav meridla";
    case Quantity::kOther: return "jina velicina";
    case Quantity::kPower: return "vykon";
    case Quantity::kEnergy: return "energie";
    case Quantity::kValue: return "hodnota";
    case Quantity::kDelivery: return "dodavka";
    case Quantity::kDuration: return "doba";
    case Quantity::kUnknown: break;
    }
    return "";
}
