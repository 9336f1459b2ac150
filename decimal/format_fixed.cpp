#include "decimal/format_fixed.h"

#include <charconv>
#include <cmath>

#include "decimal/non_finite.h"

namespace decimal {

std::string FormatFixed(double value, int decimals) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    char text[340];  // a sign, the 309 integer digits of the largest double, the point, 20 decimals
    return std::string(text, std::to_chars(text, text + sizeof text, value,
                                           std::chars_format::fixed, decimals).ptr);
}

}  // namespace decimal
