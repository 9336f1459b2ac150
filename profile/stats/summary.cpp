/*
 * Puts the results of a finished run into Czech text without diacritics. SummaryText joins the
 * lines in a fixed order, taking the pieces from the helpers, which return plain strings and share
 * no state. The interval has to be chosen first, by ChooseInterval, because the totals passed in
 * are already weighed by it; nothing here recomputes them.
 */
#include "profile/stats/summary.h"

#include <cstdio>

#include "decimal/format_fixed.h"
#include "field/field_text.h"
#include "profile/time/calendar.h"

namespace {

constexpr double kAssumedMinutes = 60;  // "predpoklad": a row is an hour

// "radek 7" or "radky 1-6"; "" for none.
std::string LinesText(const LineRange& lines) {
    if (lines.Empty()) return "";
    if (lines.first == lines.last) return "radek " + std::to_string(lines.first);
    return "radky " + std::to_string(lines.first) + "-" + std::to_string(lines.last);
}

void AddPart(std::string& text, const char* name, const LineRange& lines) {
    if (lines.Empty()) return;
    text += (text.empty() ? "" : ", ") + std::string(name) + " " + LinesText(lines);
}

std::string TableText(const ReadingFacts& facts) {
    std::string text;
    AddPart(text, "uvod", facts.preamble);
    AddPart(text, "zahlavi", facts.header);
    AddPart(text, "jednotky", facts.units);
    AddPart(text, "zpracovani", facts.processing);
    if (facts.data.Empty()) text += (text.empty() ? "" : ", ") + std::string("zadna data");
    AddPart(text, "data", facts.data);
    AddPart(text, "zapati", facts.footer);
    // From here on each part starts with a comma unasked: the data part, or "zadna data" in its
    // place, has left text non-empty.
    if (facts.linesWithoutData > 0)
        text += ", radky bez dat uvnitr " + CountText(facts.linesWithoutData) + " (prvni radek " +
                std::to_string(facts.firstLineWithoutData) + ")";
    if (facts.repeatedRows > 0)
        text += ", opakovane radky " + CountText(facts.repeatedRows) + " (cas se vratil, prvni radek " +
                std::to_string(facts.firstRepeatedLine) + "; bez vysledku, nepocitaji se)";
    if (facts.repeatedHeaders > 0)
        text += ", opakovane zahlavi " + CountText(facts.repeatedHeaders) + " (dalsi export, prvni radek " +
                std::to_string(facts.firstRepeatedHeaderLine) + "; jeho uvod a zahlavi bez vysledku)";
    if (facts.otherNameRows > 0)
        text += ", radky jinych nazvu " + CountText(facts.otherNameRows) + " (bez vysledku)";
    return text;
}

std::string IntervalText(const Interval& interval, bool timestamps) {
    // The report's rule for the interval: a float's text, so "--interval 15.1" reads 15.1.
    std::string text = "interval " + FieldTextOf(float(interval.minutes)) + " min";
    // Only kDefault leaves the switch; the return below then tells timestamps that gave no step
    // from a profile without any.
    switch (interval.source) {
    case IntervalSource::kOption: return text + " (--interval)";
    case IntervalSource::kTimestamps: return text + " (nejcastejsi krok casu)";
    case IntervalSource::kDefault: break;
    }
    return text + (timestamps ? " (predpoklad: casy bez kroku, radek je hodina)"
                              : " (predpoklad: bez casu, radek je hodina)");
}

std::string NotNumbersText(const ReadingFacts& facts, std::uint64_t count) {
    std::string text = "neni cislo:";
    for (std::size_t i = 0; i < facts.notNumbers.size(); ++i)
        text += (i ? ", radek " : " radek ") + std::to_string(facts.notNumbers[i].line) + " \"" +
                facts.notNumbers[i].text + "\"";
    // facts keeps only the first such cells, while count is the total: 12 with 5 kept ends in "a
    // dalsich 7". The comparison also keeps the unsigned difference from wrapping.
    if (count > facts.notNumbers.size()) text += " a dalsich " + CountText(count - facts.notNumbers.size());
    return text;
}

// The first line, when every row's result is doubtful.
std::string AlarmText(ProfileAlarm alarm, const ProfileDialect& dialect) {
    // Names the unit the powers were read in, since a wrong one is a likely cause. The line break
    // is part of it, so an alarm is a whole line and no alarm adds nothing.
    const std::string check = std::string("; zkontrolujte jednotku (") + UnitName(dialect.unit) + ") a znamenko\n";
    switch (alarm) {
    case ProfileAlarm::kAllNegative: return "mevratc: pozor: vsechny vykony jsou zaporne" + check;
    case ProfileAlarm::kAllOutOfRange:
        return "mevratc: pozor: vsechny vykony jsou mimo rozsah charakteristiky" + check;
    case ProfileAlarm::kNone: break;
    }
    return "";
}

}  // namespace

std::string OperatingText(const ProfileTotals& totals) {
    return "provozni hodiny " + AmountText(totals.operatingHours) + " (radky v rozsahu), starty " +
           CountText(totals.starts) + ", behy " + CountText(totals.runs) + ", nejdelsi beh " +
           AmountText(totals.longestRunHours) + " h, stredni beh " + AmountText(totals.meanRunHours) + " h";
}

std::string CountText(std::uint64_t count) { return std::to_string(count); }

std::string AmountText(double amount) { return decimal::FormatFixed(amount, 3); }

// The result is positive in each case: an option of zero or below counts as not given, and a step
// of zero or below as not found. A step of 900 seconds gives 15 minutes; the division is in
// double, so steps that are no whole minute keep their fraction.
Interval ChooseInterval(double optionMinutes, const TimeSteps& steps) {
    if (optionMinutes > 0) return {optionMinutes, IntervalSource::kOption};
    if (steps.stepSeconds > 0) return {double(steps.stepSeconds) / 60, IntervalSource::kTimestamps};
    return {kAssumedMinutes, IntervalSource::kDefault};
}

std::string WallClockText(const Timestamp& timestamp) {
    const std::int64_t day = DayOf(timestamp.seconds);
    const CivilDate date = CivilFromDays(day);
    // Minutes since midnight, with the seconds dropped: 51330 seconds into the day give 855,
    // written 14:15.
    const std::int64_t minutes = (timestamp.seconds - day * kSecondsPerDay) / 60;
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d%s", date.year, date.month, date.day,
                  int(minutes / 60), int(minutes % 60), timestamp.zoned ? " UTC" : "");
    return text;
}

// totals must have been made with this same interval, in hours (minutes / 60), or the interval
// line would contradict the hours and energies below it.
std::string SummaryText(const ProfileDialect& dialect, const ReadingFacts& facts,
                        const Interval& interval, const TimeSteps& steps, const ProfileTotals& totals) {
    const bool timestamps = dialect.time.layout != TimeLayout::kNone;
    std::string text = AlarmText(AlarmOf(totals), dialect);
    text += "mevratc: vstup: " + DescribeDialect(dialect) + "\n";
    // Bare powers with nothing below them have no table to describe, so this line is left out.
    if (dialect.delimited || !facts.footer.Empty())
        text += "mevratc: tabulka: " + TableText(facts) + "\n";
    text += "mevratc: " + IntervalText(interval, timestamps);
    // The step counts mean something only when the profile has times. They continue the interval's
    // line, which is closed after the time covered.
    if (timestamps)
        text += ", mezery " + std::to_string(steps.gaps) + " (chybi kroku " +
                std::to_string(steps.skippedSteps) + "), navraty casu " +
                std::to_string(steps.backwards) + ", kratsi kroky " + std::to_string(steps.shorter) +
                ", zmeny casu " + std::to_string(steps.clockChanges);
    if (timestamps && steps.jittered > 0)
        text += ", kroky o par sekund vedle cele minuty " + std::to_string(steps.jittered) + " (brany jako cele)";
    // A separate test from timestamps: firstTime and lastTime are written only when a time was
    // met.
    if (facts.anyTime) text += ", od " + WallClockText(facts.firstTime) + " do " + WallClockText(facts.lastTime);
    text += "\n";
    // The hours covered include those out of range, but both energies come from rows in range
    // only. The highest energy is a single float value and not a sum, hence its own format instead
    // of three decimals.
    text += "mevratc: radku " + CountText(totals.rows) + ", mimo rozsah " +
            CountText(totals.outOfRangeRows) + ", chybi " + CountText(totals.missingRows) +
            ", neni cislo " + CountText(totals.notNumberRows) + ", hodin " +
            AmountText(totals.hoursCovered) + ", hodin mimo rozsah " +
            AmountText(totals.hoursOutOfRange) + ", el. energie " + AmountText(totals.electricalEnergyKWh) +
            " kWh, energie ve spalinach " + AmountText(totals.flueGasEnergyKWh) +
            " kWh, nejvyssi energie ve spalinach " + FieldTextOf(totals.maxFlueGasEnergy) + " kW\n";
    text += "mevratc: " + OperatingText(totals) + "\n";
    // Decided by the total, which also tells NotNumbersText how many cells lie beyond those it can
    // quote.
    if (totals.notNumberRows > 0) text += "mevratc: " + NotNumbersText(facts, totals.notNumberRows) + "\n";
    return text;
}
