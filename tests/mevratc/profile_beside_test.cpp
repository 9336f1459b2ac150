// A profile into the two files beside it: the names, the content as the profile mode and the
// report give it, both files in place or neither, never over an input.

#include "profile/beside/profile_beside.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/characteristic_loader.h"
#include "profile/report/html_report.h"
#include "profile/rows/output_buffer.h"
#include "profile/stream.h"

#include "tests/support/test_folder.h"

namespace {

using Folder = TestFolder;

// A failed load is recorded with EXPECT because ASSERT needs a function that returns void. The
// caller therefore still gets a table and goes on, so after a load failure the later mismatches in
// the same test follow from it and should be read second.
PerformanceTable SampleTable() {
    PerformanceTable table{};
    EXPECT_EQ(LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, table).status, LoadStatus::kLoaded);
    return table;
}

// The heading is in Windows-1250, where \xfd is one byte. The escape ends there only because the
// next letter, k, is no hexadecimal digit. A heading whose next letter lies between a and f would
// need the literal split or that letter escaped too. The second row has a time but a blank power,
// so the profile also covers a missing value.
const char kProfile[] =
    "Datum;V\xfdkon [kW]\r\n1.1.2025 0:00;12,5\r\n1.1.2025 1:00;\r\n1.1.2025 2:00;25\r\n"
    "1.1.2025 3:00;1\r\n1.1.2025 4:00;30\r\n";
// The sixth line's power is no number: the profile cannot be read to its end.
const char kBadProfile[] =
    "Datum;V\xfdkon [kW]\r\n1.1.2025 0:00;12,5\r\n1.1.2025 1:00;13\r\n1.1.2025 2:00;25\r\n"
    "1.1.2025 3:00;1\r\n1.1.2025 4:75;12,5\r\n";

// Three texts of one run, kept apart because the tests compare them with different things: the
// rows and the report with the two files written, the summary with the beginning of the messages.
struct ModeOutput {
    std::string rows, report, summary;
};

// One fixed stamp goes into the reference report and into the report under test. With a clock's
// time instead, the two could differ and the comparison of whole files would fail.
const ReportStamp kStamp{1767225600, 60, "mevrat", "1.2.3.4"};

// What the profile mode and the report write for the same profile and the same names, the
// reference.
ModeOutput ProfileMode(const PerformanceTable& table, const std::string& profile,
                       const std::string& profileName, const std::string& characteristicName,
                       const std::string& tag = "") {
    // Both buffers write into this object through references, so it is declared before them and
    // outlives them.
    ModeOutput output;
    OutputBuffer out([&](const char* d, std::size_t n) { output.rows.append(d, n); return true; }, 64);
    OutputBuffer messages([&](const char* d, std::size_t n) { output.summary.append(d, n); return true; }, 64);
    std::size_t offset = 0;
    ProfileStatistics statistics(table, true);
    ProfileOptions options;
    options.tag = tag;
    // The source hands out the next bytes of the text and moves the offset on. At the end the
    // remainder is zero, so it copies nothing and returns 0, which ends the reading. The offset
    // never passes the text's size, as std::string::copy throws for a position beyond it.
    const ProfileRun run = StreamProfile(table, [&](char* buffer, std::size_t capacity) -> long {
        const std::size_t n = std::min(capacity, profile.size() - offset);
        profile.copy(buffer, n, offset);
        offset += n;
        return long(n);
    }, 1 << 16, options, out, messages, statistics);
    // Up to 64 bytes may still wait in each buffer. Both are flushed before the output is
    // returned, as the buffers themselves are destroyed only after the return value is settled,
    // and text arriving then could be lost to the caller.
    out.Flush();
    messages.Flush();
    EXPECT_TRUE(run.complete);
    // The report comes after the stream has run, since the statistics are filled by it and the
    // facts are taken from its result. The two names go into these facts only, so the rows and the
    // summary do not depend on them.
    output.report =
        ReportHtml(table, statistics, FactsOfRun(run, profileName, characteristicName, kStamp));
    return output;
}

// Only the last dot of the file's own name starts an extension: a.b.csv keeps a.b. A dot in a
// folder's name does not count, after either kind of slash, and a name that begins with its only
// dot, like .csv, is kept whole.
TEST(PathsBeside, TheProfilesNameWithoutItsExtensionThenTheSuffix) {
    const struct {
        const char* profile;
        const char* rows;
        const char* report;
    } cases[] = {
        {"PROFIL.csv", "PROFIL-vysledky.csv", "PROFIL-zprava.html"},
        {"C:\\Data\\leto 2025.txt", "C:\\Data\\leto 2025-vysledky.csv", "C:\\Data\\leto 2025-zprava.html"},
        {"/home/u/a.b.csv", "/home/u/a.b-vysledky.csv", "/home/u/a.b-zprava.html"},
        {"profil", "profil-vysledky.csv", "profil-zprava.html"},
        {"verze.2\\profil", "verze.2\\profil-vysledky.csv", "verze.2\\profil-zprava.html"},
        {"dir.v2/.csv", "dir.v2/.csv-vysledky.csv", "dir.v2/.csv-zprava.html"},
    };
    for (const auto& c : cases) {
        const BesidePaths paths = PathsBeside(c.profile);
        EXPECT_EQ(paths.rows, c.rows) << c.profile;
        EXPECT_EQ(paths.report, c.report) << c.profile;
    }
}

TEST(ComputeProfileBeside, WritesWhatTheProfileModeAndTheReportWrite) {
    const PerformanceTable table = SampleTable();
    Folder folder;
    Put(folder / "profil.csv", kProfile);
    // The reference gets the same profile path and characteristic path as the call under test,
    // because the reports are compared byte for byte.
    const ModeOutput expected = ProfileMode(table, kProfile, folder / "profil.csv", MEVRAT_SAMPLE_DATA);
    const BesideOutcome outcome =
        ComputeProfileBeside(table, folder / "profil.csv", MEVRAT_SAMPLE_DATA, kStamp);
    ASSERT_TRUE(outcome.written) << outcome.messages;
    EXPECT_TRUE(outcome.run.complete);
    // A power outside the characteristic's range is counted and not refused: the run still
    // completes and both files are written.
    EXPECT_EQ(outcome.run.totals.outOfRangeRows, 1u);
    EXPECT_EQ(Content(folder / "profil-vysledky.csv"), expected.rows);
    EXPECT_EQ(Content(folder / "profil-zprava.html"), expected.report);
    // The slash binds tighter than the plus, so each path is joined to the folder before the texts
    // are added up. The messages are the profile mode's summary followed by one line for each
    // file, the rows first.
    EXPECT_EQ(outcome.messages, expected.summary + "mevratc: vysledky: " + folder / "profil-vysledky.csv" +
                                    "\nmevratc: zprava: " + folder / "profil-zprava.html" + "\n");
    EXPECT_EQ(Content(folder / "profil.csv"), kProfile);
}

TEST(ComputeProfileBeside, ReplacesAnEarlierPairWhole) {
    const PerformanceTable table = SampleTable();
    Folder folder;
    Put(folder / "profil.csv", kProfile);
    Put(folder / "profil-vysledky.csv", "an earlier run\n");
    Put(folder / "profil-zprava.html", "an earlier report\n");
    ASSERT_TRUE(ComputeProfileBeside(table, folder / "profil.csv", MEVRAT_SAMPLE_DATA, kStamp).written);
    // Comparing the whole content shows that nothing of the earlier run is left before or after
    // the new rows. The names can be empty here because only the rows are compared.
    EXPECT_EQ(Content(folder / "profil-vysledky.csv"), ProfileMode(table, kProfile, "", "").rows);
}

// The exchanger of the worked example, its demand column named; without cp_vody.
const char kExchanger[] =
    "cp_spalin = 1,047\nt_zpatecka = 50\ndt_min = 30\nt_spalin_min = 60\nt_vody_max = 90\n"
    "t_vystup = 70\nsloupec_tepla = 3\n";

// The dialog's job and a profile dropped on mevratc.exe alike: vymenik.txt beside the
// characteristic adds the heat columns and the report's section.
TEST(ComputeProfileBeside, FindsTheExchangerBesideTheCharacteristic) {
    const PerformanceTable table = SampleTable();
    Folder folder;
    // The characteristic is copied into the test's folder so that vymenik.txt can lie beside it
    // without touching the sample data's own folder.
    Put(folder / "data.txt", Content(MEVRAT_SAMPLE_DATA));
    Put(folder / "vymenik.txt", std::string(kExchanger) + "cp_vody = 4,186\n");
    Put(folder / "profil.csv", "Datum;V\xfdkon [kW];Teplo [kW]\r\n1.1.2025 0:00;25;40\r\n1.1.2025 1:00;25;70\r\n");
    const BesideOutcome outcome = ComputeProfileBeside(table, folder / "profil.csv", folder / "data.txt", kStamp);
    ASSERT_TRUE(outcome.written) << outcome.messages;
    const std::string rows = Content(folder / "profil-vysledky.csv");
    // The first row by hand: the real power is 0.965 * 25 - 2.65 = 21.475. The gas can cool to 50
    // + 30 = 80 degrees, which gives 0.281 * 1.047 * (261.1 - 80) = 53.2809 kW. Water warmed from
    // 50 to 70 degrees then flows at 53.2809 / (4.186 * 20) = 0.636418. Of the demand of 40 all is
    // covered, and 13.2809 is left over.
    EXPECT_NE(rows.find(";Omezeni tepla\r\n1.1.2025 0:00;25;40;21,475;261,1;0,281;76,6684;0;53,2809;80;70;"
                        "0,636418;40;40;13,2809;0;\r\n"), std::string::npos) << rows;
    // Two hourly rows at the same power give 2 * 53.2809 = 106.562 kWh. The sum takes the heat
    // passed to the water, whatever the demand column asks for: 40 in one row, 70 in the other.
    EXPECT_NE(outcome.messages.find("mevratc: teplo do vody 106.562 kWh"), std::string::npos) << outcome.messages;
    EXPECT_NE(Content(folder / "profil-zprava.html").find("<section id=\"heat\">"), std::string::npos);
}

// A case spoils one thing in a folder that is otherwise good. The message is searched for within
// the messages, so a case may give just the part that matters, as the one with cp_vody does.
struct Refusal {
    const char* name;
    void (*prepare)(const Folder& folder);  // leaves profil.csv and data.txt in the folder
    const char* message;                     // what the messages say, {} for the folder
};

// The lambdas capture nothing, which lets them convert to the plain function pointer. An ASSERT
// inside one leaves that lambda alone, and the test goes on with the case. The hard link and the
// symbolic link give an input a second name, so comparing paths as text would not find them.
const Refusal kRefusals[] = {
    {"a row that cannot be read", [](const Folder& f) { Put(f / "profil.csv", kBadProfile); },
     "mevratc: radek 6, sloupec 1: neni datum a cas jako v prvnich radcich (d.m.rrrr h:mm)\n"},
    {"no profile", [](const Folder&) { }, "mevratc: profil nelze otevrit: {}/profil.csv\n"},
    {"the characteristic chosen as the profile",
     [](const Folder& f) { Put(f / "profil.csv", Content(MEVRAT_SAMPLE_DATA)); },
     "mevratc: v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)\n"},
    {"a header without rows", [](const Folder& f) { Put(f / "profil.csv", "Datum;V\xfdkon [kW]\r\n"); },
     "mevratc: v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)\n"},
    {"a header without rows below a metering point's number",
     [](const Folder& f) {
         // The lines above the header hold a long number and a period with two dates. Neither may
         // pass for a row of data, so the refusal is the same as for a bare header.
         Put(f / "profil.csv", "Odberne misto;859182400000123456\r\nObdobi;1.1.2025 - 31.1.2025\r\n\r\n"
                               "Datum;V\xfdkon [kW]\r\n");
     },
     "mevratc: v profilu neni zadny radek s daty (cas a vykon, nebo vykon na radek)\n"},
    {"the rows' name is the profile itself (a hard link)",
     [](const Folder& f) { ASSERT_EQ(link((f / "profil.csv").c_str(), (f / "profil-vysledky.csv").c_str()), 0); },
     "mevratc: {}/profil-vysledky.csv je tentyz soubor jako profil, nezapise se\n"},
    {"the report's name is the characteristic (a symbolic link)",
     [](const Folder& f) { ASSERT_EQ(symlink((f / "data.txt").c_str(), (f / "profil-zprava.html").c_str()), 0); },
     "mevratc: {}/profil-zprava.html je tentyz soubor jako charakteristika, nezapise se\n"},
    {"an exchanger file beside the characteristic with a value out of its range",
     [](const Folder& f) { Put(f / "vymenik.txt", std::string(kExchanger) + "cp_vody = 43\n"); },
     "cp_vody"},
    {"the rows' name is taken by a folder",
     [](const Folder& f) { ASSERT_EQ(mkdir((f / "profil-vysledky.csv").c_str(), 0700), 0); },
     "mevratc: vysledky nelze zapsat: {}/profil-vysledky.csv\n"},
};

TEST(ComputeProfileBeside, RefusesAndLeavesEveryFileAsItWas) {
    const PerformanceTable table = SampleTable();
    for (const Refusal& r : kRefusals) {
        Folder folder;
        Put(folder / "data.txt", Content(MEVRAT_SAMPLE_DATA));
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not texts.
        if (std::string(r.name) != "no profile") Put(folder / "profil.csv", kProfile);
        r.prepare(folder);
        // A missing file reads as a marker text, so the comparison also notices a file that was
        // created, not just one that was changed. The order here must match the second array
        // below, which is compared by index.
        const std::string before[] = {Content(folder / "profil.csv"), Content(folder / "data.txt"),
                                      Content(folder / "profil-vysledky.csv"),
                                      Content(folder / "profil-zprava.html")};
        const BesideOutcome outcome = ComputeProfileBeside(table, folder / "profil.csv", folder / "data.txt", kStamp);
        EXPECT_FALSE(outcome.written) << r.name;
        std::string expected = r.message;
        // Only the first {} is replaced, so a message can name one path. Messages without it are
        // searched for as they stand.
        const std::size_t place = expected.find("{}");
        if (place != std::string::npos) expected.replace(place, 2, folder.Path());
        EXPECT_NE(outcome.messages.find(expected), std::string::npos)
            << r.name << ": " << outcome.messages << "expected: " << expected;
        const std::string after[] = {Content(folder / "profil.csv"), Content(folder / "data.txt"),
                                     Content(folder / "profil-vysledky.csv"),
                                     Content(folder / "profil-zprava.html")};
        // Both outputs are checked in each case, also where just one of the two names is the
        // obstacle: when the report cannot be put in place, no rows may be left behind either.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << r.name << ", file " << i;
    }
}

// A narrow export: the quantities' names in the first column, the rows of each under every
// time, in the file's encoding.
std::string NarrowExport(const std::string& quantity, const std::string& reactive, const std::string& active) {
    // Twelve rows in all: each of the six hours comes twice, first for the reactive name and then
    // for the active one. The active power is 12,5 at even hours and 25 at odd ones, the reactive
    // value is 3,1 throughout. The names go in as the bytes given, so the caller picks the
    // encoding.
    std::string profile = quantity + ";Datum;Hodnota [kW]\r\n";
    for (int hour = 0; hour < 6; ++hour) {
        const std::string time = ";1.1.2025 " + std::to_string(hour) + ":00;";
        profile += reactive + time + "3,1\r\n" + active + time + (hour % 2 ? "25" : "12,5") + "\r\n";
    }
    return profile;
}

// Refused for want of a tag, a narrow export carries its names out, UTF-8 whatever the file's
// encoding and in the file's order, and nothing is written; one of them given back as the tag
// reads that name's rows, as the profile mode reads them with --tag.
TEST(ComputeProfileBeside, ANarrowExportOffersItsNamesAndIsReadForTheOneGivenBack) {
    const PerformanceTable table = SampleTable();
    const struct {
        const char* encoding;
        std::string profile;
    } cases[] = {
        {"Windows-1250", NarrowExport("Veli\xe8ina", "Jalov\xfd", "\xc8inn\xfd")},
        {"UTF-8", NarrowExport("Veli\xc4\x8dina", "Jalov\xc3\xbd", "\xc4\x8cinn\xc3\xbd")},
    };
    // The reactive name stands first because its row comes first in each hour. The names are in
    // UTF-8 for both cases, so comparing the whole list checks the conversion and the order
    // together.
    const std::vector<std::string> names = {"Jalov\xc3\xbd", "\xc4\x8cinn\xc3\xbd"};
    for (const auto& c : cases) {
        Folder folder;
        Put(folder / "profil.csv", c.profile);
        const BesideOutcome refused = ComputeProfileBeside(table, folder / "profil.csv", MEVRAT_SAMPLE_DATA, kStamp);
        EXPECT_FALSE(refused.written) << c.encoding;
        EXPECT_EQ(refused.run.dialect.tagNames, names) << c.encoding;
        EXPECT_EQ(Content(folder / "profil-vysledky.csv"), "<missing>") << c.encoding;
        EXPECT_EQ(Content(folder / "profil-zprava.html"), "<missing>") << c.encoding;

        // The tag is given back exactly as it was offered, in UTF-8, although the file of the
        // first case holds other bytes for that name.
        const ModeOutput expected = ProfileMode(table, c.profile, folder / "profil.csv", MEVRAT_SAMPLE_DATA, names[1]);
        const BesideOutcome read =
            ComputeProfileBeside(table, folder / "profil.csv", MEVRAT_SAMPLE_DATA, kStamp, names[1]);
        ASSERT_TRUE(read.written) << c.encoding << ": " << read.messages;
        EXPECT_TRUE(read.run.dialect.tagNames.empty()) << c.encoding;
        // Six of the twelve rows count. The other six are reported apart, as rows of other names
        // without a result.
        EXPECT_EQ(read.run.totals.rows, 6u) << c.encoding;
        EXPECT_EQ(read.run.totals.outOfRangeRows, 0u) << c.encoding;
        EXPECT_EQ(Content(folder / "profil-vysledky.csv"), expected.rows) << c.encoding;
        EXPECT_EQ(Content(folder / "profil-zprava.html"), expected.report) << c.encoding;
        EXPECT_NE(read.messages.find("nazev ve sloupci 1 (jen radky \"\xc4\x8cinn\xc3\xbd\", ostatni bez vysledku)"),
                  std::string::npos) << c.encoding << ": " << read.messages;
        EXPECT_NE(read.messages.find("radky jinych nazvu 6 (bez vysledku)"), std::string::npos) << read.messages;
        // The d is written as \x64 because a plain d is a hexadecimal digit and would be drawn
        // into the escape before it. The quotation marks are escaped for HTML. The text is looked
        // for in the reference, which the written report has just been found equal to.
        EXPECT_NE(expected.report.find("jen \xc5\x99\xc3\xa1\x64ky &quot;\xc4\x8cinn\xc3\xbd&quot;"),
                  std::string::npos) << c.encoding;
    }
}

// Only the want of a tag offers names: a narrow export whose tag names none of them, a tag
// where no column tells rows apart, and any other refusal carry none.
TEST(ComputeProfileBeside, NoOtherRefusalOffersNames) {
    const PerformanceTable table = SampleTable();
    const struct {
        const char* name;
        std::string profile;
        const char* tag;
    } cases[] = {
        {"a name not among the names", NarrowExport("Veli\xe8ina", "Q", "P"), "S"},
        {"a tag without a column of names", kProfile, "P"},
        {"a bad row", kBadProfile, ""},
    };
    // A caller can take a filled list of names as the sign to ask for one. These refusals must
    // leave it empty and still say something in the messages.
    for (const auto& c : cases) {
        Folder folder;
        Put(folder / "profil.csv", c.profile);
        const BesideOutcome outcome =
            ComputeProfileBeside(table, folder / "profil.csv", MEVRAT_SAMPLE_DATA, kStamp, c.tag);
        EXPECT_FALSE(outcome.written) << c.name;
        EXPECT_NE(outcome.messages, "") << c.name;
        EXPECT_TRUE(outcome.run.dialect.tagNames.empty()) << c.name;
    }
}

// The name is dropped only where a line begins with it, so an indented one stays. The line break
// at the very end goes too, while those between lines are kept.
TEST(MessageBoxText, DropsTheProgramsNameBeforeEachLine) {
    const struct {
        const char* lines;
        const char* text;
    } cases[] = {
        {"mevratc: radek 8, sloupec 2: Please enter a number.\n", "radek 8, sloupec 2: Please enter a number."},
        {"mevratc: a\nmevratc: b\n", "a\nb"},
        {"no name here\nmevratc: b", "no name here\nb"},
        {"  mevratc: indented\n", "  mevratc: indented"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageBoxText(c.lines), c.text) << c.lines;
}

}  // namespace
