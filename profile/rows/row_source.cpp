#include "profile/rows/row_source.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "decimal/characters.h"
#include "field/field_text.h"
#include "profile/cells/aligned_columns.h"
#include "profile/cells/row_count_line.h"
#include "profile/cells/word_tables.h"
#include "profile/cells/text_encoding.h"
#include "profile/messages.h"
#include "profile/stats/summary.h"
#include "profile/time/calendar.h"

namespace {

// What a row says, for telling a repeated row from another one of the same time.
std::uint64_t ValueOf(const SourceRow& row) {
    std::uint32_t bits = 0;
    if (row.kind == RowKind::kPower) std::memcpy(&bits, &row.power, sizeof bits);
    return std::uint64_t(row.kind) << 32 | bits;
}

// A digit first (after a sign, with sign): written as a number or a time, whether it is one
// or not.
constexpr bool StartsWithDigit(const Cell& cell, bool sign = false) {
    std::size_t i = 0;
    while (i < cell.length && IsFieldBlank(cell.text[i])) ++i;
    if (sign && i < cell.length && (cell.text[i] == '-' || cell.text[i] == '+')) ++i;
    return i < cell.length && IsDigit(cell.text[i]);
}

}  // namespace

RowSource::RowSource(const ProfileDialect& dialect, LineReader& lines, TimeStepCounter& steps)
    : dialect_(dialect), delimiter_(CellDelimiter(dialect)), records_(lines, delimiter_), steps_(steps),
      time_(dialect.time, dialect.decimalSeparator),
      format_{dialect.decimalSeparator, dialect.encoding == ProfileEncoding::kWindows1250},
      multiplier_((dialect.signTurned ? -1 : 1) *
                  ScaleToKilowatts(dialect.unit, dialect.conversionMinutes).multiplier),
      divisor_(ScaleToKilowatts(dialect.unit, dialect.conversionMinutes).divisor),
      scaled_(ConvertsPower(dialect)),
      demandMultiplier_(ScaleToKilowatts(dialect.demandUnit, dialect.conversionMinutes).multiplier),
      demandDivisor_(ScaleToKilowatts(dialect.demandUnit, dialect.conversionMinutes).divisor),
      lastColumn_(std::max({dialect.powerColumn, dialect.time.column, dialect.time.second, dialect.tagColumn,
                            dialect.demandColumn, 0})),
      direction_(dialect.time.newestFirst ? -1 : 1),
      tableStart_(dialect.delimited ? std::max({dialect.preambleRecords, dialect.headerRecord + 1,
                                                dialect.unitsRecord + 1, dialect.processingRecord + 1,
                                                dialect.ruleRecord + 1}) : 0),
      recent_(dialect.time.layout != TimeLayout::kNone),
      orderToProve_(dialect.time.orderAssumed),
      otherOrder_(dialect.time.order == SlashOrder::kDayFirst ? SlashOrder::kMonthFirst : SlashOrder::kDayFirst) {}

bool RowSource::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

RowSource::Placed RowSource::Refuse(std::string message) {
    Fail(std::move(message));
    return Placed::kFailed;
}

// What keeps a record from being a row at all: a line past the capacity in a table (its
// stand-in holds no cells), a BOM where another file starts.
inline bool RowSource::CheckLine(const SourceRow& row) {
    if (dialect_.delimited && records_.Shortened())
        return Fail(LongLineMessage(records_.FirstLine(), records_.Capacity()));
    if (row.length >= 3 && row.text[0] == kUtf8Bom[0] && std::memcmp(row.text, kUtf8Bom, 3) == 0 &&
        records_.FirstLine() > 1)
        return Fail(BomInsideMessage(records_.FirstLine()));
    return true;
}

// A NUL byte, which no export writes: binary data, looked for in a line that does not read
// (a row that reads has its NUL, if any, in a cell it does not read).
bool RowSource::CheckText(const SourceRow& row) {
    return !std::memchr(row.text, '\0', row.length) || Fail(NulMessage(records_.FirstLine()));
}

inline void RowSource::Place(int column, const Cell& cell, Cells& cells) const {
    if (column == dialect_.powerColumn) cells.power = cell;
    if (column == dialect_.time.column) cells.first = cell;
    if (column == dialect_.time.second) cells.second = cell;
    if (column == dialect_.tagColumn) cells.tag = cell;
    if (column == dialect_.demandColumn) cells.demand = cell;
}

inline RowSource::Cells RowSource::Split(const SourceRow& row) const {
    const Cell none{row.text + row.length, 0};
    Cells cells{none, none, none, none, none};
    if (records_.Quoted()) {
        CellSplitter splitter(row.text, row.length, delimiter_);
        Cell cell;
        for (int column = 0; column <= lastColumn_ && splitter.Next(cell); ++column) Place(column, cell, cells);
        return cells;
    }
    // One column: the line is its cell, whatever bytes it holds.
    if (delimiter_ == '\0') {
        cells.power = {row.text, row.length};
        return cells;
    }
    // Without quotes a cell is what lies between the delimiters; each cell built from its two
    // parts here (a cell copied whole after its parts were stored apart waits on the store).
    const char* p = row.text;
    const char* const end = row.text + row.length;
    for (int column = 0; column <= lastColumn_; ++column) {
        const char* next = static_cast<const char*>(std::memchr(p, delimiter_, std::size_t(end - p)));
        const std::size_t length = std::size_t((next ? next : end) - p);
        if (column == dialect_.powerColumn) cells.power = {p, length};
        if (column == dialect_.time.column) cells.first = {p, length};
        if (column == dialect_.time.second) cells.second = {p, length};
        if (column == dialect_.tagColumn) cells.tag = {p, length};
        if (column == dialect_.demandColumn) cells.demand = {p, length};
        if (!next) break;
        p = next + 1;
    }
    return cells;
}

// Text in aligned columns: a row's cells as AlignedCells gives them.
RowSource::Cells RowSource::SplitAligned(const SourceRow& row) const {
    const Cell none{row.text + row.length, 0};
    Cells cells{none, none, none, none, none};
    AlignedCells(dialect_.alignedColumns, row.text, row.length, format_.windows1250, alignedCells_);
    for (std::size_t i = 0; i < alignedCells_.size() && int(i) <= lastColumn_; ++i)
        Place(int(i), alignedCells_[i], cells);
    return cells;
}


// A row labelled as a sum of others (Celkem, Průměr, ...) in its first cell.
bool RowSource::IsTotalsRow(const SourceRow& row) const {
    if (dialect_.powerColumn == 0) return false;
    const Cell label = CellAt(row.text, row.length, delimiter_, 0);
    if (label.length == 0) return false;
    const unsigned char first = static_cast<unsigned char>(label.text[0]);
    if (!((first | 0x20) >= 'a' && (first | 0x20) <= 'z') && first < 0x80 && first != ' ') return false;
    const std::string text = CellText(label);
    return IsTotalsLabel(dialect_.encoding == ProfileEncoding::kWindows1250 ? Utf8FromWindows1250(text) : text);
}

inline void RowSource::ReadPower(const Cell& power, SourceRow& row) {
    PowerCell cell;
    ReadPowerCell(power.text, power.length, format_, cell);
    if (cell.value == CellValue::kEmpty) {
        row.kind = RowKind::kMissing;
    } else if (cell.value == CellValue::kNotNumber || (cell.unitWritten && cell.unit != dialect_.unit)) {
        row.kind = RowKind::kNotNumber;
    } else {
        row.kind = RowKind::kPower;
        // + 0.0: a zero with its sign turned is no -0.
        row.power = NearestFloat(scaled_ ? cell.number * multiplier_ / divisor_ + 0.0 : cell.number);
    }
}

// A demand that is no number, or negative, is none: the row counts as without demand.
void RowSource::ReadDemand(const Cell& demand, SourceRow& row) const {
    PowerCell cell;
    ReadPowerCell(demand.text, demand.length, format_, cell);
    const bool number = cell.value == CellValue::kNumber && !(cell.unitWritten && cell.unit != dialect_.demandUnit);
    const float kilowatts = number ? NearestFloat(cell.number * demandMultiplier_ / demandDivisor_) : 0;
    row.hasDemand = number && kilowatts >= 0;
    row.demand = row.hasDemand ? kilowatts : 0;
}

// Bare powers pass over their blank and comment lines (skip), wherever they are.
inline bool RowSource::ReadBare(SourceRow& row, bool& isData, Held& held, bool& skip) {
    // A quoted cell's quotes are not its text.
    const Cell cell = row.length > 0 && row.text[0] == '"' ? CellAt(row.text, row.length, '\0', 0)
                                                           : Cell{row.text, row.length};
    ReadPower(cell, row);
    isData = row.kind == RowKind::kPower;
    if (isData) return true;
    skip = IsSkippedLine(row.text, row.length);
    if (skip) return true;
    // A number that does not read, or a mark where a value is not (#N/A, -), is a row that
    // is no number; words may be a footer.
    isData = StartsWithDigit(cell, true) || IsNoValueMark(cell.text, cell.length);
    held = Held::kWords;
    return CheckText(row);
}

// A row of a table: its time, then its power; what does not read so goes the slow way.
inline bool RowSource::ReadTable(SourceRow& row, bool& isData, Held& held, int& badColumn) {
    isData = false;
    held = Held::kNoRow;
    // The head had no row to tell the power column by: a row now cannot be read.
    if (dialect_.powerColumn < 0)
        return IsNoRowLine(row) || Fail(NoPowerColumnMessage(records_.FirstLine(), kHeadLines));
    // Text in aligned columns out of the common path's way.
    const Cells cells = delimiter_ != kSpaceAligned ? Split(row) : SplitAligned(row);
    if (dialect_.time.layout == TimeLayout::kNone) {
        if (dialect_.demandColumn >= 0) ReadDemand(cells.demand, row);
        return ReadWithoutTime(row, cells.power, isData, held);
    }
    Timestamp timestamp;
    if (!time_.Read(cells.first, cells.second, timestamp, badColumn))
        return ReadWithoutItsTime(row, cells, held, badColumn);
    isData = true;
    if (dialect_.tagColumn >= 0 && IsOtherName(cells.tag)) {
        row.kind = RowKind::kKept;
        ++facts_.otherNameRows;
        return true;
    }
    if (orderToProve_ && !OrderHolds(cells.first, timestamp)) return false;
    if (steps_.GoesBack(timestamp.seconds, timestamp.zoned)) return ReadGoingBack(row, cells, timestamp);
    steps_.Add(timestamp.seconds, timestamp.zoned);
    row.month = timestamp.month;
    row.seconds = timestamp.seconds;
    if (!facts_.anyTime) {
        facts_.anyTime = true;
        facts_.firstTime = timestamp;
    }
    ReadPower(cells.power, row);
    if (dialect_.demandColumn >= 0) ReadDemand(cells.demand, row);
    recent_.Add(timestamp.seconds, ValueOf(row), records_.FirstLine());
    return row.kind != RowKind::kNotNumber || CheckText(row);
}

bool RowSource::IsOtherName(const Cell& tag) const {
    std::size_t start = 0, end = tag.length;
    while (start < end && (tag.text[start] == ' ' || tag.text[start] == '\t')) ++start;
    while (end > start && (tag.text[end - 1] == ' ' || tag.text[end - 1] == '\t')) --end;
    return end - start != dialect_.tag.size() || std::memcmp(tag.text + start, dialect_.tag.data(), end - start) != 0;
}

// A time that goes back: a row repeating the earlier one of its time is kept without results
// and not counted; anything else stops the run.
bool RowSource::ReadGoingBack(SourceRow& row, const Cells& cells, const Timestamp& timestamp) {
    ReadPower(cells.power, row);
    const std::uint64_t line = records_.FirstLine();
    const std::string time = WallClockText(timestamp);
    const RecentRows::Row* earlier = recent_.Find(timestamp.seconds);
    if (!earlier)
        return Fail(recent_.Reaches(timestamp.seconds, direction_)
                        ? TimeBackMessage(line, recent_.Latest()->line, time, direction_ < 0)
                        : TimeBackTooFarMessage(line, time, RecentRows::kRows));
    if (earlier->value != ValueOf(row)) return Fail(RepeatedTimeMessage(line, earlier->line, time));
    row.kind = RowKind::kKept;
    if (facts_.repeatedRows++ == 0) facts_.firstRepeatedLine = line;
    return true;
}

bool RowSource::ReadsInTheOtherOrder(const Cell& first, Timestamp& timestamp) {
    const TimestampForm form = dialect_.time.layout == TimeLayout::kDateTime
                                   ? otherOrder_.DateTime(first.text, first.length, timestamp)
                                   : otherOrder_.Date(first.text, first.length, timestamp);
    return form != TimestampForm::kNone;
}

// At each new day of slash dates in the order assumed: a date the other order does not read
// proves it; days that step by one only in the other order refute it.
bool RowSource::OrderHolds(const Cell& first, const Timestamp& timestamp) {
    const std::int64_t day = DayOf(timestamp.seconds);
    if (anyDay_ && day == lastDay_) return true;
    Timestamp other;
    if (!ReadsInTheOtherOrder(first, other)) {
        orderToProve_ = false;
        return true;
    }
    const std::int64_t otherDay = DayOf(other.seconds);
    if (anyDay_ && std::abs(day - lastDay_) != 1 && std::abs(otherDay - lastOtherDay_) == 1)
        return Fail(SlashOrderContradictedMessage(records_.FirstLine(), dialect_.time.column));
    anyDay_ = true;
    lastDay_ = day;
    lastOtherDay_ = otherDay;
    return true;
}

// A '#' opens a comment, unless the first cell is an error code (#N/A, #HODNOTA!): the line is a
// row then, whatever follows that cell (a tab reads as a blank in the whole line).
bool RowSource::IsNoRowLine(const SourceRow& row) const {
    const Cell first = CellAt(row.text, row.length, delimiter_, 0);
    if (IsErrorCode(first.text, first.length)) return false;
    return IsSkippedLine(row.text, row.length) || IsDelimiterOnlyLine(row.text, row.length, delimiter_) ||
           IsRuleLine(row.text, row.length, delimiter_);
}

// A row whose time does not read: a line without a row, a broken time, or a power without
// a time (a totals row, if nothing follows it).
bool RowSource::ReadWithoutItsTime(SourceRow& row, const Cells& cells, Held& held, int badColumn) {
    if (!CheckText(row)) return false;
    if (IsNoRowLine(row)) return true;
    if (time_.CarriedDateStale()) return Fail(CarriedDateMessage(records_.FirstLine(), badColumn));
    Timestamp other;
    if (orderToProve_ && ReadsInTheOtherOrder(cells.first, other))
        return Fail(SlashOrderContradictedMessage(records_.FirstLine(), dialect_.time.column));
    int hour;
    if (dialect_.time.numberingAssumed && ReadHourNumber(cells.second.text, cells.second.length, hour) &&
        hour == 0)
        return Fail(HourNumberingContradictedMessage(records_.FirstLine(), dialect_.time.second));
    // Written as a time, but not one: a row that cannot be read, whatever follows it but the
    // header again (held until it tells).
    if (StartsWithDigit(cells.first) || StartsWithDigit(cells.second)) {
        if (anyData_ && !header_.empty()) {
            held = Held::kBadTime;
            return true;
        }
        return Fail(TimestampMessage(records_.FirstLine(), badColumn,
                                     TimestampFormName(FormOfColumns(dialect_.time))));
    }
    ReadPower(cells.power, row);
    if (row.kind == RowKind::kPower && !IsTotalsRow(row)) held = Held::kPowerWithoutTime;
    return true;
}

// A row of a table without a time: its power alone tells.
bool RowSource::ReadWithoutTime(SourceRow& row, const Cell& power, bool& isData, Held& held) {
    ReadPower(power, row);
    if (row.kind != RowKind::kPower) {
        if (!CheckText(row)) return false;
        if (IsNoRowLine(row)) return true;
    }
    if (row.kind == RowKind::kNotNumber && !StartsWithDigit(power, true) &&
        !IsNoValueMark(power.text, power.length))
        held = Held::kWords;
    else isData = !(row.kind == RowKind::kPower && IsTotalsRow(row));
    return true;
}

inline void RowSource::CountData(const SourceRow& row) {
    if (!anyData_) {
        anyData_ = true;
        facts_.data.first = records_.FirstLine();
    }
    facts_.data.last = records_.LastLine();
    if (row.kind == RowKind::kNotNumber) CountNotNumber(records_.FirstLine(), row.text, row.length);
}

void RowSource::CountNotNumber(std::uint64_t line, const char* text, std::size_t length) {
    if (facts_.notNumbers.size() == kNamedNotNumbers) return;
    const Cell cell = delimiter_ == kSpaceAligned ? SplitAligned({RowKind::kKept, text, length}).power
                                                  : CellAt(text, length, delimiter_, dialect_.powerColumn);
    facts_.notNumbers.push_back({line, CellForMessage(CellText(cell), dialect_.encoding)});
}

void RowSource::CountWithoutRow(std::uint64_t line, std::uint64_t count) {
    if (count == 0) return;
    if (facts_.linesWithoutData == 0) facts_.firstLineWithoutData = line;
    facts_.linesWithoutData += count;
}

void RowSource::Hold(const SourceRow& row, Held held, int badColumn, std::uint64_t line) {
    if (runFirstLine_ == 0) runFirstLine_ = line;
    if (!header_.empty() && row.length == header_.size() && std::memcmp(row.text, header_.data(), row.length) == 0) {
        HoldRepeatedHeader(line);
        held = Held::kNoRow;
    }
    // Words under the header again, before a row: that export's units row, its row of how each
    // value was taken.
    if (runHeaders_ > 0 && held == Held::kWords) held = Held::kNoRow;
    if (held == Held::kBadTime && badTimeLine_ == 0) {
        badTimeLine_ = line;
        badTimeColumn_ = badColumn;
    }
    if ((held == Held::kPowerWithoutTime || held == Held::kBadTime) && badLine_ == 0) {
        badLine_ = line;
        badColumn_ = badColumn;
    }
    held_.push_back({heldText_.size(), row.length, held, line});
    heldText_.append(row.text, row.length);
}

// The header again: another export pasted after this one, and what stands above it in the
// run (that export's preamble, this one's footer) is no row, whatever its cells hold.
void RowSource::HoldRepeatedHeader(std::uint64_t line) {
    if (runHeaders_++ == 0) runFirstHeaderLine_ = line;
    badLine_ = badTimeLine_ = 0;
    for (HeldRow& earlier : held_) earlier.held = Held::kNoRow;
}

void RowSource::StartRelease(Release release) {
    release_ = release;
    released_ = 0;
}

void RowSource::EndRelease() {
    held_.clear();
    heldText_.clear();
    release_ = Release::kNone;
    released_ = 0;
}

bool RowSource::TakeHeld(SourceRow& row) {
    const HeldRow& held = held_[released_++];
    row.text = heldText_.data() + held.start;
    row.length = held.length;
    row.month = -1;
    row.seconds = 0;
    row.hasDemand = false;
    row.kind = RowKind::kKept;
    std::uint64_t stated;
    if (release_ == Release::kFooter && delimiter_ == kBar && facts_.statedRowsLine == 0 &&
        ReadRowCountLine(row.text, row.length, stated)) {
        facts_.statedRows = stated;
        facts_.statedRowsLine = held.line;
    }
    if (release_ != Release::kInside) return true;
    if (held.held == Held::kWords) {
        row.kind = RowKind::kNotNumber;
        CountNotNumber(held.line, row.text, row.length);
    } else {
        CountWithoutRow(held.line, 1);
    }
    return true;
}

bool RowSource::TakeWaiting(SourceRow& row) {
    const Waiting waiting = waiting_;
    waiting_ = Waiting::kNone;
    if (waiting == Waiting::kRow) {
        row = waitingRow_;
        CountData(row);
        return true;
    }
    Hold(waitingRow_, waitingHeld_, waitingBadColumn_, waitingLine_);
    return ReadNext(row);
}

// Where a row read goes: out now, or held back after the last data row.
RowSource::Placed RowSource::Place(SourceRow& row, bool isData, Held held, int badColumn) {
    const std::uint64_t line = records_.FirstLine();
    const char* form = TimestampFormName(FormOfColumns(dialect_.time));
    if (isData) {
        if (runFirstLine_ != 0) {
            // The lines since the last data row were inside the table.
            if (badLine_ != 0) return Refuse(TimestampMessage(badLine_, badColumn_, form));
            if (runHeaders_ > 0 && facts_.repeatedHeaders == 0) facts_.firstRepeatedHeaderLine = runFirstHeaderLine_;
            facts_.repeatedHeaders += runHeaders_;
            runHeaders_ = 0;
            CountWithoutRow(runFirstLine_, runReleased_);
            runFirstLine_ = 0;
            runReleased_ = 0;
            if (!held_.empty()) {
                waiting_ = Waiting::kRow;
                waitingRow_ = row;
                StartRelease(Release::kInside);
                TakeHeld(row);
                return Placed::kOut;
            }
        }
        CountData(row);
        return Placed::kOut;
    }
    if (!anyData_) {
        // Before the first data row, inside the table.
        if (held == Held::kPowerWithoutTime) return Refuse(TimestampMessage(line, badColumn, form));
        row.kind = held == Held::kWords ? RowKind::kNotNumber : RowKind::kKept;
        if (row.kind == RowKind::kNotNumber) CountNotNumber(line, row.text, row.length);
        else CountWithoutRow(line, 1);
        return Placed::kOut;
    }
    if (!held_.empty() && (held_.size() == kHeldLines || heldText_.size() + row.length > kHeldBytes)) {
        runReleased_ += held_.size();
        waiting_ = Waiting::kHold;
        waitingRow_ = row;
        waitingHeld_ = held;
        waitingBadColumn_ = badColumn;
        waitingLine_ = line;
        StartRelease(Release::kBound);
        TakeHeld(row);
        return Placed::kOut;
    }
    Hold(row, held, badColumn, line);
    return Placed::kHeld;
}

// The lines above the table, its header and its units row.
bool RowSource::ReadAboveTable(SourceRow& row) {
    const LineRange lines{records_.FirstLine(), records_.LastLine()};
    if (record_ < dialect_.preambleRecords) {
        row.kind = RowKind::kKept;
        if (facts_.preamble.Empty()) facts_.preamble.first = lines.first;
        facts_.preamble.last = lines.last;
        return true;
    }
    // The header and its units row come before any row, or they are rows like any other
    // (written now, they would overtake the lines held back).
    if ((record_ == dialect_.headerRecord || record_ == dialect_.unitsRecord) && !anyData_ &&
        runFirstLine_ == 0) {
        row.kind = record_ == dialect_.headerRecord ? RowKind::kHeader : RowKind::kUnits;
        (row.kind == RowKind::kHeader ? facts_.header : facts_.units) = lines;
        if (row.kind == RowKind::kHeader) header_.assign(row.text, row.length);
        return true;
    }
    // A logger's row of how each value was taken: part of the header, kept as it was.
    if (record_ == dialect_.processingRecord && !anyData_ && runFirstLine_ == 0) {
        row.kind = RowKind::kKept;
        facts_.processing = lines;
        return true;
    }
    // A database's rule under the header: the header's last line, kept as it was.
    if (record_ == dialect_.ruleRecord && !anyData_ && runFirstLine_ == 0 && !facts_.header.Empty()) {
        row.kind = RowKind::kKept;
        facts_.header.last = lines.last;
        return true;
    }
    return false;
}

// The input has ended: what is held is the footer.
bool RowSource::End(SourceRow& row) {
    if (records_.TooLong()) return Fail(OpenQuoteMessage(records_.FirstLine(), records_.Capacity()));
    if (records_.OpenToTheEnd()) return Fail(QuoteNeverClosedMessage(records_.FirstLine()));
    if (badTimeLine_ != 0)
        return Fail(TimestampMessage(badTimeLine_, badTimeColumn_, TimestampFormName(FormOfColumns(dialect_.time))));
    ended_ = true;
    // The last time is the last the steps were counted from; newest first, it is the earliest.
    if (facts_.anyTime) {
        facts_.lastTime.seconds = steps_.Last();
        facts_.lastTime.zoned = dialect_.time.zoned;
        if (direction_ < 0) std::swap(facts_.firstTime, facts_.lastTime);
    }
    if (runFirstLine_ == 0) return false;
    facts_.footer = {runFirstLine_, records_.LastLine()};  // of the last record read
    if (held_.empty()) return false;
    StartRelease(Release::kFooter);
    return TakeHeld(row);
}

// One loop for each form, so that each keeps to what its rows need.
bool RowSource::ReadNext(SourceRow& row) { return dialect_.delimited ? ReadNextInTable(row) : ReadNextBare(row); }

// The next record as a fresh row; false when the loop ends with result (the input's end, or a
// line that cannot be read).
inline bool RowSource::TakeRecord(SourceRow& row, bool& result) {
    if (!records_.Next(row.text, row.length)) {
        result = End(row);
        return false;
    }
    if (!CheckLine(row)) {
        result = false;
        return false;
    }
    row.month = -1;
    row.seconds = 0;
    row.hasDemand = false;
    return true;
}

// A row read goes out (true, with result) or is held back (false: the loop reads on).
inline bool RowSource::HandOut(SourceRow& row, bool isData, Held held, int badColumn, bool& result) {
    if (isData && runFirstLine_ == 0) {  // the common case, the row after a row
        CountData(row);
        result = true;
        return true;
    }
    const Placed placed = Place(row, isData, held, badColumn);
    result = placed == Placed::kOut;
    return placed != Placed::kHeld;
}

bool RowSource::ReadNextBare(SourceRow& row) {
    for (bool result;;) {
        if (!TakeRecord(row, result)) return result;
        bool isData = false, skip = false;
        Held held = Held::kNoRow;
        if (!ReadBare(row, isData, held, skip)) return false;
        if (!skip && HandOut(row, isData, held, -1, result)) return result;
    }
}

bool RowSource::ReadNextInTable(SourceRow& row) {
    for (bool result;;) {
        if (!TakeRecord(row, result)) return result;
        if (++record_ < tableStart_ && ReadAboveTable(row)) return true;
        bool isData = false;
        Held held = Held::kNoRow;
        int badColumn = -1;
        if (!ReadTable(row, isData, held, badColumn)) return false;
        if (HandOut(row, isData, held, badColumn, result)) return result;
    }
}
