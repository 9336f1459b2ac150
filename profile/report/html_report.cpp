#include "profile/report/html_report.h"

#include <vector>

#include "decimal/format_g.h"
#include "field/field_text.h"
#include "profile/report/charts.h"
#include "profile/report/svg_elements.h"
#include "profile/stats/summary.h"

namespace {

// A4 portrait: the first page holds the totals and the characteristic, the second the
// duration curve and the months; a section is never split.
const char kStyle[] =
    "@page { size: A4; margin: 14mm 14mm 12mm; }\n"
    "body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 9.5pt; color: #222;"
    " background: white; max-width: 182mm; margin: 6mm auto; }\n"
    "h1 { font-size: 15pt; margin: 0 0 2mm; }\n"
    "h2 { font-size: 11.5pt; margin: 5mm 0 1.5mm; break-after: avoid; }\n"
    "p { margin: 1mm 0; }\n"
    "section { break-inside: avoid; }\n"
    ".second-page { break-before: page; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { padding: 0.5mm 2.5mm; border-bottom: 0.3mm solid #dddddd; text-align: left; }\n"
    "th { font-weight: bold; border-bottom-color: #888888; }\n"
    "td.number, th.number { text-align: right; font-variant-numeric: tabular-nums; }\n"
    ".columns { display: flex; gap: 8mm; align-items: flex-start; }\n"
    "svg { display: block; width: 100%; height: auto; margin: 1mm 0; }\n"
    "@media print { body { margin: 0; max-width: none; } }\n";

struct Cell {
    std::string text;
    bool number;
};

std::string Row(const std::vector<Cell>& cells, const char* tag, const std::string& id = "") {
    std::string html = id.empty() ? "<tr>" : "<tr id=\"" + id + "\">";
    for (const Cell& cell : cells)
        html += std::string("<") + tag + (cell.number ? " class=\"number\">" : ">") +
                XmlEscaped(cell.text) + "</" + tag + ">";
    return html + "</tr>\n";
}

std::string Table(const std::vector<Cell>& headings, const std::string& rows, const char* name) {
    return std::string("<table class=\"") + name + "\">\n<thead>" + Row(headings, "th") +
           "</thead>\n<tbody>\n" + rows + "</tbody>\n</table>\n";
}

// Rows in one table, or in two side by side when there are more than fit under a chart on
// the page.
std::string Tables(const std::vector<Cell>& headings, const std::vector<std::string>& rows,
                   const char* name) {
    constexpr std::size_t kRowsUnderAChart = 14;
    if (rows.size() <= kRowsUnderAChart) {
        std::string lines;
        for (const std::string& row : rows) lines += row;
        return Table(headings, lines, name);
    }
    const std::size_t half = (rows.size() + 1) / 2;
    std::string html = "<div class=\"columns\">\n";
    for (std::size_t from : {std::size_t(0), half}) {
        std::string lines;
        for (std::size_t i = from; i < rows.size() && i < from + half; ++i) lines += rows[i];
        html += Table(headings, lines, name);
    }
    return html + "</div>\n";
}

std::string TotalsSection(const ProfileTotals& totals) {
    struct Total {
        const char* id;
        const char* label;
        std::string value;
    };
    const Total rows[] = {
        {"rows", "Radku profilu", CountText(totals.rows)},
        {"missing-rows", "Chybejici radky (bez vykonu)", CountText(totals.missingRows)},
        {"out-of-range-rows", "Radku mimo rozsah", CountText(totals.outOfRangeRows)},
        {"interval-minutes", "Interval radku [min]", decimal::FormatG6(totals.intervalHours * 60)},
        {"hours-covered", "Pokryte hodiny [h]", AmountText(totals.hoursCovered)},
        {"hours-out-of-range", "Hodiny mimo rozsah [h]", AmountText(totals.hoursOutOfRange)},
        {"electrical-energy-kwh", "Realna el. energie [kWh]", AmountText(totals.electricalEnergyKWh)},
        {"flue-gas-energy-kwh", "Energie ve spalinach [kWh]", AmountText(totals.flueGasEnergyKWh)},
        {"max-flue-gas-energy", "Nejvyssi energie ve spalinach [kW]",
         FieldTextOf(totals.maxFlueGasEnergy)},
    };
    std::string lines;
    for (const Total& total : rows)
        lines += Row({{total.label, false}, {total.value, true}}, "td", total.id);
    return "<section id=\"totals\">\n<h2>Souhrn</h2>\n" +
           Table({{"Velicina", false}, {"Hodnota", true}}, lines, "totals") +
           "<p>Radky mimo rozsah charakteristiky a chybejici radky nemaji energii; pasma "
           "vykonu a krivka trvani pocitaji jen radky v rozsahu.</p>\n</section>\n";
}

std::string BandsSection(const PerformanceTable& table, const ProfileStatistics& statistics,
                         double intervalHours) {
    const auto hours = statistics.BandHours(intervalHours);
    std::string html = "<section id=\"characteristic\">\n<h2>Charakteristika a hodiny v pasmech "
                       "vykonu</h2>\n" + CharacteristicChart(table, hours) +
                       "<p>Pasmo k je usek charakteristiky od bodu k do bodu k + 1 "
                       "(realny el. vykon nad bodem k az po bod k + 1).</p>\n";
    std::vector<std::string> rows;
    for (int k = 0; k < kSegmentCount; ++k)
        rows.push_back(Row({{std::to_string(k + 1), true},
                            {FieldTextOf(TableEntry(table, kPowerRow, k)), true},
                            {FieldTextOf(TableEntry(table, kPowerRow, k + 1)), true},
                            {AmountText(hours[k]), true}},
                           "td", "band-" + std::to_string(k + 1)));
    return html +
           Tables({{"Pasmo", true}, {"od [kW]", true}, {"do [kW]", true}, {"Hodiny [h]", true}},
                  rows, "bands") +
           "</section>\n";
}

std::string DurationSection(const ProfileStatistics& statistics, double intervalHours) {
    const double periodHours = double(statistics.Totals(intervalHours).rows) * intervalHours;
    const std::vector<DurationStep> steps = statistics.DurationCurve(intervalHours);
    std::string html = "<section id=\"duration\" class=\"second-page\">\n<h2>Krivka trvani "
                       "energie ve spalinach</h2>\n";
    if (steps.empty()) return html + "<p>Zadny radek neni v rozsahu charakteristiky.</p>\n</section>\n";
    return html + "<p>Ke kazde energii ve spalinach doba, po kterou byla k dispozici alespon "
                  "tato energie, z <span id=\"period-hours\">" + AmountText(periodHours) +
           "</span> h obdobi profilu. Z histogramu s rozlisenim <span id=\"resolution\">" +
           decimal::FormatG6(statistics.Resolution()) + "</span> kW: energie kazdeho schodu "
           "je dolni mez jeho tridy.</p>\n" + DurationChart(steps, periodHours) + "</section>\n";
}

// A row of the months' table: a month, or a whole year for a profile of many years.
struct Period {
    std::string name;
    double hoursCovered;
    std::uint64_t missingRows;
    double flueGasEnergyKWh;
};

// A profile of up to two years shows each month in the table; a longer one each year, so
// that the table keeps to the page (the chart shows each month all the same).
constexpr std::size_t kMonthsInTable = 24;

std::vector<Period> TablePeriods(const std::vector<MonthTotals>& months, bool years) {
    std::vector<Period> periods;
    for (const MonthTotals& month : months) {
        std::string name = MonthText(month.month);
        if (years) name.resize(name.size() - 3);  // "2025-01" to "2025"
        if (periods.empty() || periods.back().name != name) periods.push_back({name, 0, 0, 0});
        periods.back().hoursCovered += month.hoursCovered;
        periods.back().missingRows += month.missingRows;
        periods.back().flueGasEnergyKWh += month.flueGasEnergyKWh;
    }
    return periods;
}

std::string MonthsSection(const ProfileStatistics& statistics, double intervalHours) {
    const std::vector<MonthTotals> months = statistics.Months(intervalHours);
    std::string html = "<section id=\"months\">\n<h2>Energie ve spalinach po mesicich</h2>\n";
    if (months.empty())
        return html + "<p>Profil nema casove udaje, energie po mesicich neni k dispozici.</p>\n"
                      "</section>\n";
    const bool years = months.size() > kMonthsInTable;
    const std::vector<Period> periods = TablePeriods(months, years);
    std::vector<std::string> rows;
    for (const Period& period : periods)
        rows.push_back(Row({{period.name, false},
                            {AmountText(period.hoursCovered), true},
                            {CountText(period.missingRows), true},
                            {AmountText(period.flueGasEnergyKWh), true}},
                           "td", (years ? "year-" : "month-") + period.name));
    html += MonthsChart(months) +
            Tables({{years ? "Rok" : "Mesic", false}, {"Pokryte hodiny [h]", true},
                    {"Chybejici radky", true}, {"Energie ve spalinach [kWh]", true}},
                   rows, "months");
    if (statistics.RowsOutsideMonths() > 0)
        html += "<p>Radku mimo zobrazene mesice: <span id=\"rows-outside-months\">" +
                CountText(statistics.RowsOutsideMonths()) + "</span></p>\n";
    return html + "</section>\n";
}

}  // namespace

std::string ReportHtml(const PerformanceTable& table, const ProfileStatistics& statistics,
                       double intervalHours) {
    return std::string("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"cs\">\n"
                       "<head>\n<meta charset=\"utf-8\"/>\n"
                       "<title>Profil zatizeni mikroturbiny Capstone C30</title>\n<style>\n") +
           kStyle + "</style>\n</head>\n<body>\n<h1>Profil zatizeni mikroturbiny Capstone C30</h1>\n"
           "<p>Vypocet pracovnich parametru Mikroturbiny Capstone C30 pro kazdy radek profilu; "
           "kazdy radek plati po dobu intervalu.</p>\n" +
           TotalsSection(statistics.Totals(intervalHours)) +
           BandsSection(table, statistics, intervalHours) +
           DurationSection(statistics, intervalHours) + MonthsSection(statistics, intervalHours) +
           "</body>\n</html>\n";
}
