#pragma once
// What kind of profile a file is, told from its first lines: bare powers, one per line, or a
// delimited export (a spreadsheet's CSV, a metering portal's download) with its encoding,
// delimiter, decimal separator, header row, timestamp and power column.

#include <cstddef>
#include <string>

#include "profile/reading/timestamp.h"

enum class ProfileEncoding { kUtf8Bom, kUtf8, kWindows1250 };

struct ProfileDialect {
    bool delimited = false;  // false: one power per line
    ProfileEncoding encoding = ProfileEncoding::kUtf8;
    char delimiter = ',';
    char decimalSeparator = '.';
    bool crlf = false;       // lines end in CR LF (as the first line does)
    bool header = false;     // the first line names the columns
    TimestampForm timestampForm = TimestampForm::kNone;
    int timestampColumn = -1;  // from 0: the date and time, or the date
    int timeColumn = -1;       // the time of day, when it has a column of its own
    bool dateOnly = false;     // a date without a time: a row per day
    int powerColumn = 0;       // -1: no data row to tell it by
    std::string powerName;     // its header cell, UTF-8; empty without a header
};

// The start of the input that the detection looks at: up to kHeadLines lines within
// kHeadBytes bytes.
constexpr std::size_t kHeadLines = 200;
constexpr std::size_t kHeadBytes = std::size_t(1) << 20;
// The columns of a line that the detection looks at; the timestamp and the power are among
// them in any export, and a hostile line of millions of cells costs no more.
constexpr std::size_t kDetectedColumns = 1000;

// How much of the head the detection looks at: up to kHeadLines lines within kHeadBytes
// bytes, however much more the reads happened to bring, so that what is found never depends
// on them.
std::size_t DetectedLength(const std::string& head);

// From the start of the input (head: up to kHeadLines lines, a BOM included; wholeInput:
// nothing follows) and the --column choice (empty: none). False with a message (UTF-8, no
// new line) when the power column cannot be chosen.
bool DetectDialect(const std::string& head, bool wholeInput, const std::string& column,
                   ProfileDialect& dialect, std::string& error);

// What was found, for the summary (UTF-8).
std::string DescribeDialect(const ProfileDialect& dialect);

// A header cell as UTF-8, for messages: the encoding undone; shown as '?' every control
// character (C0, DEL, C1) and every byte that is no character (not UTF-8, or one that
// Windows-1250 leaves free), so that a terminal shows the cell and nothing else.
std::string CellForMessage(const std::string& cell, ProfileEncoding encoding);

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";
