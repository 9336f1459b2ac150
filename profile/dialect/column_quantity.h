#pragma once
// What a column says it holds: its heading, the cell of the units row under it and a column
// of units right after it (";2,274;kWh;platná" on every row) each say a quantity (a power,
// an energy, a value, or something that is never the power: reactive power, a voltage, a
// percentage, ...) and perhaps its unit. The power column is chosen by it (power_column.h).

#include <cstdint>
#include <string>
#include <vector>

#include "profile/cells/word_tables.h"
#include "profile/dialect/head.h"

struct ColumnSays {
    Quantity quantity = Quantity::kUnknown;  // what is never the power outweighs the rest
    bool delivery = false;   // a word of delivery (Dodávka, Einspeisung, export, výroba)
    int units = 0;           // how many different units of power or energy are said
    PowerUnit unit = PowerUnit::kKilowatt;  // the first of them
    std::uint64_t preambleLine = 0;  // the quantity is the preamble's, said in this line
};

// What a heading (UTF-8) says, with the texts under or beside it that are nothing but units
// (a units row's cell, a unit column's cells): in the heading a short unit counts in
// brackets only ("Napětí [V]", not "Výkon v kW"); a percent sign anywhere is a percentage.
ColumnSays WhatColumnSays(const std::string& headingUtf8, const std::vector<std::string>& unitTextsUtf8);

// A column of units after a column of numbers: every data row's cell there is a unit and
// nothing else ("kWh", "[kW]", "%"). Its cells, one of each text (UTF-8), and where the first
// is; texts empty when the column holds anything else.
struct UnitColumn {
    int column = -1;
    std::vector<std::string> texts;
    std::uint64_t firstLine = 0;
};
UnitColumn UnitColumnAfter(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                           int column, bool windows1250);

// A text that is nothing but units (a units row's cell): each of its words is a unit, or it
// holds a percent or a degree sign.
bool IsOnlyUnits(const std::string& utf8);

// The quantity in words for a message (ASCII): "jalovy vykon", "napeti", ...
const char* QuantityName(Quantity quantity);
