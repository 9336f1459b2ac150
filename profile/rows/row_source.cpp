#include "profile/rows/row_source.h"

#include <cstring>
#include <utility>

bool RowSource::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

// What keeps a line from being a row of cells at all.
inline bool RowSource::CheckLine(const SourceRow& row) {
    if (lines_.Shortened()) return Fail(LongLineMessage(number_, lines_.Capacity()));
    if (std::memchr(row.text, '\0', row.length)) return Fail(NulMessage(number_));
    if (number_ > 1 && row.length >= 3 && std::memcmp(row.text, kUtf8Bom, 3) == 0)
        return Fail(BomInsideMessage(number_));
    return true;
}

inline RowSource::Cells RowSource::Split(const SourceRow& row) const {
    const Cell none{row.text + row.length, 0};
    Cells cells{none, none, none};
    CellSplitter splitter(row.text, row.length, dialect_.delimiter);
    Cell cell;
    for (int column = 0; column <= lastColumn_ && splitter.Next(cell); ++column) {
        if (column == dialect_.powerColumn) cells.power = cell;
        if (column == dialect_.timestampColumn) cells.stamp = cell;
        if (column == dialect_.timeColumn) cells.time = cell;
    }
    return cells;
}

inline bool RowSource::ReadTimestamp(const Cells& cells, SourceRow& row) {
    row.month = -1;
    if (dialect_.timestampColumn < 0) return true;
    const Cell& stamp = cells.stamp;
    Timestamp timestamp;
    std::int64_t seconds = 0;
    int badColumn = -1;
    if (dialect_.timeColumn >= 0) {
        if (dates_.Date(stamp.text, stamp.length, timestamp) == TimestampForm::kNone)
            badColumn = dialect_.timestampColumn;
        else if (!ReadTimeOfDay(cells.time.text, cells.time.length, seconds))
            badColumn = dialect_.timeColumn;
    } else if ((dialect_.dateOnly ? dates_.Date(stamp.text, stamp.length, timestamp)
                                  : dates_.DateTime(stamp.text, stamp.length, timestamp)) ==
               TimestampForm::kNone) {
        badColumn = dialect_.timestampColumn;
    }
    if (badColumn >= 0)
        return Fail(TimestampMessage(number_, badColumn, TimestampFormName(dialect_.timestampForm)));
    row.seconds = timestamp.seconds + seconds;
    steps_.Add(row.seconds);
    row.month = timestamp.month;
    return true;
}

inline bool RowSource::ReadPower(const Cells& cells, SourceRow& row) {
    const Cell& power = cells.power;
    if (IsEmptyCell(power.text, power.length)) {
        row.kind = RowKind::kMissing;
        return true;
    }
    row.kind = RowKind::kPower;
    const FieldReading reading =
        ReadPowerCell(power.text, power.length, dialect_.decimalSeparator, row.power);
    if (!reading.accepted) return Fail(PowerCellMessage(number_, dialect_.powerColumn, reading));
    return true;
}

bool RowSource::ReadCells(SourceRow& row) {
    if (!CheckLine(row)) return false;
    if (number_ == 1 && dialect_.header) {
        row.kind = RowKind::kHeader;
        return true;
    }
    if (dialect_.powerColumn < 0) return Fail(NoPowerColumnMessage(number_));
    const Cells cells = Split(row);
    return ReadTimestamp(cells, row) && ReadPower(cells, row);
}
