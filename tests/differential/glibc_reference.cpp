/*
 * Gets reference values from strtof, strtod and snprintf and adds the field's rules around them.
 * Input that breaks a function's precondition aborts, so a bad test text cannot pass for a
 * mismatch.
 */
#include "glibc_reference.h"

#include <cstdio>
#include <cstdlib>

namespace glibc {

float Strtof(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    if (end != text.c_str() + text.size()) std::abort();
    return value;
}

FieldReading ReadField(std::string_view text) {
    std::string cut(text.substr(0, 31));
    if (cut.find_first_not_of("0123456789+-.eEdD \t") != std::string::npos) std::abort();
    for (char& c : cut)
        if (c == 'd' || c == 'D') c = 'e';
    char* end = nullptr;
    const double value = std::strtod(cut.c_str(), &end);
    if (end == cut.c_str()) return {false, false, 0};
    for (const char* p = end; *p; ++p)
        if (*p != ' ' && *p != '\t') return {false, false, 0};
    // strtod has read a number, so a character other than a blank exists. "0.0" is accepted, while
    // "-0", ".0" and an underflowing "1e-400" are not.
    const std::size_t first = cut.find_first_not_of(" \t");
    const bool accepted = value != 0 || cut[first] == '0';
    return {true, accepted, value};
}

std::string G6(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    std::string result = text;
    const std::size_t e = result.find('e');
    if (e != std::string::npos) {
        // For "1e+06", e is 1 and the size 5, which gives 2 digits, so one zero goes in at index
        // 3.
        const std::size_t digits = result.size() - (e + 2);  // after the letter and the sign
        if (digits < 3) result.insert(e + 2, 3 - digits, '0');
    }
    return result;
}

}  // namespace glibc
