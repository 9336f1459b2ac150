// The profile mode on text in memory: rows as the dialog would show them, the lines that are
// skipped, the summary, and what a bad line leaves behind.

#include "profile/stream.h"

#include "profile/rows/row_source.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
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
#include "counted_calendar.h"
#include "profile/time/calendar.h"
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
        // No row in the start the detection looks at, to tell the power column by: the lines
        // above the table are the cause, and no option.
        {"Datum;P\n" + Repeated("\n", 250) + "1.1.2025 0:00;12,5\n", 250,
         "mevratc: radek 252: v prvnich 200 radcich neni zadny radek tabulky, podle nehoz by se poznal jeji "
         "cas a vykon (radky nad tabulkou jsou delsi); zkratte je\n"},
        // A quote that opens in a row and never closes: the rest would be one cell (its lines
        // written before the end tells).
        {table + "1.1.2025 0:30;13;\"pozn\n1.1.2025 0:45;13\n1.1.2025 1:00;13\n", 5,
         "mevratc: radek 4: bunka v uvozovkach se do konce souboru neuzavre (chybi uvozovky), vse za ni by "
         "byla jedna bunka\n"},
    };
    // The lines above the table longer than the start looked at: --column does not help.
    ProfileOptions column;
    column.column = "P";
    const StreamRun named = Stream("Datum;P\n" + Repeated("\n", 250) + "1.1.2025 0:00;12,5\n", 1000, column);
    EXPECT_EQ(named.status, kExitFailed);
    EXPECT_EQ(named.messages, "mevratc: radek 252: v prvnich 200 radcich neni zadny radek tabulky, podle nehoz "
                              "by se poznal jeji cas a vykon (radky nad tabulkou jsou delsi); zkratte je\n");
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

// An error code opening a row (the power first, cells after it) is that row's cell, not a
// comment's start, whatever the delimiter or a blank after it; a comment stays a comment.
TEST(ProfileStream, AnErrorCodeInARowsFirstCellIsNoComment) {
    for (const std::string d : {";", "\t", ","}) {
        const std::string table = "V\xC3\xBDkon [kW]" + d + "Teplota [\xC2\xB0" "C]\n12" + d + "20\n#HODNOTA!" + d +
                                  "21\n# poznamka" + d + "x\n25" + d + "22\n#N/A " + d + "23\n";
        const StreamRun run = Stream(table);
        EXPECT_EQ(run.status, kExitOutOfRange) << run.messages;
        EXPECT_NE(run.messages.find("data radky 2-6, radky bez dat uvnitr 1 (prvni radek 4)"), std::string::npos)
            << run.messages;
        EXPECT_NE(run.messages.find("radku 4, mimo rozsah 0, chybi 0, neni cislo 2, hodin 2.000,"), std::string::npos)
            << run.messages;
        EXPECT_NE(run.messages.find("neni cislo: radek 3 \"#HODNOTA!\", radek 6 \"#N/A \""), std::string::npos)
            << run.messages;
    }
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
                                "data radky 6-13, zapati radky 14-16, radky bez dat uvnitr 5 (prvni radek 7), "
                                "opakovane zahlavi 1 (dalsi export, prvni radek 11; jeho uvod a zahlavi bez "
                                "vysledku)\n"),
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

// Exports without a time pasted one after another: the next one's header block (its preamble,
// the header, a units row, a row of how each value was taken) is no row and no number.
TEST(ProfileStream, ExportsWithoutATimePastedReadTheirRowsOnly) {
    const struct Case {
        const char* input;
        const char* counts;
    } cases[] = {
        {"P\nkW\n11,5\n20,5\nP\nkW\n29,5\n", "radku 3, mimo rozsah 0, chybi 0, neni cislo 0,"},
        {"P\nInst\nkW\n11,5\n20,5\nP\nInst\nkW\n29,5\nP\nInst\nkW\n26\n",
         "radku 4, mimo rozsah 0, chybi 0, neni cislo 0,"},
        {"Odberne misto;859182400000123456\n\nP;Q\nkW;kvar\n11,5;1\n20,5;1\n"
         "Odberne misto;859182400000123456\n\nP;Q\nkW;kvar\n29,5;1\n",
         "radku 3, mimo rozsah 0, chybi 0, neni cislo 0,"},
        // Words among the rows of one export stay rows that are no number.
        {"P\nkW\n11,5\nviz poznamka\n20,5\n", "radku 3, mimo rozsah 0, chybi 0, neni cislo 1,"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_NE(run.messages.find(c.counts), std::string::npos) << c.input << run.messages;
    }
}

// Text in aligned columns: each row's power where its column stands, a blank one missing
// (the voltage after it not taken for it), an error touching the date no number; the
// results in columns of their own after the widest line, which a second run reads again.
TEST(ProfileStream, AlignedColumnsAreReadWhereTheyStandAndAnsweredInColumns) {
    const std::string input =
        "Datum a \xC4\x8D" "as        V\xC3\xBDkon [kW]   Nap\xC4\x9Bt\xC3\xAD [V]   \r\n"
        "      1.1.2025 0:00         12,5          229\r\n"
        "      1.1.2025 0:15                     230,1\r\n"
        "      1.1.2025 0:30#N/A                   230\r\n"
        "      1.1.2025 0:45          1,5        231,1\r\n";
    const StreamRun run = Stream(input, 7);
    EXPECT_EQ(run.status, kExitOutOfRange) << run.messages;
    // Each line is 45 characters wide; each result after two spaces in a column as wide as
    // its heading (21, 24, 21, 25) or 12.
    EXPECT_EQ(run.out,
              "Datum a \xC4\x8D" "as        V\xC3\xBDkon [kW]   Nap\xC4\x9Bt\xC3\xAD [V]     Realny el. vykon [kW]  "
              "V\xC3\xBDstupn\xC3\xAD teplota [st. C]  Hmotnostn\xC3\xAD tok [kg/s]  Energie ve spalinach [kW]  "
              "Mimo rozsah\r\n"
              "      1.1.2025 0:00         12,5          229" + std::string(17, ' ') + "9,4125" +
              std::string(20, ' ') + "229,35" + std::string(18, ' ') + "0,208" + std::string(20, ' ') + "53,3784" +
              std::string(13, ' ') + "0\r\n"
              "      1.1.2025 0:15                     230,1" + std::string(108, ' ') + "chybi\r\n"
              "      1.1.2025 0:30#N/A                   230" + std::string(103, ' ') + "neni cislo\r\n"
              "      1.1.2025 0:45          1,5        231,1" + std::string(16, ' ') + "-1,2025" +
              std::string(25, ' ') + "0" + std::string(22, ' ') + "0" + std::string(26, ' ') + "0" +
              std::string(13, ' ') + "1\r\n");
    EXPECT_NE(run.messages.find("oddelovac mezery (zarovnane sloupce), desetinna carka, konce radku CR LF, "
                                "zahlavi, cas ve sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2"),
              std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("radku 4, mimo rozsah 1, chybi 1, neni cislo 1,"), std::string::npos) << run.messages;
    EXPECT_NE(run.messages.find("neni cislo: radek 4 \"#N/A\""), std::string::npos) << run.messages;
    // The output read again, its power named: the same rows, their results once more.
    ProfileOptions column;
    column.column = "2";
    const StreamRun again = Stream(run.out, 1000, column);
    EXPECT_NE(again.messages.find("oddelovac mezery (zarovnane sloupce)"), std::string::npos) << again.messages;
    EXPECT_NE(again.messages.find("radku 4, mimo rozsah 1, chybi 1, neni cislo 1,"), std::string::npos)
        << again.messages;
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
        {"E [J]", "11250000", "", "jednotka J (ze zahlavi), na kW: J / (60000 * 15 min)"},
        {"E [kJ]", "11250", "", "jednotka kJ (ze zahlavi), na kW: kJ / (60 * 15 min)"},
        {"E [MJ]", "11,25", "", "jednotka MJ (ze zahlavi), na kW: MJ * 1000 / (60 * 15 min)"},
        {"E [GJ]", "0,01125", "", "jednotka GJ (ze zahlavi), na kW: GJ * 1000000 / (60 * 15 min)"},
        {"Hodnota;MJ", "12500;W", "", "jednotka W (ze sloupce jednotek 3), na kW: W / 1000"},
        // Delivery written below zero: the sign turned, and said.
        {"Dod\xC3\xA1vka [kW]", "-12,5", "", "jednotka kW (ze zahlavi), znamenko obraceno (dodavka zapsana zaporne)"},
        {"Einspeisung [W]", "-12500", "", "jednotka W (ze zahlavi), na kW: W / 1000, znamenko obraceno"},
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

// The summary's line that starts with start ("mevratc: radku "), or "" without one.
std::string SummaryLine(const std::string& messages, const std::string& start) {
    const std::size_t at = messages.find(start);
    return at == std::string::npos ? "" : messages.substr(at, messages.find('\n', at) - at);
}

// Quarter hours of 1.1.2025 from the minute first, one row each: "1.1.2025 h:mm;power".
std::string QuarterRows(int first, int count, int powerFrom = 12) {
    std::string rows;
    for (int m = first; m < first + 15 * count; m += 15)
        rows += "1.1.2025 " + std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) +
                ";" + std::to_string(powerFrom + m / 15) + "\n";
    return rows;
}

// The first row's power a mark where a value is not: a row like the others, its header the
// header, in every form a profile takes.
TEST(ProfileStream, AFirstRowWithoutAValueIsARow) {
    struct Case {
        std::string input, table;
    } cases[] = {
        {"Odberne misto;8591824\nDatum;Vykon [W]\n1.1.2025 0:00;#N/A\n1.1.2025 0:15;12500\n1.1.2025 0:30;25000\n",
         "uvod radek 1, zahlavi radek 2, data radky 3-5"},
        {"Datum;Cas;Vykon [W]\n1.1.2025;0:00;-\n1.1.2025;0:15;12500\n1.1.2025;0:30;25000\n",
         "zahlavi radek 1, data radky 2-4"},
        {"Vykon [W]\nNaN\n12500\n25000\n", "zahlavi radek 1, data radky 2-4"},
        {"Vykon [W];Proud [A]\n#N/A;18\n12500;18\n25000;36\n", "zahlavi radek 1, data radky 2-4"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_EQ(run.status, kExitOutOfRange) << c.input << run.messages;
        EXPECT_EQ(SummaryLine(run.messages, "mevratc: tabulka"), "mevratc: tabulka: " + c.table) << c.input;
        EXPECT_NE(run.messages.find("jednotka W (ze zahlavi)"), std::string::npos) << run.messages;
        EXPECT_NE(run.messages.find("radku 3, mimo rozsah 0, chybi 0, neni cislo 1, hodin "), std::string::npos)
            << run.messages;
    }
}

// A logger's units row and row of how each value was taken: kept in the header, said, and the
// rows under them read as the same rows without them.
TEST(ProfileStream, ALoggersHeaderBlockIsKeptAndTheRowsReadAsWithout) {
    const std::string rows = "1.1.2025 0:00;12,5;400\n1.1.2025 0:15;13;400\n1.1.2025 0:30;14;400\n";
    const StreamRun plain = Stream("Cas;P [kW];U [V]\n" + rows);
    const StreamRun logger = Stream("Cas;P;U\n;kW;V\n;Avg;Smp\n" + rows);
    EXPECT_EQ(logger.status, kExitInRange) << logger.messages;
    EXPECT_EQ(SummaryLine(logger.messages, "mevratc: radku "), SummaryLine(plain.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(logger.messages, "mevratc: tabulka"),
              "mevratc: tabulka: zahlavi radek 1, jednotky radek 2, zpracovani radek 3, data radky 4-6");
    EXPECT_NE(logger.out.find("\n;kW;V;kW;st. C;kg/s;kW;\n;Avg;Smp\n1.1.2025 0:00;12,5;400;9,4125;"),
              std::string::npos) << logger.out;
}

// Exports pasted one after another, each with its preamble and header: the rows add up as
// those of one export, the lines between are kept without results and the header's repeats
// said; without the header again, a preamble's line inside the table is still refused.
TEST(ProfileStream, ExportsPastedOneAfterAnotherAddUpAsOne) {
    const std::string head = "Odberne misto;859182400000123456\nObdobi;1.1.2025 - 31.1.2025\n\nDatum;Vykon [kW]\n";
    const std::string dateHead = "Odberne misto;859182400000123456\nObdobi;1.1.2025;31.1.2025\nDatum;Cas;Vykon [kW]\n";
    const auto twoCells = [](std::string rows) {
        for (std::size_t at = rows.find(" "); at != std::string::npos; at = rows.find(" ", at)) rows[at] = ';';
        return rows;
    };
    const StreamRun one = Stream(head + QuarterRows(0, 8));
    struct Case {
        std::string input, table;
    } cases[] = {
        {head + QuarterRows(0, 4) + head + QuarterRows(60, 4),
         "uvod radky 1-3, zahlavi radek 4, data radky 5-16, radky bez dat uvnitr 4 (prvni radek 9), opakovane "
         "zahlavi 1 (dalsi export, prvni radek 12; jeho uvod a zahlavi bez vysledku)"},
        {head + QuarterRows(0, 3) + "Celkem;40\n" + head + QuarterRows(45, 2) + head + QuarterRows(75, 3),
         "uvod radky 1-3, zahlavi radek 4, data radky 5-21, radky bez dat uvnitr 9 (prvni radek 8), opakovane "
         "zahlavi 2 (dalsi export, prvni radek 12; jeho uvod a zahlavi bez vysledku)"},
        {dateHead + twoCells(QuarterRows(0, 4)) + dateHead + twoCells(QuarterRows(60, 4)),
         "uvod radky 1-2, zahlavi radek 3, data radky 4-14, radky bez dat uvnitr 3 (prvni radek 8), opakovane "
         "zahlavi 1 (dalsi export, prvni radek 10; jeho uvod a zahlavi bez vysledku)"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_EQ(run.status, one.status) << c.input << run.messages;
        EXPECT_EQ(SummaryLine(run.messages, "mevratc: radku "), SummaryLine(one.messages, "mevratc: radku "));
        EXPECT_EQ(SummaryLine(run.messages, "mevratc: interval"), SummaryLine(one.messages, "mevratc: interval"));
        EXPECT_EQ(SummaryLine(run.messages, "mevratc: tabulka"), "mevratc: tabulka: " + c.table) << c.input;
        EXPECT_NE(run.out.find("\nOdberne misto;859182400000123456\n"), std::string::npos) << run.out;
    }
    struct Refused {
        std::string input, message;
    } refused[] = {
        // A power without a time, and no header after it.
        {head + QuarterRows(0, 4) + "Odberne misto;859182400000123456\n" + QuarterRows(60, 4),
         "mevratc: radek 9, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
        // Written as a time but not one: inside the table or below it.
        {dateHead + twoCells(QuarterRows(0, 4)) + "Obdobi;1.1.2025;31.1.2025\n" + twoCells(QuarterRows(60, 4)),
         "mevratc: radek 8, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
        {dateHead + twoCells(QuarterRows(0, 4)) + "Obdobi;1.1.2025;31.1.2025\n",
         "mevratc: radek 8, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
    };
    for (const Refused& c : refused) {
        const StreamRun bad = Stream(c.input);
        EXPECT_EQ(bad.status, kExitFailed) << c.input;
        EXPECT_EQ(bad.messages, c.message) << c.input;
    }
}

// A time that goes back: rows that repeat earlier ones are kept as they were, without results
// and not counted, so that the totals are those of the profile without them; anything else
// at an earlier time stops the run naming both lines.
TEST(ProfileStream, ATimeGoingBackRepeatsEarlierRowsOrStops) {
    const std::string once = "Datum;P\n" + QuarterRows(0, 8);
    // Two exports pasted over each other: the second starts again at 0:45.
    const std::string pasted = "Datum;P\n" + QuarterRows(0, 6) + QuarterRows(45, 5);
    const StreamRun clean = Stream(once), run = Stream(pasted);
    EXPECT_EQ(run.status, clean.status);
    EXPECT_EQ(SummaryLine(run.messages, "mevratc: radku "), SummaryLine(clean.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(run.messages, "mevratc: interval"), SummaryLine(clean.messages, "mevratc: interval"));
    EXPECT_EQ(SummaryLine(run.messages, "mevratc: tabulka"),
              "mevratc: tabulka: zahlavi radek 1, data radky 2-12, opakovane radky 3 (cas se vratil, prvni "
              "radek 8; bez vysledku, nepocitaji se)");
    EXPECT_NE(run.out.find(";0\n1.1.2025 0:45;15\n1.1.2025 1:00;16\n1.1.2025 1:15;17\n1.1.2025 1:30;18;"),
              std::string::npos) << run.out;
    // The same line twice in a row is a repeat too; newest first, the same.
    const StreamRun twice = Stream("Datum;P\n" + QuarterRows(0, 3) + QuarterRows(30, 1) + QuarterRows(45, 5));
    EXPECT_EQ(SummaryLine(twice.messages, "mevratc: radku "), SummaryLine(clean.messages, "mevratc: radku "));
    // Days pasted over each other alike (dates that stand still from a row to the next are no
    // days: refused, as the dialect's tests show).
    std::string days = "Datum;P\n", daysOnce = "Datum;P\n";
    for (int day : {1, 2, 3, 4, 3, 4, 5, 6}) days += std::to_string(day) + ".1.2025;" + std::to_string(10 + day) + "\n";
    for (int day = 1; day <= 6; ++day) daysOnce += std::to_string(day) + ".1.2025;" + std::to_string(10 + day) + "\n";
    const StreamRun pastedDays = Stream(days), cleanDays = Stream(daysOnce);
    EXPECT_EQ(pastedDays.status, kExitInRange) << pastedDays.messages;
    EXPECT_EQ(SummaryLine(pastedDays.messages, "mevratc: radku "), SummaryLine(cleanDays.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(pastedDays.messages, "mevratc: tabulka"),
              "mevratc: tabulka: zahlavi radek 1, data radky 2-9, opakovane radky 2 (cas se vratil, prvni "
              "radek 6; bez vysledku, nepocitaji se)");
    struct Case {
        std::string input, message;
    } refused[] = {
        {"Datum;P\n" + QuarterRows(0, 6) + "1.1.2025 0:45;99\n",
         "mevratc: radek 8: cas 2025-01-01 00:45 uz je na radku 5 s jinou hodnotou vykonu (profil obsahuje "
         "dvakrat tentyz cas)\n"},
        {"Datum;P\n" + QuarterRows(0, 6) + "1.1.2025 1:15;\n",
         "mevratc: radek 8: cas 2025-01-01 01:15 uz je na radku 7 s jinou hodnotou vykonu (profil obsahuje "
         "dvakrat tentyz cas)\n"},
        {"Datum;P\n" + QuarterRows(0, 6) + "1.1.2025 0:50;15\n",
         "mevratc: radek 8: cas 2025-01-01 00:50 se vraci pred cas radku 7 a neopakuje zadny drivejsi "
         "radek (radky nejsou serazeny podle casu)\n"},
        {"Datum;P\n" + QuarterRows(0, 6) + "31.12.2024 23:45;15\n",
         "mevratc: radek 8: cas 2024-12-31 23:45 se vraci pred cas radku 7 a neopakuje zadny drivejsi "
         "radek (radky nejsou serazeny podle casu)\n"},
    };
    for (const Case& c : refused) {
        const StreamRun bad = Stream(c.input);
        EXPECT_EQ(bad.status, kExitFailed) << c.input;
        EXPECT_EQ(bad.messages, c.message) << c.input;
    }
    // Further back than the rows kept: not to be checked, refused.
    std::string longer = "Datum;P\n";
    for (std::size_t i = 0; i <= RecentRows::kRows; ++i) {
        const std::size_t m = i % 60, h = i / 60 % 24;
        longer += std::to_string(2 + i / 1440) + ".1.2020 " + std::to_string(h) + ":" + (m < 10 ? "0" : "") +
                  std::to_string(m) + ";5\n";
    }
    const StreamRun far = Stream(longer + "2.1.2020 0:00;5\n");
    EXPECT_EQ(far.status, kExitFailed);
    EXPECT_NE(far.messages.find(": cas 2020-01-02 00:00 se vraci o vic nez 16384 radku"), std::string::npos)
        << far.messages.substr(0, 300);
}

// Newest first: the rows step by their size, the summary says the order, and the totals and
// the period are those of the same rows oldest first.
TEST(ProfileStream, NewestFirstRowsAddUpAsOldestFirst) {
    std::string oldest = "Datum;P\n", newest = "Datum;P\n";
    std::vector<std::string> rows;
    for (int day = 25; day <= 27; ++day)  // over the autumn change: 2:00 to 2:45 twice
        for (int m = 0; m < 24 * 60; m += 15) {
            const int hour = m / 60;
            const std::string time = std::to_string(day) + ".10.2025 " + std::to_string(hour) + ":" +
                                     (m % 60 < 10 ? "0" : "") + std::to_string(m % 60);
            rows.push_back(time + ";" + std::to_string(5 + m % 20) + "\n");
            if (day == 26 && hour == 2) rows.push_back(time + ";" + std::to_string(6 + m % 20) + "\n");
        }
    // The autumn hour as a profile writes it: 2:00 to 2:45, then again.
    std::vector<std::string> ordered;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].rfind("26.10.2025 2:", 0) == 0) {
            for (std::size_t j = i; j < i + 8; j += 2) ordered.push_back(rows[j]);
            for (std::size_t j = i + 1; j < i + 8; j += 2) ordered.push_back(rows[j]);
            i += 7;
            continue;
        }
        ordered.push_back(rows[i]);
    }
    for (const std::string& row : ordered) oldest += row;
    for (auto row = ordered.rbegin(); row != ordered.rend(); ++row) newest += *row;
    const StreamRun forward = Stream(oldest), backward = Stream(newest);
    EXPECT_EQ(backward.status, forward.status);
    EXPECT_EQ(SummaryLine(backward.messages, "mevratc: radku "), SummaryLine(forward.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(backward.messages, "mevratc: interval"),
              "mevratc: interval 15 min (nejcastejsi krok casu), mezery 0 (chybi kroku 0), navraty casu 0, "
              "kratsi kroky 0, zmeny casu 1, od 2025-10-25 00:00 do 2025-10-27 23:45");
    EXPECT_EQ(SummaryLine(backward.messages, "mevratc: interval"), SummaryLine(forward.messages, "mevratc: interval"));
    EXPECT_NE(backward.messages.find("(d.m.rrrr h:mm, od nejnovejsiho)"), std::string::npos) << backward.messages;
    // A row later than the one above it goes against that order.
    const StreamRun against = Stream(newest.substr(0, newest.find("\n", 200) + 1) + "27.10.2025 23:50;5\n");
    EXPECT_EQ(against.status, kExitFailed);
    EXPECT_NE(against.messages.find(": cas 2025-10-27 23:50 je pozdejsi nez cas radku "), std::string::npos)
        << against.messages;
    EXPECT_NE(against.messages.find("(radky nejsou serazeny podle casu, od nejnovejsiho)\n"), std::string::npos);
}

// A narrow export (a name, a time, a value): refused naming the names, and with --tag the
// rows of one name are the profile, the others kept without results.
TEST(ProfileStream, ANarrowExportIsReadForOneName) {
    std::string narrow = "Tag;Cas;Hodnota\n", alone = "Cas;Hodnota\n";
    for (int m = 0; m < 8 * 15; m += 15) {
        const std::string time = "1.1.2025 " + std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") +
                                 std::to_string(m % 60);
        narrow += "P;" + time + ";" + std::to_string(10 + m / 15) + "\nQ;" + time + ";3\nU;" + time + ";230\n";
        alone += time + ";" + std::to_string(10 + m / 15) + "\n";
    }
    const StreamRun refused = Stream(narrow);
    EXPECT_EQ(refused.status, kExitFailed);
    EXPECT_EQ(refused.messages, "mevratc: radek 2: radky se stejnym casem rozlisuje sloupec 1 (Tag) (\"P\", \"Q\", "
                                "\"U\"), profil je nekolik velicin pod sebou: vyberte jednu volbou --tag NAZEV\n");
    ProfileOptions p;
    p.tag = "P";
    const StreamRun run = Stream(narrow, 1000, p), one = Stream(alone);
    EXPECT_EQ(SummaryLine(run.messages, "mevratc: radku "), SummaryLine(one.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(run.messages, "mevratc: interval"), SummaryLine(one.messages, "mevratc: interval"));
    EXPECT_EQ(SummaryLine(run.messages, "mevratc: tabulka"),
              "mevratc: tabulka: zahlavi radek 1, data radky 2-25, radky jinych nazvu 16 (bez vysledku)");
    EXPECT_NE(run.out.find("\nQ;1.1.2025 0:00;3\nU;1.1.2025 0:00;230\nP;1.1.2025 0:15;11;"), std::string::npos);
    // Below a preamble whose metering point is a number, the same rows.
    const StreamRun below = Stream("Odberne misto;859182400000346286\nObdobi;1.1.2025\n\n" + narrow, 1000, p);
    EXPECT_EQ(SummaryLine(below.messages, "mevratc: radku "), SummaryLine(one.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(below.messages, "mevratc: tabulka"),
              "mevratc: tabulka: uvod radky 1-3, zahlavi radek 4, data radky 5-28, "
              "radky jinych nazvu 16 (bez vysledku)");
    struct Case {
        std::string input, tag, message;
    } wrong[] = {
        {narrow, "I", "mevratc: --tag \"I\": ve sloupci 1 (Tag) je jen \"P\", \"Q\", \"U\"\n"},
        {alone, "P", "mevratc: --tag \"P\": profil nema sloupec nazvu, ktery by rozlisoval radky se stejnym casem\n"},
    };
    for (const Case& c : wrong) {
        ProfileOptions options;
        options.tag = c.tag;
        const StreamRun bad = Stream(c.input, 1000, options);
        EXPECT_EQ(bad.status, kExitFailed);
        EXPECT_EQ(bad.messages, c.message);
    }
}

// Slash dates whose first rows read alike in either order are read day first, said; a later
// day that steps by one only in the other order, or reads only in it, stops the run.
TEST(ProfileStream, AnAssumedOrderOfSlashDatesIsBorneOutByTheRows) {
    const auto minutes = [](const std::string& date, int count) {
        std::string rows;
        for (int m = 0; m < count; ++m)
            rows += date + " " + std::to_string(m / 60) + ":" + (m % 60 < 10 ? "0" : "") + std::to_string(m % 60) +
                    ",5\n";
        return rows;
    };
    const std::string day = "Date,P\n" + minutes("01/02/2025", 1440);
    const StreamRun dayFirst = Stream(day + minutes("02/02/2025", 10));
    EXPECT_EQ(dayFirst.status, kExitInRange) << dayFirst.messages;
    EXPECT_NE(dayFirst.messages.find("(d/m/rrrr h:mm, poradi dne a mesice predpokladano (den prvni), radky ho neurci)"),
              std::string::npos) << dayFirst.messages;
    EXPECT_NE(dayFirst.messages.find("od 2025-02-01 00:00 do 2025-02-02 00:09"), std::string::npos);
    const char message[] = "mevratc: radek 1442, sloupec 1: datum ukazuje, ze v datu s lomitky je prvni mesic, ne den, "
                           "jak predpokladaly prvni radky (ty daly stejne kroky v obou poradich): zadejte --interval MINUTY\n";
    for (const char* next : {"01/03/2025", "01/13/2025"}) {
        const StreamRun monthFirst = Stream(day + minutes(next, 10));
        EXPECT_EQ(monthFirst.status, kExitFailed) << next;
        EXPECT_EQ(monthFirst.messages, message) << next;
    }
}

// Hour numbers whose first rows step alike from 0 and from 1 are read from 1, said: each row at
// the start of its hour (hour 1 at 0:00) on its own date, so that no row leaves its day, month
// or year. A later 24 bears it out; a later hour 0 stops the run.
TEST(ProfileStream, AnAssumedNumberingOfHoursIsBorneOutByTheRows) {
    const auto hours = [](const std::string& date, int first, int last) {
        std::string rows;
        for (int hour = first; hour <= last; ++hour) rows += date + ";" + std::to_string(hour) + ";5\n";
        return rows;
    };
    const char said[] = "(datum a hodina 1-24, cislovani hodin predpokladano (od 1, hodina 1 je 0:00-1:00), "
                        "radky ho neurci)";
    const StreamRun yearEnd = Stream("Datum;Hodina;P\n" + hours("31.12.2024", 20, 23));
    EXPECT_EQ(yearEnd.status, kExitInRange) << yearEnd.messages;
    EXPECT_NE(yearEnd.messages.find(said), std::string::npos) << yearEnd.messages;
    EXPECT_NE(yearEnd.messages.find("od 2024-12-31 19:00 do 2024-12-31 22:00"), std::string::npos) << yearEnd.messages;
    // Daylight hours only, as a plant's export may write them: no day's first or last hour in
    // the head's rows.
    std::string days = "Datum;Hodina;P\n";
    for (int day = 1; day <= 20; ++day) days += hours(std::to_string(day) + ".1.2025", 6, 18);
    const StreamRun borneOut = Stream(days + hours("21.1.2025", 22, 24));
    EXPECT_EQ(borneOut.status, kExitInRange) << borneOut.messages;
    EXPECT_NE(borneOut.messages.find(said), std::string::npos) << borneOut.messages;
    EXPECT_NE(borneOut.messages.find("od 2025-01-01 05:00 do 2025-01-21 23:00"), std::string::npos) << borneOut.messages;
    const StreamRun contradicted = Stream(days + hours("21.1.2025", 0, 2));
    EXPECT_EQ(contradicted.status, kExitFailed);
    EXPECT_EQ(contradicted.messages, "mevratc: radek 262, sloupec 2: hodina 0 ukazuje, ze se hodiny cisluji od 0, ne "
                                     "od 1, jak predpokladaly prvni radky (ty daly stejne kroky v obou cislovanich)\n");
}

// Generated profiles whose truth is known: the same rows in the time's other shapes (forms,
// newest first, a clock a few seconds off, a run pasted twice) add up to what the rows written
// plainly do; none is refused. A failing seed names its case.
TEST(ProfileStream, TheTimesShapesAddUpAsThePlainRows) {
    const char* czech[] = {"ledna", "\xC3\xBAnora", "b\xC5\x99" "ezna"};
    const char* english[] = {"January", "February", "March"};
    for (unsigned seed = 1; seed <= 120; ++seed) {
        std::mt19937 rng(seed);
        const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
        const int steps[] = {5, 15, 60};
        const int step = steps[pick(3)] * 60, count = 30 + pick(300), form = pick(6);
        const bool newestFirst = pick(2) == 1, jitter = pick(3) == 0;
        const int pasteAt = pick(3) == 0 ? 5 + pick(count - 10) : -1, pasted = 1 + pick(4);
        const std::int64_t start = Seconds(2025, 1 + pick(2), 1 + pick(28), pick(24), 0);
        std::vector<std::string> plain, shaped;
        for (int i = 0; i < count; ++i) {
            const std::int64_t t = start + std::int64_t(i) * step;
            const std::int64_t off = jitter && i > 0 && i + 1 < count ? pick(7) - 3 : 0, at = t + off;
            const CivilDate d = CivilFromDays(DayOf(at));
            const int secondOfDay = int(at - DayOf(at) * 86400), h = secondOfDay / 3600, m = secondOfDay / 60 % 60,
                      sec = secondOfDay % 60;
            const std::string power = std::to_string(5 + (i * 7 + int(seed)) % 23);
            char text[96], clean[64];
            const CivilDate c = CivilFromDays(DayOf(t));
            const int cs = int(t - DayOf(t) * 86400);
            std::snprintf(clean, sizeof clean, "%d.%d.%d %d:%02d;%s", c.day, c.month, c.year, cs / 3600, cs / 60 % 60,
                          power.c_str());
            switch (form) {
            case 0: std::snprintf(text, sizeof text, "%d.%d.%d %d:%02d:%02d", d.day, d.month, d.year, h, m, sec); break;
            case 1: std::snprintf(text, sizeof text, "%04d-%02d-%02d %d:%02d:%02d", d.year, d.month, d.day, h, m, sec); break;
            case 2: std::snprintf(text, sizeof text, "%d. %s %d %d:%02d:%02d", d.day, czech[d.month - 1], d.year, h, m, sec); break;
            case 3:
                std::snprintf(text, sizeof text, "%s %d, %d %d:%02d:%02d %s", english[d.month - 1], d.day, d.year,
                              (h + 11) % 12 + 1, m, sec, h < 12 ? "AM" : "PM");
                break;
            case 4: std::snprintf(text, sizeof text, "%d. %02d. %02d. %d:%02d:%02d", d.year, d.month, d.day, h, m, sec); break;
            default: std::snprintf(text, sizeof text, "%lld", static_cast<long long>(at));
            }
            plain.push_back(std::string(clean) + "\n");
            shaped.push_back(std::string(text) + ";" + power + "\n");
        }
        if (pasteAt >= 0)  // the rows from pasteAt, then again from pasted rows before
            shaped.insert(shaped.begin() + pasteAt, shaped.begin() + pasteAt - std::min(pasted, pasteAt),
                          shaped.begin() + pasteAt);
        if (newestFirst) std::reverse(shaped.begin(), shaped.end());
        std::string plainText = "Datum;P\n", shapedText = form == 5 ? "time;P\n" : "Datum;P\n";
        for (const std::string& row : plain) plainText += row;
        for (const std::string& row : shaped) shapedText += row;
        const StreamRun want = Stream(plainText), got = Stream(shapedText);
        const std::string what = "seed " + std::to_string(seed) + ": form " + std::to_string(form) + ", step " +
                                 std::to_string(step) + (newestFirst ? ", newest first" : "") +
                                 (jitter ? ", jitter" : "") + (pasteAt >= 0 ? ", pasted" : "");
        ASSERT_NE(got.status, kExitFailed) << what << "\n" << got.messages;
        EXPECT_EQ(SummaryLine(got.messages, "mevratc: radku "), SummaryLine(want.messages, "mevratc: radku ")) << what;
        EXPECT_EQ(SummaryLine(got.messages, "mevratc: interval ").substr(0, 22),
                  SummaryLine(want.messages, "mevratc: interval ").substr(0, 22)) << what;
    }
}

// A date on each day's first row only is carried down while the times advance; a day that
// starts without its date stops the run, naming the line.
TEST(ProfileStream, ADateCarriedDownHoldsWhileItsTimesAdvance) {
    const StreamRun carried = Stream("Datum;Cas;P\n1.1.2025;23:30;12\n;23:45;13\n2.1.2025;0:00;14\n;0:15;15\n"),
                    full = Stream("Datum;Cas;P\n1.1.2025;23:30;12\n1.1.2025;23:45;13\n2.1.2025;0:00;14\n2.1.2025;0:15;15\n");
    EXPECT_EQ(SummaryLine(carried.messages, "mevratc: radku "), SummaryLine(full.messages, "mevratc: radku "));
    EXPECT_EQ(SummaryLine(carried.messages, "mevratc: interval"), SummaryLine(full.messages, "mevratc: interval"));
    EXPECT_NE(carried.messages.find("(d.m.rrrr h:mm, datum jen v prvnim radku dne)"), std::string::npos);
    // The hour the clocks repeat in autumn is no new day.
    const StreamRun autumn = Stream("Datum;Cas;P\n26.10.2025;2:30;12\n;2:45;13\n;2:00;14\n;2:15;15\n;2:30;16\n");
    EXPECT_EQ(autumn.status, kExitInRange) << autumn.messages;
    EXPECT_NE(autumn.messages.find("zmeny casu 1"), std::string::npos) << autumn.messages;
    const StreamRun stale = Stream("Datum;Cas;P\n1.1.2025;23:30;12\n;23:45;13\n;0:00;14\n;0:15;15\n");
    EXPECT_EQ(stale.status, kExitFailed);
    EXPECT_EQ(stale.messages, "mevratc: radek 4, sloupec 1: radek nema datum a jeho cas nejde dal nez v radku nad "
                              "nim; datum je jen v prvnim radku dne, zde zacina den bez data\n");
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
