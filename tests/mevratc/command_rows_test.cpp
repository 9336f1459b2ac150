// The built mevratc against the dialog's own functions: for a table of power texts, each row
// it prints must be FieldTextOf of what CalculateOperatingPoint gives for ReadFieldFloat of
// the text, and the CSV rows the same texts.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "field/field_text.h"
#include "model/characteristic_loader.h"
#include "model/messages.h"
#include "model/operating_point.h"

namespace {

// What one run wrote to its standard output, and its exit status.
struct Output {
    int status;
    std::string text;
};

// Runs through the shell, so the arguments must come already quoted. The input becomes printf's
// format: a backslash and n turn into a line end, and it must hold no percent sign or single
// quote. In the pipeline the shell returns the status of mevratc, the last command, not of printf.
Output RunMevratc(const std::string& arguments, const std::string& input = "") {
    std::string command = std::string("'") + MEVRATC_EXE + "' -d '" + MEVRAT_SAMPLE_DATA + "' " + arguments;
    if (!input.empty()) command = "printf '" + input + "' | " + command;
    std::FILE* pipe = popen(command.c_str(), "r");
    Output out{};
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
    const int status = pclose(pipe);
    // No exit status is -1, so a run that did not exit normally cannot match an expected 0 or 1.
    out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

// Splitting at white space makes the comparison independent of column padding.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Texts at both ends of the range (2 and 30), just past it (30.001, 1) and far outside, with
// spaces, leading zeros and a d exponent.
const char* const kPowers[] = {"25", "30", "2", "16", "7.50", "2.5", "29.999", "10.123456789",
                               "3e1", "2.6d1", "  12 ", "0012.5", "1", "0", "30.001", "-5", "1e6",
                               "9.99999e-5"};

TEST(CommandRows, AreTheDialogsFieldTexts) {
    PerformanceTable table{};
    ASSERT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table).status, LoadStatus::kLoaded);
    std::string arguments, csvInput;
    for (const char* p : kPowers) {
        arguments += std::string("'") + p + "' ";
        csvInput += std::string(p) + "\\n";
    }
    const Output rows = RunMevratc("-- " + arguments);
    const Output csv = RunMevratc("--csv", csvInput);
    EXPECT_EQ(rows.status, 1);  // some are out of range
    EXPECT_EQ(csv.status, 1);

    std::istringstream rowLines(rows.text), csvLines(csv.text);
    std::string line;
    std::getline(rowLines, line);
    // Only the padding before the first heading is cut; the rest must match exactly.
    EXPECT_EQ(line.substr(line.find_first_not_of(' ')), "Výkon [kW]  Realny el. vykon [kW]  Výstupní teplota [st. C]  "
                    "Hmotnostní tok [kg/s]  Energie ve spalinach [kW]");
    std::getline(csvLines, line);
    for (const char* p : kPowers) {
        float power = 0;
        ASSERT_TRUE(ReadFieldFloat(p, std::string(p).size(), power).accepted) << p;
        const OperatingPoint point = CalculateOperatingPoint(table, power);
        // The power column shows the value read, not the text typed: 2.6d1 appears as 26.
        std::vector<std::string> want = {FieldTextOf(power), FieldTextOf(point.realPower),
                                         FieldTextOf(point.exhaustTemp), FieldTextOf(point.massFlow),
                                         FieldTextOf(point.flueGasEnergy)};
        std::string wantCsv;
        for (const std::string& w : want) wantCsv += w + ",";
        // The last CSV column is 1 for a row out of range; the printed table shows the message's
        // words instead.
        wantCsv += point.inRange ? "0" : "1";
        if (!point.inRange)
            for (const std::string& w : Words(kMsgOutOfRange)) want.push_back(w);

        ASSERT_TRUE(std::getline(rowLines, line));
        EXPECT_EQ(Words(line), want) << p;
        ASSERT_TRUE(std::getline(csvLines, line));
        EXPECT_EQ(line, wantCsv) << p;
    }
    // No line may follow the last power's row.
    EXPECT_FALSE(std::getline(rowLines, line)) << line;
}

// A single row out of range is enough for status 1. 1e39 overflows to infinity but is still
// accepted as a power, so it counts as out of range.
TEST(CommandRows, ExitStatusSaysWhetherAnyRowWasOutOfRange) {
    EXPECT_EQ(RunMevratc("25 30 2").status, 0);
    EXPECT_EQ(RunMevratc("25 1").status, 1);
    EXPECT_EQ(RunMevratc("1e39").status, 1);  // infinite: out of range
    EXPECT_EQ(RunMevratc("--csv", "25\\n30\\n").status, 0);
    EXPECT_EQ(RunMevratc("--csv", "25\\n31\\n").status, 1);
}

}  // namespace
