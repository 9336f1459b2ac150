// The profile mode on text in memory: rows as the dialog would show them, the lines that are
// skipped, the summary, and what a bad line leaves behind.

#include "profile/stream.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "field/field_text.h"
#include "mevratc/exit_status.h"
#include "model/characteristic_loader.h"
#include "model/operating_point.h"
#include "model/power_conversion.h"
#include "model/slopes.h"
#include "pieces_of.h"

namespace {

const char kHeader[] =
    "Výkon [kW],Realny el. vykon [kW],Výstupní teplota [st. C],Hmotnostní tok [kg/s],"
    "Energie ve spalinach [kW],Mimo rozsah\n";

struct StreamRun {
    int status;
    std::string out, messages;
};

PerformanceTable SampleTable() {
    PerformanceTable table{};
    EXPECT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table).status, LoadStatus::kLoaded);
    return table;
}

StreamRun Stream(const std::string& input, std::size_t piece = 1000,
                 const ProfileOptions& options = {}, const PerformanceTable& table = SampleTable()) {
    StreamRun run{};
    {
        OutputBuffer out([&run](const char* d, std::size_t n) { run.out.append(d, n); return true; }, 64);
        OutputBuffer messages([&run](const char* d, std::size_t n) { run.messages.append(d, n); return true; }, 64);
        ProfileStatistics statistics(table);
        run.status = ProfileExitStatus(
            StreamProfile(table, PiecesOf(input, piece), 4096, options, out, messages, statistics));
    }
    return run;
}

// The row the dialog's own functions give for a power text.
std::string DialogRow(const std::string& text) {
    PerformanceTable table{};
    LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table);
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
    PerformanceTable table{};
    LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table);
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

// The exports in tests/mevratc/profiles, a bad row among them, read 1 byte at a time and in
// other pieces: the detection and every row the same as from one read of the whole file, as
// a pipe or a busy machine may hand the input over in any pieces.
TEST(ProfileStream, EveryProfileFileComesOutTheSameWhateverTheReads) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(MEVRAT_PROFILES_DIR))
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
