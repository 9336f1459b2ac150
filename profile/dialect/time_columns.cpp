#include "profile/dialect/time_columns.h"

#include <string_view>

#include "decimal/characters.h"
#include "profile/cells/word_tables.h"
#include "profile/time/time_steps.h"
#include "profile/time/timestamp_column.h"

namespace {

bool IsBlank(const Cell& cell) {
    return std::string_view(cell.text, cell.length).find_first_not_of(" \t") == std::string_view::npos;
}

// The non-empty cells of a column in the data rows.
std::vector<std::string_view> ColumnCells(const std::vector<HeadRecord>& records,
                                          const std::vector<int>& dataRecords, int column) {
    std::vector<std::string_view> cells;
    for (int r : dataRecords) {
        const std::vector<Cell>& row = records[r].cells;
        if (column >= int(row.size())) continue;
        const Cell& cell = row[column];
        if (!IsBlank(cell)) cells.push_back(std::string_view(cell.text, cell.length));
    }
    return cells;
}

template <typename Reads>
bool Mostly(const std::vector<std::string_view>& cells, Reads reads) {
    std::size_t count = 0;
    for (std::string_view cell : cells) count += reads(cell);
    return !cells.empty() && 2 * count > cells.size();
}

// The order for reading a column's slash dates: the one its rows tell, or (for telling what
// the cells are at all) day first when they do not.
SlashOrder ReadingOrder(SlashOrder decided) {
    return decided == SlashOrder::kDayFirst || decided == SlashOrder::kMonthFirst ? decided
                                                                                 : SlashOrder::kDayFirst;
}

TimestampForm DateTimeForm(std::string_view cell, SlashOrder order) {
    Timestamp timestamp;
    return ReadDateTime(cell.data(), cell.size(), timestamp, order);
}

TimestampForm DateForm(std::string_view cell, SlashOrder order) {
    Timestamp timestamp;
    return ReadDate(cell.data(), cell.size(), timestamp, order);
}

bool IsTimeOfDay(std::string_view cell) {
    std::int64_t seconds;
    return ReadTimeOfDay(cell.data(), cell.size(), seconds);
}

bool IsInterval(std::string_view cell) {
    std::int64_t start, duration;
    return ReadIntervalRange(cell.data(), cell.size(), start, duration);
}

bool IsHourNumber(std::string_view cell) {
    int number;
    return ReadHourNumber(cell.data(), cell.size(), number);
}

// Digits first, then a time's colon or a date's separators: written as a time, read or not.
bool LooksLikeTime(std::string_view cell) {
    const std::size_t start = cell.find_first_not_of(" \t");
    if (start == std::string_view::npos || !IsDigit(cell[start])) return false;
    if (cell.find(':') != std::string_view::npos) return true;
    int separators = 0;
    for (std::size_t i = start + 1; i + 1 < cell.size() && separators < 2; ++i)
        separators += (cell[i] == '.' || cell[i] == '/' || cell[i] == '-') && IsDigit(cell[i - 1]) &&
                      IsDigit(cell[i + 1]);
    return separators == 2;
}

std::string Heading(const std::vector<std::string>& headings, int column) {
    return column < int(headings.size()) ? headings[column] : "";
}

int Width(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords) {
    std::size_t width = 0;
    for (int r : dataRecords) width = std::max(width, records[r].cells.size());
    return int(width);
}

// The problem, with the column's first cell that holds anything, and its line.
void SetProblem(TimeFound& found, TimeProblem problem, int column,
                const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords) {
    found.problem = problem;
    found.problemColumn = column;
    for (int r : dataRecords) {
        const std::vector<Cell>& row = records[r].cells;
        if (column >= int(row.size()) || IsBlank(row[column])) continue;
        found.problemText = CellText(row[column]);
        found.problemLine = records[r].firstLine;
        return;
    }
}

// A date column's companion after it: the time of day, the interval or the hour's number.
void FindSecondColumn(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                      const std::vector<std::string>& headings, int width, TimeFound& found) {
    TimeColumns& time = found.columns;
    for (int j = time.column + 1; j < width; ++j) {
        const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, j);
        if (Mostly(cells, IsTimeOfDay)) time.layout = TimeLayout::kDateAndTime;
        else if (Mostly(cells, IsInterval)) time.layout = TimeLayout::kDateAndInterval;
        else if (HeaderSaysHour(Heading(headings, j)) && Mostly(cells, IsHourNumber))
            time.layout = TimeLayout::kDateAndHour;
        else continue;
        time.second = j;
        if (time.layout == TimeLayout::kDateAndHour) {
            time.numbering = DecideHourNumbering(cells);
            if (time.numbering == HourNumbering::kUnresolved)
                SetProblem(found, TimeProblem::kHourNumbering, j, records, dataRecords);
        }
        return;
    }
    time.layout = TimeLayout::kDateOnly;
}

// The first column of dates with times, or of dates (and its companion).
bool FindDates(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
               const std::vector<std::string>& headings, int width, TimeFound& found) {
    for (bool withTime : {true, false}) {
        for (int c = 0; c < width; ++c) {
            const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
            const SlashOrder decided = DecideSlashOrder(cells);
            const SlashOrder order = ReadingOrder(decided);
            const auto reads = [withTime, order](std::string_view cell) {
                return (withTime ? DateTimeForm(cell, order) : DateForm(cell, order)) != TimestampForm::kNone;
            };
            if (!Mostly(cells, reads)) continue;
            TimeColumns& time = found.columns;
            time.column = c;
            time.order = decided == SlashOrder::kNone ? SlashOrder::kNone : order;
            for (std::string_view cell : cells) {
                Timestamp timestamp;
                time.form = withTime ? ReadDateTime(cell.data(), cell.size(), timestamp, order)
                                     : ReadDate(cell.data(), cell.size(), timestamp, order);
                time.zoned = timestamp.zoned;
                if (time.form != TimestampForm::kNone) break;
            }
            if (withTime) time.layout = TimeLayout::kDateTime;
            else FindSecondColumn(records, dataRecords, headings, width, found);
            if (decided == SlashOrder::kUnresolved) SetProblem(found, TimeProblem::kSlashOrder, c, records, dataRecords);
            return true;
        }
    }
    return false;
}

// Excel's day numbers under a heading that names a date or a time.
bool FindExcelSerial(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                     const std::vector<std::string>& headings, char decimalSeparator, int width,
                     TimeFound& found) {
    for (int c = 0; c < width; ++c) {
        if (!HeaderSaysTime(Heading(headings, c))) continue;
        const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
        const auto reads = [decimalSeparator](std::string_view cell) {
            Timestamp timestamp;
            return ReadExcelSerial(cell.data(), cell.size(), decimalSeparator, timestamp);
        };
        if (!Mostly(cells, reads)) continue;
        found.columns.layout = TimeLayout::kExcelSerial;
        found.columns.column = c;
        found.columns.form = TimestampForm::kExcelSerial;
        return true;
    }
    return false;
}

// A column that looks like a time (or is headed as one) that no reader takes.
void FindUnread(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                const std::vector<std::string>& headings, int width, TimeFound& found) {
    for (int c = 0; c < width; ++c) {
        const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
        if (!cells.empty() && (HeaderSaysTime(Heading(headings, c)) || Mostly(cells, LooksLikeTime))) {
            SetProblem(found, TimeProblem::kNotRead, c, records, dataRecords);
            return;
        }
    }
}

// The steps of the head's rows, and whether dates alone repeat.
void CountSteps(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                char decimalSeparator, TimeFound& found) {
    RowTime reader(found.columns, decimalSeparator);
    TimeStepCounter steps;
    const Cell none{"", 0};
    for (int r : dataRecords) {
        const std::vector<Cell>& row = records[r].cells;
        const TimeColumns& time = found.columns;
        const Cell& first = time.column < int(row.size()) ? row[time.column] : none;
        const Cell& second = time.second >= 0 && time.second < int(row.size()) ? row[time.second] : none;
        Timestamp timestamp;
        int bad;
        if (reader.Read(first, second, timestamp, bad)) steps.Add(timestamp.seconds, timestamp.zoned);
    }
    const TimeSteps result = steps.Result();
    found.stepSeconds = result.stepSeconds;
    if (found.columns.layout == TimeLayout::kDateOnly && result.backwards > 0 &&
        found.problem == TimeProblem::kNone)
        SetProblem(found, TimeProblem::kDatesRepeat, found.columns.column, records, dataRecords);
}

}  // namespace

TimeFound DetectTime(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                     const std::vector<std::string>& headings, char decimalSeparator) {
    TimeFound found;
    const int width = Width(records, dataRecords);
    if (FindDates(records, dataRecords, headings, width, found) ||
        FindExcelSerial(records, dataRecords, headings, decimalSeparator, width, found))
        CountSteps(records, dataRecords, decimalSeparator, found);
    else
        FindUnread(records, dataRecords, headings, width, found);
    return found;
}
