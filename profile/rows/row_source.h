#pragma once
// The rows of a profile, record by record (profile/reading/records.h), as the dialect says to
// read them. Every record of a table profile comes out, in order: the lines above the table
// and below it as they were (kKept), the header and the units row, the data rows (a power, an
// empty power cell, a cell that is no number) and, inside the table, the lines that hold no
// row (blank, only delimiters, a comment, a repeated header, a subtotal), kept as they were.
// A profile of bare powers is one column without a header: its blank and comment lines are
// passed over, as ever.
//
// What lies below the last data row is known to be a footer only at the end: the lines after
// the last data row are held back (at most kHeldLines lines within kHeldBytes bytes) until a
// data row or the end tells what they were. Beyond the bound they go out as lines without a
// row; what they were is then only counted. A line with a power but no time cannot be told
// from a totals row until then: inside the table it stops the run, naming its cell. A line
// longer than the reader's capacity is refused in a table, as its stand-in (line_reader.h)
// no longer holds its cells; a bare power reads its stand-in, which keeps its meaning. A
// line that does not read as a data row is looked through for a NUL byte (binary data, which
// stops the run); one that reads has any NUL in a cell it does not read.
//
// A database's footer that says how many rows the query gave ("(96 rows)") is kept as any
// footer and its count noted (ReadingFacts::statedRows) for the rows to bear out.
//
// A time that goes back (other than into the hour repeated in autumn) must repeat an earlier
// row of that time, among the last RecentRows::kRows: such a row is kept without results and
// not counted (two exports pasted over each other); another power at that time, a time no
// earlier row had, or one further back stops the run. In a narrow export read for one name
// (--tag), the rows of the other names are kept without results. Slash dates whose order the
// head assumed are checked at each new day: a date that reads only the other way, or whose
// days step regularly only the other way, stops the run.
//
// A data row is one whose time reads (in a profile with a time), else one whose power cell
// holds a number, a number that does not read ("7,5x") or a mark where a value is not (#N/A,
// -); a row labelled as a sum (Celkem, Průměr, ...) in its first cell is none. A time cell
// that starts with a digit but does not read stops the run wherever it is.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "profile/cells/cells.h"
#include "profile/cells/power_cell.h"
#include "profile/dialect/dialect.h"
#include "profile/dialect/reading_facts.h"
#include "profile/reading/line_reader.h"
#include "profile/reading/records.h"
#include "profile/rows/recent_rows.h"
#include "profile/time/row_time.h"
#include "profile/time/time_steps.h"

enum class RowKind {
    kHeader,
    kUnits,
    kKept,       // a line written as it was, without results
    kPower,
    kMissing,    // the power cell is empty
    kNotNumber,  // the power cell holds something that is no number
};

struct SourceRow {
    RowKind kind = RowKind::kPower;
    const char* text = nullptr;  // the record, valid until the next row is read
    std::size_t length = 0;
    float power = 0;             // kPower, in kW
    int month = -1;              // of the timestamp (Timestamp::month); -1 without one
    std::int64_t seconds = 0;    // the timestamp's (Timestamp::seconds), with a month
    // The heat demand in kW, of a profile with a demand column and a row with a power or a
    // mark (kPower, kMissing, kNotNumber): hasDemand when its cell is a number of 0 or more.
    bool hasDemand = false;
    float demand = 0;
};

class RowSource {
public:
    static constexpr std::size_t kHeldLines = 256;
    static constexpr std::size_t kHeldBytes = std::size_t(1) << 16;

    // Counts the timestamps in steps.
    RowSource(const ProfileDialect& dialect, LineReader& lines, TimeStepCounter& steps);

    // The next row; false at the end of the input (or of what could be read), and at a line
    // that cannot be read, Error() saying why and where.
    bool Next(SourceRow& row) {
        if (release_ != Release::kNone) {
            if (released_ < held_.size()) return TakeHeld(row);
            EndRelease();
        }
        if (waiting_ != Waiting::kNone) return TakeWaiting(row);
        return !ended_ && ReadNext(row);
    }
    const std::string& Error() const { return error_; }
    // Complete once Next has returned false without an error.
    const ReadingFacts& Facts() const { return facts_; }

private:
    // What a line that holds no data row turns out to be when a data row follows it.
    enum class Held {
        kNoRow,             // blank, only delimiters, a comment, words: a line without a row
        kPowerWithoutTime,  // a power, and no time where the time is: a row that cannot be read
        kWords,             // words in the power cell of a profile without time: no number
        kBadTime,           // written as a time, but not one: a row that cannot be read, unless
                            // the next export's header follows (its preamble's period)
    };
    struct HeldRow {
        std::size_t start, length;  // in heldText_
        Held held;
        std::uint64_t line;
    };
    // Why the held lines are handed out: a data row came, the input ended, or the bound.
    enum class Release { kNone, kInside, kFooter, kBound };
    enum class Waiting { kNone, kRow, kHold };
    enum class Placed { kOut, kHeld, kFailed };

    // The cells of a row that the dialect reads; empty where the row is short.
    struct Cells {
        Cell power, first, second, tag, demand;
    };

    bool ReadNext(SourceRow& row);
    bool ReadNextBare(SourceRow& row);
    bool ReadNextInTable(SourceRow& row);
    bool TakeRecord(SourceRow& row, bool& result);
    bool HandOut(SourceRow& row, bool isData, Held held, int badColumn, bool& result);
    bool CheckLine(const SourceRow& row);
    bool CheckText(const SourceRow& row);
    Cells Split(const SourceRow& row) const;
    Cells SplitAligned(const SourceRow& row) const;
    // A cell given whole (quoted or aligned rows) in its place among those the dialect reads.
    void Place(int column, const Cell& cell, Cells& cells) const;
    bool IsTotalsRow(const SourceRow& row) const;
    void ReadPower(const Cell& power, SourceRow& row);
    void ReadDemand(const Cell& demand, SourceRow& row) const;
    bool ReadBare(SourceRow& row, bool& isData, Held& held, bool& skip);
    bool ReadAboveTable(SourceRow& row);
    bool End(SourceRow& row);
    bool ReadTable(SourceRow& row, bool& isData, Held& held, int& badColumn);
    bool ReadWithoutItsTime(SourceRow& row, const Cells& cells, Held& held, int badColumn);
    bool ReadGoingBack(SourceRow& row, const Cells& cells, const Timestamp& timestamp);
    bool IsOtherName(const Cell& tag) const;
    bool OrderHolds(const Cell& first, const Timestamp& timestamp);
    bool ReadsInTheOtherOrder(const Cell& first, Timestamp& timestamp);
    bool ReadWithoutTime(SourceRow& row, const Cell& power, bool& isData, Held& held);
    bool IsNoRowLine(const SourceRow& row) const;
    Placed Place(SourceRow& row, bool isData, Held held, int badColumn);
    void Hold(const SourceRow& row, Held held, int badColumn, std::uint64_t line);
    void HoldRepeatedHeader(std::uint64_t line);
    void StartRelease(Release release);
    void EndRelease();
    bool TakeHeld(SourceRow& row);
    bool TakeWaiting(SourceRow& row);
    void CountData(const SourceRow& row);
    void CountNotNumber(std::uint64_t line, const char* text, std::size_t length);
    void CountWithoutRow(std::uint64_t line, std::uint64_t count);
    bool Fail(std::string message);
    Placed Refuse(std::string message);

    const ProfileDialect& dialect_;
    const char delimiter_;  // of the cells, 0 for one column (CellDelimiter)
    RecordReader records_;
    TimeStepCounter& steps_;
    RowTime time_;
    const NumberFormat format_;
    const double multiplier_, divisor_;
    const bool scaled_;
    const double demandMultiplier_, demandDivisor_;
    const int lastColumn_;  // of the cells read
    const int direction_;   // 1: the rows run oldest first, -1: newest first
    const int tableStart_;  // the first record below the header block (units, processing, rule)
    int record_ = -1;       // from 0
    bool anyData_ = false, ended_ = false;

    // The lines after the last data row.
    std::vector<HeldRow> held_;
    std::string heldText_;
    Release release_ = Release::kNone;
    std::size_t released_ = 0;        // of held_, handed out
    std::uint64_t runFirstLine_ = 0;  // the first line after the last data row
    std::uint64_t runReleased_ = 0;   // lines of the run handed out at the bound
    std::uint64_t badLine_ = 0;       // of the run's first power without a time; 0: none
    std::uint64_t badTimeLine_ = 0;   // of the run's first kBadTime, which no footer holds either
    int badTimeColumn_ = -1;
    // The header's text, and the run's repeats of it (another export pasted after this one).
    std::string header_;
    std::uint64_t runHeaders_ = 0, runFirstHeaderLine_ = 0;
    int badColumn_ = -1;
    Waiting waiting_ = Waiting::kNone;
    SourceRow waitingRow_;            // the record after what is handed out
    Held waitingHeld_ = Held::kNoRow;
    int waitingBadColumn_ = -1;
    std::uint64_t waitingLine_ = 0;

    RecentRows recent_;
    // Slash dates read in the order assumed, until a date proves it: the other order, and the
    // last day in each.
    bool orderToProve_;
    TimestampReader otherOrder_;
    bool anyDay_ = false;
    std::int64_t lastDay_ = 0, lastOtherDay_ = 0;

    mutable std::vector<Cell> alignedCells_;  // text in aligned columns: a row's cells

    ReadingFacts facts_;
    std::string error_;
};
