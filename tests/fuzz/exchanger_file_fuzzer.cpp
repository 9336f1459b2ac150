// Fuzz target: any bytes as the exchanger file. Accepted, every figure lies in its range and
// exactly one of the two modes is set, and the heat at points across the exhaust's range keeps
// the arithmetic's invariants; refused, the message names the file on one line and the
// settings are as they were.

#include <cmath>
#include <cstdint>
#include <string>

#include "model/exchanger_file.h"
#include "model/heat_recovery.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }

void CheckSettings(const ExchangerSettings& s) {
    Check(Within(s.cpGas, 0.95, 1.30) && Within(s.returnTemp, 5, 140) &&
          Within(s.minApproach, 1, 100) && Within(s.minStackTemp, 20, 250) &&
          s.maxWaterTemp > s.returnTemp && s.maxWaterTemp <= 150 && Within(s.cpWater, 3.0, 4.3));
    Check(s.fixedFlow == (s.lines[kKeyWaterFlow] > 0) && s.fixedFlow != (s.lines[kKeySupplyTemp] > 0));
    if (s.fixedFlow) Check(s.waterFlow > 0 && s.waterFlow <= 10);
    else Check(s.supplyTemp > s.returnTemp && s.supplyTemp <= s.maxWaterTemp);
    Check(s.hasReference == (s.lines[kKeyReferenceTemp] > 0));
    if (s.hasReference) Check(Within(s.referenceTemp, -30, 100));
    Check(s.demandColumn.empty() == (s.lines[kKeyDemandColumn] == 0));
    for (int k = 0; k < kKeyCpWater; ++k) Check(s.lines[k] > 0);
}

// A float step or so of the larger magnitude.
bool AtMost(double a, double b) { return a <= b + 1e-5 * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b))); }

void CheckHeat(const ExchangerSettings& s, float t, float m) {
    const HeatPoint h = HeatToWater(s, t, m);
    Check(h.heat >= 0 && h.letPast >= 0 && h.waterFlow >= 0);
    Check(AtMost(h.stackTemp, t));
    Check(AtMost(s.returnTemp, h.waterOutlet) && AtMost(h.waterOutlet, s.maxWaterTemp));
    if (h.heat > 0) {
        Check(AtMost(LowestStackTemp(s), h.stackTemp));
        Check(AtMost(s.minApproach, double(t) - h.waterOutlet));
        Check(AtMost(s.minApproach, double(h.stackTemp) - s.returnTemp));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    ExchangerSettings settings;
    settings.cpGas = -1;  // a marker: a refusal leaves it
    std::string error;
    const bool ok = ReadExchangerSettings(text, "v.txt", settings, error);
    if (!ok) {
        Check(settings.cpGas == -1 && error.compare(0, 5, "v.txt") == 0 &&
              error.find('\n') == std::string::npos);
        return 0;
    }
    CheckSettings(settings);
    // The exhaust from cold to far above the characteristic, the flow from none to a kg/s.
    for (int i = 0; i <= 40; ++i)
        for (float m : {0.0f, 0.001f, 0.1101f, 0.31f, 1.0f}) CheckHeat(settings, float(i * 20), m);
    // The same file, the same settings.
    ExchangerSettings again;
    std::string againError;
    Check(ReadExchangerSettings(text, "v.txt", again, againError) && again.cpGas == settings.cpGas &&
          again.waterFlow == settings.waterFlow && again.demandColumn == settings.demandColumn);
    return 0;
}
