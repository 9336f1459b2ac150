// What a profile is, told from its first lines; the cells of a line; a power cell with the
// decimal separator found.

#include "profile/dialect/dialect.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "profile/cells/aligned_columns.h"
#include "profile/cells/cells.h"

namespace {

ProfileDialect Detect(const std::string& head, const std::string& column = "") {
    ProfileDialect dialect;
    std::string error;
    EXPECT_TRUE(DetectDialect(head, true, {column, "", 0, ""}, dialect, error)) << head << ": " << error;
    return dialect;
}

// The message of a head the detection refuses.
std::string Refusal(const std::string& head, const DialectOptions& options = {}) {
    ProfileDialect dialect;
    std::string error;
    EXPECT_FALSE(DetectDialect(head, true, options, dialect, error)) << head;
    return error;
}

TEST(ProfileDialect, TellsTheExportsApart) {
    struct Case {
        std::string head;
        std::string description;
    } cases[] = {
        {"25\n7.5\n", "vykon na radek, jednotka kW (neuvedena)"},
        {"# profil\n25\n30\n", "vykon na radek, jednotka kW (neuvedena)"},
        {"\xEF\xBB\xBF" "25\r\n", "vykon na radek, UTF-8 s BOM, jednotka kW (neuvedena)"},
        {"25\r30\r7,5\r", "UTF-8, jeden sloupec (vysledky za oddelovacem strednik), desetinna carka, "
                          "konce radku CR, bez zahlavi, bez casu, vykon ve sloupci 1, jednotka kW (neuvedena)"},
        {"25\r30\r", "vykon na radek, konce radku CR, jednotka kW (neuvedena)"},
        {"Datum;V\xFDkon [kW]\r\n1.1.2025 0:00;12,5\r\n1.1.2025 0:15;13\r\n",
         "Windows-1250, oddelovac strednik, desetinna carka, konce radku CR LF, zahlavi, "
         "cas ve sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (V\xC3\xBDkon [kW]), jednotka kW (ze zahlavi)"},
        {"\xEF\xBB\xBF" "Datum;\xC4\x8C" "as;P\n1.1.2025;0:00:00;12,5\n",
         "UTF-8 s BOM, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, datum ve "
         "sloupci 1 a cas ve sloupci 2 (d.m.rrrr h:mm), vykon ve sloupci 3 (P), jednotka kW (neuvedena)"},
        {"2025-01-01T00:00+01:00,12.5\n2025-01-01T00:15+01:00,13\n",
         "UTF-8, oddelovac carka, desetinna tecka, konce radku LF, bez zahlavi, cas ve sloupci 1 "
         "(ISO 8601, s pasmem), vykon ve sloupci 2, jednotka kW (neuvedena)"},
        {"den,vykon\n2025-01-01,\"12,5\"\n2025-01-02,\"13\"\n",
         "UTF-8, oddelovac carka, desetinna carka, konce radku LF, zahlavi, datum ve sloupci 1 "
         "(rrrr-mm-dd), vykon ve sloupci 2 (vykon), jednotka kW (neuvedena)"},
        {"misto\tP\n\"a\tb\"\t3\n", "UTF-8, oddelovac tabulator, desetinna carka, konce radku LF, "
                                    "zahlavi, bez casu, vykon ve sloupci 2 (P), jednotka kW (neuvedena)"},
        {"cas;vykon\r\n", "UTF-8, oddelovac strednik, desetinna carka, konce radku CR LF, zahlavi, "
                          "bez casu"},
        {"sep=,\nDate,Power [MW]\n2025-01-01 00:00,0.0125\n",
         "UTF-8, oddelovac carka (radek sep=,), desetinna tecka, konce radku LF, zahlavi, cas ve "
         "sloupci 1 (rrrr-mm-dd hh:mm), vykon ve sloupci 2 (Power [MW]), jednotka MW (ze zahlavi), "
         "na kW: MW * 1000"},
        {"Datum;Hodina;P [kWh]\n1.1.2025;1;3\n1.1.2025;2;3\n1.1.2025;24;3\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, datum ve sloupci 1 a "
         "hodina ve sloupci 2 (datum a hodina 1-24), vykon ve sloupci 3 (P [kWh]), jednotka kWh (ze "
         "zahlavi), na kW: kWh * 60 / 60 min"},
        // Hours of one day, neither its first nor its last: from 1, assumed and said; without a
        // heading, the numbers that count the hours of their dates are their hours.
        {"Datum;Hodina;P [kWh]\n1.1.2025;5;3\n1.1.2025;6;3\n1.1.2025;7;3\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, datum ve sloupci 1 a "
         "hodina ve sloupci 2 (datum a hodina 1-24, cislovani hodin predpokladano (od 1, hodina 1 je "
         "0:00-1:00), radky ho neurci), vykon ve sloupci 3 (P [kWh]), jednotka kWh (ze zahlavi), na kW: "
         "kWh * 60 / 60 min"},
        {"Einheit,kWh\n10.3.2025,23,30.500\n10.3.2025,24,25.273\n11.3.2025,1,26.984\n",
         "UTF-8, oddelovac carka, desetinna tecka, konce radku LF, bez zahlavi, datum ve sloupci 1 a "
         "hodina ve sloupci 2 (datum a hodina 1-24), vykon ve sloupci 3, jednotka kWh (z uvodu, radek 1), "
         "na kW: kWh * 60 / 60 min"},
        // Slash dates of one day, the same steps either way: day first, assumed and said.
        {"Date,P\n01/02/2025 0:00,3\n01/02/2025 1:00,4\n",
         "UTF-8, oddelovac carka, desetinna tecka, konce radku LF, zahlavi, cas ve sloupci 1 (d/m/rrrr "
         "h:mm, poradi dne a mesice predpokladano (den prvni), radky ho neurci), vykon ve sloupci 2 (P), "
         "jednotka kW (neuvedena)"},
        // Newest first, said; seconds since 1970 under a time's heading.
        {"Datum;P\n1.1.2025 1:00;3\n1.1.2025 0:45;4\n1.1.2025 0:30;4\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve sloupci 1 "
         "(d.m.rrrr h:mm, od nejnovejsiho), vykon ve sloupci 2 (P), jednotka kW (neuvedena)"},
        {"Id\xC5\x91pont;P\n45658;3\n45658,0104166667;4\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve sloupci 1 (seriove "
         "cislo Excelu), vykon ve sloupci 2 (P), jednotka kW (neuvedena)"},
        // A totals row below rows whose time is a number keeps the unit column theirs.
        {"Datum;P;Jednotka\n1735689600;3000;W\n1735690500;4000;W\nCelkem;7000\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve sloupci 1 (sekundy "
         "od 1.1.1970 UTC), vykon ve sloupci 2 (P), jednotka W (ze sloupce jednotek 3), na kW: W / 1000"},
        {"Data i czas;P\n1735689600;3\n1735690500;4\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve sloupci 1 (sekundy "
         "od 1.1.1970 UTC), vykon ve sloupci 2 (P), jednotka kW (neuvedena)"},
        {"timestamp;P\n1735689600;3\n1735690500;4\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve sloupci 1 (sekundy "
         "od 1.1.1970 UTC), vykon ve sloupci 2 (P), jednotka kW (neuvedena)"},
        {"Zeit\tLeistung\n1735689600000\t3.5\n1735690500000\t4\n",
         "UTF-8, oddelovac tabulator, desetinna tecka, konce radku LF, zahlavi, cas ve sloupci 1 (milisekundy "
         "od 1.1.1970 UTC), vykon ve sloupci 2 (Leistung), jednotka kW (neuvedena)"},
        {"Datum;V\xC3\xBDkon\n45658;12,5\n45658,04166667;13\n",
         "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve sloupci 1 "
         "(seriove cislo Excelu), vykon ve sloupci 2 (V\xC3\xBDkon), jednotka kW (neuvedena)"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeDialect(Detect(c.head)), c.description) << c.head;
    // Of the times of a query's result, the one that advances is the row's, not the window's
    // start and stop, which stand still.
    const std::string query = ",result,table,_start,_stop,_time,_value\n"
                              ",,0,2025-01-01T00:00:00Z,2025-01-02T00:00:00Z,2025-01-01T00:00:00Z,3.5\n"
                              ",,0,2025-01-01T00:00:00Z,2025-01-02T00:00:00Z,2025-01-01T00:05:00Z,3.5\n"
                              ",,0,2025-01-01T00:00:00Z,2025-01-02T00:00:00Z,2025-01-01T00:10:00Z,3.5\n";
    const ProfileDialect dialect = Detect(query, "_value");
    EXPECT_EQ(dialect.time.column, 5);
    EXPECT_EQ(dialect.headStepSeconds, 300);
    // A date on each day's first row only is carried down.
    const ProfileDialect carried = Detect("Datum;Cas;P\n1.1.2025;23:00;1\n;23:30;2\n2.1.2025;0:00;3\n;0:30;1\n");
    EXPECT_TRUE(carried.time.dateCarried);
    EXPECT_EQ(carried.headStepSeconds, 1800);
    EXPECT_FALSE(Detect("Datum;Cas;P\n1.1.2025;23:00;1\n1.1.2025;23:30;2\n").time.dateCarried);
    // Nor when a column of numbered times is there.
    const ProfileDialect numbered = Detect("_start;Datum;P\n2025-02-10T00:45:00;1739144700000;3\n"
                                           "2025-02-10T00:45:00;1739145600000;4\n");
    EXPECT_EQ(numbered.time.layout, TimeLayout::kEpoch);
    EXPECT_EQ(numbered.time.column, 1);
    const ProfileDialect days = Detect("_start;Datum;P\n2025-07-01T00:00:00;1.7.2025;3\n2025-07-01T00:00:00;2.7.2025;4\n");
    EXPECT_EQ(days.time.layout, TimeLayout::kDateOnly);
    EXPECT_EQ(days.time.column, 1);
    // A column that stands still is the time only when no other one advances.
    EXPECT_EQ(Detect("Od;P\n1.1.2025 0:00;3\n1.1.2025 0:00;4\n").time.column, 0);
}

// The table inside the file: the lines above it, its header and units row, found from the
// first run of rows that have the same kinds of cells.
TEST(ProfileDialect, FindsTheTableInTheFile) {
    struct Case {
        std::string head;
        int preamble, header, units;  // records from 0; -1: none
    } cases[] = {
        {"Datum;P\n1.1.2025 0:00;1\n", 0, 0, -1},
        {"\nDatum;P\n1.1.2025 0:00;1\n", 1, 1, -1},
        {"# export\nDatum;P\n1.1.2025 0:00;1\n", 1, 1, -1},
        {"sep=;\nDatum;P\n1.1.2025 0:00;1\n", 1, 1, -1},
        {"Datum;P;U\n;kW;V\n1.1.2025 0:00;1;400\n1.1.2025 0:15;2;400\n", 0, 0, 1},
        {"Datum;P\n\n# rucne\n1.1.2025 0:00;1\n", 0, 0, -1},  // blank and comment lines between
        // Who, where and when above the table, numbers and dates among them.
        {"Zakaznik;Teplarna\nEAN;859182400000123456\nObdobi;1.1.2025 - 31.1.2025\nExport;5.2.2025 8:15\n\n"
         "Datum a cas;Vykon [kW]\n1.1.2025 0:00;12,5\n1.1.2025 0:15;13\n1.1.2025 0:30;14\n", 5, 5, -1},
        // Without a header: the first data row is the table's start.
        {"Profil odberu\n25\n30\n", 0, 0, -1},
        // Above data, but no row of names: a line above the table.
        {"Profil odberu;2025\n1.1.2025 0:00;1\n1.1.2025 0:15;1\n", 1, -1, -1},
        // The date on the first row of its day only: the table starts with that row.
        {"Report;2025\nDatum;Cas;P\n1.1.2025;0:00;1\n;0:15;2\n;0:30;3\n2.1.2025;0:00;1\n;0:15;2\n", 1, 1, -1},
        // The time's form known only from later rows: one-digit hours first.
        {"Zeit;P\n2025-01-06 8:00;1\n2025-01-06 9:00;2\n2025-01-06 10:00;3\n", 0, 0, -1},
        // The first row's power a mark where a value is not, or nothing: a row all the same.
        {"Datum;P\n1.1.2025 0:00;#N/A\n1.1.2025 0:15;1\n1.1.2025 0:30;2\n", 0, 0, -1},
        {"Odberne misto;8591824\n\nDatum;P\n1.1.2025 0:00;-\n1.1.2025 0:15;NaN\n1.1.2025 0:30;2\n", 2, 2, -1},
        {"Datum;P;U\n;kW;V\n1.1.2025 0:00;;400\n1.1.2025 0:15;2;400\n1.1.2025 0:30;3;400\n", 0, 0, 1},
        {"Vykon [kW]\nNaN\n1,5\n2,5\n", 0, 0, -1},
        {"NaN\n1,5\n2,5\n", 0, -1, -1},
        {"P;Q\n#N/A;1\n1,5;1\n2,5;1\n", 0, 0, -1},
        // Without a time the mark must be there: a row of other words above the numbers is the header.
        {"P;Q\nkW;kvar\n1,5;1\n2,5;1\n", 0, 0, 1},
        // A lone line of a number above the header is the preamble, rows below the header or not.
        {"Odberne misto;859182400000123456\nObdobi;1.1.2025 - 31.1.2025\n\nDatum;P\n", 3, 3, -1},
        {"Odberne misto;859182400000123456\n\nDatum;P\n1.1.2025 0:00;1\n", 2, 2, -1},
        // One column: names a blank line parts from the numbers are a header only when they
        // name a power or an energy; else the preamble's last line (a time word there is no time).
        {"Metering point: 8591824\nPeriod: 22.05.2024 - 24.05.2024\n\n28.975\n0.692\n", 3, -1, -1},
        {"Vykon [kW]\n\n28.975\n0.692\n", 0, 0, -1},
    };
    for (const Case& c : cases) {
        const ProfileDialect dialect = Detect(c.head);
        EXPECT_EQ(dialect.preambleRecords, c.preamble) << c.head;
        EXPECT_EQ(dialect.headerRecord, c.header) << c.head;
        EXPECT_EQ(dialect.header, c.header >= 0) << c.head;
        EXPECT_EQ(dialect.unitsRecord, c.units) << c.head;
    }
}

// A narrow export (a name, a time, a value) below a preamble whose metering point is a
// number: the preamble's line is no row though every row of the export has a cell where it
// has its number, whether the time is a date or itself a number (Excel's day, epoch seconds).
// Without --tag it is refused listing the names; with it, the table is found as without a
// preamble.
TEST(ProfileDialect, FindsANarrowExportBelowAPreamble) {
    const std::string preamble = "Odberne misto;859182400000346286\nObdobi;4.3.2025 - 5.3.2025\n\n";
    const auto rows = [](const std::vector<std::string>& times) {
        std::string text;
        for (const std::string& time : times) text += "P;" + time + ";5,5\nQ;" + time + ";2,5\n";
        return text;
    };
    const std::string dates = rows({"5.3.2025 10:00", "5.3.2025 10:15", "5.3.2025 10:30", "5.3.2025 10:45"});
    const std::string days = rows({"45721,4166666667", "45721,4270833333", "45721,4375", "45721,4479166667"});
    const std::string seconds = rows({"1741168800", "1741169700", "1741170600", "1741171500"});
    // The autumn hour's local times twice: each name's row twice at one time.
    const std::string autumn = rows({"26.10.2025 1:00", "26.10.2025 2:00", "26.10.2025 2:00", "26.10.2025 3:00",
                                     "26.10.2025 4:00"});
    struct Case {
        std::string head;
        int preamble, header, timeColumn;  // records and columns from 0; -1: none
        TimeLayout layout;
    } cases[] = {
        {"Name;Datum a cas;Spotreba [kWh]\n" + dates, 0, 0, 1, TimeLayout::kDateTime},
        {preamble + "Name;Datum a cas;Spotreba [kWh]\n" + dates, 3, 3, 1, TimeLayout::kDateTime},
        {"Odberne misto;859182400000346286\n\n" + dates, 2, -1, 1, TimeLayout::kDateTime},
        // A time in the preamble stands where the rows have theirs: the header parts them.
        {"Export;6.3.2025 8:15\n\nName;Datum a cas;Spotreba [kWh]\n" + dates, 2, 2, 1, TimeLayout::kDateTime},
        {"Odberne misto;859182400000346286\n" + dates, 1, -1, 1, TimeLayout::kDateTime},
        {preamble + "Name;Timestamp;Value\n" + days, 3, 3, 1, TimeLayout::kExcelSerial},
        {"Metering point;859182400000548159\nUnit;kWh\n\nName;Timestamp;Value\n" + days, 3, 3, 1,
         TimeLayout::kExcelSerial},
        {preamble + "Tag;Datum;Vykon\n" + seconds, 3, 3, 1, TimeLayout::kEpoch},
        {preamble + "Name;Datum a cas;Vykon [kW]\n" + autumn, 3, 3, 1, TimeLayout::kDateTime},
    };
    for (const Case& c : cases) {
        DialectOptions options;
        options.tag = "P";
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(DetectDialect(c.head, true, options, dialect, error)) << c.head << ": " << error;
        EXPECT_EQ(dialect.preambleRecords, c.preamble) << c.head;
        EXPECT_EQ(dialect.headerRecord, c.header) << c.head;
        EXPECT_EQ(dialect.time.layout, c.layout) << c.head;
        EXPECT_EQ(dialect.time.column, c.timeColumn) << c.head;
        EXPECT_EQ(dialect.tagColumn, 0) << c.head;
        EXPECT_EQ(dialect.powerColumn, 2) << c.head;
        const std::string refusal = Refusal(c.head);
        EXPECT_NE(refusal.find(": radky se stejnym casem rozlisuje sloupec 1 "), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("(\"P\", \"Q\"), profil je nekolik velicin pod sebou"), std::string::npos)
            << refusal;
    }
}

// A column of numbers with a formula's error among them names nothing, though its values
// tell apart rows that repeat a time.
TEST(ProfileDialect, ANumberColumnIsNoColumnOfNames) {
    const std::string head =
        "Cas;P\n1.1.2025 0:00;Err:508\n1.1.2025 0:00;5 374,4\n1.1.2025 0:15;6 000,5\n1.1.2025 0:15;7 000,5\n";
    DialectOptions options;
    options.tag = "Err:508";
    EXPECT_EQ(Refusal(head, options),
              "--tag \"Err:508\": profil nema sloupec nazvu, ktery by rozlisoval radky se stejnym casem");
    EXPECT_EQ(Detect(head).tagColumn, -1);
}

// A logger's header block: the names, a units row and a row of how each value was taken, in
// either order; no data, no refusal.
TEST(ProfileDialect, FindsALoggersHeaderBlock) {
    const std::string rows = "1.1.2025 0:00;12,5;400;18\n1.1.2025 0:15;13;400;18\n1.1.2025 0:30;14;400;18\n";
    struct Case {
        std::string head;
        int header, units, processing;
    } cases[] = {
        {"Cas;P;U;I\n;kW;V;A\n;Smp;Avg;Avg\n" + rows, 0, 1, 2},
        {"Cas;P;U;I\n;Avg;Avg;Max\n;kW;V;A\n" + rows, 0, 2, 1},
        {"Logger 7\n\nTime;P;U;I\n;AVG;Mean;max\n" + rows, 2, -1, 3},
        {"Cas;P;U;I\n;kW;V;A\n" + rows, 0, 1, -1},
        // Other words under the names: the row right above the data is the header.
        {"Cas;P;U;I\n;Vykon [kW];Napeti [V];Proud [A]\n" + rows, 1, -1, -1},
    };
    for (const Case& c : cases) {
        const ProfileDialect dialect = Detect(c.head);
        EXPECT_EQ(dialect.headerRecord, c.header) << c.head;
        EXPECT_EQ(dialect.unitsRecord, c.units) << c.head;
        EXPECT_EQ(dialect.processingRecord, c.processing) << c.head;
        EXPECT_EQ(dialect.powerColumn, 1) << c.head;
    }
}

// The delimiter whose cells are the most consistent; a comma inside one decimal number, or a
// blank after a value, makes no second column.
TEST(ProfileDialect, TellsADelimiterFromOneColumn) {
    struct Case {
        std::string head;
        bool oneColumn;
        char delimiter, decimal;
    } cases[] = {
        {"12,5\n13\n14,25\n", true, ';', ','},
        {"Vykon [kW]\n12,5\n13,0\n", true, ';', ','},
        {"25\n  30\t\n7.5\n", true, ',', '.'},
        {"12,50 kW\n13,00 kW\n", true, ';', ','},
        {"17 271,6\n1 500,0\n", true, ';', ','},
        {"a,P\nx,2\n", false, ',', '.'},  // a row of names splits as the rows do: two columns
        {"Datum;P\n1.1.2025 0:00;12,5\n1.1.2025 0:15;13,5\n", false, ';', ','},
        {"Datum\tP\n1.1.2025 0:00\t12,5\n", false, '\t', ','},
        {"Zakaznik: Teplarna\nJednotka: kW\nDatum;P\n1.1.2025 0:00;1\n1.1.2025 0:15;2\n", false, ';', ','},
        // A comma between the thousands of one number, or inside the numbers of another
        // candidate's cells, cuts nothing (a footer one cell short of the rows is no reason).
        {"12,345.6\n843.2\n1,500.0\n", true, ',', '.'},
        {"1.1.2025 0:00;12,5;ok\n1.1.2025 0:15;13,5;ok\nCelkem;40,5\n", false, ';', ','},
        {"1.1.2025 0:00\t12,5\t\n1.1.2025 0:15\t13,5\t\nCelkem\t40,5\n", false, '\t', ','},
        {"Date,P\n2025-01-01 00:00,\"12,5\"\n2025-01-01 00:15,\"13,5\"\n", false, ',', ','},
        // A delimiter after every line's one value: an empty last column, as Excel keeps one;
        // "9.5," is no number with a decimal comma and nothing after it.
        {"Active power [kW],\n9.5,\n13.25,\n31.0,\n", false, ',', '.'},
        {"Vykon [kW];\n9,5;\n13,25;\n31;\n", false, ';', ','},
        {"Vykon [kW]\t\n9,5\t\n13,25\t\n", false, '\t', ','},
    };
    for (const Case& c : cases) {
        const ProfileDialect dialect = Detect(c.head);
        EXPECT_EQ(dialect.oneColumn, c.oneColumn) << c.head;
        EXPECT_EQ(dialect.delimiter, c.delimiter) << c.head;
        EXPECT_EQ(dialect.decimalSeparator, c.decimal) << c.head;
    }
}

// The decimal separator from what the number cells prove; groupings of three prove the other.
TEST(ProfileDialect, TellsTheDecimalSeparatorFromTheCells) {
    struct Case {
        std::string head;
        char decimal;
    } cases[] = {
        {"Datum;P\n1.1.2025 0:00;12,5\n", ','},
        {"Datum;P\n1.1.2025 0:00;12.5\n", '.'},
        {"Datum;P\n1.1.2025 0:00;17.271,6\n", ','},
        {"Datum;P\n1.1.2025 0:00;1.234.567\n", ','},
        {"Datum;P\n1.1.2025 0:00;0.250\n", '.'},   // a lone zero before: no grouping
        // One separator before three digits proves nothing by itself: 17.271 or 17271. The
        // unit tells: thousandths of a W, a Wh or a J are no meter's, of a kW they are.
        {"Datum;P [kW]\n1.1.2025 0:00;17.271\n", '.'},
        {"Datum;P [kW]\n1.1.2025 0:00;17,271\n", ','},
        {"Datum;P [MWh]\n1.1.2025 0:00;1.271\n1.1.2025 1:00;2.500\n", '.'},
        {"Datum;P [W]\n1.1.2025 0:00;17.271\n", ','},
        {"Datum;P [W]\n1.1.2025 0:00;17,271\n", '.'},
        {"Datum;E [Wh]\n1.1.2025 0:00;12.500\n1.1.2025 1:00;1.250\n", ','},
        {"Datum;P\n1.1.2025 0:00;17,271 W\n", '.'},
        {"Jednotka;W\nDatum;P\n1.1.2025 0:00;17.271\n", ','},
        // Whole numbers of three digits beside them: as decimals the column would hold 843
        // beside 12.5, without the decimals the other shows; whatever the unit, a grouping.
        {"Datum;P [W]\n1.1.2025 0:00;12.500\n1.1.2025 0:15;843\n", ','},
        {"Datum;P [kW]\n1.1.2025 0:00;12,500\n1.1.2025 0:15;843\n", '.'},
        {"Datum;P\n1.1.2025 0:00;12.500\n1.1.2025 0:15;843\n", ','},
        {"Datum;P [kW]\n1.1.2025 0:00;12.500\n1.1.2025 0:15;0\n", '.'},  // a zero says nothing,
        {"Datum;P [kW]\n1.1.2025 0:00;12.125\n1.1.2025 0:15;5\n", '.'},  // nor a small whole number
        // Proof in another column decides, whatever the unit; whole hours beside decide nothing.
        {"Datum;P [W];U [V]\n1.1.2025 0:00;12.500;230,5\n", ','},
        {"Datum;P [kW];U [V]\n1.1.2025 0:00;12.500;230,5\n", ','},
        {"Datum;Hodina;P [kW]\n1.1.2025;0;12.500\n1.1.2025;1;13.250\n1.1.2025;2;9.125\n", '.'},
        {"12.500\n13.250\n", '.'},  // bare powers have decimal points
        // Apostrophes group; the separator after them is the decimal one.
        {"Datum;P\n1.1.2025 0:00;12'345,6\n", ','},
        {"Date,P\n2025-01-01 00:00,12'345.6\n", '.'},
        {"Leistung\n12'345.6\n843.2\n", '.'},
        // A group of three after a grouping space or apostrophe, then the separator: the decimal one.
        {"Datum;P\n1.1.2025 0:00;17.271\n1.1.2025 0:15;1'207.471\n", '.'},
        {"Datum;P\n1.1.2025 0:00;17,271\n1.1.2025 0:15;1\xC2\xA0" "207,471\n", ','},
        {"Datum;P\n1.1.2025 0:00;17.271\n1.1.2025 0:15;1\xE2\x80\xAF" "207.471\n", '.'},
        // A totals row under the rows, written as they are: its sum tells what they do not.
        {"Datum;P\n1.1.2025 0:00;38.010\n1.1.2025 0:15;30.044\n\xC3\x98;1207.471\n", '.'},
        {"Datum;P\n1.1.2025 0:00;12\n", ','},     // none shown: the comma beside a semicolon
        {"Date,P\n2025-01-01 00:00,12\n", '.'},   // and the point beside a comma
        {"Date,P\n2025-01-01 00:00,\"17,271.6\"\n", '.'},
    };
    for (const Case& c : cases) EXPECT_EQ(Detect(c.head).decimalSeparator, c.decimal) << c.head;
}

// Numbers that read either way with no unit anywhere: refused, naming both readings and the
// option that tells; the option read as a unit found.
TEST(ProfileDialect, RefusesNumbersThatReadEitherWay) {
    EXPECT_EQ(Refusal("Datum;P\n1.1.2025 0:00;17.271\n1.1.2025 0:15;8.125\n"),
              "sloupec 2 (P): cislo 17.271 je desetinne (desetinna tecka) i cele (17271, tecka mezi tisici) a "
              "jednotka neni uvedena; zadejte ji volbou --unit (ve W, Wh a J jsou to tisice, v ostatnich "
              "desetinna mista)");
    EXPECT_EQ(Refusal("Vykon\n12,500\n"),
              "sloupec 1 (Vykon): cislo 12,500 je desetinne (desetinna carka) i cele (12500, carka mezi "
              "tisici) a jednotka neni uvedena; zadejte ji volbou --unit (ve W, Wh a J jsou to tisice, v "
              "ostatnich desetinna mista)");
    // Spaces that pad a cell group nothing; a sum that reads either way tells nothing.
    EXPECT_EQ(Refusal("Vykon\n   12,500\n    8,125\n"),
              "sloupec 1 (Vykon): cislo 12,500 je desetinne (desetinna carka) i cele (12500, carka mezi "
              "tisici) a jednotka neni uvedena; zadejte ji volbou --unit (ve W, Wh a J jsou to tisice, v "
              "ostatnich desetinna mista)");
    EXPECT_EQ(Refusal("Datum;P\n1.1.2025 0:00;38,010\n1.1.2025 0:15;30,044\nCelkem;68,054\n"),
              "sloupec 2 (P): cislo 38,010 je desetinne (desetinna carka) i cele (38010, carka mezi tisici) a "
              "jednotka neni uvedena; zadejte ji volbou --unit (ve W, Wh a J jsou to tisice, v ostatnich "
              "desetinna mista)");
    const std::string head = "Datum;P\n1.1.2025 0:00;17.271\n1.1.2025 0:15;8.125\n";
    for (const auto& [unit, decimal] : {std::pair<const char*, char>{"W", ','}, {"kW", '.'}, {"J", ','}}) {
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(DetectDialect(head, true, {"", unit, 0, ""}, dialect, error)) << unit << ": " << error;
        EXPECT_EQ(dialect.decimalSeparator, decimal) << unit;
    }
}

// One column of decimal commas under a heading the comma cuts as every row: 5,12 or 5 and 12,
// refused naming the row; --column 1 reads the one column, another choice the columns.
TEST(ProfileDialect, AHeadingCutByTheCommaAsTheRows) {
    const std::string head = "# odecet\nHodina,Vykon [kW]\n5,12\n6,15\n";
    EXPECT_EQ(Refusal(head), "radek 3 \"5,12\": cislo s desetinnou carkou, nebo dve cisla mezi carkami, jak carka "
                             "deli zahlavi; vyberte --column 1 pro jeden sloupec s desetinnou carkou, nebo "
                             "--column CISLO|NAZEV sloupce mezi carkami");
    const ProfileDialect one = Detect(head, "1");
    EXPECT_TRUE(one.oneColumn);
    EXPECT_EQ(one.decimalSeparator, ',');
    for (const char* column : {"2", "Vykon"}) {
        const ProfileDialect two = Detect(head, column);
        EXPECT_FALSE(two.oneColumn) << column;
        EXPECT_EQ(two.delimiter, ',') << column;
        EXPECT_EQ(two.powerColumn, 1) << column;
    }
    // A heading the comma does not cut as the rows: one column, as before.
    for (const char* other : {"Vykon [kW]\n5,12\n6,15\n", "Hodina,Vykon,Poznamka\n5,12\n6,15\n", "5,12\n6,15\n"})
        EXPECT_TRUE(Detect(other).oneColumn) << other;
}

TEST(ProfileDialect, TheColumnOptionChooses) {
    // Several numeric columns: the one whose heading names a power.
    EXPECT_EQ(Detect("cas;P [kW];Q [kvar]\n1.1.2025 0:00;1,5;2\n").powerColumn, 1);
    EXPECT_EQ(Detect("cas;U [V];I [A];Leistung\n1.1.2025 0:00;400;2;1,5\n").powerColumn, 3);
    EXPECT_EQ(Detect("cas;U [V];Hodnota\n1.1.2025 0:00;400;1,5\n").powerColumn, 2);
    // A totals row's sum, one column to the right of the rows' values under its label, is no
    // second column of numbers.
    EXPECT_EQ(Detect("Einheit,W,\n19653.3,\n23695.3,\n12081.3,\nGrand Total,55429.9,\n").powerColumn, 0);
    const std::string head = "cas;Pole 1;Pole 2\n1.1.2025 0:00;1,5;2\n";
    EXPECT_EQ(Refusal(head), "vic ciselnych sloupcu: 2 (Pole 1), 3 (Pole 2); vyberte jeden volbou "
                             "--column CISLO|NAZEV");
    EXPECT_EQ(Refusal("cas;P [kW];P2 [kW]\n1.1.2025 0:00;1,5;2\n"),
              "vic ciselnych sloupcu: 2 (P [kW]), 3 (P2 [kW]); vyberte jeden volbou --column CISLO|NAZEV");
    EXPECT_EQ(Detect(head, "3").powerColumn, 2);
    EXPECT_EQ(Detect(head, " Pole 2 ").powerColumn, 2);
    // A name's start, whatever its case and diacritics; the whole name before a start.
    const std::string named = "cas;P_total [kW];P;V\xC3\xBDkon [kW]\n1.1.2025 0:00;1,5;2;3\n";
    EXPECT_EQ(Detect(named, "P_total").powerColumn, 1);
    EXPECT_EQ(Detect(named, "p_TOT").powerColumn, 1);
    EXPECT_EQ(Detect(named, "p").powerColumn, 2);
    EXPECT_EQ(Detect(named, "vykon").powerColumn, 3);
    // One column: --column 1 is the column, with its decimal commas.
    const ProfileDialect one = Detect("12,5\n13\n", "1");
    EXPECT_TRUE(one.oneColumn);
    EXPECT_EQ(one.powerColumn, 0);
    EXPECT_EQ(one.decimalSeparator, ',');
    struct Refused {
        std::string head, column, error;
    } refusals[] = {
        {head, "0", "sloupec 0 neexistuje, profil ma sloupcu 3"},
        {head, "Vykon", "sloupec \"Vykon\" v zahlavi neni"},
        {named, "Q", "sloupec \"Q\" v zahlavi neni"},
        {"cas;P_a;P_b\n1.1.2025 0:00;1;2\n", "p_",
         "sloupec \"p_\" zacina vic nazvu v zahlavi: 2 (P_a), 3 (P_b); zadejte ho cely nebo cislem"},
        {"1.1.2025 0:00;1,5\n", "P", "profil nema zahlavi, sloupec \"P\" zadejte cislem"},
        {"25\n", "2", "sloupec 2 neexistuje, profil ma jen jeden sloupec vykonu"},
        {"cas;poznamka\n1.1.2025 0:00;x\n", "", "v profilu neni ciselny sloupec s vykonem"},
        {"cas;P;Q; P \n1.1.2025 0:00;1;2;3\n", "P",
         "sloupec \"P\" je v zahlavi dvakrat (sloupce 2 a 4), zadejte ho cislem"},
        {"cas;P\n1.1.2025 0:00;1;2;3\n", "5", "sloupec 5 neexistuje, profil ma sloupcu 4"},
    };
    for (const Refused& r : refusals) EXPECT_EQ(Refusal(r.head, {r.column, "", 0, ""}), r.error) << r.head;
}

// The unit: --unit, the heading, the units row, the cells; kW when none says. An energy is
// turned into power over the interval: --interval, or the step of the head's rows.
TEST(ProfileDialect, ReadsTheUnitAndItsInterval) {
    struct Case {
        std::string head, unitOption;
        double interval;
        PowerUnit unit;
        UnitSource source;
        double conversionMinutes;
    } cases[] = {
        {"Datum;P\n1.1.2025 0:00;1\n", "", 0, PowerUnit::kKilowatt, UnitSource::kNone, 0},
        {"Datum;P [W]\n1.1.2025 0:00;1\n", "", 0, PowerUnit::kWatt, UnitSource::kHeading, 0},
        {"Datum;P\n;MW\n1.1.2025 0:00;1\n", "", 0, PowerUnit::kMegawatt, UnitSource::kUnitsRow, 0},
        {"Datum;P\n1.1.2025 0:00;1 Wh\n1.1.2025 0:15;2 Wh\n", "", 0, PowerUnit::kWattHour, UnitSource::kCells, 15},
        {"Datum;P [W]\n1.1.2025 0:00;1\n", "kWh", 30, PowerUnit::kKilowattHour, UnitSource::kOption, 30},
        {"Energie [kWh]\n3\n4\n", "", 15, PowerUnit::kKilowattHour, UnitSource::kHeading, 15},
    };
    for (const Case& c : cases) {
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(DetectDialect(c.head, true, {"", c.unitOption, c.interval, ""}, dialect, error)) << error;
        EXPECT_EQ(dialect.unit, c.unit) << c.head;
        EXPECT_EQ(dialect.unitSource, c.source) << c.head;
        EXPECT_EQ(dialect.conversionMinutes, c.conversionMinutes) << c.head;
    }
    EXPECT_EQ(Refusal("Energie [kWh]\n3\n4\n"),
              "sloupec 1 (Energie [kWh]) je energie v kWh za radek a profil nema kroky casu, ze kterych "
              "by byl vykon: zadejte --interval MINUTY");
    EXPECT_EQ(Refusal("Datum;P [kW] / E [kWh]\n1.1.2025 0:00;1\n"),
              "sloupec 2 (P [kW] / E [kWh]) uvadi vic jednotek: zadejte --unit kW|W|MW|kWh|Wh|MWh|J|kJ|MJ|GJ");
}

// What the rows cannot tell is not guessed: the run is refused, naming the line, the column
// and its cell, and saying what to give; with --interval, the time is not read.
// The heat demand's column: named as --column names one, no longer a candidate for the power,
// its unit by the power's rules.
TEST(ProfileDialect, TheDemandColumnIsChosenByNameOrNumberAndReadWithItsUnit) {
    const std::string head = "Datum;Vykon [kW];Teplo [W]\n1.1.2025 0:00;25;40000\n1.1.2025 0:15;20;30000\n";
    const struct {
        std::string demand;
        int column;
    } cases[] = {{"teplo", 2}, {"Teplo [W]", 2}, {"3", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.demand);
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(DetectDialect(head, true, {"", "", 0, "", c.demand}, dialect, error)) << error;
        EXPECT_EQ(dialect.demandColumn, c.column);
        EXPECT_EQ(dialect.powerColumn, 1);  // two numeric columns, and yet no question
        EXPECT_EQ(dialect.demandUnit, PowerUnit::kWatt);
        EXPECT_EQ(dialect.demandUnitSource, UnitSource::kHeading);
        EXPECT_NE(DescribeDialect(dialect).find(", potreba tepla ve sloupci 3 (Teplo [W]), jednotka W (ze zahlavi), "
                                                "na kW: W / 1000"), std::string::npos)
            << DescribeDialect(dialect);
    }
    ProfileDialect energy;
    std::string error;
    ASSERT_TRUE(DetectDialect("Datum;P [kW];Q [kWh]\n1.1.2025 0:00;25;10\n1.1.2025 0:15;20;12\n", true,
                              {"", "", 0, "", "Q"}, energy, error)) << error;
    EXPECT_EQ(energy.demandUnit, PowerUnit::kKilowattHour);
    EXPECT_EQ(energy.conversionMinutes, 15);  // the demand's energy per row needs the step too
    const struct {
        std::string head;
        DialectOptions options;
        std::string error;
    } refusals[] = {
        {head, {"", "", 0, "", "Chlad"}, "sloupec tepla: sloupec \"Chlad\" v zahlavi neni"},
        {head, {"", "", 0, "", "7"}, "sloupec tepla: sloupec 7 neexistuje, profil ma sloupcu 3"},
        {head, {"2", "", 0, "", "2"}, "sloupec tepla: sloupec 2 (Vykon [kW]) je sloupec vykonu"},
        {"25\n30\n", {"", "", 0, "", "1"}, "sloupec tepla: sloupec 1 neexistuje, profil ma jen jeden sloupec vykonu"},
        {"P [kW];Q [kWh]\n25;10\n20;12\n", {"", "", 0, "", "Q"},
         "sloupec 2 (Q [kWh]) je energie v kWh za radek a profil nema kroky casu, ze kterych by byl vykon: "
         "zadejte --interval MINUTY"},
    };
    for (const auto& r : refusals) EXPECT_EQ(Refusal(r.head, r.options), r.error) << r.head;
}

// A day repeated whole where two daily exports were pasted over each other is no date that
// stands still: the rows are days.
TEST(ProfileDialect, ADayRepeatedWholeByPastedExportsKeepsTheRowsDays) {
    const ProfileDialect dialect =
        Detect("Datum;P [kW]\n1.1.2025;3\n2.1.2025;4\nDatum;P [kW]\n2.1.2025;4\n3.1.2025;5\n4.1.2025;6\n");
    EXPECT_EQ(dialect.time.layout, TimeLayout::kDateOnly);
    EXPECT_EQ(Refusal("Datum;P [kW]\n1.1.2025;3\n2.1.2025;4\n2.1.2025;7\n3.1.2025;5\n"),
              "radek 2, sloupec 1 (Datum) \"1.1.2025\": datum bez casu se v sousednich radcich opakuje, radek "
              "tedy neni den: zadejte --interval MINUTY");
}

TEST(ProfileDialect, RefusesATimeItCannotReadUnlessTheIntervalIsGiven) {
    std::string repeated = "Datum;P\n", slashes = "Date,P\n", unknown = "Datum;P\n", hours = "Datum;Hodina;P\n";
    for (int i = 0; i < 8; ++i) {
        repeated += "1.1.2025;" + std::to_string(i + 3) + "\n";
        slashes += "0" + std::to_string(i + 1) + "/02/2025," + std::to_string(i + 3) + "\n";
        unknown += "01.07.2025 0" + std::to_string(i) + "h00;" + std::to_string(i + 3) + "\n";
        // The day the clocks go forward: from 1, the change after hour 2; from 0, before it.
        hours += "30.3.2025;" + std::to_string(i + 2) + ";" + std::to_string(i + 3) + "\n";
    }
    struct Case {
        std::string head, message;
    } cases[] = {
        {repeated, "radek 2, sloupec 1 (Datum) \"1.1.2025\": datum bez casu se v sousednich radcich "
                   "opakuje, radek tedy neni den: zadejte --interval MINUTY"},
        {slashes, "radek 2, sloupec 1 (Date) \"01/02/2025\": z radku nelze poznat, zda je v datu "
                  "s lomitky prvni den, nebo mesic: zadejte --interval MINUTY"},
        {unknown, "radek 2, sloupec 1 (Datum) \"01.07.2025 00h00\": vypada jako cas, ale neni v zadnem "
                  "znamem tvaru: zadejte --interval MINUTY"},
        {hours, "radek 2, sloupec 2 (Hodina) \"2\": z radku nelze poznat, zda se hodiny cisluji od 0, "
                "nebo od 1: zadejte --interval MINUTY"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Refusal(c.head), c.message);
        ProfileDialect dialect;
        std::string error;
        ASSERT_TRUE(DetectDialect(c.head, true, {"", "", 15, ""}, dialect, error)) << error;
        EXPECT_EQ(dialect.time.layout, TimeLayout::kNone) << c.head;
        EXPECT_NE(DescribeDialect(dialect).find(", bez casu (sloupec "), std::string::npos)
            << DescribeDialect(dialect);
    }
    // Without a heading, numbers beside dates that are not their hours leave the dates alone:
    // a counter that goes on over the date, a reading at the same hour each day.
    EXPECT_EQ(Refusal("Einheit,kWh\n10.3.2025,11,30.5\n10.3.2025,12,25.2\n11.3.2025,13,26.9\n11.3.2025,14,3.5\n"),
              "radek 2, sloupec 1 \"10.3.2025\": datum bez casu se v sousednich radcich opakuje, radek tedy "
              "neni den: zadejte --interval MINUTY");
    EXPECT_EQ(Refusal("Einheit,kWh\n10.3.2025,8,30.5\n11.3.2025,8,25.2\n12.3.2025,8,26.9\n"),
              "vic ciselnych sloupcu: 2, 3; vyberte jeden volbou --column CISLO|NAZEV");
    // Rows that really are days: a date alone is a day.
    EXPECT_EQ(Detect("Datum;P\n1.1.2025;1\n2.1.2025;2\n3.1.2025;3\n").time.layout, TimeLayout::kDateOnly);
}

TEST(ProfileDialect, LooksAtTheSameStartHoweverMuchWasRead) {
    std::string head;
    for (int i = 0; i < 300; ++i) head += "1.1.2025 0:00;1,5\n";
    EXPECT_EQ(DetectedLength(head), std::size_t(kHeadLines) * 18);
    EXPECT_EQ(DetectedLength(std::string(kHeadBytes + 5, 'x')), kHeadBytes);
    // Bytes past the start (here, not UTF-8) do not change what is found.
    EXPECT_EQ(Detect(head + "\xE8\n").encoding, ProfileEncoding::kUtf8);
    // Nor do cells past the first kDetectedColumns of a line.
    std::string wide = "1.1.2025 0:00;1,5";
    for (int i = 0; i < 5000; ++i) wide += ";x";
    EXPECT_EQ(Detect(wide + "\n" + wide + "\n").powerColumn, 1);
    // But they are columns all the same, for --column to choose.
    EXPECT_EQ(Detect(wide + "\n" + wide + "\n", "5002").powerColumn, 5001);
    ProfileDialect dialect;
    std::string error;
    EXPECT_FALSE(DetectDialect(wide + "\n", true, {"5003", "", 0, ""}, dialect, error));
    EXPECT_EQ(error, "sloupec 5003 neexistuje, profil ma sloupcu 5002");
}

// The lines that hold no row (blank, comment) are passed over after the first line, as the
// rows pass over them: the second line that tells the delimiter and the header is a row.
// A quote left open before any row swallows the head: the message names it, not an option.
TEST(ProfileDialect, AQuoteLeftOpenIsNamedAsTheCause) {
    std::string rows;
    for (int i = 0; i < 250; ++i) rows += "1.1.2025 0:00;12,5\n";
    const std::string head = "Datum;Vykon [kW]\n\"1.1.2025 0:00;12,5\n" + rows;
    ProfileDialect dialect;
    std::string error;
    EXPECT_FALSE(DetectDialect(head.substr(0, 1000), true, {}, dialect, error));
    EXPECT_EQ(error, "radek 2: bunka v uvozovkach se do konce souboru neuzavre (chybi uvozovky), vse za ni by "
                     "byla jedna bunka");
    EXPECT_FALSE(DetectDialect(head, false, {}, dialect, error));
    EXPECT_EQ(error, "radek 2: bunka v uvozovkach se v prvnich 200 radcich neuzavre (chybi uvozovky), tabulku za "
                     "ni nelze poznat");
}

TEST(ProfileDialect, PassesOverTheLinesWithoutARow) {
    const ProfileDialect dialect = Detect("cas;P;Q\n\n# export 2025\n1.1.2025 0:00;1,5;x\n");
    EXPECT_EQ(DescribeDialect(dialect),
              "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve "
              "sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (P), jednotka kW (neuvedena)");
}

// A header cell in a message shows nothing that a terminal would take for a control: C0,
// DEL and C1 characters and bytes that are no character become '?'.
TEST(ProfileDialect, HeaderCellsForMessagesHoldNoControls) {
    struct Case {
        std::string cell;
        ProfileEncoding encoding;
        std::string shown;
    } cases[] = {
        {"V\xC3\xBDkon [kW]", ProfileEncoding::kUtf8, "V\xC3\xBDkon [kW]"},
        {"a\x1b[2Jb\x7f", ProfileEncoding::kUtf8, "a?[2Jb?"},
        {"a\xC2\x9B" "2Jb\xC2\x85", ProfileEncoding::kUtf8Bom, "a?2Jb?"},  // CSI and NEL
        {"\xC2\xA0\xC2\xA9", ProfileEncoding::kUtf8, "\xC2\xA0\xC2\xA9"},  // past C1: kept
        {"a\xE2\x82", ProfileEncoding::kUtf8, "a?"},  // cut off at the end of the head
        {"V\xFDkon", ProfileEncoding::kWindows1250, "V\xC3\xBDkon"},
        {"\x80\x85", ProfileEncoding::kWindows1250, "\xE2\x82\xAC\xE2\x80\xA6"},  // euro, ellipsis
        {"a\x81\x83\x88\x90\x98" "b", ProfileEncoding::kWindows1250, "a?????b"},  // no character
        {"a\tb\x1b", ProfileEncoding::kWindows1250, "a?b?"},
    };
    for (const Case& c : cases) EXPECT_EQ(CellForMessage(c.cell, c.encoding), c.shown) << c.cell;
    ProfileDialect dialect;
    std::string error;
    EXPECT_FALSE(DetectDialect("cas;A\xC2\x9B;B\n1.1.2025 0:00;1;2\n", true, {}, dialect, error));
    EXPECT_EQ(error, "vic ciselnych sloupcu: 2 (A?), 3 (B); vyberte jeden volbou --column CISLO|NAZEV");
}

std::vector<std::string> CellsOf(const std::string& line, char delimiter) {
    std::vector<std::string> cells;
    CellSplitter splitter(line.data(), line.size(), delimiter);
    Cell cell;
    while (splitter.Next(cell)) cells.push_back(CellText(cell));
    return cells;
}

TEST(ProfileCells, SplitsAsSpreadsheetsQuote) {
    using V = std::vector<std::string>;
    EXPECT_EQ(CellsOf("", ';'), V{""});
    EXPECT_EQ(CellsOf("a;;b;", ';'), (V{"a", "", "b", ""}));
    EXPECT_EQ(CellsOf("\"a;b\";\"12,5\"", ';'), (V{"a;b", "12,5"}));
    EXPECT_EQ(CellsOf("\"say \"\"hi\"\"\",x", ','), (V{"say \"hi\"", "x"}));
    EXPECT_EQ(CellsOf("\"open;to the end", ';'), V{"open;to the end"});
    EXPECT_EQ(CellsOf("\"a\"junk;b", ';'), (V{"a", "b"}));
    const std::string line = "x;\"1,5\";y";
    const Cell cell = CellAt(line.data(), line.size(), ';', 1);
    EXPECT_EQ(std::string(cell.text, cell.length), "1,5");
    EXPECT_EQ(CellAt(line.data(), line.size(), ';', 5).length, 0u);
}

// Text in aligned columns: cells between runs of two or more spaces, a single space inside
// a cell; a line the runs do not split into the table's cells is cut where the columns end.
TEST(ProfileCells, AlignedCellsLieBetweenRunsOfSpacesOrWhereTheColumnsEnd) {
    using V = std::vector<std::string>;
    // Columns of "Datum a čas      Výkon [kW]  Napětí [V]" over rows of this shape.
    const std::vector<std::string_view> head = {"      1.1.2025 0:00        25,38        229,7",
                                                "     1.1.2025 10:00         5,08          229"};
    const std::vector<ColumnSpan> columns = AlignedColumnsOf(head, false);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].end, 19u);
    EXPECT_EQ(columns[1].end, 32u);
    struct Case {
        std::string line;
        V cells;
    } cases[] = {
        {"", V{""}},
        {"   ", V{""}},
        {"      1.1.2025 0:00        25,38        229,7", V{"1.1.2025 0:00", "25,38", "229,7"}},
        {"  12 500  x y  ", V{"12 500", "x y"}},  // no columns known for two cells: the runs
        // A blank power: the voltage stays in its column.
        {"      1.1.2025 0:30                     230,5", V{"1.1.2025 0:30", "", "230,5"}},
        // An error written to the left of its cell, right after the date.
        {"     1.1.2025 10:00#N/A                   230", V{"1.1.2025 10:00", "#N/A", "230"}},
        // A cell with two spaces inside: cut where the columns end.
        {"      1.1.2025 0:00  viz   12     230", V{"1.1.2025 0:00", "viz   12", "230"}},
        // A line shorter than the columns: its cells empty.
        {"      1.1.2025 0:45", V{"1.1.2025 0:45", "", ""}},
    };
    for (const Case& c : cases) {
        std::vector<Cell> cells;
        AlignedCells(c.cells.size() == 2 ? std::vector<ColumnSpan>{} : columns, c.line.data(), c.line.size(),
                     false, cells);
        V texts;
        for (const Cell& cell : cells) texts.push_back(CellText(cell));
        EXPECT_EQ(texts, c.cells) << c.line;
    }
    EXPECT_EQ(CellsOf("  1.1.2025 0:15   12,5 kW ", kSpaceAligned), (V{"1.1.2025 0:15", "12,5 kW"}));
    // Characters, not bytes: a heading's letters in UTF-8 count once.
    const std::vector<std::string_view> czech = {"\xC4\x8C\xC3\xADslo  P", "1      2"};
    EXPECT_EQ(AlignedColumnsOf(czech, false)[0].end, 5u);
    EXPECT_EQ(AlignedColumnsOf(czech, true)[0].end, 7u);
}

// Text in aligned columns is told from a delimited file whose cells are padded, and from one
// column with spaces inside.
TEST(ProfileDialect, TellsTextInAlignedColumns) {
    struct Case {
        std::string head;
        char delimiter;
        bool oneColumn;
        int powerColumn;
    } cases[] = {
        {"Datum            V\xC3\xBDkon [kW]  Nap\xC4\x9Bt\xC3\xAD [V]\r\n"
         "1.1.2025 0:00          12,5       230,1\r\n1.1.2025 0:15          25,0       229,8\r\n",
         kSpaceAligned, false, 1},
        // Right-aligned under left-aligned headings, a blank power, an error touching the date.
        {"Datum a \xC4\x8D" "as        V\xC3\xBDkon [kW]   Nap\xC4\x9Bt\xC3\xAD [V]   \n"
         "      1.1.2025 0:00        25,38          229\n      1.1.2025 0:15                     230\n"
         "     1.1.2025 10:00#N/A                   230\n      1.1.2025 0:45        10,86        231,1\n",
         kSpaceAligned, false, 1},
        {"Datum ;  P  \n1.1.2025 0:00 ;  12,5  \n1.1.2025 0:15 ;  13  \n", ';', false, 1},
        // A comma before a letter is no decimal one: the number and its unit's column.
        {"Bezug,Einheit\n11.701,kW\n26.558,kW\n", ',', false, 0},
        {"Datum\tP  [kW]\n1.1.2025 0:00\t  12,5\n1.1.2025 0:15\t  13\n", '\t', false, 1},
        {"12 500\n13 000\n", ',', true, 0},
        {"Vykon [kW]\n12,5\n13\n", ';', true, 0},
        // A decimal comma in the last of three columns splits nothing, nor a totals row one cell
        // short of the rows makes the comma the delimiter.
        {"1.1.2025   0:00   12,50\n1.1.2025   0:15   13,25\n1.1.2025   0:30    9,75\nCelkem            35,50\n",
         kSpaceAligned, false, 2},
    };
    for (const Case& c : cases) {
        const ProfileDialect dialect = Detect(c.head);
        EXPECT_EQ(dialect.delimiter, c.delimiter) << c.head;
        EXPECT_EQ(dialect.oneColumn, c.oneColumn) << c.head;
        EXPECT_EQ(dialect.powerColumn, c.powerColumn) << c.head;
    }
    EXPECT_NE(DescribeDialect(Detect(cases[0].head)).find("oddelovac mezery (zarovnane sloupce), desetinna carka"),
              std::string::npos);
}

// Decimal commas in the later columns of text in aligned columns, blank powers among them:
// the comma cuts no row that runs of spaces cut into numbers, however many rows it would cut
// alike ("  26.7.2025  03:10-03:20     2.252     0,588" was read as three columns between commas).
TEST(ProfileDialect, ADecimalCommaCutsNoRowOfAlignedColumns) {
    std::string head = "Date         Time         Consumption [W]  Q [kvar]    T [\xC2\xB0" "C]\n";
    for (int i = 0; i < 60; ++i) {
        const int from = 3 * 60 + 10 * i, to = from + 10;
        const std::string power = i % 20 == 7 ? "" : i % 20 == 13 ? "693" : std::to_string(2 + i % 9) + ".252";
        char row[128];
        std::snprintf(row, sizeof row, "  26.7.2025  %02d:%02d-%02d:%02d%18s      0,588      %s\n", from / 60,
                      from % 60, to / 60, to % 60, power.c_str(), i % 3 ? "28,7" : "-1,5");
        head += row;
    }
    const ProfileDialect dialect = Detect(head);
    EXPECT_EQ(dialect.delimiter, kSpaceAligned);
    EXPECT_EQ(dialect.powerColumn, 2);
    EXPECT_EQ(dialect.decimalSeparator, ',');
}

}  // namespace
