// The profile mode on text in memory: rows as the dialog would show them, the lines that are
// skipped, the summary, and what a bad line leaves behind.

#include "profile/stream.h"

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

TEST(ProfileStream, EmptyInputGivesTheHeaderAndAZeroSummary) {
    const StreamRun run = Stream("");
    EXPECT_EQ(run.out, kHeader);
    EXPECT_EQ(run.messages,
              "mevratc: vstup: vykon na radek\n"
              "mevratc: interval 60 min (bez casu, radek je hodina)\n"
              "mevratc: radku 0, mimo rozsah 0, chybi 0, hodin 0.000, hodin mimo rozsah 0.000, "
              "el. energie 0.000 kWh, energie ve spalinach 0.000 kWh, "
              "nejvyssi energie ve spalinach 0 kW\n");
    EXPECT_EQ(run.status, kExitInRange);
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

TEST(ProfileStream, ABadLineStopsWithItsLineAndColumnAndNoSummary) {
    struct Case {
        std::string input;
        std::size_t rowsBefore;
        const char* message;
    } cases[] = {
        {"25\n7,5\n30\n", 1, "mevratc: radek 2, sloupec 2: Please enter a number.\n"},
        {"# x\n\n  abc\n", 0, "mevratc: radek 3, sloupec 3: Please enter a number.\n"},
        {"25\n-0\n", 1, "mevratc: radek 2, sloupec 1: Please enter a number.\n"},
        {"25\n30\n1e+\n", 2, "mevratc: radek 3, sloupec 2: Please enter a number.\n"},
        {" # late comment\n", 0, "mevratc: radek 1, sloupec 2: Please enter a number.\n"},
        {"25 kW\n", 0, "mevratc: radek 1, sloupec 4: Please enter a number.\n"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_EQ(run.status, kExitFailed) << c.input;
        EXPECT_EQ(run.messages, c.message) << c.input;
        // The rows before it, then a last line that says the output stops short.
        std::size_t rows = std::count(run.out.begin(), run.out.end(), '\n') - 2;
        EXPECT_EQ(rows, c.rowsBefore) << c.input;
        const std::size_t last = run.out.rfind('\n', run.out.size() - 2);
        EXPECT_EQ(run.out.substr(last + 1, 11), "# mevratc: ") << run.out;
        EXPECT_NE(run.out.find("vystup je neuplny\n"), std::string::npos);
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

// The same rules for lines without a row in both forms: blank lines (also at the end, as
// exports leave them) and comments, long ones too, are passed over, the rows around them read.
TEST(ProfileStream, BlankAndCommentLinesHoldNoRowInADelimitedProfileEither) {
    const std::string comment = "# " + std::string(10000, 'z');  // past the reader's capacity
    const std::string input = "Datum;P\r\n1.1.2025 0:00;12,5\r\n\r\n  \t\r\n#poznamka;1\r\n" +
                              comment + "\r\n1.1.2025 0:15;;\r\n1.1.2025 0:30;1,5\r\n\r\n";
    const StreamRun run = Stream(input);
    EXPECT_EQ(run.status, kExitOutOfRange) << run.messages;
    EXPECT_EQ(run.out.substr(run.out.find("\r\n")),
              "\r\n1.1.2025 0:00;12,5;9,4125;229,35;0,208;53,3784;0\r\n"
              "1.1.2025 0:15;;;;;;;chybi\r\n"
              "1.1.2025 0:30;1,5;-1,2025;0;0;0;1\r\n");
    EXPECT_NE(run.messages.find("radku 3, mimo rozsah 1, chybi 1,"), std::string::npos) << run.messages;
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
                                "(chybi kroku 7), navraty casu 0, kratsi kroky 0, zmeny casu 0\n"),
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

// The exports in tests/mevratc/profiles and its real/, a bad row among them, read 1 byte at a
// time and in other pieces: the detection and every row the same as from one read of the whole
// file, as a pipe or a busy machine may hand the input over in any pieces.
TEST(ProfileStream, EveryProfileFileComesOutTheSameWhateverTheReads) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(MEVRAT_PROFILES_DIR))
        if (entry.is_regular_file() &&
            (entry.path().extension() == ".csv" || entry.path().extension() == ".tsv"))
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
