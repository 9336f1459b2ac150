/*
 * Assembles the whole report page as one string, with its style sheet and charts inside.
 * ReportHtml first builds a Profile, which gathers the totals, the length of the period and the
 * hours without energy, and then joins the sections, which read from it and do not change it. A
 * section function returns complete markup; the notes and the carpet give an empty string when
 * they have nothing to show. The Profile also decides between days and months, and the carpet
 * follows that choice. Text from outside has to be escaped on its way into the page, and quoted by
 * CssString in the style sheet.
 */
#include "profile/report/html_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "profile/report/charts.h"
#include "profile/report/czech_text.h"
#include "profile/report/quantity_names.h"
#include "profile/report/heat_section.h"
#include "profile/report/html_tables.h"
#include "profile/report/svg_elements.h"

namespace {

// A4 portrait, each page headed by the profile's name and numbered of the total.
std::string PageStyle(const std::string& profile) {
    // The name stands inside a CSS string, so it is quoted by CssString; HTML escaping would not
    // fit there. The browser fills in the page counters when printing.
    return "@page { size: A4 portrait; margin: 13mm 14mm 12mm;\n"
           "  @top-left { content: " + CssString("Profil: " + profile) + "; font-size: 8pt; color: #555; }\n"
           "  @bottom-right { content: counter(page) \" / \" counter(pages); font-size: 8pt;"
           " color: #555; }\n}\n";
}

// Printed, a page breaks between the pieces of a section, never inside a chart, a table, a
// paragraph or an item of a list, nor after a heading or between a chart and the text under
// it; a chart is 72 mm high, so that two fit on a page with their headings and texts, and no
// page but the last is left much emptier than the tallest piece. What the figures mean stands
// under them in a smaller type, so that a year's totals leave room on the first page for the
// characteristic.
const char kStyle[] =
    "body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 9pt; color: #222;"
    " background: white; max-width: 182mm; margin: 6mm auto; }\n"
    "h1 { font-size: 15pt; margin: 0 0 2mm; }\n"
    "h2 { font-size: 11pt; margin: 4mm 0 1.5mm; break-after: avoid; }\n"
    "p { margin: 1mm 0; }\n"
    "svg, table, tr, p, li, .notes, .columns { break-inside: avoid; }\n"
    "svg + p { break-before: avoid; }\n"
    "table { border-collapse: collapse; }\n"
    "th, td { padding: 0.4mm 2.2mm; border-bottom: 0.3mm solid #dddddd; text-align: left;"
    " vertical-align: top; }\n"
    "th { font-weight: bold; border-bottom-color: #888888; }\n"
    "td.number, th.number { text-align: right; font-variant-numeric: tabular-nums; }\n"
    "td.number { white-space: nowrap; }\n"
    "table.head th { font-weight: normal; color: #555; border-bottom-color: #dddddd;"
    " white-space: nowrap; }\n"
    ".notes { border: 0.5mm solid #c0392b; background: #fdf3f2; padding: 1mm 4mm 2mm;"
    " margin: 3mm 0; }\n"
    ".notes h2 { margin-top: 1.5mm; color: #a93226; }\n"
    ".notes ul { margin: 0; padding-left: 5mm; }\n"
    "ul.explanations { font-size: 7.5pt; color: #444; margin: 1mm 0; padding-left: 4mm; }\n"
    ".columns { display: flex; gap: 8mm; align-items: flex-start; }\n"
    "svg { display: block; width: 100%; height: auto; margin: 1mm 0; }\n"
    "@media print { body { margin: 0; max-width: none; } svg { height: 72mm; } }\n";

// A profile shorter than this shows its days instead of its months (two months).
constexpr double kDaysShownBelowHours = 61 * 24;
// The report's texts for the interval's sources.
constexpr char kFromTimestamps[] = "nejčastější krok časů";

// Czech plural: 1 řádek, 2 až 4 řádky, 5 řádků (and 0).
std::string Counted(std::uint64_t count, const char* one, const char* few, const char* many) {
    // The form follows the whole count, not its last digit: 3 řádky, but 23 řádků. Callers pass
    // the three forms of the noun.
    return CzechCount(count) + " " + (count == 1 ? one : count >= 2 && count <= 4 ? few : many);
}

// Wraps a figure so that it can be found by its id. The text is escaped here and the result is
// markup, so it must not be escaped again; id goes in as it stands and has to be a plain name.
std::string Span(const std::string& id, const std::string& text) {
    return "<span id=\"" + id + "\">" + XmlEscaped(text) + "</span>";
}

// Goes through the "%.6g" text, so 15 reads "15" and half a minute "0,5".
std::string MinutesText(double minutes) { return CzechFieldText(float(minutes)); }

// What the page works with, from the statistics and the facts, in one place.
struct Profile {
    // table, statistics, details and facts are references, so what they refer to must outlive the
    // Profile.
    const PerformanceTable& table;
    const ProfileStatistics& statistics;
    const ReportStatistics& details;
    const ReportFacts& facts;
    double interval;  // hours a row stands for
    ProfileTotals totals;
    double periodHours;  // the whole period: every row's interval and the gaps between
    HoursWithout without;
    bool days;  // days shown instead of months

    // totals is computed with interval, which works because members are initialised in the order
    // of their declaration and interval comes first. Report() is dereferenced here, so the
    // statistics must carry the report's details. Dividing the minutes by 60 gives hours: 15
    // minutes are 0.25 h.
    Profile(const PerformanceTable& t, const ProfileStatistics& s, const ReportFacts& f)
        : table(t), statistics(s), details(*s.Report()), facts(f), interval(f.interval.minutes / 60),
          totals(s.Totals(interval)) {
        const double rowHours = double(totals.rows) * interval;
        periodHours = rowHours;
        // The last row stands for one more interval, hence the addition: hourly rows from 0:00 to
        // 23:00 span 24 h. The larger value is taken because repeated or overlapping times can
        // make the rows add up to more than the span, and the hours without rows below must not
        // turn negative.
        if (details.Timed())
            periodHours = std::max(rowHours, double(details.Latest() - details.Earliest()) / 3600 + interval);
        without.below = double(details.RowsBelow()) * interval;
        without.above = double(details.RowsAbove()) * interval;
        without.missing = double(totals.missingRows) * interval;
        // If 22 of those 24 hourly rows are present, 2 h belong to no row. Without times
        // periodHours equals rowHours and this is 0.
        without.noRows = periodHours - rowHours;
        // Days need times, a period under 1464 h and no row outside the days kept by the details;
        // otherwise the months are shown.
        days = details.Timed() && periodHours < kDaysShownBelowHours &&
               details.RowsOutsideDays() == 0;
    }
    // The characteristic's power range is read from its first and last points, so the table's
    // powers must rise from point to point.
    float LowestPower() const { return TableEntry(table, kPowerRow, 0); }
    float HighestPower() const { return TableEntry(table, kPowerRow, kPointCount - 1); }
};

// The profile as the head names it: its path as given, or standard input.
std::string ProfilePath(const ReportFacts& facts) {
    return facts.profileName.empty() ? "standardní vstup" : facts.profileName;
}

// The profile as every printed page names it: the file's name without its folder.
std::string ProfileName(const ReportFacts& facts) {
    const std::string path = ProfilePath(facts);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name. Both kinds of slash are accepted, so "data/a.csv" gives "a.csv".
    return path.substr(path.find_last_of("/\\") + 1);
}

std::string Head(const Profile& p) {
    const ReportFacts& f = p.facts;
    std::string period;
    // Without times there is no date to name, so the period is given by the number of rows and
    // their hours.
    if (p.details.Timed())
        period = CzechDateTime(p.details.Earliest()) + " až " + CzechDateTime(p.details.Latest()) +
                 " (" + CzechHours(p.periodHours) + " h)";
    else
        period = Counted(p.totals.rows, "řádek", "řádky", "řádků") + ", bez časových údajů (" +
                 CzechHours(p.periodHours) + " h)";
    std::string interval = MinutesText(f.interval.minutes) + " min (";
    // An assumed interval points the reader to the note in the box, which Notes writes for the
    // source kDefault.
    interval += f.interval.source == IntervalSource::kOption ? "zadán volbou --interval"
              : f.interval.source == IntervalSource::kTimestamps ? kFromTimestamps
              : "předpoklad, viz níže";
    interval += ")";
    std::string unit = "kW (jednotka se ze souboru nečte, hodnoty se berou jako kW)";
    if (!f.powerUnit.empty())
        unit = f.powerUnit + " (" + f.powerUnitSource +
               (f.kilowattsPerUnit == 1 ? ")" : "), převedeno na kW");
    const int offset = f.madeAtUtcOffsetMinutes;
    // CzechDateTime knows no zones, so the offset is added to the time first and then named: 90
    // minutes give "UTC+1:30", -60 give "UTC−1:00", and 0 just "UTC".
    std::string made = CzechDateTime(f.madeAt + std::int64_t(offset) * 60) + " (UTC";
    if (offset)
        made += (offset > 0 ? "+" : kMinusSign) + std::to_string(std::abs(offset) / 60) +
                (std::abs(offset) % 60 < 10 ? ":0" : ":") + std::to_string(std::abs(offset) % 60);
    made += ")";
    // The values are plain text, since the loop below escapes them on output; ids and labels are
    // literals and go in directly.
    const struct {
        const char* id;
        const char* label;
        std::string value;
    } rows[] = {
        {"head-profile", "Profil", ProfilePath(f)},
        {"head-input", "Přečten jako", f.inputDescription},
        {"head-characteristic", "Charakteristika",
         f.characteristicName + ", reálný el. výkon " + CzechPower(p.LowestPower()) + " až " +
             CzechPower(p.HighestPower()) + " kW"},
        {"head-period", "Období", period},
        {"head-interval", "Interval řádku", interval},
        {"head-unit", "Jednotka výkonu", unit},
        {"head-made", "Vytvořeno", made},
        {"head-program", "Program", f.program + " " + f.version},
    };
    std::string lines;
    for (const auto& row : rows)
        lines += "<tr id=\"" + std::string(row.id) + "\"><th>" + row.label + "</th><td>" +
                 XmlEscaped(row.value) + "</td></tr>\n";
    return "<table class=\"head\" id=\"head\">\n<tbody>\n" + lines + "</tbody>\n</table>\n";
}

// The box of what was assumed or is irregular; empty when there is nothing.
std::string Notes(const Profile& p) {
    const ReportFacts& f = p.facts;
    std::vector<std::string> notes;
    // Takes finished HTML, so a caller escapes foreign text itself. The order of the calls is the
    // order in the box.
    auto note = [&](const char* id, const std::string& html) {
        notes.push_back("<li id=\"note-" + std::string(id) + "\">" + html + "</li>\n");
    };
    // The common ending of both alarms below. It names the unit as read, or kW when none was
    // found, since a wrong unit or sign can push a whole profile out of the range.
    const std::string check = "; zkontrolujte jednotku (" +
                              XmlEscaped(f.powerUnit.empty() ? "kW" : f.powerUnit) +
                              ") a znaménko výkonu. Žádný řádek nemá výsledek.";
    switch (AlarmOf(p.totals)) {
    case ProfileAlarm::kAllNegative:
        note("all-negative", "<strong>Všechny výkony jsou záporné</strong>" + check);
        break;
    case ProfileAlarm::kAllOutOfRange:
        note("all-out-of-range", "<strong>Všechny výkony jsou mimo rozsah charakteristiky</strong>" + check);
        break;
    case ProfileAlarm::kNone: break;
    }
    if (f.signTurned)
        note("sign", "Sloupec výkonu je dodávka zapsaná záporně: výkony se čtou s obráceným znaménkem.");
    // The ending explains which of two cases led to the default: times without a regular step, or
    // no times at all.
    if (f.interval.source == IntervalSource::kDefault)
        note("interval", "Interval " + Span("assumed-interval", MinutesText(f.interval.minutes)) +
                             " min je předpoklad: " +
                             (f.timestamps ? "časy profilu nemají pravidelný krok"
                                           : "profil nemá časové údaje") +
                             ", každý řádek se počítá za tuto dobu. Jiný interval zadá volba "
                             "--interval.");
    const TimeSteps& s = f.steps;
    // The steps mean something only with timestamps, so this note and the next ones on steps test
    // for them too.
    if (f.timestamps && s.gaps > 0) {
        // Counted is not used here because the number itself goes into a Span. gaps is at least 1
        // at this point, so 1 gives "mezera", 2 to 4 "mezery" and 5 or more "mezer".
        std::string text = "V časech je " + Span("gaps", CzechCount(s.gaps)) + " " +
                           (s.gaps == 1 ? "mezera" : s.gaps <= 4 ? "mezery" : "mezer") +
                           ", chybí v nich " + Span("skipped-steps", CzechCount(s.skippedSteps)) +
                           " " + (s.skippedSteps == 1 ? "krok" : s.skippedSteps <= 4 ? "kroky" : "kroků") +
                           " po " + MinutesText(double(s.stepSeconds) / 60) +
                           " min; v křivkách trvání jsou to hodiny bez řádků.";
        if (f.longestGapSeconds > 0)
            text += " Nejdelší trvá " + CzechHours(double(f.longestGapSeconds) / 3600) + " h, po " +
                    XmlEscaped(CzechDateTime(f.longestGapAfter)) + ".";
        note("gaps", text);
    }
    // Steps back in time do not change the sums: a row counts for one interval wherever its time
    // lies. The note tells the reader why the rows may cover more hours than the calendar does.
    if (f.timestamps && s.backwards > 0)
        note("backwards", "Čas " + Span("backwards", CzechCount(s.backwards)) +
                              "× stál nebo se vrátil (třeba hodina zopakovaná při přechodu na "
                              "zimní čas); každý řádek se přesto počítá za celý interval.");
    if (f.timestamps && s.shorter > 0)
        note("shorter", Span("shorter", CzechCount(s.shorter)) + "× byl krok času kratší než "
                        "interval; každý řádek se přesto počítá za celý interval.");
    if (f.timestamps && s.jittered > 0)
        note("jittered", CzechCount(s.jittered) + "× byl krok o několik sekund (nejvýš " +
                             CzechCount(std::uint64_t(kJitterSeconds)) +
                             ") vedle celé minuty; počítá se jako celá minuta.");
    if (f.newestFirst) note("newest-first", "Řádky jdou od nejnovějšího k nejstaršímu.");
    // Reading the dates the other way round would move rows between days and months, so the note
    // says which figures rest on the assumption.
    if (f.slashOrderAssumed)
        note("slash-order", "Z řádků nelze poznat, zda je v datech s lomítky první den, nebo měsíc "
                            "(obě pořadí dávají stejné kroky): předpokládá se den první, a na tom "
                            "stojí měsíce a dny této zprávy.");
    // Here the other reading would move the times by an hour but leave the rows in their day, so
    // the sums by day and month stand.
    if (f.hourNumberingAssumed)
        note("hour-numbering", "Z řádků nelze poznat, zda se hodiny číslují od 0, nebo od 1 (obě "
                               "číslování dávají stejné kroky): předpokládá se od 1, jak je píší "
                               "portály (hodina 1 je 0:00–1:00), a na tom stojí časy řádků této "
                               "zprávy; od 0 by byl každý o hodinu později. Dny, měsíce a součty "
                               "na tom nezávisí: hodina zůstává ve dni svého data.");
    if (f.dateCarried)
        note("date-carried", "Datum je jen v prvním řádku každého dne; řádky pod ním ho přebírají, "
                             "dokud jejich čas jde dál.");
    if (f.repeatedRows > 0)
        note("repeated", Counted(f.repeatedRows, "řádek", "řádky", "řádků") +
                             " opakuje dřívější (čas se vrátil, poprvé na řádku " +
                             CzechCount(f.firstRepeatedLine) + "): bez výsledku, nepočítají se.");
    if (f.repeatedHeaders > 0)
        note("repeated-header", "Záhlaví se v souboru opakuje (" + CzechCount(f.repeatedHeaders) +
                                    "×, poprvé na řádku " + CzechCount(f.firstRepeatedHeaderLine) +
                                    "): další export vložený za předchozí; jeho úvod a záhlaví jsou "
                                    "bez výsledku.");
    if (f.otherNameRows > 0)
        note("other-names", Counted(f.otherNameRows, "řádek", "řádky", "řádků") +
                                " jiné veličiny (--tag): bez výsledku.");
    if (f.clockChangesForward + f.clockChangesBack > 0)
        note("clock-changes", "Změny času: " + CzechCount(f.clockChangesForward) + "× na letní, " +
                                  CzechCount(f.clockChangesBack) + "× na zimní.");
    if (p.totals.outOfRangeRows > 0)
        note("out-of-range", Span("note-out-of-range-rows",
                                  Counted(p.totals.outOfRangeRows, "řádek", "řádky", "řádků")) +
                                 " s výkonem mimo rozsah charakteristiky (" +
                                 Span("note-below-rows", CzechCount(p.details.RowsBelow())) + " pod, " +
                                 Span("note-above-rows", CzechCount(p.details.RowsAbove())) +
                                 " nad): bez energie, jen v hodinách mimo rozsah.");
    if (p.totals.missingRows > 0)
        note("missing", Span("note-missing-rows", Counted(p.totals.missingRows, "řádek", "řádky", "řádků")) +
                            " bez výkonu (prázdná buňka): bez výsledku.");
    if (f.notNumberRows > 0)
        note("not-number", Counted(f.notNumberRows, "řádek", "řádky", "řádků") +
                               " s jiným textem než číslem v buňce výkonu: bez výsledku.");
    // A factor of 1 needs no note, as the values were not changed. A profile in W would show ×
    // 0,001.
    if (!f.powerUnit.empty() && f.kilowattsPerUnit != 1)
        note("unit", "Výkon byl v " + XmlEscaped(f.powerUnit) + "; převeden na kW (× " +
                         XmlEscaped(CzechFieldText(float(f.kilowattsPerUnit))) + ").");
    // A first line of 0 means that no lines were skipped; the same holds for the footer.
    if (f.preamble.first > 0)
        note("preamble", "Přeskočeny řádky " + CzechCount(f.preamble.first) + " až " +
                             CzechCount(f.preamble.last) + " před daty.");
    if (f.footer.first > 0)
        note("footer", "Přeskočeny řádky " + CzechCount(f.footer.first) + " až " +
                           CzechCount(f.footer.last) + " za daty.");
    if (!std::isfinite(p.totals.flueGasEnergyKWh) || !std::isfinite(p.totals.electricalEnergyKWh))
        note("not-finite", "Součty energie přesahují rozsah čísel (charakteristika má obří "
                           "hodnoty): jsou uvedeny jako ∞ nebo „neurčeno“ a grafy je nekreslí.");
    if (p.statistics.RowsOutsideMonths() > 0)
        note("outside-months", Counted(p.statistics.RowsOutsideMonths(), "řádek", "řádky", "řádků") +
                                   " mimo deset let zobrazených měsíců (v součtech jsou).");
    // HeatNotes returns finished list items with their own ids, so they bypass note; without an
    // exchanger there are none.
    for (const std::string& line : HeatNotes(p.statistics, p.interval)) notes.push_back(line);
    // With no entry the box is left out entirely, heading included.
    if (notes.empty()) return "";
    std::string html = "<section class=\"notes\" id=\"notes\">\n<h2>Co je třeba vědět</h2>\n<ul>\n";
    for (const std::string& line : notes) html += line;
    return html + "</ul>\n</section>\n";
}

std::string ExhaustTable(const Profile& p) {
    // The formatter travels with the histogram, so the temperature gets one decimal and the mass
    // flow four in the same loop.
    const struct {
        const char* id;
        const char* label;
        const ValueHistogram& values;
        std::string (*text)(double);
    } rows[] = {{"exhaust-temperature", kNameExhaustTemp, p.details.ExhaustTemperature(), CzechTemperature},
                {"mass-flow", kNameMassFlow, p.details.MassFlow(), CzechMassFlow}};
    std::string lines;
    for (const auto& row : rows) {
        // An empty histogram has no lowest, mean or highest value to show, so the cells hold the
        // dash.
        const bool any = row.values.Count() > 0;
        lines += Row({{row.label, false},
                      {any ? row.text(row.values.Lowest()) : kNoValue, true},
                      {any ? row.text(row.values.Mean()) : kNoValue, true},
                      {any ? row.text(row.values.Highest()) : kNoValue, true}},
                     "td", row.id);
    }
    return Table({{"Spaliny (řádky v rozsahu)", false}, {"nejnižší", true},
                  {"střední (za čas)", true}, {"nejvyšší", true}},
                 lines, "exhaust");
}

std::string TotalsSection(const Profile& p) {
    const ProfileTotals& t = p.totals;
    // The first of two lists shown side by side: the rows and the hours they stand for here,
    // energy and runs in the second. The hours below and above are parts of the hours out of range
    // just before them, so the three must stay together in this order.
    const std::vector<Figure> rows = {
        {"rows", "Řádků profilu", CzechCount(t.rows)},
        {"interval-minutes", "Interval řádku", MinutesText(t.intervalHours * 60) + kNoBreakSpace + "min"},
        {"hours-covered", "Hodiny s výkonem (v rozsahu i mimo)", CzechHoursWithUnit(t.hoursCovered)},
        {"operating-hours", "Provozní hodiny (v rozsahu)", CzechHoursWithUnit(t.operatingHours)},
        {"hours-out-of-range", "Hodiny mimo rozsah", CzechHoursWithUnit(t.hoursOutOfRange)},
        {"hours-below", "z toho pod charakteristikou", CzechHoursWithUnit(p.without.below)},
        {"hours-above", "z toho nad charakteristikou", CzechHoursWithUnit(p.without.above)},
        {"out-of-range-rows", "Řádků mimo rozsah", CzechCount(t.outOfRangeRows)},
        {"missing-rows", "Řádků bez výkonu", CzechCount(t.missingRows)},
    };
    // The top power of the characteristic is taken as full load, the divisor of the full-load
    // hours: 3 000 kWh at 30 kW are 100 h.
    const double fullLoad = p.HighestPower();
    // Both quotients guard their divisor, but differently: without operating hours the mean power
    // is unknown and shows the dash, while without a positive top power the full-load hours are 0.
    const std::vector<Figure> energies = {
        {"electrical-energy-kwh", "Reálná el. energie", CzechEnergyWithUnit(t.electricalEnergyKWh)},
        {"flue-gas-energy-kwh", "Energie ve spalinách", CzechEnergyWithUnit(t.flueGasEnergyKWh)},
        {"max-flue-gas-energy", "Nejvyšší energie ve spalinách", CzechPowerWithUnit(t.maxFlueGasEnergy)},
        {"mean-power", "Střední el. výkon za provozní hodiny",
         t.operatingHours > 0 ? CzechPowerWithUnit(t.electricalEnergyKWh / t.operatingHours) : kNoValue},
        {"full-load-hours", "Hodiny plného výkonu",
         CzechHoursWithUnit(fullLoad > 0 ? t.electricalEnergyKWh / fullLoad : 0)},
        {"starts", "Starty", CzechCount(t.starts)},
        {"runs", "Běhy", CzechCount(t.runs)},
        {"longest-run", "Nejdelší běh", CzechHoursWithUnit(t.longestRunHours)},
        {"mean-run", "Střední běh", CzechHoursWithUnit(t.meanRunHours)},
    };
    return "<section id=\"totals\">\n<h2>Souhrn</h2>\n<div class=\"columns\">\n" +
           FigureTable(rows, "totals") + FigureTable(energies, "totals") + "</div>\n" +
           "<ul class=\"explanations\">\n"
           "<li>Provozní hodiny jsou hodiny řádků v rozsahu charakteristiky; řádky mimo rozsah a bez "
           "výkonu nemají energii.</li>\n"
           "<li>Běh je řada po sobě jdoucích řádků v rozsahu; končí řádkem mimo rozsah nebo bez výkonu "
           "(mezera v časech běh neukončí). Start je běh na začátku profilu nebo po řádku mimo rozsah; "
           "po řádku bez výkonu není známo, zda turbína stála, takový běh startem není.</li>\n"
           "<li>Hodiny plného výkonu: reálná el. energie ÷ nejvyšší reálný el. výkon charakteristiky (" +
           XmlEscaped(CzechPowerWithUnit(p.HighestPower())) + ").</li>\n<li>" + kFlueGasEnergyMeaning +
           "</li>\n</ul>\n" + ExhaustTable(p) + "</section>\n";
}

std::string BandsSection(const Profile& p) {
    // hours[k] belongs to the segment from point k to point k + 1, so the loop below runs over
    // segments and reads one point further than its index. Chart and table use the same array and
    // therefore agree.
    const auto hours = p.statistics.BandHours(p.interval);
    std::string html = "<section id=\"characteristic\">\n<h2>Charakteristika a hodiny v pásmech "
                       "výkonu</h2>\n" + CharacteristicChart(p.table, hours) +
                       "<p>Pásmo k je úsek charakteristiky od bodu k do bodu k + 1 "
                       "(reálný el. výkon nad bodem k až po bod k + 1).</p>\n";
    std::vector<std::string> rows;
    for (int k = 0; k < kSegmentCount; ++k)
        rows.push_back(Row({{std::to_string(k + 1), true},
                            {CzechPower(TableEntry(p.table, kPowerRow, k)), true},
                            {CzechPower(TableEntry(p.table, kPowerRow, k + 1)), true},
                            {CzechHours(hours[k]), true}},
                           "td", "band-" + std::to_string(k + 1)));
    return html +
           Tables({{"Pásmo", true}, {"od [kW]", true}, {"do [kW]", true}, {"Hodiny [h]", true}},
                  rows, "bands") +
           "</section>\n";
}

std::string WithoutText(const Profile& p) {
    return "Šedý pruh vpravo: " + Span("hours-without", CzechHours(p.without.Total())) +
           " h bez energie (mimo rozsah, bez výkonu, bez řádků).";
}

std::string DurationSection(const Profile& p) {
    const std::vector<DurationStep> steps = p.statistics.DurationCurve(p.interval);
    std::string html = "<section id=\"duration\">\n<h2>Křivka trvání energie ve spalinách</h2>\n";
    // Three cases: with neither steps nor hours without energy the section is one sentence; with
    // just those hours the chart still shows their band, under a sentence of its own; otherwise
    // the curve is drawn.
    if (steps.empty() && !(p.without.Total() > 0))
        return html + "<p>Profil nemá žádný řádek.</p>\n</section>\n";
    if (steps.empty()) html += "<p>Žádný řádek není v rozsahu charakteristiky.</p>\n";
    return html + DurationChart(steps, p.periodHours, p.without) +
           "<p>Ke každé energii ve spalinách doba, po kterou byla k dispozici alespoň tato energie; "
           "osa končí koncem období profilu, " + Span("period-hours", CzechHours(p.periodHours)) +
           " h. Z histogramu s rozlišením " + Span("resolution", CzechFieldText(float(p.statistics.Resolution()))) +
           " kW: energie každého schodu je dolní mez jeho třídy. " + WithoutText(p) + "</p>\n" +
           "</section>\n";
}

std::string ExhaustSection(const Profile& p) {
    const ValueHistogram& t = p.details.ExhaustTemperature();
    const ValueHistogram& m = p.details.MassFlow();
    std::string html = "<section id=\"exhaust\">\n<h2>Výstupní teplota a hmotnostní tok spalin</h2>\n";
    // Unlike the duration section, this one draws no chart when just the band would remain. The
    // temperature's count stands for both histograms.
    if (t.Count() == 0) return html + "<p>Žádný řádek není v rozsahu charakteristiky.</p>\n</section>\n";
    return html + ExhaustChart(t.DurationCurve(p.interval), m.DurationCurve(p.interval),
                               p.periodHours, p.without) +
           "<p>Ke každé teplotě (plně) a hmotnostnímu toku (čárkovaně) doba, po kterou byly "
           "alespoň takové; rozlišení " + Span("temperature-resolution", CzechFieldText(float(t.Resolution()))) +
           " °C a " + Span("mass-flow-resolution", CzechFieldText(float(m.Resolution()))) + " kg/s. " +
           WithoutText(p) + "</p>\n</section>\n";
}

// A row of the months' table: a month, or a whole year for a profile of many years.
struct Period {
    // id doubles as the key by which MonthsSection recognises the period it is adding to.
    std::string name, id;
    double hoursCovered;
    std::uint64_t missingRows;
    double electricalEnergyKWh, flueGasEnergyKWh;
};

// A profile of up to two years shows each month in the table; a longer one each year, so
// that the table keeps to the page (the chart shows each month all the same).
constexpr std::size_t kMonthsInTable = 24;

std::string PeriodTable(const std::vector<Period>& periods, const char* heading, const char* name) {
    double largest = 0;
    for (const Period& period : periods)
        if (std::isfinite(period.flueGasEnergyKWh))
            largest = std::max({largest, period.flueGasEnergyKWh, period.electricalEnergyKWh});
    // The unit follows the largest energy in the table, so its cells compare directly. A period
    // whose flue-gas energy is not finite is passed over, as an infinite one would force MWh on
    // the others.
    const EnergyUnit unit = EnergyUnitFor(largest);
    std::vector<std::string> rows;
    for (const Period& period : periods)
        rows.push_back(Row({{period.name, false},
                            {CzechHours(period.hoursCovered), true},
                            {CzechCount(period.missingRows), true},
                            {CzechEnergy(period.electricalEnergyKWh, unit), true},
                            {CzechEnergy(period.flueGasEnergyKWh, unit), true}},
                           "td", period.id));
    const std::string u = std::string(" [") + unit.name + "]";
    return Tables({{heading, false}, {"Hodiny s výkonem [h]", true}, {"Bez výkonu", true},
                   {"El. energie" + u, true}, {"Energie ve spalinách" + u, true}},
                  rows, name, 31);
}

std::string MonthsSection(const Profile& p) {
    const std::vector<MonthTotals> months = p.statistics.Months(p.interval);
    std::string html = "<section id=\"months\">\n<h2>Energie po měsících</h2>\n";
    if (months.empty())
        return html + "<p>Profil nemá časové údaje, energie po měsících není k dispozici.</p>\n"
                      "</section>\n";
    // Decides the rows of the table alone; the chart gets one bar per month either way.
    const bool years = months.size() > kMonthsInTable;
    std::vector<EnergyBar> bars;
    std::vector<Period> periods;
    for (const MonthTotals& month : months) {
        bars.push_back({month.electricalEnergyKWh, month.flueGasEnergyKWh,
                        MonthAbbreviation(month.month % 12 + 1), std::to_string(month.month / 12)});
        const std::string name = years ? std::to_string(month.month / 12) : CzechMonth(month.month);
        const std::string id = years ? "year-" + std::to_string(month.month / 12) : "month-" + MonthId(month.month);
        // Starts a new period when the id changes. Months of one year merge because they follow
        // each other, so the list must be in calendar order: 30 months from July 2023 make three
        // rows, 2023 with 6 months, 2024 and 2025 with 12 each. The zeros are filled by the sums
        // below.
        if (periods.empty() || periods.back().id != id) periods.push_back({name, id, 0, 0, 0, 0});
        periods.back().hoursCovered += month.hoursCovered;
        periods.back().missingRows += month.missingRows;
        periods.back().electricalEnergyKWh += month.electricalEnergyKWh;
        periods.back().flueGasEnergyKWh += month.flueGasEnergyKWh;
    }
    html += EnergyBarsChart(bars, "months", "Měsíc") + PeriodTable(periods, years ? "Rok" : "Měsíc", "months");
    // These rows count in the totals but in no period above, so without this line the table would
    // seem to disagree with the totals.
    if (p.statistics.RowsOutsideMonths() > 0)
        html += "<p>Řádků mimo zobrazené měsíce: " +
                Span("rows-outside-months", CzechCount(p.statistics.RowsOutsideMonths())) + "</p>\n";
    return html + "</section>\n";
}

std::string DaysSection(const Profile& p) {
    std::vector<EnergyBar> bars;
    std::vector<Period> periods;
    for (const DayTotals& day : p.details.Days(p.interval)) {
        const CivilDate date = CivilFromDays(day.day);
        // The day's number is the label and the month with its year the group, so the month's name
        // can appear once under its run of days.
        bars.push_back({day.electricalEnergyKWh, day.flueGasEnergyKWh, std::to_string(date.day),
                        std::string(MonthName(date.month)) + " " + std::to_string(date.year)});
        // month and dd hold just the separator, with a padding zero where needed, not the numbers:
        // 7 March 2025 gives "day-2025-03-07".
        const std::string month = date.month < 10 ? "-0" : "-", dd = date.day < 10 ? "-0" : "-";
        periods.push_back({CzechDate(day.day),
                           "day-" + std::to_string(date.year) + month + std::to_string(date.month) +
                               dd + std::to_string(date.day),
                           day.hoursCovered, day.missingRows, day.electricalEnergyKWh,
                           day.flueGasEnergyKWh});
    }
    return "<section id=\"days\">\n<h2>Energie po dnech</h2>\n" +
           EnergyBarsChart(bars, "days", "Den") + "</section>\n<section id=\"day-table\">\n" +
           PeriodTable(periods, "Den", "days") + "</section>\n";
}

std::string CarpetSection(const Profile& p) {
    const std::int64_t step = p.facts.steps.stepSeconds;
    // The carpet needs times and a known step of at most an hour, because a cell holds no more
    // than four quarter-hour slots. It is also left out when the report shows days.
    if (!p.details.Timed() || p.days || step <= 0 || step > 3600) return "";
    std::vector<CarpetDay> days;
    for (const DayTotals& day : p.details.Days(p.interval))
        days.push_back({day.day, p.details.Slots(day.day)});
    // The step in quarter hours, held between 1 and 4: 300 s gives 0 and is raised to 1, 1800 s
    // gives 2, 3600 s gives 4. The text below multiplies it by 15 for the minutes.
    const int slotsPerCell = int(std::clamp<std::int64_t>(step / ReportStatistics::kSlotSeconds, 1, 4));
    std::string html = "<section id=\"carpet\">\n<h2>Výkon po dnech a hodinách</h2>\n" +
                       CarpetChart(days, slotsPerCell, p.LowestPower(), p.HighestPower()) +
                       "<p>Sloupec je den, buňka " + CzechCount(std::uint64_t(slotsPerCell) * 15) +
                       " min (řádek profilu; kratší řádky průměrem), barva podle reálného el. "
                       "výkonu v rozsahu charakteristiky. Čas dne, jak je v profilu zapsán (u "
                       "časů s pásmem UTC).";
    // The details keep a limited number of days, so rows outside them are counted here instead of
    // being drawn.
    if (p.details.RowsOutsideDays() > 0)
        html += " Zobrazeno prvních " + CzechCount(ReportStatistics::kDaySlots) + " dní; " +
                Span("rows-outside-days", Counted(p.details.RowsOutsideDays(), "řádek", "řádky", "řádků")) +
                " mimo ně.";
    return html + "</p>\n</section>\n";
}

}  // namespace

std::string ReportHtml(const PerformanceTable& table, const ProfileStatistics& statistics,
                       const ReportFacts& facts) {
    // Computed once and shared by the sections, so that they agree on interval, period and totals.
    const Profile p(table, statistics, facts);
    const std::string title = "Profil zatížení mikroturbíny Capstone C30";
    // Written so that an XML parser can read it too, hence the namespace and the closed meta
    // element. The heat section is joined only with an exchanger, and days and months exclude each
    // other.
    return "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"cs\">\n"
           "<head>\n<meta charset=\"utf-8\"/>\n<title>" + title + "</title>\n<style>\n" +
           PageStyle(ProfileName(facts)) + kStyle +
           "</style>\n</head>\n<body>\n<h1>" + title + "</h1>\n" + Head(p) + Notes(p) +
           TotalsSection(p) +
           (p.statistics.Heat() ? HeatSection(p.table, p.statistics, p.interval, p.periodHours) : "") +
           BandsSection(p) + DurationSection(p) + ExhaustSection(p) +
           (p.days ? DaysSection(p) : MonthsSection(p)) + CarpetSection(p) + "</body>\n</html>\n";
}
