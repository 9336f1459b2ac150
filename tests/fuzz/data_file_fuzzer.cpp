// Fuzz target: any bytes as the data file. The first byte says how the rest is split into
// pieces; the outcome and the table must not depend on the split, must agree with a reading
// written straight from the rules, and must keep the documented promises on their own.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "decimal/decimal_scanner.h"
#include "glibc_reference.h"
#include "model/characteristic_loader.h"
#include "number_grammar.h"
#include "reference_reader.h"
#include "tests/support/bits.h"

namespace {

void Check(bool holds) {
    if (!holds) __builtin_trap();
}

bool SameBits(const PerformanceTable& a, const PerformanceTable& b) {
    return std::memcmp(a.data(), b.data(), sizeof(float) * a.size()) == 0;
}

// Distinct values everywhere, so that any write shows.
PerformanceTable MarkedTable() {
    PerformanceTable table;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = -1000.0f - float(i);
    return table;
}

LoadOutcome ReadWhole(const char* data, std::size_t size, PerformanceTable& table) {
    CharacteristicReader reader;
    reader.Feed(data, size);
    return reader.Finish(table);
}

// Piece sizes from 1 to 2^(control & 15), taken from the file's own bytes, with an empty
// piece wherever such a byte has its high bit set, and one at the end as a read of the end
// of a file gives. Feeding stops when the reader says it has decided, as the loader does.
LoadOutcome ReadInPieces(std::uint8_t control, const char* data, std::size_t size, PerformanceTable& table) {
    CharacteristicReader reader;
    const std::size_t largest = std::size_t(1) << (control & 15);
    bool more = true;
    for (std::size_t at = 0, k = control >> 4; more && at < size; ++k) {
        const std::uint8_t b = std::uint8_t(data[(at + k) % size]);
        if (b & 0x80) more = reader.Feed(data + at, 0);
        std::size_t piece = 1 + ((b * largest) >> 8);
        if (piece > size - at) piece = size - at;
        if (more) more = reader.Feed(data + at, piece);
        at += piece;
    }
    if (more) reader.Feed(data + size, 0);
    return reader.Finish(table);
}

void CheckNumberInRange(const LoadOutcome& outcome) {
    switch (outcome.status) {
    case LoadStatus::kLoaded: Check(outcome.number == 0); break;
    case LoadStatus::kNumberMissing:
    case LoadStatus::kNumberOutOfRange: Check(outcome.number >= 1 && outcome.number <= kFileNumberCount); break;
    case LoadStatus::kPowersNotAscending: Check(outcome.number >= 2 && outcome.number <= kPointCount); break;
    case LoadStatus::kCannotOpen: Check(false); break;  // only opening the file gives it
    }
}

void CheckLoadedTable(const PerformanceTable& table, const PerformanceTable& before) {
    for (int k = 0; k < kPointCount; ++k) {
        Check(std::isfinite(TableEntry(table, kPowerRow, k)));
        Check(std::isfinite(TableEntry(table, kTemperatureRow, k)));
        Check(std::isfinite(TableEntry(table, kMassFlowRow, k)));
        if (k > 0) Check(TableEntry(table, kPowerRow, k) > TableEntry(table, kPowerRow, k - 1));
    }
    for (int i = 0; i < kSegmentCount; ++i) {
        Check(std::isfinite(TableEntry(table, kTemperatureSlopeRow, i)));
        Check(std::isfinite(TableEntry(table, kMassFlowSlopeRow, i)));
    }
    // The unused columns are never written.
    for (int row = 0; row < kRowCount; ++row) Check(TableEntry(table, TableRow(row), 29) == TableEntry(before, TableRow(row), 29));
    Check(TableEntry(table, kTemperatureSlopeRow, 28) == TableEntry(before, kTemperatureSlopeRow, 28));
    Check(TableEntry(table, kMassFlowSlopeRow, 28) == TableEntry(before, kMassFlowSlopeRow, 28));
}

// A table shows numbers only when the whole file loads; every word of the file that is one
// number is checked on its own as well, so that rounding is fuzzed on short inputs too.
void CheckWordsAsNumbers(const char* data, std::size_t size) {
    for (std::size_t at = 0; at < size;) {
        std::size_t end = at;
        while (end < size && data[end] != ' ' && data[end] != '\n') ++end;
        if (grammar::FitsFileSyntax(data + at, end - at)) {
            decimal::Scanner scanner(decimal::Grammar::kDataFile);
            for (std::size_t i = at; i < end; ++i) scanner.Feed(data[i]);
            scanner.Finish();
            Check(Bits(scanner.ToFloat()) == Bits(glibc::Strtof(std::string(data + at, end - at))));
        }
        at = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t control = input[0];
    const char* data = reinterpret_cast<const char*>(input + 1);
    --size;

    const PerformanceTable before = MarkedTable();
    PerformanceTable whole = before, pieces = before, reference = before;
    const LoadOutcome outcome = ReadWhole(data, size, whole);
    const LoadOutcome split = ReadInPieces(control, data, size, pieces);
    Check(split.status == outcome.status && split.number == outcome.number);
    Check(SameBits(whole, pieces));

    CheckNumberInRange(outcome);
    if (outcome.status == LoadStatus::kLoaded) CheckLoadedTable(whole, before);
    else Check(SameBits(whole, before));

    const LoadOutcome expected = ReferenceRead(data, size, reference);
    Check(expected.status == outcome.status && expected.number == outcome.number);
    Check(SameBits(whole, reference));
    CheckWordsAsNumbers(data, size);
    return 0;
}
