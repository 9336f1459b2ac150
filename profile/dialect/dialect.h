#pragma once
// What kind of profile a file is, told from its first lines: bare powers, one per line, or a
// table (a spreadsheet's CSV, a metering portal's download, a logger's file) with its
// encoding, line ends, delimiter, decimal separator, the lines around the table, its header
// and units row, its time and its power column with the unit. Each step decides one thing
// from the head and writes what it found here, where the summary states it; the options
// (--column, --unit, --interval) override what they name.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/cells/aligned_columns.h"
#include "profile/cells/power_unit.h"
#include "profile/dialect/encoding.h"
#include "profile/dialect/line_ends.h"
#include "profile/dialect/message_cells.h"
#include "profile/dialect/spelling.h"
#include "profile/dialect/time_columns.h"
#include "profile/reading/line_reader.h"
#include "profile/time/row_time.h"

struct ProfileDialect {
    // Bare powers: one column of numbers with decimal points, nothing above them but blank
    // and comment lines, written out under mevratc's own header. Otherwise every line of the
    // input is a line of the output.
    bool delimited = false;
    ProfileEncoding encoding = ProfileEncoding::kUtf8;
    LineEnds lineEnds = LineEnds::kLf;
    bool sepLine = false;    // Excel's first line "sep=X" named the delimiter
    bool oneColumn = true;   // no delimiter: each line is one cell
    char delimiter = ',';    // between the cells, and before the results of a row
    // kSpaceAligned: the head's widest line, where the results start, and where its columns
    // stand; kBar: the widest line, where the results start under a rule (AlignsResults).
    std::size_t alignedWidth = 0;
    std::vector<ColumnSpan> alignedColumns;
    char decimalSeparator = '.';

    // The table, in records (profile/reading/records.h) from 0.
    int preambleRecords = 0;  // above the header (or the first data row)
    bool header = false;
    int headerRecord = -1;
    int unitsRecord = -1;     // the row of units under the header; -1: none
    int processingRecord = -1;  // a logger's row of how each value was taken (Avg, Max); -1: none
    int ruleRecord = -1;        // a database's rule under the header ("-----+-----"); -1: none

    TimeColumns time;          // layout kNone: no time read
    TimeProblem timeProblem = TimeProblem::kNone;  // a time not read (--interval given)
    int timeProblemColumn = -1;
    std::int64_t headStepSeconds = 0;  // the most common step of the head's rows
    // A narrow export's rows of one name (--tag): the column of names and the name as the
    // cells write it (in the profile's encoding); -1: every row is the profile's.
    int tagColumn = -1;
    std::string tag;
    // A narrow export refused for want of a tag: its names, UTF-8 as --tag takes them, in the
    // order the file has them, for a caller to offer; empty otherwise.
    std::vector<std::string> tagNames;

    int powerColumn = 0;       // -1: no data row to tell it by
    std::string powerName;     // its header cell, UTF-8; empty without a header
    PowerUnit unit = PowerUnit::kKilowatt;
    UnitSource unitSource = UnitSource::kNone;
    std::uint64_t unitLine = 0;  // kPreamble: the line that gives it
    int unitColumn = -1;         // kUnitColumn: the column of units
    // Delivered power written below zero (the consumer's sign) under a heading that names
    // delivery: every value is read with its sign turned.
    bool signTurned = false;
    double conversionMinutes = 0;  // for an energy: the interval it is turned into power over

    // The site's heat demand, read by the power column's rules; -1: none named.
    int demandColumn = -1;
    std::string demandName;    // its header cell, UTF-8
    PowerUnit demandUnit = PowerUnit::kKilowatt;
    UnitSource demandUnitSource = UnitSource::kNone;
};

// What the options decide in place of the detection.
struct DialectOptions {
    std::string column;           // --column; empty: found
    std::string unit;             // --unit, validated; empty: found
    double intervalMinutes = 0;   // --interval; 0: from the time
    std::string tag{};            // --tag, UTF-8: the rows of this name; empty: all
    std::string demandColumn{};   // the heat demand's column, as --column names one; empty: none
};

// The columns of a line that the detection looks at; the timestamp and the power are among
// them in any export, and a hostile line of millions of cells costs no more.
constexpr std::size_t kDetectedColumns = 1000;

// From the start of the input (head: up to kHeadLines lines, a BOM included; wholeInput:
// nothing follows). False with a message (UTF-8, no new line) when there is no table to read
// (no power column to choose) or a time or unit cannot be read as it is written.
bool DetectDialect(const std::string& head, bool wholeInput, const DialectOptions& options,
                   ProfileDialect& dialect, std::string& error);

// The rows are turned into kW (another unit, or the sign turned), and show it.
inline bool ConvertsPower(const ProfileDialect& dialect) {
    return dialect.unit != PowerUnit::kKilowatt || dialect.signTurned;
}

// The results in columns of their own, as wide as their headings, after the head's widest line:
// for text in aligned columns, and for a database's table drawn with a rule under its header.
inline bool AlignsResults(const ProfileDialect& dialect) {
    return dialect.delimited && !dialect.oneColumn &&
           (dialect.delimiter == kSpaceAligned || (dialect.delimiter == kBar && dialect.ruleRecord >= 0));
}

// The reader of the input's lines for this dialect.
LineReader::Ends ReaderEnds(const ProfileDialect& dialect);
// The delimiter the cells are split at: 0 for one column.
char CellDelimiter(const ProfileDialect& dialect);

// What was found, for the summary (plain letters) and the report (Czech), UTF-8
// (description.cpp).
std::string DescribeDialect(const ProfileDialect& dialect, Spelling spelling = Spelling::kPlain);
// Where the unit was read, in the description's words: "ze zahlavi", "z uvodu, radek 3",
// "--unit" ...
std::string UnitSourceName(const ProfileDialect& dialect, Spelling spelling);

