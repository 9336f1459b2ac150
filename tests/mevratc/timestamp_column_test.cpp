// What a column's rows tell that one cell cannot: the order of slash dates, the numbering of
// hours, and a heading that names a time.

#include "profile/time/timestamp_column.h"

#include "profile/dialect/time_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "profile/cells/heading_words.h"
#include "profile/cells/word_tables.h"

namespace {

// The evidence is of two kinds: a number above 12, which can only be a day, and the steps between
// neighbouring rows, read once in each order. Swapping the rows of a case can therefore change its
// answer, even though no cell changes.
TEST(TimestampColumn, TellsTheOrderOfSlashDatesByTheirRows) {
    using O = SlashOrder;
    struct Case {
        const char* what;
        std::vector<std::string_view> cells;
        // Three answers fix no order and must not be mixed up. kNone means no cell is a slash
        // date, kEitherWay that both readings give the same steps, and kUnresolved that the
        // readings differ while the rows do not prove one of them, or that they contradict each
        // other.
        O order;
    } cases[] = {
        {"a first number above 12", {"01/01/2025 00:00", "13/01/2025 00:00"}, O::kDayFirst},
        {"a second number above 12", {"01/12/2025 00:00", "01/13/2025 00:00"}, O::kMonthFirst},
        {"quarter hours over midnight, day first",
         {"01/01/2025 23:30:00", "01/01/2025 23:45:00", "02/01/2025 00:00:00", "02/01/2025 00:15:00"},
         O::kDayFirst},
        {"hours over midnight, month first", {"01/01/2025 22:00", "01/01/2025 23:00", "01/02/2025 00:00"},
         O::kMonthFirst},
        {"LibreOffice in English (US)", {"01/01/25 11:30 PM", "01/01/25 11:45 PM", "01/02/25 12:00 AM"},
         O::kMonthFirst},
        {"a gap too, still day first",
         {"03/02/2025 23:00", "04/02/2025 00:00", "04/02/2025 01:00", "04/02/2025 05:00"}, O::kDayFirst},
        {"a gap either way: hours missing, or a month's jump at midnight",
         {"09/03/2024 21:00", "09/03/2024 22:00", "10/03/2024 01:00", "10/03/2024 02:00"}, O::kDayFirst},
        {"the same, month first",
         {"03/09/2024 21:00", "03/09/2024 22:00", "03/10/2024 01:00", "03/10/2024 02:00"}, O::kMonthFirst},
        {"a gap of days either way is no proof",
         {"01/02/2025 22:00", "01/02/2025 23:00", "05/02/2025 00:00", "05/02/2025 01:00"}, O::kUnresolved},
        // Where the rows do not tell: AM or PM is month first, as only US settings write both;
        // else the same steps either way are read either way, different ones are not.
        {"one day with AM/PM", {"06/02/2025 12:15 AM", "06/02/2025 12:30 AM"}, O::kMonthFirst},
        {"days with AM/PM", {"01/02/2025 12:00 AM", "02/02/2025 12:00 AM", "03/02/2025 12:00 AM"},
         O::kMonthFirst},
        {"one day: the same steps either way", {"06/02/2025 00:15", "06/02/2025 00:30"}, O::kEitherWay},
        {"the same date either way", {"01/01/2025 00:00:00", "01/01/2025 00:15:00"}, O::kEitherWay},
        {"days: steps of a day or of a month", {"01/01/2025", "02/01/2025", "03/01/2025"}, O::kUnresolved},
        {"months: as regular read the wrong way", {"01/01/2025", "02/01/2025", "03/01/2025", "04/01/2025"},
         O::kUnresolved},
        {"both orders needed", {"13/01/2025 00:00", "01/13/2025 00:00"}, O::kUnresolved},
        {"a totals row and a blank among them", {"13/01/2025 00:00", "Celkem", "", " "}, O::kDayFirst},
        {"no slash dates", {"1.1.2025 0:00", "Celkem", "12,5"}, O::kNone},
        {"no cells", {}, O::kNone},
    };
    // Traced for hours over midnight: 01/01 23:00 to 01/02 00:00 is one hour with the month first,
    // but 30 days and one hour with the day first. In the case with a gap, 09/03 22:00 to 10/03
    // 01:00 is three hours with the day first and over 29 days otherwise. From 01/02 23:00 to
    // 05/02 00:00 is three days and an hour at best, which proves nothing.
    for (const Case& c : cases) EXPECT_EQ(DecideSlashOrder(c.cells), c.order) << c.what;
}

// Rows of a date and an hour's cell, written "d.m.yyyy;hour".
std::vector<DatedHour> DatedHours(const std::vector<std::string_view>& rows) {
    std::vector<DatedHour> dated;
    for (std::string_view row : rows) {
        // A row has to hold a semicolon. Without one, find gives npos, which would go to ReadDate
        // as the length of the date.
        const std::size_t semicolon = row.find(';');
        DatedHour hour;
        // ReadDate takes a pointer and a length, so the date is read in place from the front of
        // the row. This is an EXPECT because the ASSERT macros return without a value, which a
        // function returning a vector cannot do.
        EXPECT_NE(ReadDate(row.data(), semicolon, hour.date), TimestampForm::kNone) << row;
        // The hour's cell is passed on unread, so blanks, "Celkem" and "12,5" reach the function
        // under test as they stand.
        hour.hour = row.substr(semicolon + 1);
        dated.push_back(hour);
    }
    return dated;
}

// Only the ends of a day tell the numberings apart: a 0 speaks for counting from 0, and the number
// of the day's last hour for counting from 1. How many hours the day has depends on the clock
// changes, so the same number can prove one thing on one date and nothing on another.
TEST(TimestampColumn, TellsHowHoursAreNumbered) {
    using H = HourNumbering;
    // These strings are filled before the table because its first two cases hold string_views of
    // them. Adding to either vector later could move the strings and leave those views dangling.
    std::vector<std::string> fromOne, fromZero;
    // The rows run from the 21st hour of 1 January through all of 2 January, so that both lists
    // cross a midnight.
    for (int i = 20; i < 48; ++i) {
        const std::string date = i < 24 ? "1.1.2025;" : "2.1.2025;";
        // At i = 23 and 24 this list gets "1.1.2025;24" and "2.1.2025;1", while the other gets
        // "1.1.2025;23" and "2.1.2025;0". The 24 and the 0 are what settles each list.
        fromOne.push_back(date + std::to_string(i % 24 + 1));
        fromZero.push_back(date + std::to_string(i % 24));
    }
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        // kEitherWay means that both numberings fit with the same steps, kUnresolved that they fit
        // differently or that neither fits, and kNone that the cells are not whole hour numbers at
        // all.
        H numbering;
    } cases[] = {
        {"1 to 24 over midnight", {fromOne.begin(), fromOne.end()}, H::kFromOne},
        {"0 to 23 over midnight", {fromZero.begin(), fromZero.end()}, H::kFromZero},
        {"the 25th hour of the autumn day", {"26.10.2025;23", "26.10.2025;24", "26.10.2025;25"}, H::kFromOne},
        {"0 to 24 on the autumn day", {"26.10.2025;0", "26.10.2025;1", "26.10.2025;24"}, H::kFromZero},
        // Neither end of a day: each row an hour later from 0 than from 1, the steps the same.
        {"within a day", {"1.7.2025;5", "1.7.2025;6", "1.7.2025;7"}, H::kEitherWay},
        {"the last hours of a year, its last hour not among them",
         {"31.12.2024;21", "31.12.2024;22", "31.12.2024;23"}, H::kEitherWay},
        {"over the end of a month without its hour 24 or 0: the gap either way",
         {"31.1.2025;22", "31.1.2025;23", "1.2.2025;1", "1.2.2025;2"}, H::kEitherWay},
        {"over the hour the clocks go forward", {"30.3.2025;1", "30.3.2025;2", "30.3.2025;3", "30.3.2025;4"},
         H::kEitherWay},
        // The day the clocks go forward has hours 1 to 23, or 0 to 22.
        {"hour 23 of the spring day", {"30.3.2025;21", "30.3.2025;22", "30.3.2025;23"}, H::kFromOne},
        {"the change within the rows from 1, before them from 0", {"30.3.2025;2", "30.3.2025;3"}, H::kUnresolved},
        {"0 and 25 both", {"26.10.2025;0", "26.10.2025;25"}, H::kUnresolved},
        {"a blank and a totals row among them", {"1.1.2025;23", "1.1.2025;", "1.1.2025;24", "1.1.2025;Celkem"},
         H::kFromOne},
        {"powers", {"1.1.2025;12,5", "1.1.2025;13,0"}, H::kNone},
        {"times", {"1.1.2025;0:00", "1.1.2025;1:00"}, H::kNone},
    };
    // On 30.3.2025, hours 1 to 4 start at 0:00, 1:00, 3:00, 4:00 counted from 1 and at 1:00, 3:00,
    // 4:00, 5:00 counted from 0. Both cross the change, hence kEitherWay. Hours 2 and 3 alone
    // start at 1:00 and 3:00 from 1, but at 3:00 and 4:00 from 0, so only one reading crosses it
    // and the result is kUnresolved.
    for (const Case& c : cases) EXPECT_EQ(DecideHourNumbering(DatedHours(c.rows)), c.numbering) << c.what;
}

// A column without a heading holds hours when its numbers count the hours of their dates.
TEST(TimestampColumn, TellsHoursOfTheirDatesWithoutAHeading) {
    struct Case {
        const char* what;
        std::vector<std::string_view> rows;
        // True needs rows that mostly move by one hour, up or down the column, and that fit the
        // days they stand on.
        bool hours;
    } cases[] = {
        {"a day's hours, then the next day's from 1",
         {"10.3.2025;22", "10.3.2025;23", "10.3.2025;24", "11.3.2025;1", "11.3.2025;2"}, true},
        {"from 0", {"10.3.2025;22", "10.3.2025;23", "11.3.2025;0", "11.3.2025;1"}, true},
        {"newest first", {"11.3.2025;2", "11.3.2025;1", "10.3.2025;24", "10.3.2025;23"}, true},
        {"part of one day", {"16.11.2025;15", "16.11.2025;16", "16.11.2025;17"}, true},
        {"an hour missing", {"1.1.2025;10", "1.1.2025;11", "1.1.2025;13", "1.1.2025;14"}, true},
        {"a counter running past 24", {"1.1.2025;23", "1.1.2025;24", "1.1.2025;25", "1.1.2025;26"}, false},
        {"a counter that goes on over the date", {"1.1.2025;10", "1.1.2025;11", "2.1.2025;12", "2.1.2025;13"},
         false},
        {"a reading at the same hour each day", {"1.1.2025;8", "2.1.2025;8", "3.1.2025;8"}, false},
        {"one row a day", {"1.1.2025;8", "2.1.2025;7", "3.1.2025;6"}, false},
        {"small whole powers", {"1.1.2025;5", "1.1.2025;12", "1.1.2025;3", "1.1.2025;7"}, false},
        {"rising, mostly not by the hour", {"1.1.2025;2", "1.1.2025;3", "1.1.2025;6", "1.1.2025;9"}, false},
        {"standing still", {"1.1.2025;5", "1.1.2025;5"}, false},
        {"decimals", {"1.1.2025;1.5", "1.1.2025;2.5"}, false},
        {"exports pasted over each other",
         {"1.1.2025;22", "1.1.2025;23", "1.1.2025;24", "2.1.2025;1", "1.1.2025;24", "2.1.2025;1", "2.1.2025;2"},
         true},
        {"whole powers up and down by one", {"1.1.2025;5", "1.1.2025;6", "1.1.2025;5", "1.1.2025;6", "1.1.2025;5"},
         false},
    };
    // The pasted exports still pass because five of their six steps are one hour, with a single
    // jump back. The values 2, 3, 6, 9 fail with one such step in three, and 10, 11, 13, 14 pass
    // with two in three. The counter reaching 25 and 26 fails because 1 January has no such hours.
    for (const Case& c : cases) EXPECT_EQ(NumbersHoursOfTheirDates(DatedHours(c.rows)), c.hours) << c.what;
}

TEST(TimestampColumn, KnowsAHeadingThatNamesATime) {
    // Quotes, a slash, an underscore and a line break all part words here, so one time word among
    // others is enough.
    for (const char* heading : {"Datum", "DATUM A ČAS", "Čas", "cas", "Časová značka", "Date", "Time",
                                "Timestamp", "DateTime (UTC)", "Zeit", "Uhrzeit", "Zeitstempel",
                                "Datum/Zeit", "Od", "von", "Období", "Period", "datum_cas",
                                "Měřicí čas", "\"Datum\"", "date\nod"})
        EXPECT_TRUE(HeaderSaysTime(heading)) << heading;
    // "Částka" begins with the same letters as "Čas" once folded, so a match on beginnings would
    // wrongly take it. "Hodina" and "Stunde" are refused because hour headings have their own
    // test, HeaderSaysHour.
    for (const char* heading : {"Výkon [kW]", "Částka", "Hodina", "Interval", "Energie [kWh]",
                                "Poznámka", "Odběr [kW]", "P", "", "Power to grid", "Výkon do sítě",
                                "Leistung", "Stunde"})
        EXPECT_FALSE(HeaderSaysTime(heading)) << heading;
}

// The matching of headings rests on this folding. One letter may become two, as in "strasse", and
// digits stay joined to the letters before them, as in "r1".
TEST(TimestampColumn, HeadingWordsIgnoreCaseDiacriticsAndPunctuation) {
    struct Case {
        // In the case that is not UTF-8, the letter a is written \x61 because a plain a after \xE8
        // would be read as another hex digit of the same escape.
        const char* heading;
        std::vector<std::string> words;
    } cases[] = {
        {"Výkon [kW]", {"vykon", "kw"}},
        {"DATUM_ČAS", {"datum", "cas"}},
        {"Straße", {"strasse"}},
        {"Łódź, Ångström", {"lodz", "angstrom"}},
        {"P\xC2\xA0(W)", {"p", "w"}},  // a no-break space between
        {"Ř1×2", {"r1", "2"}},
        {"  ", {}},
        {"\xE8\x61s", {"eas"}},  // not UTF-8: the byte stands for itself
    };
    // The words are compared in the order they stand in, and a heading of blanks gives an empty
    // list, not one empty word.
    for (const Case& c : cases) EXPECT_EQ(HeadingWords(c.heading), c.words) << c.heading;
    // The whole text folded, the other characters as they were, for matching --column.
    EXPECT_EQ(FoldedText("Výkon [kW]"), "vykon [kw]");
    // The underscore and the brackets survive here, whereas HeadingWords splits at them and drops
    // them.
    EXPECT_EQ(FoldedText("P_TOTAL (W)"), "p_total (w)");
}

// The words that tell a heading's column: an hour, a power's name; a row's label that sums up.
TEST(TimestampColumn, HeadingsThatNameAnHourAPowerOrATotal) {
    // The point after "hod." does not count, and a bare "h" is enough.
    for (const char* heading : {"Hodina", "hod.", "Hour", "Stunde", "h"}) EXPECT_TRUE(HeaderSaysHour(heading)) << heading;
    // "Hodnota" and "Hodinovy prumer" start like "Hodina", so these hold the match to whole words.
    for (const char* heading : {"Datum", "Hodnota", "Hodinovy prumer"}) EXPECT_FALSE(HeaderSaysHour(heading)) << heading;
    for (const char* label : {"Celkem", "CELKEM:", "Součet", "Průměr za den", "Total", "Summe", "max",
                              "Celkový součet", "Grand Total", "Gesamtergebnis", "Σ", "Σ Leistung", "∑",
                              "Ø", "Ø Tag", "Spolu", "Súčet", "Priemer", "Gesamt", "Sum", "Mittelwert",
                              "Average", "Avg", "Min", "Minimum", "Maximum", "Celkom"})
        EXPECT_TRUE(IsTotalsLabel(label)) << label;
    // "Maximilian" and "Totalausfall" only begin with a total's word, and in "Poznámka celkem" the
    // word comes after another one that makes it a note. None of them may be taken for a totals
    // row.
    for (const char* label : {"1.1.2025", "Poznámka celkem", "", "Maximilian", "Olomouc", "Sumava", "Totalausfall"})
        EXPECT_FALSE(IsTotalsLabel(label)) << label;
}

}  // namespace
