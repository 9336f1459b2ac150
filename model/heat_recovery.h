#pragma once
// Heat that an exhaust-to-water heat exchanger puts into a hot-water circuit at one operating
// point: an ideal exchanger at the least gas-water approach the user gives (the figure
// designers specify with), not a model of a particular exchanger. Every figure of the plant
// comes from the user's exchanger file; none is built in. The arithmetic runs in double and
// each result is stored as a float, as the operating point's are.

#include <string>
#include <vector>

// What limits the heat at a point, shown in the last heat column.
enum class HeatLimit {
    kNone,
    kStack,        // "mez": the exhaust is not above the lowest stack temperature
    kUnreachable,  // "nedosazitelna": the supply set-point lies within dt_min of the exhaust
    kWaterMax,     // "max": the fixed flow reaches the highest water temperature
    kHotEnd,       // "horky konec": the fixed flow reaches dt_min below the exhaust
};

// "", "mez", "nedosazitelna", "max" or "horky konec".
const char* HeatLimitMark(HeatLimit limit);

// The keys of the exchanger file, in the order a sample file lists them.
enum ExchangerKey {
    kKeyCpGas,          // cp_spalin, kJ/(kg.K)
    kKeyReturnTemp,     // t_zpatecka, deg C
    kKeyMinApproach,    // dt_min, K
    kKeyMinStackTemp,   // t_spalin_min, deg C
    kKeyMaxWaterTemp,   // t_vody_max, deg C
    kKeyCpWater,        // cp_vody, kJ/(kg.K)
    kKeySupplyTemp,     // t_vystup, deg C (mode A)
    kKeyWaterFlow,      // prutok_vody, kg/s (mode B)
    kKeyReferenceTemp,  // t_ref, deg C, optional
    kKeyDemandColumn,   // sloupec_tepla, a profile's heading or column number, optional
    kExchangerKeyCount
};

// The key as written in the file ("cp_spalin") and its unit ("kJ/(kg.K)"; "" for the column).
const char* ExchangerKeyName(ExchangerKey key);
const char* ExchangerKeyUnit(ExchangerKey key);

// The exchanger and its circuit, as read from the file (every figure from the user, kept as
// the double its text reads as, since the arithmetic on them runs in double).
struct ExchangerSettings {
    double cpGas = 0;        // kJ/(kg.K), exhaust between stack and exhaust temperature
    double returnTemp = 0;   // deg C, water entering the exchanger
    double minApproach = 0;  // K, least gas-water difference at either end
    double minStackTemp = 0; // deg C, lowest exhaust temperature after the exchanger
    double maxWaterTemp = 0; // deg C, highest water outlet
    double cpWater = 0;      // kJ/(kg.K)
    bool fixedFlow = false;  // mode B (prutok_vody: the outlet varies), else mode A (t_vystup)
    double supplyTemp = 0;   // deg C, mode A
    double waterFlow = 0;    // kg/s, mode B
    bool hasReference = false;
    double referenceTemp = 0;  // deg C, with hasReference
    std::string demandColumn;  // UTF-8, as --column takes it; empty: no demand column
    std::string file;          // the file read, as named to the reader
    int lines[kExchangerKeyCount] = {};  // the line of each key in it, from 1; 0: not given
};

// The lowest stack temperature T_low = max(t_zpatecka + dt_min, t_spalin_min), deg C.
float LowestStackTemp(const ExchangerSettings& settings);

// The heat at an operating point within the table (for a point out of range, the heat is 0
// and the temperatures are empty: the caller shows it so).
struct HeatPoint {
    float heat;           // kW into the water, Q
    float stackTemp;      // deg C, exhaust after the exchanger
    float waterOutlet;    // deg C
    float waterFlow;      // kg/s
    float referenceHeat;  // kW of exhaust heat above t_ref (with hasReference, else 0)
    float letPast;        // kW the exhaust could give beyond what the fixed flow takes
    HeatLimit limit;
};

// exhaustTemp in deg C, massFlow in kg/s: the operating point's stored values.
HeatPoint HeatToWater(const ExchangerSettings& settings, float exhaustTemp, float massFlow);

// A heat of Q kW against a demand of D >= 0 kW: useful U = min(Q, D), unused Q - U,
// uncovered D - U.
struct DemandSplit {
    float useful;
    float unused;
    float uncovered;
};
DemandSplit SplitDemand(float heat, float demand);

// The headings of the heat columns, UTF-8, in their order after the last column of today:
// heat, stack, water outlet, water flow, [heat above t_ref], [demand, useful, unused,
// uncovered], and last the limit mark.
std::vector<std::string> HeatHeadings(const ExchangerSettings& settings, bool withDemand);
