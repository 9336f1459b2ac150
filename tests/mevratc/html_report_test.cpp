// The report's page against recomputations: the months (or, for a long profile, the years)
// in its table, the page's shape independent of the profile's length, and the sections of a
// profile without timestamps or without a row in range. Well-formedness and the rendering
// are tested from outside (report_test.py).

#include "profile/report/html_report.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "model/operating_point.h"
#include "profile/stats/summary.h"
#include "../model/sample_table.h"

namespace {

// The cells' texts of the table row with this id; empty when there is none.
std::vector<std::string> RowCells(const std::string& page, const std::string& id) {
    std::vector<std::string> cells;
    std::size_t at = page.find("<tr id=\"" + id + "\">");
    if (at == std::string::npos) return cells;
    const std::size_t end = page.find("</tr>", at);
    while ((at = page.find("<td", at)) < end) {
        const std::size_t start = page.find('>', at) + 1;
        at = page.find("</td>", start);
        cells.push_back(page.substr(start, at - start));
    }
    return cells;
}

std::size_t Count(const std::string& page, const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = page.find(text); at != std::string::npos; at = page.find(text, at + 1))
        ++count;
    return count;
}

struct Sums {
    double hours = 0, energy = 0;
    std::uint64_t missing = 0;
};

// Rows every hour through the given months from January 2025, powers across the table and
// below it, every 50th row missing; the months' sums recomputed alongside, by month or by year.
std::map<std::string, Sums> Profile(const PerformanceTable& table, ProfileStatistics& statistics,
                                    int months, bool byYear) {
    std::map<std::string, Sums> sums;
    const OperatingPointSearch search(table);
    int row = 0;
    for (int m = 0; m < months; ++m) {
        const int month = 2025 * 12 + m;
        std::string name = std::to_string(2025 + m / 12);
        if (!byYear) name += (m % 12 < 9 ? "-0" : "-") + std::to_string(m % 12 + 1);
        Sums& sum = sums[name];
        for (int h = 0; h < 24 * (28 + m % 3); ++h, ++row) {
            if (row % 50 == 0) {
                statistics.AddMissing(month);
                ++sum.missing;
                continue;
            }
            const LocatedPoint located = search.Locate(float(row % 33));
            const OperatingPoint& point = located.point;
            statistics.AddRow(point, located.segment, month);
            sum.hours += 1;
            if (point.inRange) sum.energy += double(point.flueGasEnergy);
        }
    }
    return sums;
}

void ExpectRows(const std::string& page, const std::map<std::string, Sums>& sums,
                const std::string& prefix) {
    for (const auto& [name, sum] : sums) {
        const std::vector<std::string> cells = RowCells(page, prefix + name);
        ASSERT_EQ(cells.size(), 4u) << name;
        EXPECT_EQ(cells[0], name);
        EXPECT_EQ(cells[1], AmountText(sum.hours)) << name;
        EXPECT_EQ(cells[2], CountText(sum.missing)) << name;
        EXPECT_EQ(cells[3], AmountText(sum.energy)) << name;
    }
}

TEST(HtmlReport, EachMonthOfUpToTwoYearsIsARowOfTheTable) {
    const PerformanceTable table = SampleTable();
    for (int months : {1, 12, 14, 24}) {
        ProfileStatistics statistics(table);
        const auto sums = Profile(table, statistics, months, false);
        const std::string page = ReportHtml(table, statistics, 1);
        ExpectRows(page, sums, "month-");
        EXPECT_EQ(Count(page, "<tr id=\"month-"), std::size_t(months));
        EXPECT_EQ(Count(page, "class=\"month\""), std::size_t(months)) << "a bar for each month";
        EXPECT_EQ(Count(page, "<table class=\"months\">"), months > 14 ? 2u : 1u)
            << "a long table in two columns";
        EXPECT_EQ(Count(page, "year-"), 0u);
    }
}

TEST(HtmlReport, ALongerProfileShowsEachYearInTheTableAndEachMonthInTheChart) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table);
    const auto sums = Profile(table, statistics, 30, true);
    const std::string page = ReportHtml(table, statistics, 1);
    ASSERT_EQ(sums.size(), 3u);
    ExpectRows(page, sums, "year-");
    EXPECT_EQ(Count(page, "<tr id=\"year-"), 3u);
    EXPECT_EQ(Count(page, "<tr id=\"month-"), 0u);
    EXPECT_EQ(Count(page, "class=\"month\""), 30u);
    EXPECT_NE(page.find("<th>Rok</th>"), std::string::npos);
}

// Digits stripped, the page of a profile is the page of that profile repeated many times:
// nothing on it grows with the number of rows.
TEST(HtmlReport, ThePageHasTheSameShapeForAnyLengthOfTheProfile) {
    const PerformanceTable table = SampleTable();
    auto shape = [&](int repeats) {
        ProfileStatistics statistics(table);
        const OperatingPointSearch search(table);
        for (int r = 0; r < repeats; ++r)
            for (int i = 0; i < 3000; ++i) {
                const LocatedPoint located = search.Locate(float(i % 311) / 10);
                statistics.AddRow(located.point, located.segment, 2025 * 12 + i / 300);
            }
        std::string page = ReportHtml(table, statistics, 0.25), letters;
        for (char c : page)
            if (c < '0' || c > '9') letters += c;
        return letters;
    };
    const std::string once = shape(1);
    EXPECT_EQ(shape(100), once);
    EXPECT_NE(once.find("class=\"duration\""), std::string::npos);
}

TEST(HtmlReport, WithoutTimestampsOrRowsInRangeTheSectionsSaySo) {
    const PerformanceTable table = SampleTable();
    ProfileStatistics statistics(table);
    const LocatedPoint below = OperatingPointSearch(table).Locate(0);
    statistics.AddRow(below.point, below.segment, kNoMonth);
    statistics.AddMissing(kNoMonth);
    const std::string page = ReportHtml(table, statistics, 1);
    EXPECT_NE(page.find("Profil nema casove udaje"), std::string::npos);
    EXPECT_NE(page.find("Zadny radek neni v rozsahu charakteristiky."), std::string::npos);
    EXPECT_EQ(page.find("class=\"duration\""), std::string::npos);
    EXPECT_EQ(RowCells(page, "rows"), (std::vector<std::string>{"Radku profilu", "2"}));
    EXPECT_EQ(RowCells(page, "missing-rows")[1], "1");
    EXPECT_EQ(RowCells(page, "hours-out-of-range")[1], "1.000");
}

}  // namespace
