// The per-row path of mevratc --csv, whole and by step: read the power text with the field
// rules, find the segment and interpolate, format the CSV row. Rows per second are the
// items per second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "field/field_text.h"
#include "model/characteristic_loader.h"
#include "model/operating_point.h"
#include "model/operating_point_search.h"
#include "profile/dialect/dialect.h"
#include "profile/rows/output_buffer.h"
#include "profile/rows/row_writer.h"

namespace {

// Power texts as a metered profile has them: two decimals across the turbine's range.
const std::vector<std::string>& Lines() {
    // Built once, on first use, from a fixed seed, so the benchmarks share the same texts and
    // repeated runs of one build measure the same input. 4096 is a power of two, which lets the
    // loops wrap with & 4095: index 4096 becomes 0 again.
    static const std::vector<std::string> lines = [] {
        std::mt19937 rng(1);
        std::uniform_real_distribution<double> power(0, 30);
        std::vector<std::string> v;
        char text[32];
        for (int i = 0; i < 4096; ++i) {
            std::snprintf(text, sizeof text, "%.2f", power(rng));
            v.push_back(text);
        }
        return v;
    }();
    return lines;
}

// Parses the texts ahead of the timed loops, so the benchmarks of later steps do not pay for
// reading.
std::vector<float> Powers() {
    std::vector<float> powers;
    for (const std::string& line : Lines()) {
        float p = 0;
        ReadFieldFloat(line.data(), line.size(), p);
        powers.push_back(p);
    }
    return powers;
}

// Rows as the profile mode writes bare powers, into a buffer that forgets them.
struct BareRows {
    // The sink accepts each block and drops it, so no file writing is timed. writer is built from
    // dialect and out, and members are initialised in declaration order, so it must stay after
    // them.
    OutputBuffer out{[](const char*, std::size_t) { return true; }, std::size_t(1) << 20};
    ProfileDialect dialect;
    RowWriter writer{dialect, out};
};

const PerformanceTable& Table() {
    static const PerformanceTable table = [] {
        PerformanceTable t{};
        // Timings on a table that did not load would mean nothing, so the run aborts.
        if (LoadCharacteristicFile(MEVRAT_SAMPLE_DATA, t).status != LoadStatus::kLoaded) std::abort();
        return t;
    }();
    return table;
}

// The search is built before the loop, so its set-up is not timed; one iteration is one row, from
// text to formatted output.
void WholeRow(benchmark::State& state) {
    const OperatingPointSearch search(Table());
    const std::vector<std::string>& lines = Lines();
    BareRows rows;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& line = lines[i++ & 4095];
        float power = 0;
        ReadFieldFloat(line.data(), line.size(), power);
        rows.writer.Row(line.data(), line.size(), power, search.Calculate(power));
        // Makes the compiler assume that the bytes just written are read, so it cannot drop the
        // stores.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(WholeRow);

void ReadPower(benchmark::State& state) {
    const std::vector<std::string>& lines = Lines();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string& line = lines[i++ & 4095];
        float power = 0;
        // Both the accepted flag and the value count as used; otherwise the parse could be
        // optimised away.
        benchmark::DoNotOptimize(ReadFieldFloat(line.data(), line.size(), power).accepted);
        benchmark::DoNotOptimize(power);
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(ReadPower);

void CalculateBisection(benchmark::State& state) {
    const OperatingPointSearch search(Table());
    const std::vector<float> powers = Powers();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(search.Calculate(powers[i++ & 4095]));
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(CalculateBisection);

// Takes the same powers and table as CalculateBisection, but through the free function that the
// dialog calls, so the two rates compare directly.
void CalculateLinearSearch(benchmark::State& state) {
    const std::vector<float> powers = Powers();
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(CalculateOperatingPoint(Table(), powers[i++ & 4095]));
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(CalculateLinearSearch);

void FormatRow(benchmark::State& state) {
    const std::vector<float> powers = Powers();
    std::vector<OperatingPoint> points;
    // The points are computed beforehand, which leaves just the row writer in the timed loop.
    for (float p : powers) points.push_back(CalculateOperatingPoint(Table(), p));
    BareRows rows;
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & 4095;
        rows.writer.Row(nullptr, 0, powers[k], points[k]);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(FormatRow);

}  // namespace

BENCHMARK_MAIN();
