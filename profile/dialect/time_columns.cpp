#include "profile/dialect/time_columns.h"

#include <algorithm>
#include <string_view>

#include "decimal/characters.h"
#include "profile/cells/word_tables.h"
#include "profile/time/numbered_time_column.h"
#include "profile/time/clock_changes.h"
#include "profile/time/time_steps.h"
#include "profile/time/timestamp_column.h"

namespace {

bool IsBlank(const Cell& cell) {
    return std::string_view(cell.text, cell.length).find_first_not_of(" \t") == std::string_view::npos;
}

// The non-empty cells of a column in the data rows.
std::vector<std::string_view> ColumnCells(const std::vector<HeadRecord>& records,
                                          const std::vector<int>& dataRecords, int column) {
    // Views into the text the cells point to, not copies, so that text must outlive them. A row
    // too short for the column is skipped just as a blank cell is.
    std::vector<std::string_view> cells;
    for (int r : dataRecords) {
        const std::vector<Cell>& row = records[r].cells;
        if (column >= int(row.size())) continue;
        const Cell& cell = row[column];
        if (!IsBlank(cell)) cells.push_back(std::string_view(cell.text, cell.length));
    }
    return cells;
}

// More than half, strictly: 3 of 5 cells pass, 2 of 4 do not, and a column without cells never
// does. A few broken cells thus do not hide a column.
template <typename Reads>
bool Mostly(const std::vector<std::string_view>& cells, Reads reads) {
    std::size_t count = 0;
    for (std::string_view cell : cells) count += reads(cell);
    return !cells.empty() && 2 * count > cells.size();
}

// The order for reading a column's slash dates: the one its rows tell, else day first (for
// telling what the cells are at all, and assumed when both orders step alike).
SlashOrder ReadingOrder(SlashOrder decided) {
    return decided == SlashOrder::kMonthFirst ? decided : SlashOrder::kDayFirst;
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
    // Only separators with a digit on both sides count, and two are needed: "1.5.2024" has them,
    // while "12.5" has one and stays a number. The loop's bounds keep both neighbours inside the
    // cell.
    int separators = 0;
    for (std::size_t i = start + 1; i + 1 < cell.size() && separators < 2; ++i)
        separators += (cell[i] == '.' || cell[i] == '/' || cell[i] == '-') && IsDigit(cell[i - 1]) &&
                      IsDigit(cell[i + 1]);
    return separators == 2;
}

std::string Heading(const std::vector<std::string>& headings, int column) {
    return column < int(headings.size()) ? headings[column] : "";
}

// The widest data row sets the range of columns searched, so shorter rows have to be checked
// wherever a cell is taken by its index.
int Width(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords) {
    std::size_t width = 0;
    for (int r : dataRecords) width = std::max(width, records[r].cells.size());
    return int(width);
}

// The problem, with the column's first cell that holds anything, and its line.
void SetProblem(TimeFound& found, TimeProblem problem, int column,
                const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords) {
    // Replaces whatever problem was there before, so the order of calls decides which one is
    // reported.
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

// The non-empty cells of column j with the dates of their rows (a row without its own date has
// the one above it).
std::vector<DatedHour> DatedCells(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                                  const TimeColumns& time, int j) {
    TimestampReader dates(time.order);
    std::vector<DatedHour> rows;
    Timestamp date;
    bool anyDate = false;
    for (int r : dataRecords) {
        const std::vector<Cell>& row = records[r].cells;
        if (j >= int(row.size()) || IsBlank(row[j])) continue;
        const Cell& dateCell = row[time.column];
        Timestamp read;
        if (dates.Date(dateCell.text, dateCell.length, read) != TimestampForm::kNone) {
            date = read;
            anyDate = true;
        } else if (!IsBlank(dateCell) || !anyDate) {
            continue;
        }
        rows.push_back({date, std::string_view(row[j].text, row[j].length)});
    }
    return rows;
}

// Hour numbers: under a heading that says so, or without a heading in the rows' own way.
bool HoldsHourNumbers(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                      const std::string& heading, const TimeColumns& time, int j,
                      const std::vector<std::string_view>& cells) {
    if (!Mostly(cells, IsHourNumber)) return false;
    if (HeaderSaysHour(heading)) return true;
    return heading.find_first_not_of(" \t") == std::string::npos &&
           NumbersHoursOfTheirDates(DatedCells(records, dataRecords, time, j));
}

// A date column's companion after it: the time of day, the interval or the hour's number.
void FindSecondColumn(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                      const std::vector<std::string>& headings, int width, TimeFound& found) {
    TimeColumns& time = found.columns;
    for (int j = time.column + 1; j < width; ++j) {
        const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, j);
        if (Mostly(cells, IsTimeOfDay)) time.layout = TimeLayout::kDateAndTime;
        else if (Mostly(cells, IsInterval)) time.layout = TimeLayout::kDateAndInterval;
        else if (HoldsHourNumbers(records, dataRecords, Heading(headings, j), time, j, cells))
            time.layout = TimeLayout::kDateAndHour;
        else continue;
        time.second = j;
        // A date on the first row of its day only: a row with a time and no date.
        for (int r : dataRecords) {
            const std::vector<Cell>& row = records[r].cells;
            if (j < int(row.size()) && !IsBlank(row[j]) && (time.column >= int(row.size()) || IsBlank(row[time.column])))
                time.dateCarried = true;
        }
        if (time.layout == TimeLayout::kDateAndHour) {
            // Numbers that step alike from 0 and from 1 are read from 1, as portals number the
            // hours of a day (hour 1 is 0:00-1:00): assumed, and said.
            const HourNumbering decided = DecideHourNumbering(DatedCells(records, dataRecords, time, j));
            time.numbering = decided == HourNumbering::kEitherWay ? HourNumbering::kFromOne : decided;
            time.numberingAssumed = decided == HourNumbering::kEitherWay;
            if (decided == HourNumbering::kUnresolved)
                SetProblem(found, TimeProblem::kHourNumbering, j, records, dataRecords);
        }
        return;
    }
    time.layout = TimeLayout::kDateOnly;
}

// A column of dates with times whose values never change in the head (a query's window
// beside the time of each row): not the row's time while another column advances.
bool StandsStill(const std::vector<std::string_view>& cells, SlashOrder order) {
    std::int64_t first = 0;
    std::size_t read = 0;
    for (std::string_view cell : cells) {
        Timestamp timestamp;
        if (ReadDateTime(cell.data(), cell.size(), timestamp, order) == TimestampForm::kNone) continue;
        if (read++ == 0) first = timestamp.seconds;
        else if (timestamp.seconds != first) return false;
    }
    return read > 1;
}

// The column c as the time: dates with times, or dates (and its companion).
void TakeDates(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
               const std::vector<std::string>& headings, int width, int c, bool withTime,
               SlashOrder decided, TimeFound& found) {
    const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
    const SlashOrder order = ReadingOrder(decided);
    TimeColumns& time = found.columns;
    time.column = c;
    time.order = decided == SlashOrder::kNone ? SlashOrder::kNone : order;
    time.orderAssumed = decided == SlashOrder::kEitherWay;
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
}

// The first column of dates with times that advances, else of dates (and its companion), else
// the first of dates with times that stands still (still).
bool FindDates(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
               const std::vector<std::string>& headings, int width, TimeFound& found, bool& still) {
    still = false;
    int stillColumn = -1;
    SlashOrder stillOrder = SlashOrder::kNone;
    for (bool withTime : {true, false}) {
        for (int c = 0; c < width; ++c) {
            const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
            const SlashOrder decided = DecideSlashOrder(cells);
            const SlashOrder order = ReadingOrder(decided);
            const auto reads = [withTime, order](std::string_view cell) {
                return (withTime ? DateTimeForm(cell, order) : DateForm(cell, order)) != TimestampForm::kNone;
            };
            if (!Mostly(cells, reads)) continue;
            if (withTime && StandsStill(cells, order)) {
                if (stillColumn < 0) {
                    stillColumn = c;
                    stillOrder = decided;
                }
                continue;
            }
            TakeDates(records, dataRecords, headings, width, c, withTime, decided, found);
            return true;
        }
    }
    if (stillColumn < 0) return false;
    TakeDates(records, dataRecords, headings, width, stillColumn, true, stillOrder, found);
    still = true;
    return true;
}

// Excel's day numbers, or seconds or milliseconds since 1970, under a heading that names a
// date or a time.
bool FindNumberedTime(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                      const std::vector<std::string>& headings, char decimalSeparator, int width,
                      TimeFound& found) {
    for (int c = 0; c < width; ++c) {
        if (!HeaderSaysTime(Heading(headings, c))) continue;
        const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
        TimestampForm epoch = TimestampForm::kNone;
        const auto epochs = [&epoch](std::string_view cell) {
            Timestamp timestamp;
            const TimestampForm form = ReadEpoch(cell.data(), cell.size(), timestamp);
            if (epoch == TimestampForm::kNone) epoch = form;
            return form != TimestampForm::kNone && form == epoch;
        };
        if (Mostly(cells, epochs)) {
            found.columns.layout = TimeLayout::kEpoch;
            found.columns.column = c;
            found.columns.form = epoch;
            found.columns.zoned = true;
            return true;
        }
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

// Else a column of numbers without a heading whose rows step as a clock's do.
bool FindNumberedTimeBySteps(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                             const std::vector<std::string>& headings, char decimalSeparator, int width,
                             TimeFound& found) {
    for (int c = 0; c < width; ++c) {
        if (!Heading(headings, c).empty()) continue;
        const TimestampForm form = DecideNumberedTime(ColumnCells(records, dataRecords, c), decimalSeparator);
        if (form == TimestampForm::kNone) continue;
        TimeColumns& time = found.columns;
        time.layout = form == TimestampForm::kExcelSerial ? TimeLayout::kExcelSerial : TimeLayout::kEpoch;
        time.column = c;
        time.form = form;
        time.zoned = form != TimestampForm::kExcelSerial;
        time.toldBySteps = true;
        return true;
    }
    return false;
}

// A column that looks like a time (or is headed as one) that no reader takes.
void FindUnread(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                const std::vector<std::string>& headings, int width, TimeFound& found) {
    for (int c = 0; c < width; ++c) {
        const std::vector<std::string_view> cells = ColumnCells(records, dataRecords, c);
        // The check for cells comes first: a heading alone would otherwise pick an empty column,
        // for which SetProblem has no text or line to give. The columns in found are left alone,
        // so no layout is claimed.
        if (!cells.empty() && (HeaderSaysTime(Heading(headings, c)) || Mostly(cells, LooksLikeTime))) {
            SetProblem(found, TimeProblem::kNotRead, c, records, dataRecords);
            return;
        }
    }
}

// The cell's text without the blanks around it.
std::string_view Trimmed(const Cell& cell) {
    std::string_view text(cell.text, cell.length);
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool HasLetter(std::string_view text) {
    for (char c : text)
        if ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') return true;
    return false;
}

// A narrow export (a name, a time, a value): many rows at the same time, told apart by a
// column of a few names, each once among the rows of a time. The first such column. Names
// are words: a column of numbers with a formula's error among them ("Err:508", "5 374.4")
// names nothing.
void FindNames(const std::vector<HeadRecord>& records, const std::vector<int>& rows,
               const std::vector<std::int64_t>& times, bool zoned, int width, TimeFound& found) {
    constexpr std::size_t kMostNames = 16;  // a narrow export has a few
    for (int c = 0; c < width; ++c) {
        if (c == found.columns.column || c == found.columns.second) continue;
        std::vector<std::string> names;
        std::size_t words = 0;
        bool distinct = true;
        std::size_t runStart = 0;
        for (std::size_t i = 0; i < rows.size() && distinct && names.size() <= kMostNames; ++i) {
            const std::vector<Cell>& row = records[rows[i]].cells;
            const std::string_view name = c < int(row.size()) ? Trimmed(row[c]) : std::string_view();
            if (i > 0 && times[i] != times[i - 1]) runStart = i;
            // The autumn hour's local times come twice, so each name's row may too.
            const std::size_t allowed = !zoned && BackIntoRepeatedHour(times[i], times[i]) ? 2 : 1;
            std::size_t seen = 0;
            for (std::size_t j = runStart; j < i; ++j) {
                const std::vector<Cell>& other = records[rows[j]].cells;
                seen += c < int(other.size()) && Trimmed(other[c]) == name;
            }
            distinct = seen < allowed;
            if (std::find(names.begin(), names.end(), name) == names.end()) {
                names.emplace_back(name);
                words += HasLetter(name);
            }
        }
        if (!distinct || 2 * words <= names.size() || names.size() < 2 || names.size() > kMostNames) continue;
        found.tagColumn = c;
        found.tagNames = names;
        return;
    }
}

// The steps of the head's rows (with tag, of the rows of that name), in the order they run
// (newest first when more of them go back than forward); a narrow export's names when many
// rows share their time; whether dates alone repeat.
void CountSteps(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                char decimalSeparator, const std::string& tag, int width, TimeFound& found) {
    RowTime reader(found.columns, decimalSeparator);
    const TimeColumns& time = found.columns;
    const Cell none{"", 0};
    std::vector<int> rows;
    std::vector<std::int64_t> times;
    bool zoned = false;
    for (int r : dataRecords) {
        const std::vector<Cell>& row = records[r].cells;
        const Cell& first = time.column < int(row.size()) ? row[time.column] : none;
        const Cell& second = time.second >= 0 && time.second < int(row.size()) ? row[time.second] : none;
        Timestamp timestamp;
        int bad;
        if (!reader.Read(first, second, timestamp, bad)) continue;
        rows.push_back(r);
        times.push_back(timestamp.seconds);
        zoned = timestamp.zoned;
    }
    std::size_t still = 0;
    for (std::size_t i = 1; i < times.size(); ++i) still += times[i] == times[i - 1];
    found.columns.newestFirst = RunNewestFirst(times);
    if (3 * still >= times.size() && still > 0) FindNames(records, rows, times, zoned, width, found);
    TimeStepCounter steps(found.columns.newestFirst);
    // Dates alone that stand still from a row to the next are no days, unless the row repeats
    // the one before it whole (exports pasted over each other); dates that go back are for
    // the rows to tell (exports pasted together repeat their days).
    bool datesStandStill = false, any = false;
    std::int64_t previousTime = 0;
    std::string_view previousText;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<Cell>& row = records[rows[i]].cells;
        if (!tag.empty() && found.tagColumn >= 0 &&
            !(found.tagColumn < int(row.size()) && Trimmed(row[found.tagColumn]) == tag))
            continue;
        const std::string_view text = records[rows[i]].text;
        datesStandStill = datesStandStill || (any && times[i] == previousTime && text != previousText);
        any = true;
        previousTime = times[i];
        previousText = text;
        steps.Add(times[i], zoned);
    }
    const TimeSteps result = steps.Result();
    found.stepSeconds = result.stepSeconds;
    if (found.columns.layout == TimeLayout::kDateOnly && datesStandStill && found.problem == TimeProblem::kNone)
        SetProblem(found, TimeProblem::kDatesRepeat, found.columns.column, records, dataRecords);
}

}  // namespace

TimeFound DetectTime(const std::vector<HeadRecord>& records, const std::vector<int>& dataRecords,
                     const std::vector<std::string>& headings, char decimalSeparator,
                     const std::string& tag) {
    TimeFound found;
    const int width = Width(records, dataRecords);
    bool still = false, any = FindDates(records, dataRecords, headings, width, found, still);
    // Dates that stand still are the time only when no column of numbered times is.
    TimeFound numbered;
    if (!any || still) {
        if (FindNumberedTime(records, dataRecords, headings, decimalSeparator, width, numbered) ||
            FindNumberedTimeBySteps(records, dataRecords, headings, decimalSeparator, width, numbered)) {
            found = numbered;
            any = true;
        }
    }
    if (any)
        CountSteps(records, dataRecords, decimalSeparator, tag, width, found);
    else
        FindUnread(records, dataRecords, headings, width, found);
    return found;
}
