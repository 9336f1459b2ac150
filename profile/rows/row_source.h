#pragma once
// The rows of a profile, line by line, as the dialect says to read them. A profile of bare
// powers is a profile of one column without a header: its whole line is the power cell. The
// same rules hold in both forms: a blank line (only blanks and tabs) and a line starting with
// '#' hold no row and are passed over; a line longer than the reader's capacity comes as its
// stand-in (line_reader.h), which keeps the meaning of a bare power but not the cells of a
// delimited row, so such a row is refused.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "field/field_text.h"
#include "profile/messages.h"
#include "profile/reading/cells.h"
#include "profile/reading/dialect.h"
#include "profile/reading/line_reader.h"
#include "profile/reading/power_cell.h"
#include "profile/reading/time_steps.h"
#include "profile/reading/timestamp.h"

enum class RowKind { kHeader, kPower, kMissing };  // kMissing: the power cell is empty

struct SourceRow {
    RowKind kind = RowKind::kPower;
    const char* text = nullptr;  // the line, valid until the next row is read
    std::size_t length = 0;
    float power = 0;             // kPower
    int month = -1;              // of the timestamp (Timestamp::month); -1 without one
    std::int64_t seconds = 0;    // the timestamp's (Timestamp::seconds), with a month
};

class RowSource {
public:
    // Counts the timestamps in steps.
    RowSource(const ProfileDialect& dialect, LineReader& lines, TimeStepCounter& steps)
        : dialect_(dialect), lines_(lines), steps_(steps),
          lastColumn_(std::max({dialect.powerColumn, dialect.timestampColumn, dialect.timeColumn})) {}

    // The next row; false at the end of the input (or of what could be read), and at a line
    // that cannot be read, Error() saying why and where.
    bool Next(SourceRow& row) {
        while (lines_.Next(row.text, row.length, number_)) {
            if (IsSkippedLine(row.text, row.length)) continue;
            return dialect_.delimited ? ReadCells(row) : ReadBarePower(row);
        }
        return false;
    }
    const std::string& Error() const { return error_; }

private:
    bool ReadBarePower(SourceRow& row) {
        row.kind = RowKind::kPower;
        const FieldReading reading = ReadFieldFloat(row.text, row.length, row.power);
        return reading.accepted || Fail(BarePowerMessage(number_, reading));
    }

    // The cells of a delimited row that the dialect reads; empty where the row is short.
    struct Cells {
        Cell power, stamp, time;
    };

    bool ReadCells(SourceRow& row);
    bool CheckLine(const SourceRow& row);
    Cells Split(const SourceRow& row) const;
    bool ReadTimestamp(const Cells& cells, SourceRow& row);
    bool ReadPower(const Cells& cells, SourceRow& row);
    bool Fail(std::string message);

    const ProfileDialect& dialect_;
    LineReader& lines_;
    TimeStepCounter& steps_;
    const int lastColumn_;  // of the cells read
    TimestampReader dates_;
    std::uint64_t number_ = 0;
    std::string error_;
};
