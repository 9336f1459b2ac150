#include "format_g.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace decimal {

std::size_t FormatG6(double value, char* out) {
    if (!std::isfinite(value)) {
        const char* text = std::isnan(value) ? "nan" : value < 0 ? "-inf" : "inf";
        std::size_t length = std::strlen(text);
        std::memcpy(out, text, length);
        return length;
    }
    // "[-]d.ddddde[+-]x[xx]": the six significant digits and the exponent after rounding.
    char sci[32];
    char* end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 5).ptr;
    const char* p = sci;
    std::size_t n = 0;
    if (*p == '-') out[n++] = *p++;
    char digits[6] = {p[0], p[2], p[3], p[4], p[5], p[6]};
    int exponent = 0;
    std::from_chars(p + 9, end, exponent);
    if (p[8] == '-') exponent = -exponent;

    int kept = 6;
    while (kept > 1 && digits[kept - 1] == '0') --kept;

    if (exponent < -4 || exponent >= 6) {
        out[n++] = digits[0];
        if (kept > 1) {
            out[n++] = '.';
            for (int i = 1; i < kept; ++i) out[n++] = digits[i];
        }
        out[n++] = 'e';
        out[n++] = exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 100) out[n++] = '0';
        if (magnitude < 10) out[n++] = '0';
        n = std::size_t(std::to_chars(out + n, out + kMaxFormattedLength, magnitude).ptr - out);
        return n;
    }
    if (exponent < 0) {
        out[n++] = '0';
        out[n++] = '.';
        for (int i = -1; i > exponent; --i) out[n++] = '0';
        for (int i = 0; i < kept; ++i) out[n++] = digits[i];
        return n;
    }
    int integerDigits = exponent + 1;
    for (int i = 0; i < integerDigits; ++i) out[n++] = digits[i];
    if (kept > integerDigits) {
        out[n++] = '.';
        for (int i = integerDigits; i < kept; ++i) out[n++] = digits[i];
    }
    return n;
}

std::string FormatG6(double value) {
    char text[kMaxFormattedLength];
    return std::string(text, FormatG6(value, text));
}

}  // namespace decimal
