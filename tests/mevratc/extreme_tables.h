#pragma once
// Tables that the loader accepts with values at the ends of the float range: flat rows of
// huge values, temperatures and mass flows whose product overflows, alternating signs. The
// pictures drawn from them must end and hold only numbers.

#include <stdexcept>
#include <string>
#include <vector>

#include "model/characteristic_loader.h"

struct ExtremeTable {
    const char* name;
    PerformanceTable table;
};

// The sample's powers (2 to 30 kW) with the given temperature and mass-flow rows.
inline PerformanceTable TableOf(const std::string& temperatures, const std::string& massFlows) {
    std::string text;
    for (int k = 0; k < kPointCount; ++k) text += std::to_string(k + 2) + " ";
    text += "\n" + temperatures + "\n" + massFlows + "\n";
    CharacteristicReader reader;
    reader.Feed(text.data(), text.size());
    PerformanceTable table{};
    const LoadOutcome outcome = reader.Finish(table);
    if (outcome.status != LoadStatus::kLoaded) throw std::runtime_error("not accepted: " + text);
    return table;
}

inline std::string Row(const std::string& value) {
    std::string row;
    for (int k = 0; k < kPointCount; ++k) row += value + " ";
    return row;
}

inline std::string Alternating(const std::string& value) {
    std::string row;
    for (int k = 0; k < kPointCount; ++k) row += (k % 2 ? "-" : "") + value + " ";
    return row;
}

inline std::vector<ExtremeTable> ExtremeTables() {
    std::string rising;
    for (int k = 0; k < kPointCount; ++k) rising += std::to_string(0.1 + 0.01 * k) + " ";
    return {
        {"flat temperatures of 1e17", TableOf(Row("1e17"), rising)},
        {"temperatures and mass flows of 1e20: infinite energies", TableOf(Row("1e20"), Row("1e20"))},
        {"alternating 1e38 and 3e38 mass flows", TableOf(Alternating("1e38"), Row("3e38"))},
        {"the largest floats, flat", TableOf(Row("3.4028234e38"), Row("-3.4028234e38"))},
        {"flat zeros", TableOf(Row("0"), Row("0"))},
    };
}

// The attribute values of an SVG or a page that are not numbers: "nan", "inf" and the like.
inline bool HoldsOnlyNumbers(const std::string& text) {
    for (const char* bad : {"nan", "inf", "NaN", "Inf", "NAN", "INF"})
        for (std::size_t at = text.find(bad); at != std::string::npos; at = text.find(bad, at + 1)) {
            // Inside an attribute: an '=' then '"' before it with no '"' between.
            const std::size_t quote = text.rfind('"', at);
            if (quote != std::string::npos && quote > 0 && text[quote - 1] == '=') return false;
        }
    return true;
}
