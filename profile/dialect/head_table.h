#pragma once
// The head read as a table, the step every later one reads. Decides: the delimiter (or one
// column; delimiter.h) and where the table is (table_bounds.h). Reads: the head's text past a
// BOM, its encoding and line ends. Writes: ProfileDialect::sepLine, oneColumn,
// preambleRecords, header, headerRecord, unitsRecord, processingRecord, ruleRecord. --column
// decides between one column of decimal commas (1) and columns between commas, where the head
// reads both ways.

#include <string>
#include <vector>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head.h"
#include "profile/dialect/table_bounds.h"

// The records are views into the head's text, which outlives them.
struct HeadTable {
    char delimiter = 0;  // as found: 0 for one column
    bool wholeInput = false;  // nothing follows the head
    bool windows1250 = false;
    std::vector<HeadRecord> records;
    std::vector<std::vector<CellKind>> kinds;  // of each record's cells
    TableBounds table;
    std::vector<std::string> headings;  // the header's cells, UTF-8; empty without a header
    std::vector<std::string> units;     // the units row's cells, UTF-8; empty without one
};

// body: the detected head past a BOM; wholeInput: nothing follows it. False with a message
// when the head reads as one column or as columns between commas and no --column tells, or
// when a quote left open swallows the rows.
// A record under the table's first row labelled as a sum of the rows (Celkem, Σ, Ø) in its
// first cell, with a value after it.
bool IsTotalsRecord(const HeadTable& head, int record);

bool ReadHeadTable(const std::string& body, bool wholeInput, const DialectOptions& options,
                   ProfileDialect& dialect, HeadTable& head, std::string& error);
