/*
 * Collects all the numbers first, then builds rows and slopes in a local table and assigns it to
 * the caller's last, so a failed read leaves that one untouched. The stages run in the order in
 * which problems are reported.
 */
#include "reference_reader.h"

#include <cmath>
#include <string>

#include "glibc_reference.h"
#include "number_grammar.h"

namespace {

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

LoadOutcome ReferenceRead(const char* data, std::size_t size, PerformanceTable& table) {
    float numbers[kFileNumberCount];
    std::size_t at = 0;
    for (int n = 0; n < kFileNumberCount; ++n) {
        while (at < size && IsSpace(data[at])) ++at;
        grammar::Matcher<char> number(data + at, size - at);
        // The end of the data lands here too, as an empty match; the number reported counts from
        // 1.
        if (!number.Number(false)) return {LoadStatus::kNumberMissing, n + 1};
        numbers[n] = glibc::Strtof(std::string(data + at, number.Position()));
        at += number.Position();
        if (!std::isfinite(numbers[n])) return {LoadStatus::kNumberOutOfRange, n + 1};
        // A number followed by an exponent letter that is not one: the letter cannot start
        // the next number, so the loop above reports it.
    }

    PerformanceTable loaded = table;
    float* power = &loaded[kRowLength * kPowerRow];
    for (int k = 0; k < kPointCount; ++k) {
        // Computed in double and rounded once: 25 gives 24.125 - 2.65 = 21.475.
        power[k] = float(double(numbers[k]) * 0.965 - 2.65);
        loaded[kRowLength * kTemperatureRow + k] = numbers[kPointCount + k];
        loaded[kRowLength * kMassFlowRow + k] = numbers[2 * kPointCount + k];
    }
    // Strictly rising powers also keep the slope divisors below from being zero.
    for (int k = 1; k < kPointCount; ++k)
        if (!(power[k] > power[k - 1])) return {LoadStatus::kPowersNotAscending, k + 1};
    for (int r = 0; r < 2; ++r) {
        const float* value = &loaded[kRowLength * (kTemperatureRow + r)];
        float* slope = &loaded[kRowLength * (kTemperatureSlopeRow + r)];
        for (int i = 0; i < kSegmentCount; ++i) {
            slope[i] = float((double(value[i + 1]) - double(value[i])) / (double(power[i + 1]) - double(power[i])));
            // Names the segment's right end: r = 0, i = 0 gives 31, the second temperature.
            if (!std::isfinite(slope[i])) return {LoadStatus::kNumberOutOfRange, kPointCount * (1 + r) + i + 2};
        }
    }
    table = loaded;
    return {LoadStatus::kLoaded, 0};
}
