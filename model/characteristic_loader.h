#pragma once
// Reading the characteristic file: 87 numbers (29 powers in kW, 29 exhaust temperatures in
// deg C, 29 mass flows in kg/s) separated by white space, or by nothing where a number ends at
// a sign or a second point; whatever follows the 87th number is ignored. A file is accepted
// only when all 87 numbers are there and finite as floats, the converted powers strictly
// ascend and every slope is finite; otherwise the table is left as it was.

#include <cstddef>
#include <cstdio>

#include "decimal/decimal_scanner.h"
#include "model/performance_table.h"

enum class LoadStatus {
    kLoaded,
    kCannotOpen,          // the file could not be opened or read
    kNumberMissing,       // number N is missing or is not a number
    kNumberOutOfRange,    // number N is beyond float range (for a slope: the later point's)
    kPowersNotAscending,  // converted power point N is not above point N - 1
};

struct LoadOutcome {
    LoadStatus status;
    int number;  // N, counted from 1, for the statuses that name one; else 0
};

// Takes the file's bytes in pieces of any size; the outcome does not depend on how the bytes
// are split. Memory is constant whatever the length of the file or of a number in it.
class CharacteristicReader {
public:
    // Returns false once further bytes cannot change the outcome.
    bool Feed(const char* data, std::size_t size);
    // End of the file. On success fills the table: converted powers, values, slopes.
    LoadOutcome Finish(PerformanceTable& table);

private:
    bool Decided() const { return failed_ || count_ == kFileNumberCount; }
    void Fail(LoadStatus status, int number);
    void StoreNumber();
    bool StartNumber(char c);
    LoadOutcome Validate(PerformanceTable& table) const;

    decimal::Scanner scanner_{decimal::Grammar::kDataFile};
    bool inNumber_ = false;
    bool failed_ = false;
    LoadOutcome failure_{LoadStatus::kLoaded, 0};
    int count_ = 0;
    float numbers_[kFileNumberCount];
};

// The characteristic's name where the programs look for it: the working directory (and, for
// mevratc's profile dropped from Explorer, the program's folder).
constexpr char kCharacteristicFileName[] = "data.txt";

// Reads a file opened for reading to its end, in pieces; the caller closes it (mevratc opens
// its files by UTF-8 name).
LoadOutcome LoadCharacteristic(std::FILE* file, PerformanceTable& table);

// Opens the file read-only, reads it in pieces, closes it before returning.
LoadOutcome LoadCharacteristicFile(const char* path, PerformanceTable& table);
