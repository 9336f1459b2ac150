// The public parse-number corpus: hard decimal texts with the bits of their correctly rounded
// float and double. Lines are "f16 f32 f64 text".

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "decimal/decimal_scanner.h"
#include "field/field_text.h"
#include "glibc_reference.h"
#include "mismatches.h"
#include "model/characteristic_loader.h"
#include "number_grammar.h"
#include "tests/support/bits.h"

namespace {

// The expected results are kept as bit patterns, so that comparisons are exact and tell the two
// zeros apart. `where` holds file name and line number for the messages.
struct CorpusLine {
    std::uint32_t f32;
    std::uint64_t f64;
    std::string text;
    std::string where;
};

std::vector<CorpusLine> ReadCorpus() {
    std::vector<CorpusLine> lines;
    // The folder is a macro that the build has to define as a path.
    const std::filesystem::path folder = MEVRAT_PARSE_NUMBER_CORPUS;
    if (!std::filesystem::is_directory(folder)) {
        // A missing folder is a failure rather than a skip, and the empty list lets the tests go
        // on without a crash.
        ADD_FAILURE() << "the parse-number corpus is missing: " << folder;
        return lines;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        std::ifstream file(entry.path());
        std::string line;
        // The counter advances in the loop header, so it also counts lines that are skipped and
        // the reported number matches the file.
        for (int number = 1; std::getline(file, line); ++number) {
            std::istringstream fields(line);
            std::string f16, f32, f64, text;
            // Extraction stops at white space, so the text has no blanks around it. f16 is read
            // only to get past it.
            if (!(fields >> f16 >> f32 >> f64 >> text)) {
                ADD_FAILURE() << entry.path() << ":" << number << ": not \"f16 f32 f64 text\"";
                continue;
            }
            lines.push_back({std::uint32_t(std::strtoul(f32.c_str(), nullptr, 16)),
                             std::uint64_t(std::strtoull(f64.c_str(), nullptr, 16)), text,
                             entry.path().filename().string() + ":" + std::to_string(number)});
        }
    }
    return lines;
}

// The files are read once, on the first call, and the tests share the list. Failures while reading
// are therefore reported in whichever test asks first.
const std::vector<CorpusLine>& Corpus() {
    static const std::vector<CorpusLine> lines = ReadCorpus();
    return lines;
}

bool FitsFile(const std::string& text) { return grammar::FitsFileSyntax(text.data(), text.size()); }

// The scanner and reader tests loop over the list and would pass if it were empty, so its size is
// checked separately.
TEST(ParseNumberCorpus, IsThere) {
    // Some 50 000 lines; far fewer means the files were not read.
    EXPECT_GT(Corpus().size(), 40000u);
}

TEST(ParseNumberCorpus, ScannerGivesTheFloatOfEveryFileNumber) {
    Mismatches mismatches;
    for (const CorpusLine& line : Corpus()) {
        if (!FitsFile(line.text)) continue;
        decimal::Scanner scanner(decimal::Grammar::kDataFile);
        // The results of Feed and Finish can be ignored because FitsFile has already established
        // that the whole text is one number.
        for (char c : line.text) scanner.Feed(c);
        scanner.Finish();
        const std::uint32_t got = Bits(scanner.ToFloat());
        if (got != line.f32) mismatches.Add(line.where + " " + line.text + ": " + Hex(got) + ", want " + Hex(line.f32));
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// Powers 0, 1e30, 2e30, ... keep every slope finite, so the temperature and mass-flow rows
// show the numbers exactly as read; 58 corpus numbers go into each file.
TEST(ParseNumberCorpus, ReaderStoresTheFloatOfEveryFileNumber) {
    std::string powers = "0";
    for (int k = 1; k < kPointCount; ++k) powers += " " + std::to_string(k) + "e30";

    std::vector<const CorpusLine*> finite;
    Mismatches mismatches;
    for (const CorpusLine& line : Corpus()) {
        if (!FitsFile(line.text)) continue;
        // The mask drops the sign, so 0x7f800000 and 0xff800000, the two infinities, both fail
        // this test and are tried one by one below. A single such number would make a shared file
        // fail to load.
        if ((line.f32 & 0x7fffffffu) != 0x7f800000u) {
            finite.push_back(&line);
            continue;
        }
        // Beyond float range: the first temperature, number 30, is reported.
        PerformanceTable table{};
        CharacteristicReader reader;
        // With three more numbers the file is still far too short, so this also demands that the
        // number out of range is reported rather than the missing ones.
        const std::string text = powers + "\n" + line.text + "\n1 2 3";
        reader.Feed(text.data(), text.size());
        const LoadOutcome outcome = reader.Finish(table);
        if (outcome.status != LoadStatus::kNumberOutOfRange || outcome.number != kPointCount + 1)
            mismatches.Add(line.where + " " + line.text + ": not reported as out of range");
    }
    constexpr std::size_t kPerFile = 2 * kPointCount;
    // Each pass builds one file from the next kPerFile numbers. With an empty list the body never
    // runs, so the remainder by finite.size() cannot divide by zero.
    for (std::size_t first = 0; first < finite.size(); first += kPerFile) {
        std::string text = powers;
        std::vector<const CorpusLine*> inFile;
        for (std::size_t i = 0; i < kPerFile; ++i) {
            // With 100 numbers and 58 per file, the second file would take 58 to 99 and then 0 to
            // 15 again, so it is complete as well.
            const CorpusLine* line = finite[(first + i) % finite.size()];  // the last file wraps
            inFile.push_back(line);
            text += "\n" + line->text;
        }
        PerformanceTable table{};
        CharacteristicReader reader;
        reader.Feed(text.data(), text.size());
        const LoadOutcome outcome = reader.Finish(table);
        if (outcome.status != LoadStatus::kLoaded) {
            mismatches.Add("file from " + inFile[0]->where + " not loaded: " + std::to_string(int(outcome.status)) +
                           "/" + std::to_string(outcome.number));
            // The table is compared only after a successful load; the message names the first
            // number of the file to narrow the search.
            continue;
        }
        for (std::size_t i = 0; i < kPerFile; ++i) {
            // The numbers went in as temperatures first and mass flows second, so i selects the
            // row, and its remainder the column.
            const TableRow row = i < kPointCount ? kTemperatureRow : kMassFlowRow;
            const std::uint32_t got = Bits(TableEntry(table, row, int(i % kPointCount)));
            if (got != inFile[i]->f32)
                mismatches.Add(inFile[i]->where + " " + inFile[i]->text + ": " + Hex(got) + ", want " + Hex(inFile[i]->f32));
        }
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// A field reads at most 31 characters, so only the shorter texts take part.
TEST(ParseNumberCorpus, FieldGivesTheDoubleOfEveryShortText) {
    Mismatches mismatches;
    int checked = 0;
    for (const CorpusLine& line : Corpus()) {
        // Longer texts are left out because the field would cut them and read a different number
        // from the one the corpus gives bits for.
        if (line.text.size() > kFieldReadLimit ||
            !grammar::FitsFieldSyntax(line.text.data(), line.text.size()))
            continue;
        ++checked;
        decimal::Scanner scanner(decimal::Grammar::kField);
        for (char c : line.text) scanner.Feed(c);
        scanner.Finish();
        const std::uint64_t got = Bits(scanner.ToDouble());
        if (got != line.f64) mismatches.Add(line.where + " " + line.text + ": " + Hex(got) + ", want " + Hex(line.f64));

        // Rounding twice can differ from rounding once: 1.00000005960464477539062501 is above the
        // tie 1 + 2^-24, but as a double it is exactly that tie and then goes to 1. A zero result
        // is accepted only if the text starts with '0', so an underflowing "1e-400" must be
        // rejected.
        const double exact = DoubleOfBits(line.f64);
        // The field stores the double rounded to float, not the float nearest to the text.
        const bool wantAccepted = exact != 0 || line.text[0] == '0';
        float value = -12345.0f;
        const bool accepted = ReadFieldFloat(line.text.data(), line.text.size(), value).accepted;
        // The stored float is compared only when the field accepted the text; after a rejection
        // the decision alone is checked.
        if (accepted != wantAccepted || (accepted && Bits(value) != Bits(float(exact))))
            mismatches.Add(line.where + " " + line.text + ": field " + (accepted ? Hex(Bits(value)) : "rejected"));
    }
    EXPECT_EQ(mismatches.Count(), 0);
    // Guards against a filter that lets too few texts through for the test to mean much.
    EXPECT_GT(checked, 20000);
}

}  // namespace
