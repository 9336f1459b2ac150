/*
 * Formats numbers, hours, energies, dates and months as Czech text in UTF-8. A finite number is
 * first written as plain text by FormatFixed, FieldTextOf or std::to_string, then passed through
 * Czech, which swaps the point, groups the digits and settles the sign; NonFinite answers for
 * infinities and NaN before that step. An energy in a table takes two calls, EnergyUnitFor for the
 * unit and CzechEnergy for the figure, so that a whole table can share one unit.
 */
#include "profile/report/czech_text.h"

#include <cmath>

#include "decimal/characters.h"
#include "decimal/format_fixed.h"
#include "field/field_text.h"
#include "profile/stats/report_statistics.h"

const char kThousandsSeparator[] = "\xE2\x80\xAF";
const char kNoBreakSpace[] = "\xC2\xA0";
const char kMinusSign[] = "\xE2\x88\x92";
const char kNoValue[] = "\xE2\x80\x93";

namespace {

// A plain number text ("-12345.678", "1.5e+020") with a decimal comma, the digits before it
// grouped by three and a minus sign for its "-", which a number of only zeros ("-0.00", a
// small negative value rounded) does not keep.
std::string Czech(const std::string& plain) {
    std::size_t start = plain.size() && (plain[0] == '-' || plain[0] == '+') ? 1 : 0;
    std::size_t end = start;
    while (end < plain.size() && IsDigit(plain[end])) ++end;
    const std::size_t mantissa = plain.find_first_of("eE");
    // Looks for a nonzero digit before the exponent; without an exponent mantissa is npos and the
    // whole text counts. In "0e+05" the 5 lies past the e, so the number is still zero and drops
    // its sign.
    const bool zero = plain.find_first_of("123456789") >= mantissa;
    std::string text = start == 0 || zero ? "" : plain[0] == '-' ? kMinusSign : "+";
    for (std::size_t i = start; i < end; ++i) {
        // Counts from the right end of the integer digits: in "12345" end - i is 3 at the digit 3,
        // which gives 12, separator, 345.
        if (i > start && (end - i) % 3 == 0 && end - start > 3) text += kThousandsSeparator;
        text += plain[i];
    }
    for (std::size_t i = end; i < plain.size(); ++i) text += plain[i] == '.' ? ',' : plain[i];
    return text;
}

std::string NonFinite(double value) {
    return value != value ? "neurčeno" : value > 0 ? "∞" : std::string(kMinusSign) + "∞";
}

}  // namespace

std::string CzechFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Czech(decimal::FormatFixed(value, decimals));
}

std::string CzechCount(std::uint64_t count) { return Czech(std::to_string(count)); }

std::string CzechHours(double hours) {
    if (!std::isfinite(hours)) return NonFinite(hours);
    // The two decimals guarantee a point, where the stripping of zeros stops: 10.00 becomes "10."
    // and then "10", not "1".
    std::string text = decimal::FormatFixed(hours, 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return Czech(text);
}

std::string CzechHoursWithUnit(double hours) { return CzechHours(hours) + kNoBreakSpace + "h"; }

std::string CzechFieldText(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return Czech(FieldTextOf(value));
}

std::string CzechPower(double kW) { return CzechFixed(kW, 2); }
std::string CzechTemperature(double degreesCelsius) { return CzechFixed(degreesCelsius, 1); }
std::string CzechMassFlow(double kgPerSecond) { return CzechFixed(kgPerSecond, 4); }
std::string CzechPowerWithUnit(double kW) { return CzechPower(kW) + kNoBreakSpace + "kW"; }

EnergyUnit EnergyUnitFor(double largestKWh) {
    // Strict, so exactly 10 000 kWh stays in kWh; 12 500 kWh becomes 12,50 MWh. The absolute value
    // lets a large negative energy change unit as well.
    if (std::fabs(largestKWh) > 10000) return {"MWh", 1e-3, 2};
    return {"kWh", 1, 1};
}

std::string CzechEnergy(double kWh, const EnergyUnit& unit) {
    return CzechFixed(kWh * unit.perKWh, unit.decimals);
}

std::string CzechEnergyWithUnit(double kWh) {
    const EnergyUnit unit = EnergyUnitFor(kWh);
    return CzechEnergy(kWh, unit) + kNoBreakSpace + unit.name;
}

std::string CzechDate(std::int64_t days) {
    const CivilDate date = CivilFromDays(days);
    return std::to_string(date.day) + "." + kNoBreakSpace + std::to_string(date.month) + "." +
           kNoBreakSpace + std::to_string(date.year);
}

std::string CzechDateTime(std::int64_t seconds) {
    const std::int64_t days = DayOf(seconds);
    // 3725 seconds into the day give 1:02:05; the hour gets no leading zero.
    const int intoDay = int(seconds - days * 86400);
    const int minute = intoDay / 60 % 60, second = intoDay % 60;
    std::string text = CzechDate(days) + kNoBreakSpace + std::to_string(intoDay / 3600) +
                       (minute < 10 ? ":0" : ":") + std::to_string(minute);
    if (second) text += (second < 10 ? ":0" : ":") + std::to_string(second);
    return text;
}

const char* MonthName(int month) {
    static const char* const names[] = {"leden", "únor", "březen", "duben", "květen", "červen",
                                        "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
    // month must be at least 1, as 0 would index before the array.
    return names[(month - 1) % 12];
}

const char* MonthAbbreviation(int month) {
    static const char* const names[] = {"led", "úno", "bře", "dub", "kvě", "čvn",
                                        "čvc", "srp", "zář", "říj", "lis", "pro"};
    return names[(month - 1) % 12];
}

std::string CzechMonth(int month) {
    // 24311 is 2025 * 12 + 11, so it reads "prosinec 2025".
    return std::string(MonthName(month % 12 + 1)) + " " + std::to_string(month / 12);
}
