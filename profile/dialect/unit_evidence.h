#pragma once
// The unit of the power column, from every place in the head that says it: the column's
// heading, the units row's cell under it, a column of units after it (";2,274;kWh;platná"), a
// line of the preamble ("Jednotka;kWh", "Einheit: Wh") and the cells' own units
// ("12,50 kW"). Places that disagree are refused, naming each; none at all is kW, and the
// summary says that it was not given; --unit overrides them all.

#include <cstdint>
#include <string>
#include <vector>

#include "profile/cells/power_cell.h"
#include "profile/dialect/column_quantity.h"
#include "profile/dialect/head.h"

// A line that gives a unit: its first cell starts with a unit's label (word_tables.h);
// rest: the words after it, in that cell and the others (UTF-8).
bool ReadUnitLine(const HeadRecord& record, bool windows1250, std::string& restUtf8);

// A unit line whose rest is nothing but units ("Jednotka;kW"): a line of the preamble even
// right above header-less data, never their header.
bool IsUnitLine(const HeadRecord& record, bool windows1250);

// What the preamble's unit lines say is never the power ("Veličina;Jalový výkon",
// "Jednotka;kVAr"): the quantity and the line; kUnknown and 0 when none does.
Quantity PreambleSaysNoPower(const std::vector<HeadRecord>& records, int preambleRecords, bool windows1250,
                             std::uint64_t& line);

struct UnitEvidence {
    const std::vector<HeadRecord>& records;
    const std::vector<int>& dataRecords;
    int preambleRecords;     // the records above the header (or the data)
    int unitsRecord;         // -1: none
    std::string heading;     // the power column's, UTF-8
    std::string unitsCell;   // the units row's cell under it, UTF-8
    UnitColumn unitColumn;   // after it
    int column;              // the power column, from 0
    std::string label;       // its number and heading, for messages
    NumberFormat format;
    bool windows1250;
};

struct UnitFound {
    PowerUnit unit = PowerUnit::kKilowatt;
    UnitSource source = UnitSource::kNone;
    std::uint64_t line = 0;  // kPreamble: the line that said it
    int column = -1;         // kUnitColumn: the column of units
};

// False with a message when a place names several units or places disagree.
bool DecideUnit(const UnitEvidence& evidence, UnitFound& found, std::string& error);
