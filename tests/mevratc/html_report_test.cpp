// The report's page against recomputations: the months (or, for a long profile, the years,
// and for a short one the days) in its tables, the head naming its inputs, the box of what
// was assumed or irregular present exactly when something was, the carpet's cells, the page's
// shape independent of the profile's length, and the sections of a profile without
// timestamps or without a row in range. Well-formedness, the summary's figures and the
// rendering are tested from outside (report_test.py).

#include "profile/report/html_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/characteristic_loader.h"
#include "model/operating_point.h"
#include "profile/report/czech_text.h"
#include "extreme_tables.h"
#include "model/operating_point_search.h"
#include "../model/sample_table.h"

namespace {

// A row of the given power, found by the one search as the row path finds it (kept while the
// table stays the same: the tests add many rows).
LocatedPoint Located(const PerformanceTable& table, float power) {
    // Both statics outlive the call. The search is built on the kept copy and not on the caller's
    // table, so it stays usable after a test's own table is gone. A test that alternated between
    // two tables would rebuild the search at each change.
    static PerformanceTable kept{};
    static std::unique_ptr<OperatingPointSearch> search;
    // The null check covers the first call, when a table of zero bytes would match the empty copy
    // and no search would exist yet. Comparing bytes needs no operator== and takes a table holding
    // NaN as equal to its own copy.
    if (!search || std::memcmp(&kept, &table, sizeof table) != 0) {
        kept = table;
        search = std::make_unique<OperatingPointSearch>(kept);
    }
    return search->Locate(power);
}

// Feeds one row the way a profile would: locate the power, then pass the point and its segment to
// the statistics. Rows without a time give kNoMonth and leave seconds at 0.
void AddPower(ProfileStatistics& statistics, const PerformanceTable& table, float power,
              int month, std::int64_t seconds = 0) {
    const LocatedPoint located = Located(table, power);
    statistics.AddRow(located.point, located.segment, month, seconds);
    // A negative power is counted on top of the out-of-range row, not instead of it: -12.5 adds to
    // both counts, 1 below the table only to the first. The "all-negative" note tested below
    // depends on this second count.
    if (!located.point.inRange && power < 0) statistics.AddNegativePower();  // as a row's batch does
}

// The plain facts that tests start from and then alter. No unit, no offset from UTC and no
// irregular step is set here, so a note or head text that concerns them comes from what the test
// itself sets.
ReportFacts Facts(double minutes, IntervalSource source, bool timestamps) {
    ReportFacts facts;
    facts.profileName = "profil.csv";
    facts.characteristicName = "data.txt";
    facts.inputDescription = "vykon na radek";
    facts.interval = {minutes, source};
    facts.timestamps = timestamps;
    // The step follows from the interval, 15 minutes giving 900 s, and is set only for a profile
    // with times. Without times the steps keep their defaults.
    if (timestamps) facts.steps.stepSeconds = std::int64_t(minutes * 60);
    facts.madeAt = 1767225600;  // 1.1.2026 0:00 UTC
    facts.version = "1.2.3.4";
    return facts;
}

// The cells' texts of the table row with this id; empty when there is none.
std::vector<std::string> RowCells(const std::string& page, const std::string& id) {
    std::vector<std::string> cells;
    // The closing quote and bracket are part of the search, so "rows" cannot match "rows-x", and a
    // row whose tag had a further attribute would not be found.
    std::size_t at = page.find("<tr id=\"" + id + "\">");
    if (at == std::string::npos) return cells;
    const std::size_t end = page.find("</tr>", at);
    // When no cell is left, find returns npos, the largest value, so the comparison with end stops
    // the loop. The same comparison keeps cells of later rows out.
    while ((at = page.find("<td", at)) < end) {
        // Searching for the bracket skips whatever attributes the cell has. Markup inside the cell
        // stays in the text, so comparisons with plain text expect cells without inner tags.
        const std::size_t start = page.find('>', at) + 1;
        at = page.find("</td>", start);
        cells.push_back(page.substr(start, at - start));
    }
    return cells;
}

// Counts plain substrings, moving on by one character after each hit. A text cut short, such as
// "<tr id=\"month-", therefore counts all rows whose id begins that way.
std::size_t Count(const std::string& page, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
        ++count;
    return count;
}

// A Czech number back to a value: the groups' spaces dropped, the comma a point.
double Number(std::string text) {
    // "1 693,5" with the separator as its space becomes "1693.5". The separator is compared as
    // three bytes; i += 2 and the loop's own step together pass over them. A cell with no number,
    // such as "-", makes std::stod throw, which fails the test.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, kThousandsSeparator) == 0) {
            i += 2;
            continue;
        }
        plain += text[i] == ',' ? '.' : text[i];
    }
    return std::stod(plain);
}

// What one row of the page's table should show. Hours take in rows outside the characteristic as
// well, the two energies only rows in range, and missing rows count in neither.
struct Sums {
    double hours = 0, electrical = 0, energy = 0;
    std::uint64_t missing = 0;
};

constexpr std::int64_t kJanuary2025 = 20089;  // 1.1.2025, days from 1.1.1970

// Rows every hour for the given days from 1.1.2025, powers across the table and below it,
// every 50th row missing; the sums recomputed alongside by the name a table gives them.
std::map<std::string, Sums> Profile(const PerformanceTable& table, ProfileStatistics& statistics,
                                    int days, char by) {
    // The map is keyed by the text in the table's first cell: 'y' gives the year, 'm' the Czech
    // month, any other letter the date. The caller must choose the grouping it expects the page to
    // use, or the names will not be found.
    std::map<std::string, Sums> sums;
    for (int row = 0; row < days * 24; ++row) {
        const std::int64_t seconds = (kJanuary2025 * 24 + row) * 3600;
        const CivilDate date = CivilFromDays(seconds / 86400);
        // Months are numbered through the years, January as year * 12: January 2025 is 24300. The
        // tests' 2025 * 12 + n counts the same way.
        const int month = date.year * 12 + date.month - 1;
        const std::string name = by == 'y' ? std::to_string(date.year)
                                 : by == 'm' ? CzechMonth(month)
                                             : CzechDate(seconds / 86400);
        // The entry is made before the row is known to be missing, so a period with nothing but
        // missing rows would still be expected in the table.
        Sums& sum = sums[name];
        // Row 0 is missing too, so even the one-day profile has a missing row: 1 missing and 23
        // hours.
        if (row % 50 == 0) {
            statistics.AddMissing(month, seconds);
            ++sum.missing;
            continue;
        }
        const LocatedPoint located = Located(table, float(row % 33));
        const OperatingPoint& point = located.point;
        statistics.AddRow(point, located.segment, month, seconds);
        // Rows are an hour apart, so each adds one hour and its power in kW is at once its energy
        // in kWh. Another step would need these sums scaled.
        sum.hours += 1;
        if (point.inRange) {
            sum.electrical += double(point.realPower);
            sum.energy += double(point.flueGasEnergy);
        }
    }
    return sums;
}

// Each row of a table against its sums, the energies in the unit its heading names.
void ExpectRows(const std::string& page, const std::map<std::string, Sums>& sums,
                const std::string& prefix, const std::map<std::string, std::string>& ids) {
    // The heading decides the unit, and scale turns the kWh sums into it. The tolerances allow for
    // rounding in the printed text: half of the second decimal for MWh, half of the first for kWh.
    const bool mwh = page.find("El. energie [MWh]") != std::string::npos;
    // A failed ASSERT leaves only this helper, not the test that called it; the caller's further
    // checks still run.
    ASSERT_NE(page.find(mwh ? "El. energie [MWh]" : "El. energie [kWh]"), std::string::npos);
    const double scale = mwh ? 1e-3 : 1, within = mwh ? 0.005 : 0.05;
    for (const auto& [name, sum] : sums) {
        // ids turns the visible name into the id's ending, such as "2025-01". A name without an
        // entry makes at() throw. The five cells are name, hours, missing rows, electrical energy
        // and flue-gas energy, and the checks below rely on that order.
        const std::vector<std::string> cells = RowCells(page, prefix + ids.at(name));
        ASSERT_EQ(cells.size(), 5u) << name;
        EXPECT_EQ(cells[0], name);
        EXPECT_NEAR(Number(cells[1]), sum.hours, 0.005) << name;
        EXPECT_EQ(Number(cells[2]), double(sum.missing)) << name;
        EXPECT_NEAR(Number(cells[3]), sum.electrical * scale, within) << name;
        EXPECT_NEAR(Number(cells[4]), sum.energy * scale, within) << name;
    }
}

// The days are whole periods from 1.1.2025: 90 end with March (31 + 28 + 31), 911 with June 2027
// (365 + 365 + 181), so 30 months in 3 years. In that last case the table goes over to years while
// the bars stay monthly.
TEST(HtmlReport, EachMonthOrEachYearIsARowOfTheTableAndEachMonthTwoBars) {
    const PerformanceTable table = SampleTable();
    const struct {
        int days;
        bool years;
        std::size_t periods, months;
    } cases[] = {{90, false, 3, 3}, {365, false, 12, 12}, {730, false, 24, 24}, {911, true, 3, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        ProfileStatistics statistics(table, true);
        const auto sums = Profile(table, statistics, c.days, c.years ? 'y' : 'm');
        const std::string page =
            ReportHtml(table, statistics, Facts(60, IntervalSource::kTimestamps, true));
        std::map<std::string, std::string> ids;
        // Thirty-six months cover 2025 to 2027, the longest case included. Month and year names go
        // into one map, as they cannot clash: m = 0 gives the endings "2025-01" and "2025".
        for (int m = 0; m < 36; ++m) {
            const int month = 2025 * 12 + m;
            const int number = m % 12 + 1;
            ids[CzechMonth(month)] = std::to_string(2025 + m / 12) + (number < 10 ? "-0" : "-") +
                                     std::to_string(number);
            ids[std::to_string(2025 + m / 12)] = std::to_string(2025 + m / 12);
        }
        ASSERT_EQ(sums.size(), c.periods);
        ExpectRows(page, sums, c.years ? "year-" : "month-", ids);
        EXPECT_EQ(Count(page, c.years ? "<tr id=\"year-" : "<tr id=\"month-"), c.periods);
        EXPECT_EQ(Count(page, "class=\"bar electric\""), c.months) << "two bars for each month";
        EXPECT_EQ(Count(page, "class=\"bar flue-gas\""), c.months);
        EXPECT_EQ(Count(page, "<section id=\"days\">"), 0u);
        EXPECT_EQ(Count(page, "<section id=\"carpet\">"), 1u) << "times of day over months";
    }
}

// Sixty days from 1.1.2025 end on 1 March and so touch three calendar months, yet the page must
// still list days. With the 90 days of the test above, which must give months, this brackets the
// change between the two tables.
TEST(HtmlReport, AProfileShorterThanTwoMonthsShowsItsDays) {
    const PerformanceTable table = SampleTable();
    for (int days : {1, 20, 60}) {
        SCOPED_TRACE(days);
        ProfileStatistics statistics(table, true);
        const auto sums = Profile(table, statistics, days, 'd');
        const std::string page =
            ReportHtml(table, statistics, Facts(60, IntervalSource::kTimestamps, true));
        std::map<std::string, std::string> ids;
        for (int d = 0; d < days; ++d) {
            const CivilDate date = CivilFromDays(kJanuary2025 + d);
            ids[CzechDate(kJanuary2025 + d)] =
                std::to_string(date.year) + (date.month < 10 ? "-0" : "-") +
                std::to_string(date.month) + (date.day < 10 ? "-0" : "-") + std::to_string(date.day);
        }
        ExpectRows(page, sums, "day-", ids);
        EXPECT_EQ(Count(page, "<tr id=\"day-"), std::size_t(days));
        EXPECT_EQ(Count(page, "class=\"bar electric\""), std::size_t(days));
        EXPECT_EQ(Count(page, "<section id=\"months\">"), 0u);
        EXPECT_EQ(Count(page, "<section id=\"carpet\">"), 0u);
    }
}

// The page of a profile repeated thirty times is no larger (digits aside, and the ticks that
// longer axes may have): nothing on it grows with the number of rows.
TEST(HtmlReport, ThePageHasTheSameSizeForAnyLengthOfTheProfile) {
    const PerformanceTable table = SampleTable();
    auto page = [&](int repeats) {
        ProfileStatistics statistics(table, true);
        // Every repeat adds the same 35040 quarter hours with the same times, so the span stays
        // one year and only the counts and sums grow thirtyfold. The month is an even twelfth of
        // the rows, 2920 each, not the calendar's month.
        for (int r = 0; r < repeats; ++r)
            for (int i = 0; i < 35040; ++i)
                AddPower(statistics, table, float(i % 311) / 10,
                                  2025 * 12 + i / 2920, (kJanuary2025 * 96 + i) * 900);
        return ReportHtml(table, statistics, Facts(15, IntervalSource::kTimestamps, true));
    };
    const std::string once = page(1), often = page(30);
    EXPECT_NEAR(double(often.size()), double(once.size()), 0.02 * double(once.size()));
    // The length may differ by 2 %, but paths and table rows must match exactly: one more of
    // either would mean that something is drawn or listed by row.
    EXPECT_EQ(Count(often, "<path"), Count(once, "<path"));
    EXPECT_EQ(Count(often, "<tr"), Count(once, "<tr"));
    // Makes sure that the compared pages do hold the duration curve and the carpet; without them
    // equal sizes would prove little.
    EXPECT_NE(once.find("class=\"duration\""), std::string::npos);
    EXPECT_NE(once.find("class=\"carpet\""), std::string::npos);
}

TEST(HtmlReport, WithoutTimestampsOrRowsInRangeTheSectionsSaySo) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table, true);
    // One row below the table and one missing: the profile has rows but none in range. The page
    // must count 2 rows, the missing one included, and 1 hour out of range, as the interval is 60
    // minutes.
    AddPower(statistics, table, 0, kNoMonth);
    statistics.AddMissing(kNoMonth);
    const std::string page = ReportHtml(table, statistics, Facts(60, IntervalSource::kDefault, false));
    EXPECT_NE(page.find("Profil nemá časové údaje"), std::string::npos);
    EXPECT_EQ(Count(page, "Žádný řádek není v rozsahu charakteristiky."), 2u);
    EXPECT_EQ(page.find("class=\"duration\""), std::string::npos);
    EXPECT_NE(page.find("without-below"), std::string::npos) << "the band alone";
    EXPECT_EQ(RowCells(page, "rows"), (std::vector<std::string>{"Řádků profilu", "2"}));
    EXPECT_EQ(RowCells(page, "missing-rows")[1], "1");
    EXPECT_EQ(RowCells(page, "hours-out-of-range")[1], "1\xC2\xA0h");
    // With no row in range there is nothing to take a temperature from, so the cell must hold a
    // dash and not a zero or NaN.
    EXPECT_EQ(RowCells(page, "exhaust-temperature")[1], "-");
}

// The head's row with this id: the text of its value.
std::string HeadValue(const std::string& page, const std::string& id) {
    // The id goes into the pattern as it is, so it must hold no regex signs. The value may hold no
    // tag, and a row that is absent or shaped otherwise gives "(none)", which shows up plainly in
    // a failed comparison.
    const std::regex row("<tr id=\"" + id + "\"><th>[^<]*</th><td>([^<]*)</td></tr>");
    std::smatch match;
    return std::regex_search(page, match, row) ? match[1].str() : "(none)";
}

TEST(HtmlReport, TheHeadNamesTheInputsThePeriodTheIntervalAndWhenItWasMade) {
    const PerformanceTable table = SampleTable();
    const std::string nbsp = kNoBreakSpace;
    ProfileStatistics timed(table, true);
    AddPower(timed, table, 20, 2025 * 12, kJanuary2025 * 86400);
    // Seventy days after 1 January is 12 March. The period is 70 * 24 = 1680 h, plus 13.25 h to
    // the last row, plus its own 0.25 h: the 1693.5 h expected below.
    AddPower(timed, table, 20, 2025 * 12 + 2, (kJanuary2025 + 70) * 86400 + 3600 * 13 + 900);
    ProfileStatistics untimed(table, true);
    for (int i = 0; i < 1234; ++i) AddPower(untimed, table, 20, kNoMonth);

    ReportFacts facts = Facts(15, IntervalSource::kTimestamps, true);
    // The name has each kind of character that needs care in HTML, and a control character. The
    // first must come out as entities, the control character as U+FFFD, whose UTF-8 bytes are EF
    // BF BD.
    facts.profileName = "měření <2025> & \"vše\"\x01.csv";
    // madeAt is midnight UTC, so an offset of 60 minutes must show 1:00. The offset of -150 used
    // further down goes back over the new year, to 21:30 on 31.12.2025.
    facts.madeAtUtcOffsetMinutes = 60;
    const std::string page = ReportHtml(table, timed, facts);
    EXPECT_EQ(HeadValue(page, "head-profile"), "měření &lt;2025&gt; &amp; &quot;vše&quot;\xEF\xBF\xBD.csv");
    EXPECT_EQ(HeadValue(page, "head-characteristic"),
              "data.txt, reálný el. výkon " + CzechFieldText(TableEntry(table, kPowerRow, 0)) +
                  " až " + CzechFieldText(TableEntry(table, kPowerRow, kPointCount - 1)) + " kW");
    // 1.1.2025 0:00 to 12.3.2025 13:15, and the last row's quarter hour.
    EXPECT_EQ(HeadValue(page, "head-period"), "1." + nbsp + "1." + nbsp + "2025" + nbsp + "0:00 až 12." +
                                                  nbsp + "3." + nbsp + "2025" + nbsp + "13:15 (1" +
                                                  kThousandsSeparator + "693,5 h)");
    EXPECT_EQ(HeadValue(page, "head-interval"), "15 min (nejčastější krok časů)");
    EXPECT_EQ(HeadValue(page, "head-made"), "1." + nbsp + "1." + nbsp + "2026" + nbsp + "1:00 (UTC+1:00)");
    EXPECT_EQ(HeadValue(page, "head-program"), "mevratc 1.2.3.4");
    EXPECT_EQ(HeadValue(page, "head-unit"), "kW (jednotka se ze souboru nečte, hodnoty se berou jako kW)");

    const struct {
        IntervalSource source;
        double minutes;
        const char* interval;
    } sources[] = {{IntervalSource::kOption, 7.5, "7,5 min (zadán volbou --interval)"},
                   {IntervalSource::kDefault, 60, "60 min (předpoklad, viz níže)"}};
    for (const auto& s : sources) {
        ReportFacts f = Facts(s.minutes, s.source, false);
        // An empty name stands for a profile read from standard input, and the head must say so
        // instead of leaving the value blank.
        f.profileName.clear();
        f.madeAtUtcOffsetMinutes = -150;
        f.powerUnit = "MW";
        f.powerUnitSource = UnitSource::kHeading;
        f.kilowattsPerUnit = 1000;
        const std::string other = ReportHtml(table, untimed, f);
        EXPECT_EQ(HeadValue(other, "head-profile"), "standardní vstup");
        EXPECT_EQ(HeadValue(other, "head-interval"), s.interval);
        EXPECT_EQ(HeadValue(other, "head-period"),
                  "1" + std::string(kThousandsSeparator) + "234 řádků, bez časových údajů (" +
                      CzechHours(1234 * s.minutes / 60) + " h)");
        EXPECT_EQ(HeadValue(other, "head-made"), "31." + nbsp + "12." + nbsp + "2025" + nbsp + "21:30 (UTC-2:30)");
        EXPECT_EQ(HeadValue(other, "head-unit"), "MW (ze záhlaví), převedeno na kW");
    }
    // The place the unit was read, whichever it was.
    const struct {
        UnitSource source;
        const char* shown;
    } places[] = {{UnitSource::kUnitsRow, "kWh (z řádku jednotek), převedeno na kW"},
                  {UnitSource::kUnitColumn, "kWh (ze sloupce jednotek), převedeno na kW"},
                  {UnitSource::kPreamble, "kWh (z úvodu souboru), převedeno na kW"},
                  {UnitSource::kCells, "kWh (z buněk), převedeno na kW"},
                  {UnitSource::kOption, "kWh (zadána volbou --unit), převedeno na kW"}};
    for (const auto& place : places) {
        ReportFacts f = Facts(15, IntervalSource::kTimestamps, false);
        f.powerUnit = "kWh";
        f.powerUnitSource = place.source;
        // An energy of 1 kWh in a quarter hour is a mean power of 4 kW, which fits the 15 minutes
        // given to Facts.
        f.kilowattsPerUnit = 4;
        EXPECT_EQ(HeadValue(ReportHtml(table, untimed, f), "head-unit"), place.shown);
    }
}

// The ids of the notes in the box, in order; empty without the box.
std::vector<std::string> NoteIds(const std::string& page) {
    std::vector<std::string> ids;
    // Only list items count. The spans inside a note, such as "note-out-of-range-rows", have ids
    // that begin alike but are no notes of their own.
    const std::regex note("<li id=\"note-([a-z-]+)\">");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), note); it != std::sregex_iterator(); ++it)
        ids.push_back((*it)[1]);
    // Checked on every call, so each test that lists notes also tests that the box's heading is
    // there exactly when it has a note.
    EXPECT_EQ(page.find("Co je třeba vědět") != std::string::npos, !ids.empty());
    return ids;
}

TEST(HtmlReport, TheBoxAppearsExactlyWhenSomethingWasAssumedOrIrregular) {
    const PerformanceTable table = SampleTable();
    // The order in notes matters, as the ids are compared as a list. The last field has a default
    // so that only the one case that needs it has to name it.
    struct Case {
        const char* name;
        IntervalSource source;
        bool timestamps;
        TimeSteps steps;
        float power;  // every row's
        bool missing;  // one row without a power
        std::vector<std::string> notes;
        bool oneInRange = false;  // and one row in range
    };
    TimeSteps regular;
    regular.stepSeconds = 900;
    // Each irregular case starts from the regular 900 s step and changes only its own counts, so
    // the note it brings has a single cause.
    TimeSteps gaps = regular, backwards = regular, shorter = regular;
    gaps.gaps = 2;
    gaps.skippedSteps = 7;
    backwards.backwards = 1;
    shorter.shorter = 3;
    const Case cases[] = {
        {"regular quarter hours", IntervalSource::kTimestamps, true, regular, 20, false, {}},
        {"bare powers with --interval", IntervalSource::kOption, false, {}, 20, false, {}},
        {"bare powers, an hour assumed", IntervalSource::kDefault, false, {}, 20, false, {"interval"}},
        {"gaps", IntervalSource::kTimestamps, true, gaps, 20, false, {"gaps"}},
        {"the clock went back", IntervalSource::kTimestamps, true, backwards, 20, false, {"backwards"}},
        {"shorter steps", IntervalSource::kTimestamps, true, shorter, 20, false, {"shorter"}},
        // Every row out of range, or every power below zero: the alarm comes first.
        {"below the characteristic", IntervalSource::kOption, false, {}, 1, false, {"all-out-of-range", "out-of-range"}},
        {"above it", IntervalSource::kOption, false, {}, 40, false, {"all-out-of-range", "out-of-range"}},
        {"below zero", IntervalSource::kOption, false, {}, -12.5f, false, {"all-negative", "out-of-range"}},
        {"one row in range among them", IntervalSource::kOption, false, {}, -12.5f, false, {"out-of-range"}, true},
        {"an empty power cell", IntervalSource::kOption, false, {}, 20, true, {"missing"}},
        {"all at once", IntervalSource::kDefault, false, {}, 40, true,
         {"all-out-of-range", "interval", "out-of-range", "missing"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileStatistics statistics(table, true);
        // The rows are added without times even where the facts claim timestamps: the irregular
        // steps are given through facts.steps alone. A case's note on steps is thus tested apart
        // from finding them in a profile.
        for (int i = 0; i < 10; ++i) AddPower(statistics, table, c.power, kNoMonth);
        // One row in range among eleven must silence the alarm that all are out of range or
        // negative, while the plain count of rows out of range stays.
        if (c.oneInRange) AddPower(statistics, table, 20, kNoMonth);
        if (c.missing) statistics.AddMissing(kNoMonth);
        ReportFacts facts = Facts(15, c.source, c.timestamps);
        facts.steps = c.steps;
        EXPECT_EQ(NoteIds(ReportHtml(table, statistics, facts)), c.notes);
    }

    // The facts that the reader will state, each a note when set.
    ProfileStatistics statistics(table, true);
    // A single row in range gives a page with no note, which the loop checks again before each
    // fact is set. The note found afterwards is then due to that fact alone.
    AddPower(statistics, table, 20, kNoMonth);
    const struct {
        const char* note;
        void (*set)(ReportFacts&);
    } later[] = {
        {"clock-changes", [](ReportFacts& f) { f.clockChangesBack = 1; }},
        {"not-number", [](ReportFacts& f) { f.notNumberRows = 2; }},
        {"unit", [](ReportFacts& f) { f.powerUnit = "W"; f.kilowattsPerUnit = 0.001; }},
        {"preamble", [](ReportFacts& f) { f.preamble = {1, 4}; }},
        {"footer", [](ReportFacts& f) { f.footer = {90, 91}; }},
        {"sign", [](ReportFacts& f) { f.signTurned = true; }},
    };
    for (const auto& fact : later) {
        ReportFacts facts = Facts(15, IntervalSource::kOption, false);
        EXPECT_TRUE(NoteIds(ReportHtml(table, statistics, facts)).empty());
        fact.set(facts);
        EXPECT_EQ(NoteIds(ReportHtml(table, statistics, facts)), std::vector<std::string>{fact.note});
    }
    ReportFacts kilowatts = Facts(15, IntervalSource::kOption, false);
    kilowatts.powerUnit = "kW";
    EXPECT_TRUE(NoteIds(ReportHtml(table, statistics, kilowatts)).empty()) << "kW read, nothing converted";
}

TEST(HtmlReport, TheBoxGivesTheCountsOfTheSteps) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table, true);
    // Two rows below the table, two within it and one above: the note must give 3 rows, split into
    // 2 and 1.
    for (float power : {0.0f, 1.0f, 20.0f, 30.0f, 40.0f})
        AddPower(statistics, table, power, kNoMonth);
    ReportFacts facts = Facts(15, IntervalSource::kTimestamps, true);
    facts.steps.gaps = 1234;
    facts.steps.skippedSteps = 5678;
    facts.steps.backwards = 2;
    facts.steps.shorter = 3;
    // 5400 s must be shown as 1.5 h. The gap begins ten minutes after midnight on 1.1.2025; the
    // check below reads only the day and month of it.
    facts.longestGapSeconds = 5400;
    facts.longestGapAfter = kJanuary2025 * 86400 + 600;
    const std::string page = ReportHtml(table, statistics, facts);
    const std::string group = kThousandsSeparator;
    EXPECT_NE(page.find("<span id=\"gaps\">1" + group + "234</span> mezer, chybí v nich "
                        "<span id=\"skipped-steps\">5" + group + "678</span> kroků po 15 min"),
              std::string::npos);
    EXPECT_NE(page.find("Nejdelší trvá 1,5 h, po 1." + std::string(kNoBreakSpace) + "1."), std::string::npos);
    EXPECT_NE(page.find("<span id=\"backwards\">2</span>×"), std::string::npos);
    EXPECT_NE(page.find("<span id=\"shorter\">3</span>×"), std::string::npos);
    // 0 and 1 kW lie below the sample's table, 40 above it.
    EXPECT_NE(page.find("<span id=\"note-out-of-range-rows\">3 řádky</span>"), std::string::npos);
    EXPECT_NE(page.find("<span id=\"note-below-rows\">2</span> pod, <span id=\"note-above-rows\">1</span> nad"),
              std::string::npos);
}

// The cells that the carpet's paths draw: class, row, first day and how many days.
struct CarpetRun {
    // Days run along the x axis and times of day down the y axis, so one run is a horizontal
    // stroke. Row 0 is the first interval after midnight.
    int cls, row, day, days;
};

std::vector<CarpetRun> CarpetRuns(const std::string& page) {
    std::vector<CarpetRun> runs;
    const std::regex path("<path class=\"carpet-([0-9]+)\" stroke=\"[^\"]*\" d=\"([^\"]*)\"/>");
    // "M5 3h7" is a stroke at row 3 from day 5 over seven days, 5 to 11. One path holds all the
    // strokes of its class, hence the second loop.
    const std::regex move("M([0-9]+) ([0-9]+)h([0-9]+)");
    for (auto p = std::sregex_iterator(page.begin(), page.end(), path); p != std::sregex_iterator(); ++p) {
        // The string must have a name: the inner iterators point into it, and a temporary would be
        // gone before they are used.
        const std::string d = (*p)[2];
        for (auto m = std::sregex_iterator(d.begin(), d.end(), move); m != std::sregex_iterator(); ++m)
            runs.push_back({std::stoi((*p)[1]), std::stoi((*m)[2]), std::stoi((*m)[1]), std::stoi((*m)[3])});
    }
    return runs;
}

TEST(HtmlReport, TheCarpetGivesEachRowACellColouredByItsPower) {
    const PerformanceTable table = SampleTable();
    const double low = TableEntry(table, kPowerRow, 0), high = TableEntry(table, kPowerRow, kPointCount - 1);
    for (int minutes : {15, 60}) {
        SCOPED_TRACE(minutes);
        // 90 days; each hour of the day its own power (class hour % 10 of ten), hour 23 below
        // the table and on day 40 a missing row at 12:00 (only the first quarter hour).
        ProfileStatistics statistics(table, true);
        for (int day = 0; day < 90; ++day)
            for (int m = 0; m < 1440; m += minutes) {
                const std::int64_t seconds = (kJanuary2025 + day) * 86400 + m * 60;
                const CivilDate date = CivilFromDays(kJanuary2025 + day);
                const int month = date.year * 12 + date.month - 1, hour = m / 60;
                if (day == 40 && m == 720) {
                    statistics.AddMissing(month, seconds);
                    continue;
                }
                // The power lies in the middle of its class, so rounding cannot push it into the
                // next one. Hour 13 has 13 % 10 = 3 and lies at 0.35 of the range: class 3.
                const double real = hour == 23 ? low - 1 : low + (high - low) * (hour % 10 + 0.5) / 10;
                // AddPower takes the given power, while the classes go by the real one. This
                // solves real = 0.965 * power - 2.65 for the given power.
                AddPower(statistics, table, float((real + 2.65) / 0.965), month, seconds);
            }
        const std::string page = ReportHtml(table, statistics, Facts(minutes, IntervalSource::kTimestamps, true));
        // Unrolling the runs into single cells tests two things: emplace fails on a cell drawn
        // twice, and the count below shows that none is left out, 8640 for quarter hours and 2160
        // for hours.
        std::map<std::pair<int, int>, int> cells;  // (row, day) -> class
        for (const CarpetRun& run : CarpetRuns(page))
            for (int d = run.day; d < run.day + run.days; ++d)
                EXPECT_TRUE(cells.emplace(std::make_pair(run.row, d), run.cls).second) << "drawn twice";
        const int perHour = 60 / minutes;
        EXPECT_EQ(cells.size(), std::size_t(90 * 24 * perHour)) << "a cell for each row";
        for (const auto& [at, cls] : cells) {
            const int hour = at.first / perHour;
            // The missing cell is tested first, since its hour would otherwise give class 2. With
            // quarter hours it is row 48 alone; rows 49 to 51 of that day keep class 2.
            const int want = at.second == 40 && at.first == 12 * perHour ? 12  // missing
                             : hour == 23 ? 10                                  // below
                                          : hour % 10;
            ASSERT_EQ(cls, want) << "row " << at.first << ", day " << at.second;
        }
    }
}

TEST(HtmlReport, AYearOfQuarterHoursKeepsThePageSmall) {
    // The worst case for the carpet: no two neighbouring cells alike.
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table, true);
    // The factor 7 moves the power by 7 classes of 10 from one quarter hour to the next, and a
    // whole day by 673, which is 3. No cell then matches the one beside it or below it, and no
    // stroke can join two days.
    for (int i = 0; i < 366 * 96; ++i) {
        const std::int64_t seconds = (kJanuary2025 + i / 96) * 86400 + (i % 96) * 900;
        AddPower(statistics, table, float(3 + (i * 7 + i / 96) % 10 * 2.8),
                          2025 * 12 + i / (96 * 31), seconds);
    }
    const std::string page = ReportHtml(table, statistics, Facts(15, IntervalSource::kTimestamps, true));
    EXPECT_EQ(Count(page, "<section id=\"carpet\">"), 1u);
    EXPECT_LT(page.size(), 1500000u);
}

// Tables at the ends of the float range: an infinite flue-gas energy once made the axis ask
// for the decimal exponent of infinity, and the report never ended.
TEST(HtmlReport, ExtremeTablesGiveAPageOfNumbersAndSayWhatOverflowed) {
    for (const ExtremeTable& t : ExtremeTables()) {
        SCOPED_TRACE(t.name);
        ProfileStatistics statistics(t.table, true);
        // The powers run from 0 to 32.9 over 2000 hours. Each pass brings another table, which
        // Located notices by its bytes and builds a new search for.
        for (int i = 0; i < 2000; ++i)
            AddPower(statistics, t.table, float(i % 330) / 10,
                              2025 * 12 + i / 730, (kJanuary2025 * 24 + i) * 3600);
        const std::string page = ReportHtml(t.table, statistics, Facts(60, IntervalSource::kTimestamps, true));
        EXPECT_TRUE(HoldsOnlyNumbers(page));
        const ProfileTotals totals = statistics.Totals(1);
        const bool overflowed = !std::isfinite(totals.flueGasEnergyKWh);
        // Tested both ways: the note must be there when the flue-gas total is not finite, and must
        // be absent when it is. The total is taken for one hour a row, as in the facts above.
        EXPECT_EQ(page.find("<li id=\"note-not-finite\">") != std::string::npos, overflowed);
    }
}

}  // namespace
