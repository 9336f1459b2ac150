// What says which column is the power and in what unit: the heading, a units row, a column of
// units, a line of the preamble, the cells; what is never the power; places that disagree.

#include "profile/dialect/dialect.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "profile/dialect/column_quantity.h"

namespace {

// Quarter hours of one column of values after the time: "1.1.2025 0:00;<cells>".
std::string Rows(const std::string& cells, int count = 4) {
    std::string rows;
    for (int i = 0; i < count; ++i)
        rows += "1.1.2025 " + std::to_string(i / 4) + ":" + (i % 4 ? std::to_string(15 * (i % 4)) : "00") +
                ";" + cells + "\n";
    return rows;
}

bool Read(const std::string& head, ProfileDialect& dialect, std::string& error,
          const DialectOptions& options = {}) {
    error.clear();
    return DetectDialect(head, true, options, dialect, error);
}

TEST(ColumnEvidence, AHeadingSaysWhatItsColumnHolds) {
    struct Case {
        std::string heading;
        std::vector<std::string> units;
        Quantity quantity;
    } cases[] = {
        {"Výkon [kW]", {}, Quantity::kPower},
        {"Činný výkon", {}, Quantity::kPower},
        {"Wirkleistung", {}, Quantity::kPower},
        {"active power", {}, Quantity::kPower},
        {"P", {}, Quantity::kPower},
        {"Výkon v kW", {}, Quantity::kPower},              // "v" no volt outside brackets
        {"Energie [kWh/15 min]", {}, Quantity::kEnergy},   // "min" beside a unit of energy
        {"E [MJ]", {}, Quantity::kEnergy},
        {"Odběr", {}, Quantity::kValue},
        {"Consumption", {}, Quantity::kValue},
        {"Hodnota", {}, Quantity::kValue},
        {"Verbrauch", {}, Quantity::kValue},
        {"Spotřeba", {}, Quantity::kValue},
        {"Messwert", {}, Quantity::kValue},
        {"Dodávka", {}, Quantity::kDelivery},
        {"Odběr", {"kvar"}, Quantity::kReactivePower},      // the units row says otherwise
        {"Jalový výkon [kVAr]", {}, Quantity::kReactivePower},
        {"Blindleistung", {}, Quantity::kReactivePower},
        {"reactive power", {}, Quantity::kReactivePower},
        {"Q", {}, Quantity::kReactivePower},
        {"Zdánlivý výkon", {}, Quantity::kApparentPower},
        {"S [kVA]", {}, Quantity::kApparentPower},
        {"apparent power", {}, Quantity::kApparentPower},
        {"Napětí [V]", {}, Quantity::kVoltage},
        {"U [V]", {}, Quantity::kVoltage},
        {"Spannung L1", {}, Quantity::kVoltage},
        {"Proud [A]", {}, Quantity::kCurrent},
        {"Strom", {}, Quantity::kCurrent},
        {"Účiník", {}, Quantity::kPowerFactor},
        {"cos φ", {}, Quantity::kPowerFactor},
        {"PF", {}, Quantity::kPowerFactor},
        {"Leistungsfaktor", {}, Quantity::kPowerFactor},
        {"Zatížení [% Pn]", {}, Quantity::kPercent},
        {"Last", {"%"}, Quantity::kPercent},
        {"Teplota [°C]", {}, Quantity::kTemperature},
        {"T", {"°C"}, Quantity::kTemperature},
        {"Frekvence [Hz]", {}, Quantity::kFrequency},
        {"Stav elektroměru [kWh]", {}, Quantity::kMeterReading},
        {"Zählerstand", {}, Quantity::kMeterReading},
        {"meter reading", {}, Quantity::kMeterReading},
        {"kumulativní odběr", {}, Quantity::kMeterReading},
        {"Průtok [m3]", {}, Quantity::kOther},
        {"Spotřeba plynu [m3]", {}, Quantity::kOther},
        {"Výkon (15 min)", {}, Quantity::kPower},         // a duration only qualifies
        {"Odběr [kWh/h]", {}, Quantity::kEnergy},
        {"Doba [s]", {}, Quantity::kUnknown},
        {"Poznámka", {}, Quantity::kUnknown},
        {"Datum a čas", {}, Quantity::kUnknown},            // "a" no ampere outside brackets
    };
    for (const Case& c : cases)
        EXPECT_EQ(int(WhatColumnSays(c.heading, c.units).quantity), int(c.quantity)) << c.heading;
    const ColumnSays delivered = WhatColumnSays("Dodávka [kW]", {});
    EXPECT_EQ(int(delivered.quantity), int(Quantity::kPower));
    EXPECT_TRUE(delivered.delivery);
    EXPECT_EQ(WhatColumnSays("P [kW] / E [kWh]", {}).units, 2);
}

// Among the numeric columns: never what is no power; a heading that names an active power or
// an energy decides, then one that names a value; only a real tie asks for --column.
TEST(ColumnEvidence, ChoosesThePowerByWhatTheHeadingsSay) {
    struct Case {
        std::string header, cells;
        int column;          // from 0; -1: refused
        std::string refusal;
    } cases[] = {
        {"Datum;Činný výkon [kW];Jalový výkon [kVAr];Napětí [V];Proud [A];Účiník", "12,5;3;230;20;0,95", 1, ""},
        {"Datum;Wirkleistung;Blindleistung;Spannung;Strom;Leistungsfaktor", "12,5;3;230;20;0,95", 1, ""},
        {"Datum;Odběr;Q [kvar]", "12,5;3", 1, ""},
        {"Datum;Consumption;cos phi", "12,5;0,9", 1, ""},
        {"Datum;Hodnota;Teplota", "12,5;3", 1, ""},
        {"Datum;Stav [kWh];Spotřeba [kWh]", "1234;3", 2, ""},
        {"Datum;Výkon [kW];Hodnota", "12,5;3", 1, ""},      // a power named before a value
        {"Datum;P;Frekvence [Hz]", "12,5;50", 1, ""},
        {"Datum;Výkon [kW];Zatížení [% Pn]", "12,5;40", 1, ""},
        {"Datum;Zatížení [% Pn]", "40", -1,
         "sloupec 2 (Zatížení [% Pn]) je v procentech (jmenoviteho vykonu), ne vykon: prepoctete ho na kW"},
        {"Datum;Q [kvar]", "3", -1,
         "sloupec 2 (Q [kvar]) neni cinny vykon (jalovy vykon); vyberte vykon volbou --column CISLO|NAZEV, "
         "nebo je-li to prece vykon, zadejte i --unit"},
        {"Datum;Q [kvar];U [V]", "3;230", -1,
         "zadny ciselny sloupec neni cinny vykon: 2 (Q [kvar]) jalovy vykon, 3 (U [V]) napeti; je-li "
         "nektery prece vykon, zadejte --column CISLO|NAZEV a --unit"},
        {"Datum;Odběr;Dodávka", "12,5;3", -1,
         "vic ciselnych sloupcu: 2 (Odběr), 3 (Dodávka); vyberte jeden volbou --column CISLO|NAZEV"},
        {"Datum;P1 [kW];P2 [kW];U [V]", "12,5;3;230", -1,
         "vic ciselnych sloupcu: 2 (P1 [kW]), 3 (P2 [kW]); vyberte jeden volbou --column CISLO|NAZEV"},
    };
    for (const Case& c : cases) {
        ProfileDialect dialect;
        std::string error;
        const bool read = Read(c.header + "\n" + Rows(c.cells), dialect, error);
        EXPECT_EQ(read, c.column >= 0) << c.header << ": " << error;
        if (read) EXPECT_EQ(dialect.powerColumn, c.column) << c.header;
        else EXPECT_EQ(error, c.refusal) << c.header;
    }
    // A preamble that says what the file holds speaks for a column that does not say it.
    const std::string noPower = "; vyberte vykon volbou --column CISLO|NAZEV, nebo je-li to prece vykon, zadejte i --unit";
    const struct {
        std::string preamble;
        std::string refusal;  // empty: read
    } preambles[] = {
        {"Veličina;Jalový výkon\nJednotka;kVAr\n", "sloupec 2 (Hodnota) podle radku 1 neni cinny vykon (jalovy vykon)" + noPower},
        {"Jednotka;kVAr\n", "sloupec 2 (Hodnota) podle radku 1 neni cinny vykon (jalovy vykon)" + noPower},
        {"Einheit: V\n", "sloupec 2 (Hodnota) podle radku 1 neni cinny vykon (napeti)" + noPower},
        {"Veličina;Činný výkon - odběr\nJednotka;kW\n", ""},
    };
    for (const auto& p : preambles) {
        ProfileDialect dialect;
        std::string error;
        EXPECT_EQ(Read(p.preamble + "Datum;Hodnota\n" + Rows("3"), dialect, error), p.refusal.empty()) << p.preamble;
        EXPECT_EQ(error, p.refusal);
    }
    // A column of units after the values says the quantity too.
    ProfileDialect dialect;
    std::string error;
    EXPECT_TRUE(Read("Datum;Hodnota;MJ;Hodnota 2;MJ\n" + Rows("12,5;kWh;3;kvar"), dialect, error)) << error;
    EXPECT_EQ(dialect.powerColumn, 1);
    // --column takes what says it is no power only with --unit.
    const std::string head = "Datum;P [kW];Q [kvar]\n" + Rows("12,5;3");
    EXPECT_FALSE(Read(head, dialect, error, {"3", "", 0, ""}));
    EXPECT_EQ(error, "sloupec 3 (Q [kvar]) neni cinny vykon (jalovy vykon); vyberte vykon volbou --column "
                     "CISLO|NAZEV, nebo je-li to prece vykon, zadejte i --unit");
    EXPECT_TRUE(Read(head, dialect, error, {"3", "kW", 0, ""})) << error;
    EXPECT_EQ(dialect.powerColumn, 2);
}

// The unit from each place that says it; places that disagree are refused, naming each.
TEST(ColumnEvidence, TheUnitComesFromWhereverTheFileSaysIt) {
    struct Case {
        std::string head;
        PowerUnit unit;
        UnitSource source;
        std::string said;  // in the summary's first line
    } cases[] = {
        {"Jednotka;kWh\nDatum;Odběr\n" + Rows("3"), PowerUnit::kKilowattHour, UnitSource::kPreamble,
         "jednotka kWh (z uvodu, radek 1), na kW: kWh * 60 / 15 min"},
        {"Einheit: Wh\n\nZeit;Verbrauch\n" + Rows("3"), PowerUnit::kWattHour, UnitSource::kPreamble,
         "jednotka Wh (z uvodu, radek 1)"},
        {"Unit;MW\nTime;Value\n" + Rows("3"), PowerUnit::kMegawatt, UnitSource::kPreamble,
         "jednotka MW (z uvodu, radek 1)"},
        {"Veličina;Činný výkon [kW]\nDatum;Hodnota\n" + Rows("3"), PowerUnit::kKilowatt, UnitSource::kPreamble,
         "jednotka kW (z uvodu, radek 1)"},
        {"Datum;Hodnota;MJ;Stav\n" + Rows("2,274;kWh;platná"), PowerUnit::kKilowattHour,
         UnitSource::kUnitColumn, "jednotka kWh (ze sloupce jednotek 3)"},
        {"Jednotka;kW\nDatum;Výkon [kW]\n" + Rows("3"), PowerUnit::kKilowatt, UnitSource::kHeading,
         "jednotka kW (ze zahlavi)"},  // two places that agree
        {"Datum;Výkon\n" + Rows("3"), PowerUnit::kKilowatt, UnitSource::kNone, "jednotka kW (neuvedena)"},
        // Every cell quoted above one column: the line read whole, not as one quoted cell.
        {"\"Jednotka\"\t\"kW\"\n\n\"Hodnota\"\n\"12,5\"\n\"13,25\"\n", PowerUnit::kKilowatt,
         UnitSource::kPreamble, "jednotka kW (z uvodu, radek 1)"},
        // In aligned columns, the first one narrower than the unit line's label.
        {"Mértékegység  kWh\n\nTag  Időpont                Érték\nP    2025-01-01 00:00:00      3.5\n"
         "P    2025-01-01 00:15:00      3.6\nP    2025-01-01 00:30:00      3.7\n",
         PowerUnit::kKilowattHour, UnitSource::kPreamble, "jednotka kWh (z uvodu, radek 1)"},
    };
    for (const Case& c : cases) {
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(Read(c.head, dialect, error)) << c.head << ": " << error;
        EXPECT_EQ(dialect.unit, c.unit) << c.head;
        EXPECT_EQ(dialect.unitSource, c.source) << c.head;
        EXPECT_NE(DescribeDialect(dialect).find(c.said), std::string::npos) << DescribeDialect(dialect);
    }
    const std::string choose = "; zadejte --unit kW|W|MW|kWh|Wh|MWh|J|kJ|MJ|GJ";
    const struct {
        std::string head, refusal;
    } refusals[] = {
        {"Jednotka;kWh\nDatum;Výkon [kW]\n" + Rows("3"),
         "jednotku sloupce 2 (Výkon [kW]) uvadi profil ruzne: zahlavi kW, radek 1 \"Jednotka;kWh\" kWh" + choose},
        {"Datum;Hodnota [kW];MJ\n" + Rows("3;kWh"),
         "jednotku sloupce 2 (Hodnota [kW]) uvadi profil ruzne: zahlavi kW, radek 2, sloupec 3 \"kWh\" kWh" + choose},
        {"Datum;Výkon\n;kW\n" + Rows("3 W"),
         "jednotku sloupce 2 (Výkon) uvadi profil ruzne: radek 2 \"kW\" kW, radek 3 \"3 W\" W" + choose},
        {"Datum;Hodnota;MJ\n" + Rows("3;kWh") + "1.1.2025 1:00;3;Wh\n",
         "sloupec 2 (Hodnota) uvadi vic jednotek: zadejte --unit kW|W|MW|kWh|Wh|MWh|J|kJ|MJ|GJ"},
    };
    for (const auto& r : refusals) {
        ProfileDialect dialect;
        std::string error;
        EXPECT_FALSE(Read(r.head, dialect, error)) << r.head;
        EXPECT_EQ(error, r.refusal);
    }
}

// A unit line right above data without a heading is the preamble's, never their header.
TEST(ColumnEvidence, AUnitLineAboveTheDataIsNoHeader) {
    for (const std::string line : {"Jednotka;kW", "Einheit: kW", "Unit;[kW]"}) {
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(Read(line + "\n" + Rows("12,5"), dialect, error)) << line << ": " << error;
        EXPECT_FALSE(dialect.header) << line;
        EXPECT_EQ(dialect.preambleRecords, 1) << line;
        EXPECT_EQ(dialect.unitSource, UnitSource::kPreamble) << line;
    }
}

// Delivery written below zero under a heading that says delivery: read with its sign turned.
TEST(ColumnEvidence, DeliveryBelowZeroIsReadWithItsSignTurned) {
    struct Case {
        std::string heading, cells;
        bool turned;
    } cases[] = {
        {"Dodávka [kW]", "-12,5", true},
        {"Einspeisung", "-12,5", true},
        {"Export [kW]", "0", false},          // nothing below zero
        {"Výroba", "-12,5", true},
        {"Oddanie [kW]", "-12,5", true},
        {"Betáplálás [kW]", "-12,5", true},
        {"Výkon [kW]", "-12,5", false},       // no word of delivery: read as written
    };
    for (const Case& c : cases) {
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(Read("Datum;" + c.heading + "\n" + Rows(c.cells), dialect, error)) << error;
        EXPECT_EQ(dialect.signTurned, c.turned) << c.heading;
    }
    ProfileDialect dialect;
    std::string error;
    ASSERT_TRUE(Read("Datum;Dodávka [kW]\n" + Rows("-12,5") + "1.1.2025 1:00;3\n", dialect, error));
    EXPECT_FALSE(dialect.signTurned) << "a power above zero among them";
    // Exports pasted one after another, times as numbers: the next one's preamble (a metering
    // point's number) is no power; a row above zero is.
    const std::string pasted = "Zeit;Einspeisung [kW]\n1704591000000;-8,0\n1704591900000;-7,4\n"
                               "Metering point;859182400000902771\nUnit;kW\n\nZeit;Einspeisung [kW]\n";
    const struct {
        std::string next;
        bool turned;
    } exports[] = {{"1704592800000;-5,6\n", true}, {"1704592800000;5,6\n", false}};
    for (const auto& e : exports) {
        ProfileDialect pastedDialect;
        ASSERT_TRUE(Read(pasted + e.next, pastedDialect, error)) << error;
        EXPECT_EQ(pastedDialect.signTurned, e.turned) << e.next;
    }
}

// Generated tables of known truth: the active power among columns that are no power, in a
// random order, its unit said in one random place (or nowhere: kW), now and then a delivery
// written below zero. Each is read right: the column, the unit, the sign, and its value turns
// into the true kW; a failure names its seed.
TEST(ColumnEvidence, GeneratedTablesAreReadAsTheirTruthSays) {
    const char* powerNames[] = {"Výkon", "Činný výkon", "Wirkleistung", "P", "Active power", "Odběr",
                                "Consumption", "Hodnota", "Verbrauch", "Spotřeba", "P_total"};
    const char* deliveryNames[] = {"Dodávka", "Einspeisung", "Export", "Výroba"};
    struct Other {
        const char* heading;
        const char* unit;  // for a units row; "" for none
        const char* value;
    } others[] = {
        {"Jalový výkon [kVAr]", "kVAr", "3,1"}, {"Q [kvar]", "kvar", "2,5"}, {"Napětí [V]", "V", "230,1"},
        {"U [V]", "V", "231"}, {"Proud [A]", "A", "20,5"}, {"I [A]", "A", "19"}, {"Účiník", "", "0,95"},
        {"cos φ", "", "0,97"}, {"Teplota [°C]", "°C", "21,5"}, {"Frekvence [Hz]", "Hz", "50,01"},
        {"Stav [kWh]", "kWh", "12345,6"}, {"Zählerstand", "", "12346"}, {"Blindleistung", "", "4"},
        {"S [kVA]", "kVA", "14,2"},
    };
    struct Unit {
        const char* name;
        PowerUnit unit;
        double perKilowatt;  // the value written for 1 kW over a quarter hour
    } units[] = {{"kW", PowerUnit::kKilowatt, 1}, {"W", PowerUnit::kWatt, 1000},
                 {"MW", PowerUnit::kMegawatt, 0.001}, {"kWh", PowerUnit::kKilowattHour, 0.25},
                 {"Wh", PowerUnit::kWattHour, 250}, {"MJ", PowerUnit::kMegajoule, 0.9}};
    enum Place { kHeading, kUnitsRow, kUnitColumn, kPreamble, kCells, kNowhere, kPlaces };
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 random(seed);
        const auto pick = [&random](std::size_t n) { return std::size_t(random() % n); };
        const Place place = Place(pick(kPlaces));
        const Unit& unit = place == kNowhere ? units[0] : units[pick(std::size(units))];
        const double kilowatts = 5 + double(pick(2300)) / 100;
        const bool delivery = pick(5) == 0;
        std::string value = std::to_string((delivery ? -1 : 1) * kilowatts * unit.perKilowatt);
        value.replace(value.find('.'), 1, ",");
        std::vector<const Other*> columns(1 + pick(4));
        for (const Other*& other : columns) other = &others[pick(std::size(others))];
        const std::size_t powerAt = pick(columns.size() + 1);
        columns.insert(columns.begin() + std::ptrdiff_t(powerAt), nullptr);  // the power's place

        std::string header = "Datum", unitsRow, cells;
        int powerColumn = 0, column = 1;
        for (const Other* other : columns) {
            if (other) {
                header += std::string(";") + other->heading;
                unitsRow += std::string(";") + other->unit;
                cells += std::string(";") + other->value;
                ++column;
                continue;
            }
            powerColumn = column++;
            header += std::string(";") +
                      (delivery ? deliveryNames[pick(std::size(deliveryNames))] : powerNames[pick(std::size(powerNames))]) +
                      (place == kHeading ? std::string(" [") + unit.name + "]" : "");
            unitsRow += std::string(";") + (place == kUnitsRow ? unit.name : "");
            cells += ";" + value + (place == kCells ? std::string(" ") + unit.name : "");
            if (place == kUnitColumn) {
                header += ";MJ";
                unitsRow += ";";
                cells += std::string(";") + unit.name;
                ++column;
            }
        }
        std::string head = place == kPreamble ? std::string("Jednotka;") + unit.name + "\n" : "";
        head += header + "\n" + (place == kUnitsRow ? unitsRow + "\n" : "") + Rows(cells.substr(1), 8);
        SCOPED_TRACE("seed " + std::to_string(seed) + ":\n" + head);
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(Read(head, dialect, error)) << error;
        EXPECT_EQ(dialect.powerColumn, powerColumn);
        EXPECT_EQ(dialect.unit, unit.unit);
        EXPECT_EQ(dialect.signTurned, delivery);
        const PowerScale scale = ScaleToKilowatts(dialect.unit, dialect.conversionMinutes);
        EXPECT_NEAR(kilowatts * unit.perKilowatt * scale.multiplier / scale.divisor, kilowatts, 1e-9);
    }
}

}  // namespace
