#pragma once
// The words a profile's headings and labels use, each kind in one table (word_tables.cpp):
// units, the quantities a column's heading names (power, energy, and what is never the
// power), the labels of totals rows, and the names of a time or an hour. A new language or a
// new unit is new rows there. The words are matched as HeadingWords gives them: lower case,
// without diacritics.

#include <string>

#include "profile/cells/power_unit.h"

// What a column holds, as its heading or its unit says it.
enum class Quantity {
    kUnknown,        // nothing said
    kPower,          // active power: a unit of power, výkon, Wirkleistung, power, P
    kEnergy,         // the energy of each row: a unit of energy, energie, energy
    kValue,          // a quantity without the word power: Odběr, Hodnota, Consumption, Wert
    kDelivery,       // power delivered (Dodávka, Einspeisung, export), often written negative
    kDuration,       // s, min, h: a unit of a units row, in a heading a qualifier ("15 min")
    // Never the power:
    kReactivePower,  // kvar, jalový, Blindleistung, reactive, Q
    kApparentPower,  // kVA, zdánlivý, Scheinleistung, apparent, S
    kVoltage,        // V, napětí, Spannung
    kCurrent,        // A, proud, Strom
    kPowerFactor,    // cos φ, účiník, PF, Leistungsfaktor
    kPercent,        // %, % Pn
    kTemperature,    // °C, teplota
    kFrequency,      // Hz, frekvence
    kMeterReading,   // stav, Zählerstand, reading, kumulativ
    kOther,          // another unit: kg, m3, bar, s, ...
};

// The quantity is one that a power column never holds.
bool IsNeverPower(Quantity quantity);

// A unit's word, whatever its case ("KW", "kvar"): what it measures, and for a power or an
// energy its PowerUnit. inHeading: the word stands free in a heading rather than in brackets
// or a units row, where a short unit ("V", "A", "min", "h") is an ordinary word or a letter.
// kUnknown for a word that is no unit.
Quantity QuantityOfUnit(const std::string& word, bool inHeading, PowerUnit& unit);

// The quantity a heading's word names (no unit): kUnknown for any other word.
Quantity QuantityOfWord(const std::string& word);

// The label of a preamble's line that gives the unit ("Jednotka;kWh", "Einheit: Wh",
// "Unit", "Veličina", "MJ"): a heading's word.
bool IsUnitLabel(const std::string& word);

// A row's label that says the row sums up others (Celkem, Celkový součet, Součet, Suma,
// Spolu, Total, Grand Total, Summe, Gesamtergebnis, Σ, Ø, Průměr, Average, Min, Max): its
// first word, or the sign it starts with.
bool IsTotalsLabel(const std::string& utf8);

// A cell of a logger's row under its header that says how each value was taken (Avg, Mean,
// Min, Max, Smp, Inst, Sum, Last, Cnt, Std, Mittelwert): UTF-8, whatever the case.
bool IsProcessingWord(const std::string& utf8);

// The heading (UTF-8) names a date or a time: a word of it, whatever the case and the
// diacritics, is datum, date, time, Zeit, Uhrzeit (or starts with one: Zeitstempel,
// timestamp, DateTime), čas (and časový, ...), czas, idő, időpont, od or von (an interval's
// start), období or period. Not the hour or the interval: their numbers would read as days
// of 1900.
bool HeaderSaysTime(const std::string& headingUtf8);

// The heading names the hour of a day (Hodina, hod., Hour, Stunde, Godzina, óra, h): its
// numbers are hours.
bool HeaderSaysHour(const std::string& headingUtf8);
