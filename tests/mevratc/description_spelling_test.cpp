// The reading's description in its two spellings: the report's Czech, and the summary's plain
// letters derived from the same words, the file's own heading kept as it is in both.

#include "profile/dialect/dialect.h"

#include <gtest/gtest.h>

#include <string>

#include "profile/dialect/spelling.h"

namespace {

// A failed detection is reported with its head and error text but does not stop the test, so the
// checks after it still run on whatever the dialect then holds. Without options the dialect comes
// from the text alone.
ProfileDialect Detect(const std::string& head, const DialectOptions& options = {}) {
    ProfileDialect dialect;
    std::string error;
    EXPECT_TRUE(DetectDialect(head, true, options, dialect, error)) << head << ": " << error;
    return dialect;
}

// 'ö' and 'ß' begin with the same UTF-8 byte as 'á' and 'ó', so a letter can be replaced only
// after looking at both of its bytes. The lone "\xC3" is such a first byte with nothing behind it.
TEST(Spelled, ThePlainSpellingDropsTheDiacriticsOfCzechLettersOnly) {
    const struct {
        const char* czech;
        const char* plain;
    } cases[] = {
        {"středník, desetinná čárka, konce řádků", "strednik, desetinna carka, konce radku"},
        {"ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž", "ACDEEINORSTUUYZ acdeeinorstuuyz"},
        {"UTF-8 s BOM, d.m.rrrr h:mm AM/PM", "UTF-8 s BOM, d.m.rrrr h:mm AM/PM"},
        {"Größe ß °C – µ", "Größe ß °C – µ"},  // other letters and signs as they are
        {"\xC3", "\xC3"},                      // a sequence cut short stays a byte
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Spelled(c.czech, Spelling::kPlain), c.plain) << c.czech;
        // The Czech spelling hands back its input as it is, the cut sequence and the empty text
        // included.
        EXPECT_EQ(Spelled(c.czech, Spelling::kCzech), c.czech);
    }
}

// Two whole numbers, one per line, get the short description; adding "7,5" brings the full one.
// The W row has no decimal mark in its powers and is still described with a decimal comma. The
// byte order mark is a literal of its own because the 'D' of "Datum" is a hexadecimal digit and
// would otherwise be taken into the escape "\xBF".
TEST(DescribeDialect, TheReportsCzechIsTheSummarysWordsWithTheirDiacritics) {
    const struct {
        std::string head;
        DialectOptions options;
        std::string czech;
    } cases[] = {
        {"25\r30\r", {}, "výkon na řádek, konce řádků CR, jednotka kW (neuvedena)"},
        {"25\r30\r7,5\r", {},
         "UTF-8, jeden sloupec (výsledky za oddělovačem středník), desetinná čárka, konce řádků CR, "
         "bez záhlaví, bez času, výkon ve sloupci 1, jednotka kW (neuvedena)"},
        {"Datum;Vykon [W]\r\n1.1.2025 0:00;12 500\r\n1.1.2025 0:15;13 000\r\n", {},
         "UTF-8, oddělovač středník, desetinná čárka, konce řádků CR LF, záhlaví, čas ve sloupci 1 "
         "(d.m.rrrr h:mm), výkon ve sloupci 2 (Vykon [W]), jednotka W (ze záhlaví), na kW: W / 1000"},
        {"\xEF\xBB\xBF" "Datum;Cas;P\n1.1.2025;0:00:00;12,5\n", {"", "MW", 0},
         "UTF-8 s BOM, oddělovač středník, desetinná čárka, konce řádků LF, záhlaví, datum ve "
         "sloupci 1 a čas ve sloupci 2 (d.m.rrrr h:mm), výkon ve sloupci 3 (P), jednotka MW "
         "(--unit), na kW: MW * 1000"},
        {"2025-01-01T00:00+01:00\t12.5\n2025-01-01T00:15+01:00\t13\n", {},
         "UTF-8, oddělovač tabulátor, desetinná tečka, konce řádků LF, bez záhlaví, čas ve sloupci 1 "
         "(ISO 8601, s pásmem), výkon ve sloupci 2, jednotka kW (neuvedena)"},
        {"sep=,\nDate,P\n,kW\n2025-01-01 00:00,12.5\n", {},
         "UTF-8, oddělovač čárka (řádek sep=,), desetinná tečka, konce řádků LF, záhlaví, čas ve "
         "sloupci 1 (rrrr-mm-dd hh:mm), výkon ve sloupci 2 (P), jednotka kW (z řádku jednotek)"},
    };
    for (const auto& c : cases) {
        const ProfileDialect dialect = Detect(c.head, c.options);
        EXPECT_EQ(DescribeDialect(dialect, Spelling::kCzech), c.czech) << c.head;
        // Without a spelling the description is the plain one. Deriving the expected text from the
        // whole Czech sentence works only because the headings quoted in these rows have no
        // diacritics: Spelled would change the letters of a heading as well.
        EXPECT_EQ(DescribeDialect(dialect), Spelled(c.czech, Spelling::kPlain)) << c.head;
    }
}

// Here the heading has diacritics, so the expected plain text is written out: passing the Czech
// sentence through Spelled would give "Vykon cisty" where the description must keep "Výkon čistý".
TEST(DescribeDialect, TheFilesOwnHeadingIsQuotedAsItIsInBothSpellings) {
    const ProfileDialect dialect = Detect("Datum;Výkon čistý [kW]\n1.1.2025 0:00;12,5\n1.1.2025 0:15;13\n");
    const std::string plain = DescribeDialect(dialect), czech = DescribeDialect(dialect, Spelling::kCzech);
    EXPECT_NE(plain.find(", vykon ve sloupci 2 (Výkon čistý [kW]), jednotka kW (ze zahlavi)"),
              std::string::npos) << plain;
    EXPECT_NE(czech.find(", výkon ve sloupci 2 (Výkon čistý [kW]), jednotka kW (ze záhlaví)"),
              std::string::npos) << czech;
    // The unit's source has the same words as in the brackets after the unit above, and it follows
    // the spelling because they are the program's words, not the file's.
    EXPECT_EQ(UnitSourceName(dialect, Spelling::kCzech), "ze záhlaví");
    EXPECT_EQ(UnitSourceName(dialect, Spelling::kPlain), "ze zahlavi");
}

}  // namespace
