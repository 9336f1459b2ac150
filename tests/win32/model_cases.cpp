// Prints the model's results for a table of cases as hex bit patterns, so that the native build
// and the Windows build can be compared byte for byte: the characteristic loaded from the file
// named on the command line, the operating point for many powers in and outside its range, and
// the field text rules in both directions.

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "field/field_text.h"
#include "model/characteristic_loader.h"
#include "model/operating_point.h"
#include "tests/support/bits.h"

namespace {

// A fixed pseudo-random sequence (xorshift32), the same on every platform.
uint32_t NextRandom(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

void PrintLoad(const char* label, const LoadOutcome& outcome, const PerformanceTable& table) {
    std::printf("load %s status %d number %d\n", label, int(outcome.status), outcome.number);
    for (std::size_t i = 0; i < table.size(); ++i) std::printf("%08" PRIx32 "%c", Bits(table[i]), i % 10 == 9 ? '\n' : ' ');
}

void PrintPoint(const PerformanceTable& table, float power) {
    const OperatingPoint point = CalculateOperatingPoint(table, power);
    std::printf("power %08" PRIx32 " in %d real %08" PRIx32 " temp %08" PRIx32 " flow %08" PRIx32
                " energy %08" PRIx32 " | %s %s %s %s %s\n",
                Bits(power), int(point.inRange), Bits(point.realPower), Bits(point.exhaustTemp),
                Bits(point.massFlow), Bits(point.flueGasEnergy), FieldTextOf(power).c_str(),
                FieldTextOf(point.realPower).c_str(), FieldTextOf(point.exhaustTemp).c_str(),
                FieldTextOf(point.massFlow).c_str(), FieldTextOf(point.flueGasEnergy).c_str());
}

void PrintFieldRead(const std::string& text) {
    float value = FloatOfBits(0x7fc0dead);  // shows whether a rejection left the value alone
    const bool accepted = ReadFieldFloat(text.data(), text.size(), value).accepted;
    std::printf("read [%s] %d %08" PRIx32 "\n", text.c_str(), int(accepted), Bits(value));
}

void PrintRoundTrip(float value) {
    const std::string text = FieldTextOf(value);
    float back = 0;
    const bool accepted = ReadFieldFloat(text.data(), text.size(), back).accepted;
    std::printf("text %08" PRIx32 " [%s] %d %08" PRIx32 "\n", Bits(value), text.c_str(), int(accepted), Bits(back));
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);  // "\n" stays one byte, as on Linux
#endif
    if (argc != 2) {
        std::fprintf(stderr, "usage: model_cases DATA_FILE\n");
        return 2;
    }

    PerformanceTable table{};
    const LoadOutcome outcome = LoadCharacteristicFile(argv[1], table);
    PrintLoad("sample", outcome, table);
    if (outcome.status != LoadStatus::kLoaded) return 1;

    // Across and beyond the table in steps of 0.01 kW, then the exact raw points and their
    // neighbours, then the special values, then random bit patterns of every kind.
    for (int i = -1000; i <= 4500; ++i) PrintPoint(table, float(double(i) / 100));
    for (int kw = 1; kw <= 31; ++kw) {
        const float raw = float(kw);
        PrintPoint(table, raw);
        PrintPoint(table, FloatOfBits(Bits(raw) - 1));
        PrintPoint(table, FloatOfBits(Bits(raw) + 1));
    }
    for (uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x7f7fffffu, 0xff7fffffu, 0x7f800000u,
                          0xff800000u, 0x7fc00000u, 0xffc00000u})
        PrintPoint(table, FloatOfBits(bits));
    uint32_t state = 0x6d657672;
    for (int i = 0; i < 20000; ++i) PrintPoint(table, FloatOfBits(NextRandom(state)));
    for (int i = 0; i < 20000; ++i) {
        // Random powers inside the working range, where every digit of the result matters.
        const uint32_t r = NextRandom(state);
        PrintPoint(table, float(2.0 + 28.0 * double(r) / 4294967296.0));
    }

    for (const char* text : {"25", "7.50", " \t7.5 \t", "1e6", "1E6", "1d6", "1D-3", "+3", "-0", "0",
                             "0.0", ".0", ".5", "5.", "-.5", "1e-46", "1e-400", "0e-400",
                             "3.4028235e38", "3.4028236e38", "1e39", "1e309", "-1e309", "0.1",
                             "1234567890123456789012345678901", "12345678901234567890123456789012",
                             "                              7", "                               7",
                             "1,5", "abc", "", " ", "1e", "1e+", "inf", "nan", "0x10", "2 3",
                             "26.3", "21.475", "76.6684", "1e+006", "9.99999e+005"})
        PrintFieldRead(text);
    for (uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x00800000u, 0x7f7fffffu, 0x7f800000u,
                          0xff800000u, 0x7fc00000u, 0x3f800000u, 0x49742400u})
        PrintRoundTrip(FloatOfBits(bits));
    for (int i = 0; i < 20000; ++i) PrintRoundTrip(FloatOfBits(NextRandom(state)));

    std::printf("end\n");
    return 0;
}
