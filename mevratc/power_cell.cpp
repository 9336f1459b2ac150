#include "mevratc/power_cell.h"

#include <algorithm>

#include "framework/portable/field_text.h"
#include "mevratc/field_diagnosis.h"

namespace {

// Only the start of a field takes part in reading it; one character more keeps what the
// field rules see of the rest.
constexpr std::size_t kWindow = kFieldReadLimit + 1;

std::size_t Swapped(const char* text, std::size_t length, char (&out)[kWindow]) {
    const std::size_t n = std::min(length, kWindow);
    for (std::size_t i = 0; i < n; ++i)
        out[i] = text[i] == ',' ? '.' : text[i] == '.' ? ',' : text[i];
    return n;
}

}  // namespace

bool ReadPowerCell(const char* text, std::size_t length, char decimalSeparator, float& power) {
    if (decimalSeparator == '.') return ReadFieldFloat(text, length, power);
    char swapped[kWindow];
    return ReadFieldFloat(swapped, Swapped(text, length, swapped), power);
}

std::size_t RejectedPowerColumn(const char* text, std::size_t length, char decimalSeparator) {
    if (decimalSeparator == '.') return RejectedColumn(text, length);
    char swapped[kWindow];
    return RejectedColumn(swapped, Swapped(text, length, swapped));
}

bool IsEmptyCell(const char* text, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i)
        if (text[i] != ' ' && text[i] != '\t') return false;
    return true;
}
