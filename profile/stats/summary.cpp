#include "profile/stats/summary.h"

#include "decimal/format_fixed.h"
#include "field/field_text.h"

namespace {

constexpr double kDefaultMinutes = 60;

}  // namespace

std::string CountText(std::uint64_t count) { return std::to_string(count); }

std::string AmountText(double amount) { return decimal::FormatFixed(amount, 3); }

Interval ChooseInterval(double optionMinutes, const TimeSteps& steps) {
    if (optionMinutes > 0) return {optionMinutes, IntervalSource::kOption};
    if (steps.stepSeconds > 0) return {double(steps.stepSeconds) / 60, IntervalSource::kTimestamps};
    return {kDefaultMinutes, IntervalSource::kDefault};
}

std::string SummaryText(const std::string& description, const Interval& interval,
                        bool timestamps, const TimeSteps& steps, const ProfileTotals& totals) {
    std::string text = "mevratc: vstup: " + description + "\n";
    // The report's rule for the interval: a float's text, so "--interval 15.1" reads 15.1.
    text += "mevratc: interval " + FieldTextOf(float(interval.minutes)) + " min";
    text += interval.source == IntervalSource::kOption ? " (--interval)"
          : interval.source == IntervalSource::kTimestamps ? " (nejcastejsi krok casu)"
          : timestamps ? " (casy bez kroku, jako hodina)" : " (bez casu, radek je hodina)";
    if (timestamps)
        text += ", mezery " + std::to_string(steps.gaps) + " (chybi kroku " +
                std::to_string(steps.skippedSteps) + "), navraty casu " +
                std::to_string(steps.backwards) + ", kratsi kroky " + std::to_string(steps.shorter);
    text += "\n";
    text += "mevratc: radku " + CountText(totals.rows) + ", mimo rozsah " +
            CountText(totals.outOfRangeRows) + ", chybi " + CountText(totals.missingRows) +
            ", hodin " + AmountText(totals.hoursCovered) + ", hodin mimo rozsah " +
            AmountText(totals.hoursOutOfRange) + ", el. energie " + AmountText(totals.electricalEnergyKWh) +
            " kWh, energie ve spalinach " + AmountText(totals.flueGasEnergyKWh) +
            " kWh, nejvyssi energie ve spalinach " + FieldTextOf(totals.maxFlueGasEnergy) + " kW\n";
    return text;
}
