#pragma once
// Where the table is in the head: the lines above it (a preamble: who, where, when, Excel's
// "sep=" line, blank and comment lines), its header with an optional units row under it, and
// its first data row. The data rows are found as spreadsheets' import dialogs and DuckDB's
// sniffer find them: the row whose kinds of cells the most rows after it share (a time where
// it has a time, a number, nothing or a word such as #N/A where it has a number, a word or
// nothing where it has a word); the header is the row of names right above them, or above the
// units row and the row of how each value was taken (a logger's) under it.

#include <vector>

#include "profile/dialect/head.h"

// What a cell holds, told without knowing the dialect yet: a number in either decimal
// separator (grouped, with a unit), a date or a time in any form the readers take, a mark
// where a value is not (#N/A, -, NaN: it stands for a number or a word alike).
enum class CellKind { kEmpty, kNumber, kTime, kText, kNoValue };

CellKind KindOfCell(const Cell& cell, bool windows1250);

struct TableBounds {
    int headerRecord = -1;     // from 0; -1: none
    int unitsRecord = -1;      // the row of units under the header; -1: none
    int processingRecord = -1; // the row of how each value was taken (Avg, Max) under it; -1: none
    int firstDataRecord = -1;  // -1: the head holds no data row
    int preambleRecords = 0;   // the records above the header (or the data)
    std::vector<int> dataRecords;  // the head's records that have the first one's kinds
};

// kinds: of each record's cells; excluded: records that are no row of the table whatever they
// hold (comment lines, Excel's "sep=" line).
TableBounds FindTable(const std::vector<HeadRecord>& records,
                      const std::vector<std::vector<CellKind>>& kinds,
                      const std::vector<bool>& excluded, bool windows1250);

// A row of units: each of its cells empty or a unit's name ("kW", "[V]", "°C", "%").
bool IsUnitsRow(const HeadRecord& record, bool windows1250);
// A logger's row of how each value was taken: each of its cells empty or such a word ("Avg",
// "Max", "Smp").
bool IsProcessingRow(const HeadRecord& record, bool windows1250);
