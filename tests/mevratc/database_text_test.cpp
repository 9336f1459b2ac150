// A database's text output: psql's aligned table (centred headings, '|' between padded
// cells, a rule of '-' and '+' under the header, "(N rows)" below), its unaligned form (-A)
// and MySQL's box, each read by its '|'.

#include "profile/cells/row_count_line.h"
#include "profile/dialect/dialect.h"
#include "profile/stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "mevratc/exit_status.h"
#include "pieces_of.h"
#include "../model/sample_table.h"

namespace {

ProfileDialect Detect(const std::string& head) {
    ProfileDialect dialect;
    std::string error;
    EXPECT_TRUE(DetectDialect(head, true, {}, dialect, error)) << head << ": " << error;
    return dialect;
}

struct StreamRun {
    int status;
    std::string out, messages;
};

StreamRun Stream(const std::string& input, const ProfileOptions& options = {}) {
    StreamRun run{};
    const PerformanceTable table = SampleTable();
    {
        OutputBuffer out([&run](const char* d, std::size_t n) { run.out.append(d, n); return true; }, 64);
        OutputBuffer messages([&run](const char* d, std::size_t n) { run.messages.append(d, n); return true; }, 64);
        ProfileStatistics statistics(table);
        run.status = ProfileExitStatus(StreamProfile(table, PiecesOf(input, 5), 4096, options, out, messages, statistics));
    }
    return run;
}

const char kAligned[] =
    "         cas         | vykon_kw |  stav   \n"
    "---------------------+----------+---------\n"
    " 2025-01-01 00:00:00 |    12.50 | ok\n"
    " 2025-01-01 00:15:00 |          | porucha\n"
    " 2025-01-01 00:30:00 |    25.00 | ok\n"
    "(3 rows)\n"
    "\n";

// The rule is no row: the header is the line of names above it and the rule its last line, the
// cells are read without their padding, and the footer below the rows is kept as it was.
TEST(DatabaseText, IsReadByItsBarsUnderTheRule) {
    struct Case {
        const char* what;
        std::string head;
        int headerRecord, ruleRecord, timeColumn, powerColumn;
        bool zoned;
    } cases[] = {
        {"psql, timestamp", kAligned, 0, 1, 0, 1, false},
        {"psql, timestamptz",
         "           cas          | vykon_kw \n"
         "------------------------+----------\n"
         " 2025-03-30 01:45:00+01 |    13.34\n"
         " 2025-03-30 03:00:00+02 |     8.50\n"
         " 2025-03-30 03:15:00+02 |     3.66\n"
         "(3 rows)\n\n",
         0, 1, 0, 1, true},
        {"psql -A", "cas|vykon_kw|stav\n2025-01-01 00:00:00|12.50|ok\n2025-01-01 00:15:00||porucha\n"
                    "2025-01-01 00:30:00|25.00|ok\n(3 rows)\n",
         0, -1, 0, 1, false},
        {"psql, the power first", "  vykon_kw |         cas         \n-----------+---------------------\n"
                                  "     12.50 | 2025-01-01 00:00:00\n     13.25 | 2025-01-01 00:15:00\n(2 rows)\n",
         0, 1, 1, 0, false},
        // MySQL's box: the cells between the bars, an empty one before the first.
        {"mysql", "+---------------------+----------+\n| cas                 | vykon_kw |\n"
                  "+---------------------+----------+\n| 2025-01-01 00:00:00 |    12.50 |\n"
                  "| 2025-01-01 00:15:00 |    13.25 |\n+---------------------+----------+\n"
                  "2 rows in set (0.00 sec)\n",
         1, 2, 1, 2, false},
    };
    for (const Case& c : cases) {
        const ProfileDialect dialect = Detect(c.head);
        EXPECT_EQ(dialect.delimiter, '|') << c.what;
        EXPECT_FALSE(dialect.oneColumn) << c.what;
        EXPECT_EQ(dialect.headerRecord, c.headerRecord) << c.what;
        EXPECT_EQ(dialect.preambleRecords, c.headerRecord) << c.what;
        EXPECT_EQ(dialect.ruleRecord, c.ruleRecord) << c.what;
        EXPECT_EQ(dialect.time.column, c.timeColumn) << c.what;
        EXPECT_EQ(dialect.powerColumn, c.powerColumn) << c.what;
        EXPECT_EQ(dialect.powerName, "vykon_kw") << c.what;
        EXPECT_EQ(dialect.time.zoned, c.zoned) << c.what;
        EXPECT_NE(DescribeDialect(dialect).find("oddelovac svisla cara, desetinna tecka"), std::string::npos)
            << c.what;
    }
}

// Every line is a line of the output, the rule and the footer as they were: the results in
// columns of their own after the widest line, each after " | ", as wide as its heading, the
// values to the right; a NULL is an empty cell, a gap.
TEST(DatabaseText, RowsGetTheirResultsAndTheRuleAndFooterStayAsTheyWere) {
    const StreamRun run = Stream(kAligned);
    EXPECT_EQ(run.status, kExitOutOfRange) << run.messages;
    EXPECT_EQ(run.out,
              "         cas         | vykon_kw |  stav    | Realny el. vykon [kW] | V\xC3\xBDstupn\xC3\xAD teplota [st. C] | "
              "Hmotnostn\xC3\xAD tok [kg/s] | Energie ve spalinach [kW] | Mimo rozsah\n"
              "---------------------+----------+---------\n"
              " 2025-01-01 00:00:00 |    12.50 | ok       |                9.4125 |                   229.35 |"
              "                 0.208 |                   53.3784 |            0\n"
              " 2025-01-01 00:15:00 |          | porucha  |                       |                          |"
              "                       |                           |        chybi\n"
              " 2025-01-01 00:30:00 |    25.00 | ok       |                21.475 |                    261.1 |"
              "                 0.281 |                   76.6684 |            0\n"
              "(3 rows)\n"
              "\n");
    // Without a rule (psql -A) the results follow a '|' as in any delimited file.
    EXPECT_EQ(Stream("cas|vykon_kw\n2025-01-01 00:00|12.50\n(1 row)\n").out,
              "cas|vykon_kw|Realny el. vykon [kW]|V\xC3\xBDstupn\xC3\xAD teplota [st. C]|Hmotnostn\xC3\xAD tok [kg/s]|"
              "Energie ve spalinach [kW]|Mimo rozsah\n2025-01-01 00:00|12.50|9.4125|229.35|0.208|53.3784|0\n(1 row)\n");
    for (const char* said : {"vykon ve sloupci 2 (vykon_kw)", "tabulka: zahlavi radky 1-2, data radky 3-5, zapati radky 6-7\n",
                             "interval 15 min (nejcastejsi krok casu)", "radku 3, mimo rozsah 0, chybi 1, neni cislo 0,"})
        EXPECT_NE(run.messages.find(said), std::string::npos) << said << "\n" << run.messages;
    // The output read again, its power named: the same rows, their results once more.
    ProfileOptions column;
    column.column = "2";
    const StreamRun again = Stream(run.out, column);
    EXPECT_NE(again.messages.find("radku 3, mimo rozsah 0, chybi 1, neni cislo 0,"), std::string::npos)
        << again.messages;
    // Times with their offsets, over the spring change: quarter hours in UTC.
    const StreamRun zoned = Stream(
        "           cas          | vykon_kw \n------------------------+----------\n"
        " 2025-03-30 01:30:00+01 |    18.18\n 2025-03-30 01:45:00+01 |    13.34\n"
        " 2025-03-30 03:00:00+02 |     8.50\n(3 rows)\n\n");
    EXPECT_EQ(zoned.status, kExitInRange) << zoned.messages;
    EXPECT_NE(zoned.messages.find("mezery 0 (chybi kroku 0), navraty casu 0, kratsi kroky 0, zmeny casu 0, "
                                  "od 2025-03-30 00:30 UTC do 2025-03-30 01:00 UTC"),
              std::string::npos) << zoned.messages;
}

// The count a database's footer states, in psql's words and MySQL's.
TEST(DatabaseText, TheFooterStatesTheRowCount) {
    struct Case {
        const char* line;
        bool count;
        std::uint64_t rows;
    } cases[] = {
        {"(96 rows)", true, 96}, {"(1 row)", true, 1}, {" (0 rows) ", true, 0}, {"96 rows in set (0.01 sec)", true, 96},
        {"1 row in set", true, 1}, {"(1 rows)", false, 0}, {"(2 row)", false, 0}, {"(96 rows", false, 0},
        {"(96 rows) celkem", false, 0}, {"96 rows", false, 0}, {"(rows)", false, 0}, {"Celkem;96", false, 0},
    };
    for (const Case& c : cases) {
        std::uint64_t rows = 12345;
        EXPECT_EQ(ReadRowCountLine(c.line, std::strlen(c.line), rows), c.count) << c.line;
        if (c.count) {
            EXPECT_EQ(rows, c.rows) << c.line;
        }
    }
}

// Each line between the header and the footer is a row of the query: a row lost (or one more)
// stops the run naming the footer and both counts; a row of NULLs is a line without a row.
TEST(DatabaseText, TheRowsMustBeAsManyAsTheFooterSays) {
    struct Case {
        const char* what;
        std::string input;
        int status;
        const char* said;
    } cases[] = {
        {"as stated", kAligned, kExitOutOfRange, "radku 3, mimo rozsah 0, chybi 1"},
        {"a row lost", "         cas         | vykon_kw \n---------------------+----------\n"
                       " 2025-01-01 00:00:00 |    12.50\n 2025-01-01 00:30:00 |    25.00\n(3 rows)\n\n",
         kExitFailed, "mevratc: radek 5: zapati uvadi 3 radku vysledku, mezi zahlavim a zapatim je jich 2 "
                      "(radky chybi nebo pribyly)\n"},
        {"a row of NULLs", "  cas  | vykon_kw \n-------+----------\n 2025-01-01 00:00 |    12.50\n       |\n"
                           " 2025-01-01 00:30 |    25.00\n(3 rows)\n\n",
         kExitInRange, "radky bez dat uvnitr 1 (prvni radek 4)"},
        {"psql -A, one more", "cas|vykon_kw\n2025-01-01 00:00|12.50\n2025-01-01 00:15|13.25\n(1 row)\n",
         kExitFailed, "mevratc: radek 4: zapati uvadi 1 radku vysledku, mezi zahlavim a zapatim je jich 2"},
        {"mysql, a row lost", "+------------------+----------+\n| cas              | vykon_kw |\n"
                              "+------------------+----------+\n| 2025-01-01 00:00 |    12.50 |\n"
                              "+------------------+----------+\n2 rows in set (0.00 sec)\n",
         kExitFailed, "mevratc: radek 6: zapati uvadi 2 radku vysledku, mezi zahlavim a zapatim je jich 1"},
        // Not a database's text: the line is any footer.
        {"semicolons", "cas;vykon_kw\n2025-01-01 00:00;12,50\n2025-01-01 00:15;13,25\n(5 rows)\n", kExitInRange,
         "zapati radek 4"},
    };
    for (const Case& c : cases) {
        const StreamRun run = Stream(c.input);
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.messages;
        EXPECT_NE(run.messages.find(c.said), std::string::npos) << c.what << "\n" << run.messages;
    }
}

}  // namespace
