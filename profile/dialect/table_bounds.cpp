#include "profile/dialect/table_bounds.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "profile/cells/heading_words.h"
#include "profile/cells/power_cell.h"
#include "profile/cells/text_encoding.h"
#include "profile/cells/word_tables.h"
#include "profile/dialect/column_quantity.h"
#include "profile/dialect/unit_evidence.h"
#include "profile/time/timestamp.h"

namespace {

// The order of day and month is not known yet, so both are tried and one reading is enough. The
// values read are dropped; only the success counts.
bool IsTime(const char* text, std::size_t length) {
    Timestamp timestamp;
    std::int64_t seconds, duration;
    for (SlashOrder order : {SlashOrder::kDayFirst, SlashOrder::kMonthFirst})
        if (ReadDateTime(text, length, timestamp, order) != TimestampForm::kNone ||
            ReadDate(text, length, timestamp, order) != TimestampForm::kNone)
            return true;
    return ReadTimeOfDay(text, length, seconds) || ReadIntervalRange(text, length, seconds, duration);
}

// Lets rows of different lengths be compared: a cell past the end of the shorter row counts as
// empty.
CellKind At(const std::vector<CellKind>& kinds, std::size_t i) {
    return i < kinds.size() ? kinds[i] : CellKind::kEmpty;
}

bool HasValue(const std::vector<CellKind>& kinds) {
    return std::any_of(kinds.begin(), kinds.end(),
                       [](CellKind k) { return k == CellKind::kNumber || k == CellKind::kTime; });
}

bool AllEmpty(const std::vector<CellKind>& kinds) {
    return std::all_of(kinds.begin(), kinds.end(), [](CellKind k) { return k == CellKind::kEmpty; });
}

// A row of names: words and empty cells (a dash among them), at least one word.
bool IsNames(const std::vector<CellKind>& kinds) {
    return std::any_of(kinds.begin(), kinds.end(), [](CellKind k) { return k == CellKind::kText; }) &&
           std::all_of(kinds.begin(), kinds.end(), [](CellKind k) {
               return k == CellKind::kText || k == CellKind::kEmpty || k == CellKind::kNoValue;
           });
}

// Row r has a time under each of row s's times (or nothing under one, when r has a time under
// another: a date written on the first row of its day only).
bool TimesUnder(const std::vector<CellKind>& s, const std::vector<CellKind>& r) {
    bool timeUnderTime = false;
    for (std::size_t i = 0; i < s.size(); ++i)
        timeUnderTime = timeUnderTime || (s[i] == CellKind::kTime && At(r, i) == CellKind::kTime);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const CellKind b = At(r, i);
        if (s[i] == CellKind::kTime && b != CellKind::kTime && !(b == CellKind::kEmpty && timeUnderTime)) return false;
    }
    return true;
}

// Row r has the kinds of row s, a data row: its times (TimesUnder), a number, nothing or a
// word under each number (a formula's error), a word or nothing under each word.
bool Fits(const std::vector<CellKind>& s, const std::vector<CellKind>& r) {
    if (!HasValue(r) || !TimesUnder(s, r)) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const CellKind b = At(r, i);
        if (s[i] == CellKind::kText && b != CellKind::kText && b != CellKind::kEmpty && b != CellKind::kNoValue)
            return false;
    }
    return true;
}

// The record above `record` that is neither blank nor excluded (a comment), or -1.
int RecordAbove(int record, const std::vector<std::vector<CellKind>>& kinds,
                const std::vector<bool>& excluded) {
    for (int r = record - 1; r >= 0; --r)
        if (!excluded[r] && !AllEmpty(kinds[r])) return r;
    return -1;
}

// A record right above the first data row that has its shape is a data row too, though it
// did not weigh as one: its cells as many, a time under each time, and under each number a
// number, nothing or a mark where a value is not (#N/A, -, NaN), a formula's error. Without a
// time in the row, a mark must be there: a heading is no mark.
bool HasTheShapeOf(const HeadRecord& first, const std::vector<CellKind>& s, const HeadRecord& record,
                   const std::vector<CellKind>& r) {
    if (record.columns != first.columns) return false;
    bool time = false, mark = false;
    for (std::size_t i = 0; i < std::max(s.size(), r.size()); ++i) {
        const CellKind a = At(s, i), b = At(r, i);
        if (a == CellKind::kTime && b != CellKind::kTime) return false;
        if (a == CellKind::kText && b != CellKind::kText && b != CellKind::kEmpty && b != CellKind::kNoValue)
            return false;
        if ((a == CellKind::kNumber || a == CellKind::kNoValue) && b == CellKind::kText) return false;
        mark = mark || b == CellKind::kNoValue;
        time = time || a == CellKind::kTime;
    }
    return time || mark;
}

// One column's names parted from its rows by a blank line are its header only when they
// name what the rows hold; else they are the preamble's last line ("Období: 2024"), which a
// time word there would make the time.
bool NamesTheRowsAcrossABlank(const std::vector<HeadRecord>& records, const std::vector<std::vector<CellKind>>& kinds,
                              const std::vector<bool>& excluded, int header, int firstRow, bool windows1250) {
    const HeadRecord& names = records[header];
    bool blank = false;
    for (int r = header + 1; r < firstRow; ++r) blank = blank || (!excluded[r] && AllEmpty(kinds[r]));
    if (!blank || names.columns != 1 || names.cells.empty()) return true;
    const std::string text = CellText(names.cells[0]);
    switch (WhatColumnSays(windows1250 ? Utf8FromWindows1250(text) : text, {}).quantity) {
        case Quantity::kPower: case Quantity::kEnergy: case Quantity::kValue: case Quantity::kDelivery: return true;
        default: return false;
    }
}

}  // namespace

CellKind KindOfCell(const Cell& cell, bool windows1250) {
    if (IsEmptyCell(cell.text, cell.length)) return CellKind::kEmpty;
    for (char separator : {',', '.'})
        if (ReadPowerCell(cell.text, cell.length, {separator, windows1250}).value == CellValue::kNumber)
            return CellKind::kNumber;
    if (IsTime(cell.text, cell.length)) return CellKind::kTime;
    return IsNoValueMark(cell.text, cell.length) ? CellKind::kNoValue : CellKind::kText;
}

namespace {

// Each cell of the record empty or one the test takes, at least one not empty.
template <class CellTest>
bool EveryCellIs(const HeadRecord& record, bool windows1250, CellTest test) {
    bool any = false;
    for (const Cell& cell : record.cells) {
        if (IsEmptyCell(cell.text, cell.length)) continue;
        const std::string text = CellText(cell);
        if (!test(windows1250 ? Utf8FromWindows1250(text) : text)) return false;
        any = true;
    }
    return any;
}

}  // namespace

bool IsUnitsRow(const HeadRecord& record, bool windows1250) {
    return EveryCellIs(record, windows1250, [](const std::string& utf8) { return IsOnlyUnits(utf8); });
}

bool IsProcessingRow(const HeadRecord& record, bool windows1250) {
    return EveryCellIs(record, windows1250, [](const std::string& utf8) { return IsProcessingWord(utf8); });
}

TableBounds FindTable(const std::vector<HeadRecord>& records,
                      const std::vector<std::vector<CellKind>>& kinds,
                      const std::vector<bool>& excluded, bool windows1250) {
    TableBounds bounds;
    const int count = int(records.size());
    // Records of the same kinds fit the same rows: each kind of record is weighed once.
    std::map<std::vector<CellKind>, int> ids;
    std::vector<int> id(count, -1);
    std::vector<const std::vector<CellKind>*> signatures;
    for (int r = 0; r < count; ++r) {
        if (excluded[r]) continue;
        const auto found = ids.emplace(kinds[r], int(signatures.size()));
        if (found.second) signatures.push_back(&found.first->first);
        id[r] = found.first->second;
    }
    const int unique = int(signatures.size());
    std::vector<char> fits(std::size_t(unique) * std::size_t(unique));
    for (int a = 0; a < unique; ++a)
        for (int b = 0; b < unique; ++b)
            fits[std::size_t(a) * unique + b] = Fits(*signatures[a], *signatures[b]);

    // The start under which most records below read as rows. A start must have the times of
    // most of them: a preamble's "label;number" takes every row of a narrow export (a name, a
    // time, a value) under it, yet its number stands where they have a time. Only when no
    // start has its rows' times does the loosest one count.
    std::vector<char> times(std::size_t(unique) * std::size_t(unique));
    for (int a = 0; a < unique; ++a)
        for (int b = 0; b < unique; ++b)
            times[std::size_t(a) * unique + b] = TimesUnder(*signatures[b], *signatures[a]);
    const auto chooseStart = [&](int from) {
        int best = 0, start = -1, bestLoose = 0, startLoose = -1;
        for (int s = from; s < count; ++s) {
            if (id[s] < 0 || !HasValue(kinds[s])) continue;
            int score = 0, timed = 0;
            for (int r = s; r < count; ++r)
                if (id[r] >= 0 && fits[std::size_t(id[s]) * unique + id[r]]) {
                    ++score;
                    timed += times[std::size_t(id[s]) * unique + id[r]];
                }
            if (2 * timed > score && score > best) {
                best = score;
                start = s;
            }
            if (score > bestLoose) {
                bestLoose = score;
                startLoose = s;
            }
        }
        return start >= 0 ? std::make_pair(start, best) : std::make_pair(startLoose, bestLoose);
    };
    auto [start, score] = chooseStart(0);
    // A lone row under no names and above a row of names has no row of its shape to be one
    // of: it is the preamble (a metering point's number), and the table starts below the
    // names, if at all. So is a row of kinds no other row has whose rows all stand below the
    // names (a metering point's number above a narrow export whose times are numbers: a name,
    // a number, a number).
    const int above = start >= 0 ? RecordAbove(start, kinds, excluded) : -1;
    if (start >= 0 && (above < 0 || !IsNames(kinds[above]))) {
        if (score == 1) {
            for (int r = count - 1; r > start; --r)
                if (!excluded[r] && IsNames(kinds[r])) {
                    start = chooseStart(r + 1).first;
                    break;
                }
        } else if (std::count(id.begin(), id.end(), id[start]) == 1) {
            for (int r = start + 1; r < count && !(id[r] >= 0 && fits[std::size_t(id[start]) * unique + id[r]]); ++r)
                if (!excluded[r] && IsNames(kinds[r])) {
                    start = chooseStart(r + 1).first;
                    break;
                }
        }
    }
    bounds.firstDataRecord = start;
    if (bounds.firstDataRecord >= 0) {
        const int s = bounds.firstDataRecord;
        int first = s;
        while (first > 0 && !excluded[first - 1] &&
               HasTheShapeOf(records[s], kinds[s], records[first - 1], kinds[first - 1]))
            --first;
        for (int r = first; r < s; ++r) bounds.dataRecords.push_back(r);
        for (int r = s; r < count; ++r)
            if (id[r] >= 0 && fits[std::size_t(id[s]) * unique + id[r]]) bounds.dataRecords.push_back(r);
        bounds.firstDataRecord = first;
        // Units, and how each value was taken, under names (in either order): the names are
        // the header.
        int header = RecordAbove(first, kinds, excluded), units = -1, processing = -1;
        while (header >= 0 && (units < 0 || processing < 0)) {
            const int names = RecordAbove(header, kinds, excluded);
            if (names < 0 || !IsNames(kinds[names])) break;
            if (units < 0 && IsUnitsRow(records[header], windows1250)) units = header;
            else if (processing < 0 && IsProcessingRow(records[header], windows1250)) processing = header;
            else break;
            header = names;
        }
        // A line that gives the unit ("Jednotka;kW") belongs to the preamble, above the data or not.
        if (header >= 0 && IsNames(kinds[header]) && !IsUnitLine(records[header], windows1250) &&
            NamesTheRowsAcrossABlank(records, kinds, excluded, header, first, windows1250)) {
            bounds.headerRecord = header;
            bounds.unitsRecord = units;
            bounds.processingRecord = processing;
        }
    } else {
        for (int r = count - 1; r >= 0 && bounds.headerRecord < 0; --r)
            if (!excluded[r] && IsNames(kinds[r])) bounds.headerRecord = r;
    }
    bounds.preambleRecords = bounds.headerRecord >= 0 ? bounds.headerRecord
                           : bounds.firstDataRecord >= 0 ? bounds.firstDataRecord : 0;
    return bounds;
}
