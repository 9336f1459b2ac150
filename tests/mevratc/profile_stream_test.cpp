// The profile mode on text in memory: rows as the dialog would show them, the lines that are
// skipped, the summary, and what a bad line leaves behind.

#include "profile/stream.h"

#include "profile/rows/row_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/field_text.h"
#include "mevratc/exit_status.h"
#include "model/operating_point.h"
#include "model/power_conversion.h"
#include "model/slopes.h"
#include "iconv_text.h"
#include "pieces_of.h"
#include "../model/sample_table.h"

namespace {

const char kHeader[] =
    "Výkon [kW],Realny el. vykon [kW],Výstupní teplota [st. C],Hmotnostní tok [kg/s],"
    "Energie ve spalinach [kW],Mimo rozsah\n";

struct StreamRun {
    int status;
    std::string out, messages;
};

// The run on a source; with outputFails, the output's sink refuses everything (a reader that
// went away).
StreamRun StreamFrom(LineReader::Source source, const ProfileOptions& options,
                     const PerformanceTable& table, bool outputFails = false) {
    StreamRun run{};
    {
        OutputBuffer out([&run, outputFails](const char* d, std::size_t n) {
            if (!outputFails) run.out.append(d, n);
            return !outputFails;
        }, 64);
        OutputBuffer messages([&run](const char* d, std::size_t n) { run.messages.append(d, n); return true; }, 64);
        ProfileStatistics statistics(table);
        run.status = ProfileExitStatus(
            StreamProfile(table, std::move(source), 4096, options, out, messages, statistics));
    }
    return run;
}

StreamRun Stream(const std::string& input, std::size_t piece = 1000,
                 const ProfileOptions& options = {}, const PerformanceTable& table = SampleTable()) {
    return StreamFrom(PiecesOf(input, piece), options, table);
}

// The row the dialog's own functions give for a power text.
std::string DialogRow(const std::string& text) {
    const PerformanceTable table = SampleTable();
    float power = 0;
    EXPECT_TRUE(ReadFieldFloat(text.data(), text.size(), power).accepted) << text;
    const OperatingPoint p = CalculateOperatingPoint(table, power);
    return FieldTextOf(power) + "," + FieldTextOf(p.realPower) + "," + FieldTextOf(p.exhaustTemp) +
           "," + FieldTextOf(p.massFlow) + "," + FieldTextOf(p.flueGasEnergy) + "," +
           (p.inRange ? "0" : "1") + "\n";
}

TEST(ProfileStream, WritesTheDialogsTextsForEveryRow) {
    const char* powers[] = {"25", "7.50", "  30\t", "2", "16", "1e1", "2.5D1", "0.000", "29.999",
                            "00012.25", "1", "30.001", "1e30", "-4"};
    std::string input, want = kHeader;
    for (const char* p : powers) {
        input += std::string(p) + "\n";
        want += DialogRow(p);
    }
    const StreamRun run = Stream(input);
    EXPECT_EQ(run.out, want);
    EXPECT_EQ(run.status, kExitOutOfRange);  // 0.000, 1, 30.001, 1e30 and -4 are outside
    EXPECT_NE(run.messages.find("radku 14, mimo rozsah 5,"), std::string::npos) << run.messages;
}

TEST(ProfileStream, SkipsBlankAndCommentLines) {
    const StreamRun run = Stream("# profil\n\n   \n\t\r\n25\r\n#30\n7.5");
    EXPECT_EQ(run.out, kHeader + DialogRow("25") + DialogRow("7.5"));
    EXPECT_EQ(run.status, kExitInRange);
    EXPECT_NE(run.messages.find("radku 2, mimo rozsah 0,"), std::string::npos) << run.messages;
}

std::string SampleDataFile() {
    std::ifstream file(MEVRAT_SAMPLE_DATA, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// An input without a single data row is refused, not summed to nothing: the rows' output
// ends saying it is incomplete, and there is no summary. One row is enough to be read.
TEST(ProfileStream, AnInputWithoutADataRowIsRefused) {
    const std::string sample = SampleDataFile();
    ASSERT_GT(sample.size(), 400u);
    const char kRefusal[] = "mevratc: v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)\n";
    const struct Case {
        const char* what;
        std::string input;
    } cases[] = {
        {"empty", ""},
        {"blank and comment lines", "# profil\n\n  \r\n#25\n"},
        {"a header alone", "Datum;V\xfdkon [kW]\r\n"},
        {"a preamble and a header", "Odberne misto: Novak\r\n\r\nDatum;V\xfdkon [kW]\r\n"},
        {"a plain text", "Toto je poznamka.\nProfil bude pozdeji.\n"},
        {"the characteristic (three lines of numbers)", sample},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_EQ(run.status, kExitFailed) << c.what;
        EXPECT_EQ(run.messages, kRefusal) << c.what;
        const std::string lastLine =
            "# mevratc: v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek), vystup je neuplny";
        const std::size_t at = run.out.find(lastLine);
        EXPECT_NE(at, std::string::npos) << c.what << ": " << run.out;
        EXPECT_EQ(run.out.find('\n', at == std::string::npos ? 0 : at), run.out.size() - 1) << run.out;
    }
    for (const char* input : {"Datum;V\xfdkon [kW]\r\n1.1.2025 0:00;12,5\r\n", "# profil\n\n25\n"}) {
        const StreamRun run = Stream(input);
        EXPECT_EQ(run.status, kExitInRange) << input;
        EXPECT_NE(run.messages.find("mevratc: radku 1,"), std::string::npos) << run.messages;
    }
}

TEST(ProfileStream, SumsTheFlueGasEnergyInDouble) {
    // Each row one hour: kW become kWh. The sum of the dialog's float values, in double.
    const PerformanceTable table = SampleTable();
    std::string input;
    double sum = 0;
    for (int i = 0; i < 3000; ++i) {
        const float power = 2.0f + float(i % 2801) / 100.0f;
        input += FieldTextOf(power) + "\n";
        sum += double(CalculateOperatingPoint(table, power).flueGasEnergy);
    }
    char want[64];
    std::snprintf(want, sizeof want, "energie ve spalinach %.3f kWh,", sum);
    const StreamRun run = Stream(input);
    EXPECT_NE(run.messages.find(want), std::string::npos) << run.messages << " want " << want;
}

TEST(ProfileStream, WritesANotANumberSumAsTheRowsWriteANotANumber) {
    // Temperatures of +-1e38 and flows of 1e38: the flue-gas energies overflow to -inf and
    // +inf at alternate points, and their sum is a NaN (with the sign bit set, on x86).
    PerformanceTable table{};
    for (int k = 0; k < kPointCount; ++k) {
        TableEntry(table, kPowerRow, k) = ToRealPower(float(k + 2));
        TableEntry(table, kTemperatureRow, k) = k % 2 ? 1e38f : -1e38f;
        TableEntry(table, kMassFlowRow, k) = 1e38f;
    }
    SteepPoint steep;
    ASSERT_TRUE(FillSlopes(table, steep));
    const StreamRun run = Stream("10\n11\n", 1000, {}, table);
    EXPECT_NE(run.out.find(",-inf,0\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(",inf,0\n"), std::string::npos) << run.out;
    const std::string nan = FieldTextOf(std::numeric_limits<float>::quiet_NaN());
    EXPECT_NE(run.messages.find("radku 2, mimo rozsah 0,"), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find(", energie ve spalinach " + nan + " kWh,"), std::string::npos)
        << run.messages;
}

std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// Only what cannot be read as a table stops a run: the rows before it, then a last line that
// says the output stops short, and no summary.
TEST(ProfileStream, WhatCannotBeReadStopsWithItsLineAndNoSummary) {
    const std::string table = "Datum;P\n1.1.2025 0:00;12,5\n1.1.2025 0:15;13\n";
    struct Case {
        std::string input;
        std::size_t rowsBefore;
        const char* message;
    } cases[] = {
        // Past the start the detection looks at (which it would refuse with no output at all).
        {Repeated("25\n", 250) + "7" + '\0' + "5\n", 250,
         "mevratc: radek 251 obsahuje bajt NUL: soubor neni text (ulozte ho jako CSV)\n"},
        {table + "\xEF\xBB\xBF" "Datum;P\n", 2, "mevratc: radek 4 zacina znackou BOM: uprostred profilu zacina dalsi soubor\n"},
        {table + "1.1.2025 0:75;13\n", 2,
         "mevratc: radek 4, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
        // A power without a time, then more rows: not a totals row, but a row that has no time.
        {table + ";14\n1.1.2025 0:45;13\n", 2,
         "mevratc: radek 4, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
        {table + "poznamka;14\n\n1.1.2025 0:45;13\n", 2,
         "mevratc: radek 4, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
        // A quote that never closes, past the line capacity.
        {table + "1.1.2025 0:30;\"13\n" + std::string(5000, 'x') + "\n", 2,
         "mevratc: radek 4: bunka v uvozovkach neni uzavrena do 4096 bajtu\n"},
        {table + "1.1.2025 0:30;13;" + std::string(5000, 'x') + "\n", 2, "mevratc: radek 4 je delsi nez 4096 bajtu\n"},
        // No row in the start the detection looks at, to tell the power column by.
        {"Datum;P\n" + Repeated("\n", 250) + "1.1.2025 0:00;12,5\n", 250,
         "mevratc: radek 252: nevim, ktery sloupec je vykon (--column)\n"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_EQ(run.status, kExitFailed) << c.input.substr(0, 80);
        EXPECT_EQ(run.messages, c.message) << c.input.substr(0, 80);
        std::size_t rows = std::count(run.out.begin(), run.out.end(), '\n') - 2;
        EXPECT_EQ(rows, c.rowsBefore) << c.input.substr(0, 80);
        const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
        EXPECT_EQ(run.out.substr(last + 1, 11), "# mevratc: ") << run.out;
        EXPECT_NE(run.out.find("vystup je neuplny\n"), std::string::npos);
    }
}

// A power cell that is no number keeps its row, with empty results and a mark of its own,
// in bare powers and in a table alike; the summary names the first of them, the totals leave
// them out and the status says not every row has a result.
TEST(ProfileStream, CellsThatAreNoNumberAreMarkedAndNamed) {
    const StreamRun bare = Stream("25\n7,5x\n#N/A\n30\n\"a,b\"\n7.5\n");
    EXPECT_EQ(bare.status, kExitOutOfRange);
    // Its cell as CSV writes it: quoted where it holds the delimiter.
    EXPECT_EQ(bare.out, kHeader + DialogRow("25") + "\"7,5x\",,,,,neni cislo\n#N/A,,,,,neni cislo\n" +
                            DialogRow("30") + "\"a,b\",,,,,neni cislo\n" + DialogRow("7.5"));
    EXPECT_NE(bare.messages.find("radku 6, mimo rozsah 0, chybi 0, neni cislo 3, hodin 3.000,"),
              std::string::npos) << bare.messages;
    EXPECT_NE(bare.messages.find("\nmevratc: neni cislo: radek 2 \"7,5x\", radek 3 \"#N/A\", radek 5 \"a,b\"\n"),
              std::string::npos) << bare.messages;

    std::string table = "Datum;P\n";
    std::string want = "Datum;P;Realny el. vykon [kW];V\xC3\xBDstupn\xC3\xAD teplota [st. C];Hmotnostn\xC3\xAD tok "
           "[kg/s];Energie ve spalinach [kW];Mimo rozsah\n";
    const char* cells[] = {"12,5", "#N/A", "", "-", "Err:502", "-0,00", "#HODNOTA!", "12,5 kvar", "n/a", "12,5"};
    for (int i = 0; i < 10; ++i) {
        const std::string row = "1.1.2025 " + std::to_string(i / 4) + ":" + std::to_string(10 + i % 4 * 15) + ";" + cells[i];
        table += row + "\n";
        const std::string cell = cells[i];
        want += row + (cell == "12,5" ? ";9,4125;229,35;0,208;53,3784;0"
                     : cell == "-0,00" ? ";-2,65;0;0;0;1" : cell.empty() ? ";;;;;chybi" : ";;;;;neni cislo") + "\n";
    }
    const StreamRun run = Stream(table);
    EXPECT_EQ(run.status, kExitOutOfRange);
    EXPECT_EQ(run.out, want);
    EXPECT_NE(run.messages.find("radku 10, mimo rozsah 1, chybi 1, neni cislo 6, hodin 0.750,"),
              std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("\nmevratc: neni cislo: radek 3 \"#N/A\", radek 5 \"-\", radek 6 "
                                "\"Err:502\", radek 8 \"#HODNOTA!\", radek 9 \"12,5 kvar\" a dalsich 1\n"),
              std::string::npos) << run.messages;
}

TEST(ProfileStream, ADelimitedProfileComesOutTheSameWhateverTheReads) {
    const std::string input =
        "Datum;V\xFDkon [kW]\r\n1.1.2025 0:00;12,5\r\n1.1.2025 0:15;\r\n"
        "1.1.2025 0:30;\"25,0\"\r\n1.1.2025 0:45;1,5\r\n";
    const StreamRun whole = Stream(input);
    EXPECT_EQ(whole.status, kExitOutOfRange);
    const std::size_t header = whole.out.find("\r\n");
    EXPECT_EQ(whole.out.substr(header),
              "\r\n1.1.2025 0:00;12,5;9,4125;229,35;0,208;53,3784;0\r\n"
              "1.1.2025 0:15;;;;;;chybi\r\n"
              "1.1.2025 0:30;\"25,0\";21,475;261,1;0,281;76,6684;0\r\n"
              "1.1.2025 0:45;1,5;-1,2025;0;0;0;1\r\n");
    EXPECT_NE(whole.messages.find("interval 15 min (nejcastejsi krok casu)"), std::string::npos)
        << whole.messages;
    for (std::size_t piece : {1, 2, 7, 64}) {
        const StreamRun run = Stream(input, piece);
        EXPECT_EQ(run.out, whole.out) << piece;
        EXPECT_EQ(run.messages, whole.messages) << piece;
    }
    ProfileOptions options;
    options.intervalMinutes = 30;
    const StreamRun longer = Stream(input, 1000, options);
    EXPECT_EQ(longer.out, whole.out);
    EXPECT_NE(longer.messages.find("interval 30 min (--interval)"), std::string::npos);
    EXPECT_NE(longer.messages.find("hodin 1.500, hodin mimo rozsah 0.500"), std::string::npos)
        << longer.messages;
}

// Bare powers pass over their blank and comment lines, as ever; a table keeps every line
// where it was: those above and below it as they were, those inside it without a row too.
TEST(ProfileStream, EveryLineOfATableStaysWhereItWas) {
    const std::string input = "Odberne misto;12345\r\n# export 2025\r\n\r\nDatum;P\r\n;kW\r\n"
                              "1.1.2025 0:00;12,5\r\n\r\n  \t\r\n;;\r\n#poznamka;1\r\nDatum;P\r\n"
                              "1.1.2025 0:15;;\r\n1.1.2025 0:30;1,5\r\nCelkem;14\r\n;\r\n\r\n";
    const StreamRun run = Stream(input);
    EXPECT_EQ(run.status, kExitOutOfRange) << run.messages;
    EXPECT_EQ(run.out,
              "Odberne misto;12345\r\n# export 2025\r\n\r\n"
              "Datum;P;Realny el. vykon [kW];V\xC3\xBDstupn\xC3\xAD teplota [st. C];Hmotnostn\xC3\xAD tok "
              "[kg/s];Energie ve spalinach [kW];Mimo rozsah\r\n;kW;kW;st. C;kg/s;kW;\r\n"
              "1.1.2025 0:00;12,5;9,4125;229,35;0,208;53,3784;0\r\n\r\n  \t\r\n;;\r\n#poznamka;1\r\n"
              "Datum;P\r\n1.1.2025 0:15;;;;;;;chybi\r\n1.1.2025 0:30;1,5;-1,2025;0;0;0;1\r\n"
              "Celkem;14\r\n;\r\n\r\n");
    EXPECT_NE(run.messages.find("\nmevratc: tabulka: uvod radky 1-3, zahlavi radek 4, jednotky radek 5, "
                                "data radky 6-13, zapati radky 14-16, radky bez dat uvnitr 5 (prvni radek 7)\n"),
              std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("jednotka kW (z radku jednotek)"), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("radku 3, mimo rozsah 1, chybi 1, neni cislo 0,"), std::string::npos)
        << run.messages;
    // The same without the table's lines: bare powers' blank and comment lines go.
    const StreamRun bare = Stream("# profil\n\n25\n\n#30\n7.5\nCelkem\n");
    EXPECT_EQ(bare.out, kHeader + DialogRow("25") + DialogRow("7.5") + "Celkem\n");
    EXPECT_NE(bare.messages.find("\nmevratc: tabulka: data radky 3-6, zapati radek 7\n"), std::string::npos)
        << bare.messages;
}

// What comes after the last data row is held back until a row or the end tells what it is,
// and only so much: a longer run of lines without a row goes out as it was, only counted.
TEST(ProfileStream, LinesAfterTheLastRowAreHeldWithinABound) {
    const std::string head = "P;Realny el. vykon [kW];V\xC3\xBDstupn\xC3\xAD teplota [st. C];Hmotnostn\xC3\xAD "
                             "tok [kg/s];Energie ve spalinach [kW];Mimo rozsah\n";
    const std::string row = "12,5;9,4125;229,35;0,208;53,3784;0\n";
    const std::size_t bound = RowSource::kHeldLines;
    struct Case {
        std::size_t blanks;  // lines without a row after the words, before the next row
        const char* mark;    // what the words come out as
        std::size_t notNumbers, withoutData;
    } cases[] = {
        {3, "viz poznamka;;;;;neni cislo\n", 1, 3},  // inside the table: a row that is no number
        {bound + 5, "viz poznamka\n", 0, bound + 6}, // past the bound: a line without a row
    };
    for (const Case& c : cases) {
        const std::string blanks(c.blanks, '\n');
        const StreamRun run = Stream("P\n12,5\nviz poznamka\n" + blanks + "12,5\nCelkem\n\n");
        EXPECT_EQ(run.out, head + row + c.mark + blanks + row + "Celkem\n\n") << c.blanks;
        const std::string last = std::to_string(c.blanks + 4);
        EXPECT_NE(run.messages.find("data radky 2-" + last + ", zapati radky " + last.substr(0, 0) +
                                    std::to_string(c.blanks + 5) + "-" + std::to_string(c.blanks + 6) +
                                    ", radky bez dat uvnitr " + std::to_string(c.withoutData)),
                  std::string::npos) << c.blanks << run.messages;
        EXPECT_NE(run.messages.find("neni cislo " + std::to_string(c.notNumbers) + ","), std::string::npos)
            << c.blanks << run.messages;
    }
}

// A power in another unit than kW is turned into kW in double, then stored as a float, and
// shown in kW before the results: the row of 12 500 W is the row of 12,5 kW, and the energy
// of a quarter hour, 3,125 kWh, is the mean power of 12,5 kW.
TEST(ProfileStream, OtherUnitsBecomeKilowatts) {
    const std::string results = ";12,5;9,4125;229,35;0,208;53,3784;0";
    const std::string headings = ";V\xC3\xBDkon [kW];Realny el. vykon [kW];V\xC3\xBDstupn\xC3\xAD teplota [st. C];"
                                 "Hmotnostn\xC3\xAD tok [kg/s];Energie ve spalinach [kW];Mimo rozsah";
    struct Case {
        std::string heading, cell, unitOption;
        const char* said;
    } cases[] = {
        {"P [W]", "12 500", "", "jednotka W (ze zahlavi), na kW: W / 1000"},
        {"P [MW]", "0,0125", "", "jednotka MW (ze zahlavi), na kW: MW * 1000"},
        {"Energie [kWh]", "3,125", "", "jednotka kWh (ze zahlavi), na kW: kWh * 60 / 15 min"},
        {"E [Wh]", "3125", "", "jednotka Wh (ze zahlavi), na kW: Wh * 60 / (1000 * 15 min)"},
        {"Vykon", "12500", "W", "jednotka W (--unit), na kW: W / 1000"},
        {"Vykon", "12 500 W", "", "jednotka W (z bunek), na kW: W / 1000"},
    };
    for (const Case& c : cases) {
        std::string input = "Datum;" + c.heading + "\n", want = "Datum;" + c.heading + headings + "\n";
        for (int i = 0; i < 4; ++i) {
            const std::string row = "1.1.2025 0:" + std::to_string(10 + 15 * i) + ";" + c.cell;
            input += row + "\n";
            want += row + results + "\n";
        }
        ProfileOptions options;
        options.unit = c.unitOption;
        const StreamRun run = Stream(input, 1000, options);
        EXPECT_EQ(run.out, want) << c.heading;
        EXPECT_NE(run.messages.find(c.said), std::string::npos) << run.messages;
        EXPECT_NE(run.messages.find("el. energie 9.413 kWh,"), std::string::npos) << run.messages;
    }
    // An energy turned into power over the step of the first rows, which the profile does not
    // keep: the output says it is not to be used.
    std::string input = "Datum;E [kWh]\n";
    for (int i = 0; i < 250; ++i)
        input += std::to_string(1 + i / 96) + ".1.2025 " + std::to_string(i % 96 / 4) + ":" +
                 std::to_string(10 + i % 4 * 15) + ";3\n";
    for (int i = 0; i < 300; ++i) input += std::to_string(5 + i / 24) + ".1.2025 " + std::to_string(i % 24) + ":00;3\n";
    const StreamRun changed = Stream(input);
    EXPECT_EQ(changed.status, kExitFailed);
    EXPECT_EQ(changed.messages, "mevratc: energie byly prevedeny na vykon za krok 15 min z prvnich radku, "
                                "ale nejcastejsi krok profilu je 60 min: zadejte --interval MINUTY\n");
    EXPECT_NE(changed.out.find("\n# mevratc: energie byly"), std::string::npos);
}

// Line ends of CR alone are lines, and the output keeps them; a quoted cell that holds line
// breaks keeps its record on as many lines, the results after its last.
TEST(ProfileStream, LineEndsAndLineBreaksInCellsStayAsTheyWere) {
    const StreamRun cr = Stream("Datum;P\r1.1.2025 0:00;12,5\r1.1.2025 0:15;\"1\n2\"\r1.1.2025 0:30;12,5\r");
    ASSERT_NE(cr.out.find('\r'), std::string::npos) << cr.messages;
    EXPECT_EQ(cr.out.substr(cr.out.find('\r')),
              "\r1.1.2025 0:00;12,5;9,4125;229,35;0,208;53,3784;0\r1.1.2025 0:15;\"1\n2\";;;;;neni cislo\r"
              "1.1.2025 0:30;12,5;9,4125;229,35;0,208;53,3784;0\r");
    EXPECT_NE(cr.messages.find("konce radku CR,"), std::string::npos) << cr.messages;
    const StreamRun breaks = Stream("Datum;\"Vykon\r\n[kW]\";Poznamka\r\n1.1.2025 0:00;12,5;\"a\r\nb;\"\"c\"\"\"\r\n"
                                    "1.1.2025 0:15;12,5;\r\n");
    EXPECT_EQ(breaks.out, "Datum;\"Vykon\r\n[kW]\";Poznamka;Realny el. vykon [kW];V\xC3\xBDstupn\xC3\xAD teplota "
                          "[st. C];Hmotnostn\xC3\xAD tok [kg/s];Energie ve spalinach [kW];Mimo rozsah\r\n"
                          "1.1.2025 0:00;12,5;\"a\r\nb;\"\"c\"\"\";9,4125;229,35;0,208;53,3784;0\r\n"
                          "1.1.2025 0:15;12,5;;9,4125;229,35;0,208;53,3784;0\r\n");
    EXPECT_NE(breaks.messages.find("vykon ve sloupci 2 (Vykon [kW])"), std::string::npos) << breaks.messages;
    EXPECT_NE(breaks.messages.find("tabulka: zahlavi radky 1-2, data radky 3-5\n"), std::string::npos)
        << breaks.messages;
}

// A line of up to the capacity is whole, whatever its line end; a longer row of cells is
// refused, as its stand-in no longer holds its cells.
TEST(ProfileStream, ALineOfTheCapacityIsReadAndALongerRowRefused) {
    const std::string start = "Datum;P;poznamka\n1.1.2025 0:00;12,5;a\n";
    const struct {
        std::size_t length;
        bool read;
    } cases[] = {{4095, true}, {4096, true}, {4098, false}, {5000, false}};
    for (const auto& c : cases) {
        const std::string row = "1.1.2025 0:15;25;" + std::string(c.length - 17, 'x');
        for (const char* end : {"\n", "\r\n"}) {
            const StreamRun run = Stream(start + row + end + "1.1.2025 0:30;3;b\n");
            if (c.read) {
                EXPECT_EQ(run.status, kExitInRange) << c.length << run.messages;
                EXPECT_NE(run.out.find(row + ";21,475;"), std::string::npos) << c.length;
            } else {
                EXPECT_EQ(run.messages, "mevratc: radek 3 je delsi nez 4096 bajtu\n") << c.length;
            }
        }
    }
}

TEST(ProfileStream, ADecimalCommaInACommaDelimitedProfileIsQuotedInTheResultsToo) {
    const StreamRun run = Stream("den,vykon\n2025-01-01,\"12,5\"\n2025-01-02,\n2025-01-03,\"1,5\"\n");
    EXPECT_EQ(run.out, "den,vykon,Realny el. vykon [kW],Výstupní teplota [st. C],"
                       "Hmotnostní tok [kg/s],Energie ve spalinach [kW],Mimo rozsah\n"
                       "2025-01-01,\"12,5\",\"9,4125\",\"229,35\",\"0,208\",\"53,3784\",0\n"
                       "2025-01-02,,,,,,chybi\n"
                       "2025-01-03,\"1,5\",\"-1,2025\",\"0\",\"0\",\"0\",1\n");
}

TEST(ProfileStream, AGapAsTheFirstStepIsCountedNotTakenForTheStep) {
    const StreamRun run = Stream("cas;P\n1.1.2025 0:00;1\n1.1.2025 2:00;2\n1.1.2025 2:15;3\n"
                                 "1.1.2025 2:30;4\n1.1.2025 2:45;5\n");
    EXPECT_NE(run.messages.find("mevratc: interval 15 min (nejcastejsi krok casu), mezery 1 "
                                "(chybi kroku 7), navraty casu 0, kratsi kroky 0, zmeny casu 0, od "
                                "2025-01-01 00:00 do 2025-01-01 02:45\n"),
              std::string::npos) << run.messages;
}

// A timestamp that cannot be read names its cell: with a date and a time column, the one that
// is wrong.
TEST(ProfileStream, ABadTimestampNamesItsColumn) {
    struct Case {
        const char* row;
        const char* message;
    } cases[] = {
        {"1.1.2025;0:15;25", nullptr},
        {"1.1.2025;0:75;2", "mevratc: radek 5, sloupec 2: neni datum a cas jako v prvnich radcich "
                            "(d.m.rrrr h:mm)\n"},
        {"1.1.2025;;2", "mevratc: radek 5, sloupec 2: neni datum a cas jako v prvnich radcich "
                        "(d.m.rrrr h:mm)\n"},
        {"32.1.2025;0:15;2", "mevratc: radek 5, sloupec 1: neni datum a cas jako v prvnich "
                             "radcich (d.m.rrrr h:mm)\n"},
        {"32.1.2025;x;2", "mevratc: radek 5, sloupec 1: neni datum a cas jako v prvnich radcich "
                          "(d.m.rrrr h:mm)\n"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(std::string("Datum;Cas;P\n1.1.2025;0:00;12\n1.1.2025;0:05;12\n"
                                                 "1.1.2025;0:10;12\n") + c.row + "\n");
        if (!c.message) {
            EXPECT_EQ(run.status, kExitInRange) << run.messages;
            continue;
        }
        EXPECT_EQ(run.status, kExitFailed) << c.row;
        EXPECT_EQ(run.messages, c.message) << c.row;
    }
    const StreamRun oneCell = Stream("cas;P\n1.1.2025 0:00;1\n1.1.2025 0:15;1\n1.1.2025 x;2\n");
    EXPECT_EQ(oneCell.messages, "mevratc: radek 4, sloupec 1: neni datum a cas jako v prvnich "
                                "radcich (d.m.rrrr h:mm)\n");
}

TEST(ProfileStream, AColumnPastTheDetectedOnesIsRead) {
    std::string header = "cas", row1 = "1.1.2025 0:00", row2 = "1.1.2025 0:15";
    for (int i = 2; i <= 1500; ++i) {
        header += i == 1200 ? ";P" : ";h";
        row1 += i == 1200 ? ";12,5" : ";x";
        row2 += i == 1200 ? ";25" : ";y";
    }
    ProfileOptions options;
    options.column = "P";
    const StreamRun byName = Stream(header + "\n" + row1 + "\n" + row2 + "\n", 1000, options);
    EXPECT_EQ(byName.status, kExitInRange) << byName.messages;
    EXPECT_NE(byName.out.find(row1 + ";9,4125;229,35;0,208;53,3784;0\n"), std::string::npos);
    EXPECT_NE(byName.messages.find("vykon ve sloupci 1200 (P)"), std::string::npos)
        << byName.messages;
    options.column = "1200";
    EXPECT_EQ(Stream(header + "\n" + row1 + "\n" + row2 + "\n", 1000, options).out, byName.out);
}

// A reader that went away (a pipe closed early): the run stops reading within a buffer or
// two of the output, instead of reading and computing the whole input first.
TEST(ProfileStream, StopsReadingOnceTheOutputHasFailed) {
    for (const std::string line : {"25\n", "1.1.2025 0:00;12,5\n"}) {
        const std::size_t total = std::size_t(64) << 20;
        auto served = std::make_shared<std::size_t>(0);
        LineReader::Source source = [line, total, served](char* buffer, std::size_t capacity) -> long {
            std::size_t n = 0;
            for (; n + line.size() <= capacity && *served < total; n += line.size(), *served += line.size())
                std::memcpy(buffer + n, line.data(), line.size());
            return long(n);
        };
        const StreamRun run = StreamFrom(source, {}, SampleTable(), true);
        EXPECT_EQ(run.status, kExitFailed);
        EXPECT_EQ(run.messages, "mevratc: zapis vystupu selhal\n");
        EXPECT_LT(*served, std::size_t(4) << 20) << line;
    }
}

// A UTF-16 profile is read as its UTF-8 would be, and its output is that one's in UTF-16,
// in its byte order and with its BOM, whatever the reads: so every line of the input is the
// same line of the output in the same encoding.
TEST(ProfileStream, AUtf16ProfileComesOutInUtf16AsItsUtf8Would) {
    const std::string inputs[] = {
        "Datum\tČinný výkon [kW]\tPoznámka\r\n1.1.2025 0:00\t12,5\t\"dvě\r\nřádky €\"\r\n"
        "1.1.2025 0:15\t#N/A\t\r\n1.1.2025 0:30\t1,5\t\xF0\x9F\x98\x80\r\nCelkem\t14\r\n",
        "25\n7.5\n# poznámka\n30\n",
    };
    const struct {
        const char *iconvName, *name;
    } orders[] = {{"UTF-16LE", "UTF-16 LE s BOM"}, {"UTF-16BE", "UTF-16 BE s BOM"}};
    for (const std::string& text : inputs) {
        const StreamRun utf8 = Stream("\xEF\xBB\xBF" + text);
        ASSERT_NE(utf8.messages.find("UTF-8 s BOM"), std::string::npos) << utf8.messages;
        for (const auto& order : orders) {
            std::string messages = utf8.messages;
            messages.replace(messages.find("UTF-8 s BOM"), 11, order.name);
            const std::string input = Iconv("\xEF\xBB\xBF" + text, order.iconvName, "UTF-8");
            for (std::size_t piece : {1, 3, 1000}) {
                const StreamRun utf16 = Stream(input, piece);
                EXPECT_EQ(utf16.status, utf8.status) << order.name << " " << piece;
                EXPECT_EQ(utf16.out, Iconv(utf8.out, order.iconvName, "UTF-8")) << order.name << " " << piece;
                EXPECT_EQ(utf16.messages, messages) << order.name << " " << piece;
            }
        }
    }
}

// Bytes that are no UTF-16 stop the run at their line: past the start the detection reads,
// after the rows before them, with the last line of the output (in UTF-16) saying so; within
// it, before any output.
TEST(ProfileStream, BytesThatAreNoUtf16StopTheRunAtTheirLine) {
    const std::string rows = Iconv("\xEF\xBB\xBF" + Repeated("25\n", 250), "UTF-16LE", "UTF-8");
    const std::string table = Iconv("\xEF\xBB\xBF" "Datum;P\n1.1.2025 0:00;12,5\n", "UTF-16LE", "UTF-8");
    const struct {
        std::string input;
        std::string message;
        std::size_t rowsBefore;  // npos: no output at all
    } cases[] = {
        {rows + std::string("\x00\xDC", 2) + Iconv("5\n", "UTF-16LE", "UTF-8"),
         "radek 251: neplatne UTF-16, polovina dvojice U+DC00 bez druhe poloviny", 250},
        {rows + "2", "radek 251: soubor v UTF-16 konci pulkou znaku (lichy pocet bajtu)", 250},
        {table + "2", "radek 3: soubor v UTF-16 konci pulkou znaku (lichy pocet bajtu)", std::string::npos},
        {table + std::string("\x3D\xD8\n\x00", 4), "radek 3: neplatne UTF-16, polovina dvojice U+D83D bez druhe poloviny",
         std::string::npos},
    };
    for (const auto& c : cases)
        for (std::size_t piece : {1, 7, 1000}) {
            const StreamRun run = Stream(c.input, piece);
            EXPECT_EQ(run.status, kExitFailed);
            EXPECT_EQ(run.messages, "mevratc: " + c.message + "\n") << piece;
            if (c.rowsBefore == std::string::npos) {
                EXPECT_EQ(run.out, "") << piece;
                continue;
            }
            std::string want = "\xEF\xBB\xBF" + std::string(kHeader);
            for (std::size_t i = 0; i < c.rowsBefore; ++i) want += DialogRow("25");
            want += "# mevratc: " + c.message + ", vystup je neuplny\n";
            EXPECT_EQ(Iconv(run.out, "UTF-8", "UTF-16LE"), want) << piece;
        }
}

// The exports in tests/mevratc/profiles and its real/, a bad row among them, read 1 byte at a
// time and in other pieces: the detection and every row the same as from one read of the whole
// file, as a pipe or a busy machine may hand the input over in any pieces.
TEST(ProfileStream, EveryProfileFileComesOutTheSameWhateverTheReads) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MEVRAT_PROFILES_DIR))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".csv" || entry.path().extension() == ".tsv" ||
             entry.path().extension() == ".txt"))
            files.push_back(entry.path());
    ASSERT_GE(files.size(), 8u);
    for (const auto& path : files) {
        std::ifstream file(path, std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        const StreamRun whole = Stream(input, input.size() + 1);
        EXPECT_FALSE(whole.messages.empty()) << path;
        for (std::size_t piece : {1, 2, 3, 7, 64}) {
            const StreamRun run = Stream(input, piece);
            EXPECT_EQ(run.status, whole.status) << path << " in pieces of " << piece;
            EXPECT_EQ(run.out, whole.out) << path << " in pieces of " << piece;
            EXPECT_EQ(run.messages, whole.messages) << path << " in pieces of " << piece;
        }
    }
}

}  // namespace
