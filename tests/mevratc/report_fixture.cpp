// Writes the report of a profile with timestamps, which the command line cannot read yet:
// quarter-hour rows through MONTHS calendar months from January 2025 (a day and a season in
// the power, an empty cell now and then, a few powers below the table), for the page tests
// to parse and render. Prints the totals as the report should show them.
//
// Usage: report_fixture DATA_FILE OUT.html MONTHS

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mevratc/html_report.h"
#include "mevratc/profile_statistics.h"
#include "mevratc/summary_text.h"
#include "model/characteristic_loader.h"
#include "model/operating_point.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: report_fixture DATA_FILE OUT.html MONTHS\n");
        return 2;
    }
    PerformanceTable table{};
    if (LoadCharacteristicFile(argv[1], table).status != LoadStatus::kLoaded) return 2;
    const int months = std::atoi(argv[3]);
    constexpr double kQuarterHour = 0.25;
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const double pi = std::acos(-1.0);

    ProfileStatistics statistics(table);
    long row = 0;
    for (int m = 0; m < months; ++m) {
        const int month = 2025 * 12 + m;
        for (int q = 0; q < kDays[m % 12] * 96; ++q, ++row) {
            if (row % 997 == 0) {
                statistics.AddMissing(month);
                continue;
            }
            const double season = std::cos(2 * pi * (m % 12) / 12.0);  // January at the top
            const double day = std::sin(2 * pi * (q % 96) / 96.0);
            const double noise = std::sin(row * 12.9898) * 3;
            const float power = float(17 + 9 * season + 5 * day + noise);
            statistics.AddRow(CalculateOperatingPoint(table, power), month);
        }
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (!out) return 2;
    const std::string page = ReportHtml(table, statistics, kQuarterHour);
    std::fwrite(page.data(), 1, page.size(), out);
    if (std::fclose(out) != 0) return 2;
    std::fputs(SummaryLine(statistics.Totals(kQuarterHour)).c_str(), stdout);
    return 0;
}
