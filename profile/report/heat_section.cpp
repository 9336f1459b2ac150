#include "profile/report/heat_section.h"

#include <cmath>

#include "profile/report/charts.h"
#include "profile/report/czech_text.h"
#include "profile/report/svg_elements.h"

const char kFlueGasEnergyMeaning[] =
    "Energie ve spalinách je 0,5107 · M · (T + 273,15) kW (M hmotnostní tok v kg/s, T výstupní "
    "teplota v °C): energie spalin počítaná od absolutní nuly (0 K). Není to teplo, které může "
    "odebrat vodní okruh; to uvádí „Teplo do vody“ (se souborem vymenik.txt).";

namespace {

struct Cell {
    std::string text;
    bool number;
};

std::string Row(const std::vector<Cell>& cells, const char* tag, const std::string& id = "") {
    std::string html = id.empty() ? "<tr>" : "<tr id=\"" + id + "\">";
    for (const Cell& cell : cells)
        html += std::string("<") + tag + (cell.number ? " class=\"number\">" : ">") + XmlEscaped(cell.text) +
                "</" + tag + ">";
    return html + "</tr>\n";
}

std::string Table(const std::vector<Cell>& headings, const std::string& rows, const char* name) {
    return std::string("<table class=\"") + name + "\">\n<thead>" + Row(headings, "th") + "</thead>\n<tbody>\n" +
           rows + "</tbody>\n</table>\n";
}

std::string Kw(float value) { return CzechFieldText(value) + kNoBreakSpace + "kW"; }
std::string Hours(double hours) { return CzechHours(hours) + kNoBreakSpace + "h"; }
std::string Percent(double part, double whole) {
    return whole > 0 ? CzechFixed(100 * part / whole, 2) + kNoBreakSpace + "%" : "-";
}

// A key's unit as the report writes it.
std::string UnitOf(ExchangerKey key) {
    const std::string unit = ExchangerKeyUnit(key);
    if (unit == "st. C") return "°C";
    if (unit == "kJ/(kg.K)") return "kJ/(kg·K)";
    return unit;
}

std::string SettingsTable(const ExchangerSettings& s) {
    const double values[kExchangerKeyCount] = {s.cpGas,        s.returnTemp, s.minApproach,
                                              s.minStackTemp, s.maxWaterTemp, s.cpWater,
                                              s.supplyTemp,   s.waterFlow,  s.referenceTemp, 0};
    std::string rows;
    for (int k = 0; k < kExchangerKeyCount; ++k) {
        if (s.lines[k] == 0) continue;
        const ExchangerKey key = ExchangerKey(k);
        rows += Row({{ExchangerKeyName(key), false},
                     {key == kKeyDemandColumn ? s.demandColumn : CzechFieldText(float(values[k])), true},
                     {UnitOf(key), false},
                     {std::to_string(s.lines[k]), true}},
                    "td", std::string("setting-") + ExchangerKeyName(key));
    }
    return Table({{"Klíč", false}, {"Hodnota", true}, {"Jednotka", false}, {"Řádek", true}}, rows, "settings");
}

struct Figure {
    const char* id;
    const char* label;
    std::string value;
};

std::string FigureTable(const std::vector<Figure>& figures) {
    std::string rows;
    for (const Figure& f : figures) rows += Row({{f.label, false}, {f.value, true}}, "td", f.id);
    return "<table class=\"totals\">\n<tbody>\n" + rows + "</tbody>\n</table>\n";
}

std::string PointsTable(const PerformanceTable& table, const ExchangerSettings& s) {
    std::string rows;
    for (int k = 0; k < kPointCount; ++k) {
        const HeatPoint h = HeatToWater(s, TableEntry(table, kTemperatureRow, k), TableEntry(table, kMassFlowRow, k));
        rows += Row({{std::to_string(k + 1), true},
                     {CzechFieldText(TableEntry(table, kPowerRow, k)), true},
                     {CzechFieldText(h.heat), true},
                     {CzechFieldText(h.stackTemp), true},
                     {CzechFieldText(h.waterOutlet), true},
                     {CzechFieldText(h.waterFlow), true},
                     {HeatLimitMark(h.limit), false}},
                    "td", "heat-point-" + std::to_string(k + 1));
    }
    return Table({{"Bod", true}, {"Reálný el. výkon [kW]", true}, {"Teplo do vody [kW]", true},
                  {"Spaliny za výměníkem [°C]", true}, {"Voda za výměníkem [°C]", true},
                  {"Průtok vody [kg/s]", true}, {"Omezení", false}},
                 rows, "heat-points");
}

std::string MonthId(int month) {
    const int number = month % 12 + 1;
    return std::to_string(month / 12) + (number < 10 ? "-0" : "-") + std::to_string(number);
}

std::string MonthsPart(const HeatStatistics& heat, double interval) {
    const std::vector<HeatMonth> months = heat.Months(interval);
    if (months.empty()) return "<p>Profil nemá časové údaje, teplo po měsících není k dispozici.</p>\n";
    const bool demand = heat.WithDemand();
    double largest = 0;
    for (const HeatMonth& m : months)
        if (std::isfinite(m.heatKWh)) largest = std::max({largest, m.heatKWh, m.demandKWh});
    const EnergyUnit unit = EnergyUnitFor(largest);
    std::vector<HeatBar> bars;
    std::string rows;
    for (const HeatMonth& m : months) {
        bars.push_back({demand ? m.usefulKWh : m.heatKWh, demand ? m.unusedKWh : 0, m.demandKWh,
                        MonthAbbreviation(m.month % 12 + 1), std::to_string(m.month / 12)});
        std::vector<Cell> cells = {{CzechMonth(m.month), false}, {CzechEnergy(m.heatKWh, unit), true}};
        if (demand)
            cells.insert(cells.end(), {{CzechEnergy(m.demandKWh, unit), true},
                                       {CzechEnergy(m.usefulKWh, unit), true},
                                       {CzechEnergy(m.unusedKWh, unit), true},
                                       {CzechEnergy(m.uncoveredKWh, unit), true},
                                       {Percent(m.usefulKWh, m.demandKWh), true}});
        rows += Row(cells, "td", "heat-month-" + MonthId(m.month));
    }
    const std::string u = std::string(" [") + unit.name + "]";
    std::vector<Cell> headings = {{"Měsíc", false}, {"Teplo do vody" + u, true}};
    if (demand)
        headings.insert(headings.end(), {{"Potřeba" + u, true}, {"Využité" + u, true}, {"Nevyužité" + u, true},
                                         {"Nepokryto" + u, true}, {"Pokrytí", true}});
    return HeatBarsChart(bars, demand) + Table(headings, rows, "heat-months");
}

}  // namespace

std::string HeatSection(const PerformanceTable& table, const ProfileStatistics& statistics,
                        double interval, double periodHours) {
    const HeatStatistics& heat = *statistics.Heat();
    const ExchangerSettings& s = heat.Settings();
    const HeatTotals t = heat.Totals(interval);
    const ProfileTotals p = statistics.Totals(interval);
    const bool demand = heat.WithDemand();
    const float top = HeatAtTopPoint(s, table);
    // With a demand, what the site takes counts; without one, all the heat the water takes.
    const double taken = demand ? t.usefulKWh : t.heatKWh;
    std::vector<Figure> figures = {
        {"heat-kwh", "Teplo do vody", CzechEnergyWithUnit(t.heatKWh)}};
    if (demand) {
        figures.push_back({"demand-kwh", "Potřeba tepla", CzechEnergyWithUnit(t.demandKWh)});
        figures.push_back({"useful-kwh", "Využité teplo", CzechEnergyWithUnit(t.usefulKWh)});
        figures.push_back({"unused-kwh", "Nevyužité teplo", CzechEnergyWithUnit(t.unusedKWh)});
        figures.push_back({"uncovered-kwh", "Nepokryto", CzechEnergyWithUnit(t.uncoveredKWh)});
        figures.push_back({"coverage", "Pokrytí potřeby (využité ÷ potřeba)", Percent(t.usefulKWh, t.demandKWh)});
        figures.push_back({"use", "Využití tepla (využité ÷ teplo do vody)", Percent(t.usefulKWh, t.heatKWh)});
    }
    figures.push_back({"heat-to-power", demand ? "Poměr teplo/elektřina (využité teplo)" : "Poměr teplo/elektřina",
                       p.electricalEnergyKWh > 0 ? CzechFixed(taken / p.electricalEnergyKWh, 4) : "-"});
    figures.push_back({"heat-full-load-hours", "Hodiny plného výkonu tepla",
                       top > 0 ? CzechFixed(taken / double(top), 3) + kNoBreakSpace + "h" : "-"});
    figures.push_back({"highest-heat", "Nejvyšší teplo do vody", Kw(t.highestHeat)});
    if (s.fixedFlow) figures.push_back({"let-past-kwh", "Propuštěno za výměník", CzechEnergyWithUnit(t.letPastKWh)});
    if (s.hasReference)
        figures.push_back({"reference-kwh", "Teplo spalin nad t_ref", CzechEnergyWithUnit(t.referenceKWh)});

    std::string html = "<section id=\"heat\">\n<h2>Teplo do vody</h2>\n<p>Nastavení ze souboru " +
                       XmlEscaped(s.file) + (s.fixedFlow ? " (režim B: stálý průtok vody, teplota na výstupu se mění)"
                                                         : " (režim A: teplota na výstupu daná, průtok se mění)") +
                       "; nejnižší teplota spalin za výměníkem " + XmlEscaped(CzechFieldText(LowestStackTemp(s))) +
                       " °C. Ideální výměník s daným nejmenším rozdílem teplot, ne model konkrétního výměníku.</p>\n" +
                       "<div class=\"columns\">\n" + SettingsTable(s) + FigureTable(figures) + "</div>\n";
    html += "<p>Hodiny plného výkonu tepla: " + std::string(demand ? "využité teplo" : "teplo do vody") +
            " ÷ teplo do vody v nejvyšším bodě charakteristiky (" + XmlEscaped(Kw(top)) +
            "). Poměr teplo/elektřina: " + (demand ? "využité teplo" : "teplo do vody") +
            " ÷ reálná el. energie. Řádky mimo rozsah nedávají teplo; jejich potřebu pokryje jiný zdroj.</p>\n";
    std::string ranges;
    for (const auto& r : {std::make_pair("Spaliny za výměníkem [°C]", &t.stackTemp),
                          std::make_pair("Průtok vody [kg/s]", &t.waterFlow)}) {
        const bool any = r.second->count > 0;
        ranges += Row({{r.first, false},
                       {any ? CzechFieldText(float(r.second->Lowest())) : "-", true},
                       {any ? CzechFieldText(float(r.second->Mean())) : "-", true},
                       {any ? CzechFieldText(float(r.second->Highest())) : "-", true}},
                      "td");
    }
    html += Table({{"Řádky s teplem", false}, {"nejnižší", true}, {"střední (za čas)", true}, {"nejvyšší", true}},
                  ranges, "heat-ranges");
    html += "</section>\n<section id=\"heat-points\">\n<h2>Teplo do vody v bodech charakteristiky</h2>\n" +
            PointsTable(table, s) + "</section>\n";
    html += "<section id=\"heat-months\">\n<h2>Teplo po měsících</h2>\n" + MonthsPart(heat, interval) + "</section>\n";
    if (demand) {
        html += "<section id=\"heat-duration\">\n<h2>Křivky trvání potřeby tepla a tepla do vody</h2>\n" +
                HeatDurationChart(heat.DemandCurve(interval), heat.HeatCurve(interval), periodHours) +
                "<p>Ke každému výkonu doba, po kterou byla potřeba tepla (čára) a teplo do vody (plocha) "
                "alespoň taková; osa končí koncem období profilu. Rozlišení " +
                XmlEscaped(CzechFieldText(float(heat.DemandResolution()))) + " kW (potřeba) a " +
                XmlEscaped(CzechFieldText(float(heat.HeatResolution()))) + " kW (teplo).</p>\n</section>\n";
    }
    return html;
}

std::vector<std::string> HeatNotes(const ProfileStatistics& statistics, double interval) {
    std::vector<std::string> notes;
    const HeatStatistics* heat = statistics.Heat();
    if (!heat) return notes;
    const HeatTotals t = heat->Totals(interval);
    const struct {
        HeatLimit limit;
        const char* text;
    } limits[] = {
        {HeatLimit::kStack, "spaliny nejsou nad nejnižší teplotou spalin, teplo 0"},
        {HeatLimit::kUnreachable, "teplota na výstupu je nedosažitelná (spaliny méně než dt_min nad ní), teplo 0"},
        {HeatLimit::kWaterMax, "teplo omezuje nejvyšší teplota vody"},
        {HeatLimit::kHotEnd, "teplo omezuje rozdíl teplot na horkém konci výměníku"},
    };
    for (const auto& l : limits) {
        const double hours = t.limitHours[std::size_t(l.limit)];
        if (hours > 0)
            notes.push_back(std::string("<li id=\"note-heat-") + HeatLimitMark(l.limit) + "\">" + Hours(hours) +
                            " s omezením „" + HeatLimitMark(l.limit) + "“: " + l.text + ".</li>\n");
    }
    if (heat->WithDemand() && t.rowsWithoutDemand > 0)
        notes.push_back("<li id=\"note-without-demand\">Řádky s výkonem bez potřeby tepla (prázdná buňka, "
                        "jiný text než číslo nebo záporné číslo): " + CzechCount(t.rowsWithoutDemand) +
                        "; bez využitého, nevyužitého a nepokrytého tepla.</li>\n");
    if (heat->WithDemand() && t.demandOutOfRangeKWh > 0)
        notes.push_back("<li id=\"note-demand-out-of-range\">Potřeba tepla " +
                        CzechEnergyWithUnit(t.demandOutOfRangeKWh) +
                        " připadla na řádky mimo rozsah charakteristiky (turbína stála nebo byla "
                        "mimo charakteristiku): celá je nepokrytá.</li>\n");
    return notes;
}
