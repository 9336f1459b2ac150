// What a profile is, told from its first lines; the cells of a line; a power cell with the
// decimal separator found.

#include "profile/reading/dialect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "profile/reading/cells.h"

namespace {

ProfileDialect Detect(const std::string& head, const std::string& column = "") {
    ProfileDialect dialect;
    std::string error;
    EXPECT_TRUE(DetectDialect(head, true, {column, "", 0}, dialect, error)) << head << ": " << error;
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
        {"25\n7.5\n", "vykon na radek"},
        {"# profil\n25;30\n", "vykon na radek"},  // a comment first: bare powers, as ever
        {"\xEF\xBB\xBF" "25\r\n", "vykon na radek, UTF-8 s BOM"},
        {"Datum;V\xFDkon [kW]\r\n1.1.2025 0:00;12,5\r\n1.1.2025 0:15;13\r\n",
         "Windows-1250, oddelovac strednik, desetinna carka, konce radku CR LF, zahlavi, "
         "cas ve sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (V\xC3\xBDkon [kW])"},
        {"\xEF\xBB\xBF" "Datum;\xC4\x8C" "as;P\n1.1.2025;0:00:00;12,5\n",
         "UTF-8 s BOM, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, datum ve "
         "sloupci 1 a cas ve sloupci 2 (d.m.rrrr h:mm), vykon ve sloupci 3 (P)"},
        {"2025-01-01T00:00+01:00,12.5\n2025-01-01T00:15+01:00,13\n",
         "UTF-8, oddelovac carka, desetinna tecka, konce radku LF, bez zahlavi, cas ve sloupci 1 "
         "(ISO 8601), vykon ve sloupci 2"},
        {"den,vykon\n2025-01-01,\"12,5\"\n",
         "UTF-8, oddelovac carka, desetinna carka, konce radku LF, zahlavi, datum ve sloupci 1 "
         "(rrrr-mm-dd), vykon ve sloupci 2 (vykon)"},
        {"misto\tP\n\"a\tb\"\t3\n", "UTF-8, oddelovac tabulator, desetinna carka, konce radku LF, "
                                    "zahlavi, bez casu, vykon ve sloupci 2 (P)"},
        {"cas;vykon\r\n", "UTF-8, oddelovac strednik, desetinna carka, konce radku CR LF, zahlavi, "
                          "bez casu"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeDialect(Detect(c.head)), c.description) << c.head;
}

TEST(ProfileDialect, TheColumnOptionChooses) {
    const std::string head = "cas;P [kW];Q [kvar]\n1.1.2025 0:00;1,5;2\n";
    ProfileDialect dialect;
    std::string error;
    EXPECT_FALSE(DetectDialect(head, true, {}, dialect, error));
    EXPECT_EQ(error, "vic ciselnych sloupcu: 2 (P [kW]), 3 (Q [kvar]); vyberte jeden volbou "
                     "--column CISLO|NAZEV");
    EXPECT_EQ(Detect(head, "3").powerColumn, 2);
    EXPECT_EQ(Detect(head, " P [kW] ").powerColumn, 1);
    struct Refusal {
        std::string head, column, error;
    } refusals[] = {
        {head, "0", "sloupec 0 neexistuje, profil ma sloupcu 3"},
        {head, "Vykon", "sloupec \"Vykon\" v zahlavi neni"},
        {"1.1.2025 0:00;1,5\n", "P", "profil nema zahlavi, sloupec \"P\" zadejte cislem"},
        {"25\n", "2", "sloupec 2 neexistuje, profil ma jen jeden sloupec vykonu"},
        {"cas;poznamka\n1.1.2025 0:00;x\n", "", "v profilu neni ciselny sloupec s vykonem"},
        {"cas;P;Q; P \n1.1.2025 0:00;1;2;3\n", "P",
         "sloupec \"P\" je v zahlavi dvakrat (sloupce 2 a 4), zadejte ho cislem"},
        {"cas;P\n1.1.2025 0:00;1;2;3\n", "5", "sloupec 5 neexistuje, profil ma sloupcu 4"},
    };
    for (const Refusal& r : refusals) {
        EXPECT_FALSE(DetectDialect(r.head, true, {r.column, "", 0}, dialect, error)) << r.head;
        EXPECT_EQ(error, r.error);
    }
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
    EXPECT_FALSE(DetectDialect(wide + "\n", true, {"5003", "", 0}, dialect, error));
    EXPECT_EQ(error, "sloupec 5003 neexistuje, profil ma sloupcu 5002");
}

// The lines that hold no row (blank, comment) are passed over after the first line, as the
// rows pass over them: the second line that tells the delimiter and the header is a row.
TEST(ProfileDialect, PassesOverTheLinesWithoutARow) {
    const ProfileDialect dialect = Detect("cas;P;Q\n\n# export 2025\n1.1.2025 0:00;1,5;x\n");
    EXPECT_EQ(DescribeDialect(dialect),
              "UTF-8, oddelovac strednik, desetinna carka, konce radku LF, zahlavi, cas ve "
              "sloupci 1 (d.m.rrrr h:mm), vykon ve sloupci 2 (P)");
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
    EXPECT_FALSE(DetectDialect("cas;P\xC2\x9B;Q\n1.1.2025 0:00;1;2\n", true, {}, dialect, error));
    EXPECT_EQ(error, "vic ciselnych sloupcu: 2 (P?), 3 (Q); vyberte jeden volbou --column CISLO|NAZEV");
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

}  // namespace
