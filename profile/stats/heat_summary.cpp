/*
 * Puts the gathered heat results into the summary's text. HeatSummaryText takes the totals once
 * for the given interval, then writes three lines: the exchanger's settings through ExchangerText,
 * the energies, and the hours of each limit. The parts on fixed flow, reference temperature and
 * demand appear only when the settings or the run have them.
 */
#include "profile/stats/heat_summary.h"

#include "field/field_text.h"
#include "profile/stats/summary.h"

std::string ExchangerText(const ExchangerSettings& s) {
    // Indexed by ExchangerKey, so the order must follow its values; the closing 0 fills the demand
    // column's place, which the loop skips.
    const double values[kExchangerKeyCount] = {s.cpGas,      s.returnTemp,   s.minApproach,
                                              s.minStackTemp, s.maxWaterTemp, s.cpWater,
                                              s.supplyTemp, s.waterFlow,    s.referenceTemp, 0};
    std::string text = "vymenik: " + s.file;
    for (int k = 0; k < kExchangerKeyCount; ++k) {
        const ExchangerKey key = ExchangerKey(k);
        // Either the supply temperature or the water flow is given, depending on fixedFlow, so
        // just one of them is shown.
        if (key == kKeySupplyTemp && s.fixedFlow) continue;
        if (key == kKeyWaterFlow && !s.fixedFlow) continue;
        if (key == kKeyReferenceTemp && !s.hasReference) continue;
        if (key == kKeyDemandColumn) continue;  // the input's line names the column read
        text += std::string(", ") + ExchangerKeyName(key) + " " + FieldTextOf(float(values[k])) + " " +
                ExchangerKeyUnit(key);
    }
    return text + ", nejnizsi teplota spalin " + FieldTextOf(LowestStackTemp(s)) + " st. C";
}

std::string HeatSummaryText(const HeatStatistics* heat, double intervalHours) {
    if (!heat) return "mevratc: vymenik: neni\n";
    const HeatTotals t = heat->Totals(intervalHours);
    const ExchangerSettings& s = heat->Settings();
    std::string text = "mevratc: " + ExchangerText(s) + "\n";
    text += "mevratc: teplo do vody " + AmountText(t.heatKWh) + " kWh, nejvyssi teplo do vody " +
            FieldTextOf(t.highestHeat) + " kW";
    if (s.fixedFlow) text += ", propusteno za vymenik " + AmountText(t.letPastKWh) + " kWh";
    if (s.hasReference) text += ", teplo spalin nad t_ref " + AmountText(t.referenceKWh) + " kWh";
    // Without a demand HeatStatistics never adds to these sums, and zeros would read as results.
    // The out-of-range part is already contained in the uncovered heat, not added to it.
    if (heat->WithDemand())
        text += ", potreba tepla " + AmountText(t.demandKWh) + " kWh, vyuzite " + AmountText(t.usefulKWh) +
                " kWh, nevyuzite " + AmountText(t.unusedKWh) + " kWh, nepokryto " +
                AmountText(t.uncoveredKWh) + " kWh (z toho mimo rozsah " +
                AmountText(t.demandOutOfRangeKWh) + " kWh), radku bez potreby " +
                CountText(t.rowsWithoutDemand);
    text += "\nmevratc: hodin s omezenim tepla:";
    // The separator depends on kStack coming first in this list. Rows out of range are in none of
    // these hours.
    for (HeatLimit limit : {HeatLimit::kStack, HeatLimit::kUnreachable, HeatLimit::kWaterMax, HeatLimit::kHotEnd})
        text += std::string(limit == HeatLimit::kStack ? " " : ", ") + HeatLimitMark(limit) + " " +
                AmountText(t.limitHours[std::size_t(limit)]);
    return text + "\n";
}
