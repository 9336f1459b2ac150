/*
 * Works out how much exhaust heat reaches the water at one operating point, and supplies the
 * names, marks and column headings that go with it. HeatToWater first takes the most the exhaust
 * can give above the lowest stack temperature, then lets the water side cut it, either by a set
 * outlet temperature with a free flow or by a fixed flow with a free outlet. The functions share
 * no changing state and use the settings without checking them.
 */
#include "model/heat_recovery.h"

#include <algorithm>

namespace {

struct KeyText {
    const char* name;
    const char* unit;
};

// Indexed directly by ExchangerKey, so the rows must keep the enum's order; a row out of place
// gives a key another key's name and unit.
const KeyText kKeys[kExchangerKeyCount] = {
    {"cp_spalin", "kJ/(kg.K)"}, {"t_zpatecka", "st. C"}, {"dt_min", "K"},
    {"t_spalin_min", "st. C"},  {"t_vody_max", "st. C"}, {"cp_vody", "kJ/(kg.K)"},
    {"t_vystup", "st. C"},      {"prutok_vody", "kg/s"}, {"t_ref", "st. C"},
    {"sloupec_tepla", ""},
};

// With returnTemp 60, minApproach 10 and minStackTemp 90 this is max(70, 90) = 90.
double LowestStack(const ExchangerSettings& s) {
    return std::max(double(s.returnTemp) + double(s.minApproach), double(s.minStackTemp));
}

}  // namespace

const char* HeatLimitMark(HeatLimit limit) {
    switch (limit) {
    case HeatLimit::kNone: return "";
    case HeatLimit::kStack: return "mez";
    case HeatLimit::kUnreachable: return "nedosazitelna";
    case HeatLimit::kWaterMax: return "max";
    case HeatLimit::kHotEnd: return "horky konec";
    }
    // Reached only by a value outside the enum; with no default above, a compiler can warn about
    // an enumerator that lacks a case.
    return "";
}

const char* ExchangerKeyName(ExchangerKey key) { return kKeys[key].name; }
const char* ExchangerKeyUnit(ExchangerKey key) { return kKeys[key].unit; }

float LowestStackTemp(const ExchangerSettings& settings) { return float(LowestStack(settings)); }

HeatPoint HeatToWater(const ExchangerSettings& s, float exhaustTemp, float massFlow) {
    const double t = exhaustTemp;
    const double returnTemp = s.returnTemp;
    const double approach = s.minApproach;
    const double capacity = double(massFlow) * double(s.cpGas);  // kW/K
    const double lowest = LowestStack(s);
    // The most the exhaust can give, cooled down to the lowest stack temperature.
    const double most = t > lowest ? capacity * (t - lowest) : 0;
    HeatLimit limit = most > 0 ? HeatLimit::kNone : HeatLimit::kStack;
    double heat = most;
    double flow = 0;
    double outlet = returnTemp;
    double letPast = 0;
    if (!s.fixedFlow) {
        const double supply = s.supplyTemp;
        // Tested even when most is 0, so kUnreachable replaces kStack. Exhaust 100, set-point 95
        // and approach 10 leave a gap of 5, too small, so flow stays 0 and outlet stays at
        // returnTemp.
        if (t - supply < approach) {
            heat = 0;
            limit = HeatLimit::kUnreachable;
        }
        if (heat > 0) {
            // 419 kW at cpWater 4.19 and a rise from 70 to 90 needs 419 / 83.8 = 5 kg/s.
            flow = heat / (double(s.cpWater) * (supply - returnTemp));
            outlet = supply;
        }
    } else {
        flow = s.waterFlow;
        const double rate = flow * double(s.cpWater);  // kW/K of the water
        const double waterMax = s.maxWaterTemp;
        const double hotEnd = std::min(waterMax, t - approach);
        const double waterCan = rate * std::max(0.0, hotEnd - returnTemp);
        // On equality the exhaust still gives all it can, so the limit stays as set above; a most
        // of 0 likewise keeps kStack.
        if (waterCan < most) {
            heat = waterCan;
            letPast = most - waterCan;
            limit = waterMax <= t - approach ? HeatLimit::kWaterMax : HeatLimit::kHotEnd;
            // The water as hot as it may get, not that heat divided by the flow again: for a
            // subnormal flow (8e-322 kg/s) the quotient is not the temperature it came from.
            outlet = returnTemp + std::max(0.0, hotEnd - returnTemp);
        } else {
            outlet = returnTemp + heat / rate;
        }
    }
    HeatPoint point{};
    point.heat = float(heat);
    // A heat above 0 implies a capacity above 0, so the guard keeps a zero mass flow out of the
    // division.
    point.stackTemp = float(heat > 0 ? t - heat / capacity : t);
    point.waterOutlet = float(outlet);
    point.waterFlow = float(flow);
    point.referenceHeat =
        s.hasReference ? float(capacity * std::max(0.0, t - double(s.referenceTemp))) : 0;
    point.letPast = float(letPast);
    point.limit = limit;
    return point;
}

// Heat 500 against demand 300 gives useful 300, unused 200, uncovered 0.
DemandSplit SplitDemand(float heat, float demand) {
    const double useful = std::min(double(heat), double(demand));
    return {float(useful), float(double(heat) - useful), float(double(demand) - useful)};
}

std::vector<std::string> HeatHeadings(const ExchangerSettings& settings, bool withDemand) {
    std::vector<std::string> headings = {"Teplo do vody [kW]", "Spaliny za vymenikem [st. C]",
                                         "Voda za vymenikem [st. C]", "Prutok vody [kg/s]"};
    if (settings.hasReference) headings.push_back("Teplo spalin nad t_ref [kW]");
    if (withDemand)
        headings.insert(headings.end(), {"Potreba tepla [kW]", "Vyuzite teplo [kW]",
                                         "Nevyuzite teplo [kW]", "Nepokryto [kW]"});
    headings.push_back("Omezeni tepla");
    return headings;
}
