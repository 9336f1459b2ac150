#pragma once
// What reading a profile found beside its rows, for the summary and the report: where the
// table was in the file, the cells that were no number, and the time the rows covered.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/time/timestamp.h"

// Lines from 1; first 0: none.
struct LineRange {
    std::uint64_t first = 0, last = 0;
    bool Empty() const { return first == 0; }
};

// A cell named in the summary: its line and its text (UTF-8, controls as '?').
struct NamedCell {
    std::uint64_t line;
    std::string text;
};

// The summary names this many of the power cells that are no number.
constexpr std::size_t kNamedNotNumbers = 5;

struct ReadingFacts {
    LineRange preamble, header, units, processing, data, footer;  // processing: Avg, Max under the header
    // Lines inside the table that hold no row (blank, only delimiters, a comment, a repeated
    // header, a subtotal), kept as they were; the first of them.
    std::uint64_t linesWithoutData = 0;
    std::uint64_t firstLineWithoutData = 0;
    std::vector<NamedCell> notNumbers;  // the first kNamedNotNumbers
    // Rows whose time goes back to an earlier row's and that repeat it (kept without
    // results, not counted); the first of them.
    std::uint64_t repeatedRows = 0;
    std::uint64_t firstRepeatedLine = 0;
    std::uint64_t otherNameRows = 0;    // a narrow export's rows of the names not chosen
    // The header again inside the table (exports pasted one after another, each with its
    // preamble): kept without results, as lines without a row; the first of them.
    std::uint64_t repeatedHeaders = 0;
    std::uint64_t firstRepeatedHeaderLine = 0;
    // A database's footer that says how many rows the query gave ("(96 rows)"), its line; 0: none.
    std::uint64_t statedRows = 0;
    std::uint64_t statedRowsLine = 0;
    bool anyTime = false;               // a data row had a time: the earliest and the latest
    Timestamp firstTime, lastTime;      // (of the rows' last: its seconds and zone)
};
