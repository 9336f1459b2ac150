/*
 * Builds the HTML for the heat put into water: the sections with settings, totals, ranges, points,
 * months and duration curves, and the list items for the report's box of notes. HeatSection reads
 * the settings and totals from the HeatStatistics inside ProfileStatistics and leaves the larger
 * tables to SettingsTable, PointsTable and MonthsPart. Whether there is a demand decides much of
 * the layout: it adds figures, month columns and the duration section, and it switches the derived
 * ratios from all the heat to the useful heat. HeatSection needs statistics.Heat() to be non-null,
 * while HeatNotes accepts null and returns an empty list.
 */
#include "profile/report/heat_section.h"

#include <cmath>

#include "profile/report/charts.h"
#include "profile/report/czech_text.h"
#include "profile/report/html_tables.h"
#include "profile/report/quantity_names.h"
#include "profile/report/svg_elements.h"

const char kFlueGasEnergyMeaning[] =
    "Energie ve spalinách je 0,5107 · M · (T + 273,15) kW (M hmotnostní tok v kg/s, T výstupní "
    "teplota v °C): energie spalin počítaná od absolutní nuly (0 K). Není to teplo, které může "
    "odebrat vodní okruh; to uvádí „Teplo do vody“ (se souborem vymenik.txt).";

namespace {

// A whole that is zero, negative or NaN gives the dash instead of a division; 30 of 120 gives
// 25,00 %.
std::string Percent(double part, double whole) {
    return whole > 0 ? CzechFixed(100 * part / whole, 2) + kNoBreakSpace + "%" : kNoValue;
}

// A key's unit as the report writes it.
std::string UnitOf(ExchangerKey key) {
    // The two unit texts that have a proper typographic form are replaced, the others pass through
    // unchanged.
    const std::string unit = ExchangerKeyUnit(key);
    if (unit == "st. C") return "°C";
    if (unit == "kJ/(kg.K)") return "kJ/(kg·K)";
    return unit;
}

// The file's values as the dialog's fields show them: a setting is exact as the user wrote it.
std::string SettingsTable(const ExchangerSettings& s) {
    // Indexed by ExchangerKey, so the order here must follow the enum. The demand column is text
    // and is taken from s.demandColumn below, so its number here is not shown.
    const double values[kExchangerKeyCount] = {s.cpGas,        s.returnTemp, s.minApproach,
                                              s.minStackTemp, s.maxWaterTemp, s.cpWater,
                                              s.supplyTemp,   s.waterFlow,  s.referenceTemp, 0};
    std::string rows;
    for (int k = 0; k < kExchangerKeyCount; ++k) {
        // A key whose line is 0 gets no row, so the table lists just the keys that have a line to
        // point to.
        if (s.lines[k] == 0) continue;
        const ExchangerKey key = ExchangerKey(k);
        rows += Row({{ExchangerKeyName(key), false},
                     key == kKeyDemandColumn ? TableCell{s.demandColumn, false}
                                             : TableCell{CzechFieldText(float(values[k])), true},
                     {UnitOf(key), false},
                     {std::to_string(s.lines[k]), true}},
                    "td", std::string("setting-") + ExchangerKeyName(key));
    }
    return Table({{"Klíč", false}, {"Hodnota", true}, {"Jednotka", false}, {"Řádek", true}}, rows, "settings");
}

std::string PointsTable(const PerformanceTable& table, const ExchangerSettings& s) {
    std::string rows;
    for (int k = 0; k < kPointCount; ++k) {
        // The exchanger is evaluated afresh at the exhaust temperature and mass flow of point k,
        // independent of the rows of the profile.
        const HeatPoint h = HeatToWater(s, TableEntry(table, kTemperatureRow, k), TableEntry(table, kMassFlowRow, k));
        rows += Row({{std::to_string(k + 1), true},
                     {CzechPower(TableEntry(table, kPowerRow, k)), true},
                     {CzechPower(h.heat), true},
                     {CzechTemperature(h.stackTemp), true},
                     {CzechTemperature(h.waterOutlet), true},
                     {CzechMassFlow(h.waterFlow), true},
                     {HeatLimitMark(h.limit), false}},
                    "td", "heat-point-" + std::to_string(k + 1));
    }
    return Table({{"Bod", true}, {kNameRealPower, true}, {kNameHeat, true}, {kNameStackTemp, true},
                  {kNameWaterOutlet, true}, {kNameWaterFlow, true}, {"Omezení", false}},
                 rows, "heat-points");
}

std::string MonthsPart(const HeatStatistics& heat, double interval) {
    const std::vector<HeatMonth> months = heat.Months(interval);
    if (months.empty()) return "<p>Profil nemá časové údaje, teplo po měsících není k dispozici.</p>\n";
    const bool demand = heat.WithDemand();
    double largest = 0;
    for (const HeatMonth& m : months)
        if (std::isfinite(m.heatKWh)) largest = std::max({largest, m.heatKWh, m.demandKWh});
    // One unit for the whole table, chosen from the largest heat or demand, keeps the months
    // comparable: with 12 000 and 800 kWh both are in MWh, 12,00 and 0,80. A month whose heat is
    // not finite has no say in it.
    const EnergyUnit unit = EnergyUnitFor(largest);
    std::vector<HeatBar> bars;
    std::string rows;
    for (const HeatMonth& m : months) {
        // Without a demand the dark part is the whole heat and the light part 0. The month number
        // is year * 12 + month - 1, so 24302 gives the label "bře" in the group 2025.
        bars.push_back({demand ? m.usefulKWh : m.heatKWh, demand ? m.unusedKWh : 0, m.demandKWh,
                        MonthAbbreviation(m.month % 12 + 1), std::to_string(m.month / 12)});
        std::vector<TableCell> cells = {{CzechMonth(m.month), false}, {CzechEnergy(m.heatKWh, unit), true}};
        // These cells must keep the order and number of the headings added below under the same
        // condition.
        if (demand)
            cells.insert(cells.end(), {{CzechEnergy(m.demandKWh, unit), true},
                                       {CzechEnergy(m.usefulKWh, unit), true},
                                       {CzechEnergy(m.unusedKWh, unit), true},
                                       {CzechEnergy(m.uncoveredKWh, unit), true},
                                       {Percent(m.usefulKWh, m.demandKWh), true}});
        rows += Row(cells, "td", "heat-month-" + MonthId(m.month));
    }
    const std::string u = std::string(" [") + unit.name + "]";
    std::vector<TableCell> headings = {{"Měsíc", false}, {"Teplo do vody" + u, true}};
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
    const std::string takenName = demand ? "využité teplo" : "teplo do vody";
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
    // Both values are in kWh, so the ratio has no unit: 1 000 kWh of heat to 500 kWh of
    // electricity gives 2,0000. Without positive electrical energy the dash is shown.
    figures.push_back({"heat-to-power", demand ? "Poměr teplo/elektřina (využité teplo)" : "Poměr teplo/elektřina",
                       p.electricalEnergyKWh > 0 ? CzechFixed(taken / p.electricalEnergyKWh, 4) : kNoValue});
    // Energy over power gives hours: 1 200 kWh at a top of 60 kW is 20,000 h. A top of 0 would
    // divide by zero, so it gives the dash.
    figures.push_back({"heat-full-load-hours", "Hodiny plného výkonu tepla",
                       top > 0 ? CzechFixed(taken / double(top), 3) + kNoBreakSpace + "h" : kNoValue});
    figures.push_back({"highest-heat", "Nejvyšší teplo do vody", CzechPowerWithUnit(t.highestHeat)});
    if (s.fixedFlow) figures.push_back({"let-past-kwh", "Propuštěno za výměník", CzechEnergyWithUnit(t.letPastKWh)});
    if (s.hasReference)
        figures.push_back({"reference-kwh", "Teplo spalin nad t_ref", CzechEnergyWithUnit(t.referenceKWh)});

    // The file name comes from outside and has to be escaped, as an ampersand or angle bracket in
    // it would break the markup.
    std::string html = "<section id=\"heat\">\n<h2>Teplo do vody</h2>\n<p>Nastavení ze souboru " +
                       XmlEscaped(s.file) + (s.fixedFlow ? " (režim B: stálý průtok vody, teplota na výstupu se mění)"
                                                         : " (režim A: teplota na výstupu daná, průtok se mění)") +
                       "; nejnižší teplota spalin za výměníkem " + XmlEscaped(CzechTemperature(LowestStackTemp(s))) +
                       " °C. Ideální výměník s daným nejmenším rozdílem teplot, ne model konkrétního výměníku.</p>\n" +
                       "<div class=\"columns\">\n" + SettingsTable(s) + FigureTable(figures, "totals") + "</div>\n";
    html += "<ul class=\"explanations\">\n<li>Hodiny plného výkonu tepla: " + takenName +
            " ÷ teplo do vody v nejvyšším bodě charakteristiky (" + XmlEscaped(CzechPowerWithUnit(top)) +
            ").</li>\n<li>Poměr teplo/elektřina: " + takenName +
            " ÷ reálná el. energie.</li>\n<li>Řádky mimo rozsah nedávají teplo; jejich potřebu pokryje jiný "
            "zdroj.</li>\n</ul>\n";
    // Pairs a label with its range and its formatter, so one loop writes both rows. values is a
    // reference into t, which lives to the end of the function.
    const struct {
        const char* label;
        const ValueRange& values;
        std::string (*text)(double);
    } rangeRows[] = {{kNameStackTemp, t.stackTemp, CzechTemperature}, {kNameWaterFlow, t.waterFlow, CzechMassFlow}};
    std::string ranges;
    for (const auto& r : rangeRows) {
        // With no row counted there is no lowest, mean or highest value, so the three cells show
        // the dash.
        const bool any = r.values.count > 0;
        ranges += Row({{r.label, false},
                       {any ? r.text(r.values.Lowest()) : kNoValue, true},
                       {any ? r.text(r.values.Mean()) : kNoValue, true},
                       {any ? r.text(r.values.Highest()) : kNoValue, true}},
                      "td");
    }
    html += Table({{"Řádky s teplem", false}, {"nejnižší", true}, {"střední (za čas)", true}, {"nejvyšší", true}},
                  ranges, "heat-ranges");
    html += "</section>\n<section id=\"heat-points\">\n<h2>Teplo do vody v bodech charakteristiky</h2>\n" +
            PointsTable(table, s) + "</section>\n";
    html += "<section id=\"heat-months\">\n<h2>Teplo po měsících</h2>\n" + MonthsPart(heat, interval) + "</section>\n";
    // The curves set demand against heat, so the section is left out without a demand. The text
    // states the resolution of both, as they come from separate histograms.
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
    // Lets Notes call this for a profile without an exchanger and simply get no entries.
    if (!heat) return notes;
    const HeatTotals t = heat->Totals(interval);
    // The limits that get a note, in the order of the entries. Their marks are the same texts as
    // in the points table, so a reader can match the two.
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
        // limitHours is indexed by the enum's value; a limit with 0 hours gets no entry.
        const double hours = t.limitHours[std::size_t(l.limit)];
        if (hours > 0)
            notes.push_back(std::string("<li id=\"note-heat-") + HeatLimitMark(l.limit) + "\">" + CzechHoursWithUnit(hours) +
                            " s omezením „" + HeatLimitMark(l.limit) + "“: " + l.text + ".</li>\n");
    }
    // A row with a power but no usable demand cannot be split into useful, unused and uncovered
    // heat, so the note tells how many rows those sums leave out.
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
