/*
 * Turns the bytes of a characteristic file into a checked table. Feed drives the decimal scanner
 * and collects floats until the last needed one is stored or a failure is recorded; Finish closes
 * a number cut off by the end of the file, then Validate converts, checks and fills a copy before
 * replacing the caller's table. Scanner and reader state persist between calls, so a number may
 * straddle two pieces.
 */
#include "model/characteristic_loader.h"

#include <cmath>
#include <cstdio>

#include "model/power_conversion.h"
#include "model/slopes.h"

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Number N of the file that holds entry `column` of `row`.
int FileNumber(TableRow row, int column) { return kPointCount * row + column + 1; }

}  // namespace

// Only records the failure; the caller must stop by itself, which the Decided checks ensure.
void CharacteristicReader::Fail(LoadStatus status, int number) {
    failed_ = true;
    failure_ = {status, number};
}

void CharacteristicReader::StoreNumber() {
    const float value = scanner_.ToFloat();
    // The count rises first, so it is already the number's position from 1 when a failure names
    // it.
    numbers_[count_++] = value;
    if (!std::isfinite(value)) Fail(LoadStatus::kNumberOutOfRange, count_);
}

// Starts a number at c; false when c cannot begin one.
bool CharacteristicReader::StartNumber(char c) {
    scanner_.Reset();
    inNumber_ = true;
    if (scanner_.Feed(c) == decimal::Scanner::Step::kTaken) return true;
    Fail(LoadStatus::kNumberMissing, count_ + 1);
    return false;
}

bool CharacteristicReader::Feed(const char* data, std::size_t size) {
    for (std::size_t i = 0; i < size && !Decided(); ++i) {
        const char c = data[i];
        if (!inNumber_) {
            if (!IsSpace(c)) StartNumber(c);
            continue;
        }
        const decimal::Scanner::Step step = scanner_.Feed(c);
        if (step == decimal::Scanner::Step::kTaken) {
            // The index moves past the digits already consumed, so they are not fed twice.
            i += scanner_.FeedDigits(data + i + 1, size - i - 1);  // a run of digits at once
            continue;
        }
        if (step == decimal::Scanner::Step::kNotNumber) {
            Fail(LoadStatus::kNumberMissing, count_ + 1);
            break;
        }
        // The number ended before c; c belongs to what follows.
        StoreNumber();
        inNumber_ = false;
        // Must precede the next check: once the last needed number is stored, whatever follows it
        // is ignored.
        if (Decided()) break;
        if (scanner_.SwallowedAfterNumber() > 0) {
            Fail(LoadStatus::kNumberMissing, count_ + 1);  // text after it starts with 'e'
            break;
        }
        // The character that ended one number may begin the next: 1-2 reads as 1 and -2.
        if (!IsSpace(c)) StartNumber(c);
    }
    return !Decided();
}

LoadOutcome CharacteristicReader::Finish(PerformanceTable& table) {
    if (!Decided() && inNumber_) {
        // A last number without white space after it is completed here. If it is unfinished, it is
        // reported as missing below.
        if (scanner_.Finish() == decimal::Scanner::Step::kEnded) StoreNumber();
        inNumber_ = false;
    }
    if (!Decided()) Fail(LoadStatus::kNumberMissing, count_ + 1);
    if (failed_) return failure_;
    return Validate(table);
}

LoadOutcome CharacteristicReader::Validate(PerformanceTable& table) const {
    PerformanceTable loaded = table;  // entries outside the used columns stay as they are
    for (int k = 0; k < kPointCount; ++k) {
        TableEntry(loaded, kPowerRow, k) = ToRealPower(numbers_[k]);
        TableEntry(loaded, kTemperatureRow, k) = numbers_[kPointCount + k];
        TableEntry(loaded, kMassFlowRow, k) = numbers_[2 * kPointCount + k];
    }
    // Also rejects equal neighbours, which guarantees FillSlopes a positive run. Distinct powers
    // in the file can still meet after conversion to float.
    for (int k = 1; k < kPointCount; ++k)
        if (!(TableEntry(loaded, kPowerRow, k) > TableEntry(loaded, kPowerRow, k - 1)))
            return {LoadStatus::kPowersNotAscending, k + 1};

    // Temperatures come before mass flows in the file, so their slopes are checked first.
    SteepPoint steep;
    // The position is turned back into the file's numbering: row 2, column 3 is number 29 * 2 + 3
    // + 1 = 62.
    if (!FillSlopes(loaded, steep))
        return {LoadStatus::kNumberOutOfRange, FileNumber(steep.row, steep.column)};
    table = loaded;
    return {LoadStatus::kLoaded, 0};
}

LoadOutcome LoadCharacteristic(std::FILE* file, PerformanceTable& table) {
    CharacteristicReader reader;
    char buffer[1 << 16];
    std::size_t got;
    do {
        got = std::fread(buffer, 1, sizeof buffer, file);
    } while (reader.Feed(buffer, got) && got > 0);
    // Checked before Finish, so that a read error is not reported as a missing number.
    if (std::ferror(file)) return {LoadStatus::kCannotOpen, 0};
    return reader.Finish(table);
}

LoadOutcome LoadCharacteristicFile(const char* path, PerformanceTable& table) {
    std::FILE* file = std::fopen(path, "r");
    if (!file) return {LoadStatus::kCannotOpen, 0};
    const LoadOutcome outcome = LoadCharacteristic(file, table);
    std::fclose(file);
    return outcome;
}
