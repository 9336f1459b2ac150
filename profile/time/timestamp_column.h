#pragma once
// What the rows of a column tell of its timestamps that a single cell cannot: which number
// of a slash date is the day, whether numbers beside dates are hours and how they are counted.

#include <string>
#include <string_view>
#include <vector>

#include "profile/time/timestamp.h"

// From the cells of a column (its first rows), those that are slash dates in either order
// (dates alone, or with a time): kDayFirst when one reads only day first (its first number
// is above 12, or its day would be beyond its month), kMonthFirst the other way; when all
// read either way, the order whose steps from row to row are those of a profile (one step,
// shorter than a day, with fewer steps out of line than the other order gives). When that
// does not tell: kMonthFirst for times with AM or PM (only US settings write both), else
// kEitherWay when both orders give the same steps (or the same times), kUnresolved when they
// give different ones as regular, or the cells need both orders; kNone when no cell is a
// slash date.
SlashOrder DecideSlashOrder(const std::vector<std::string_view>& cells);

// A row's date, read as a date alone (the one above for a row without its own), and the cell
// of its hour.
struct DatedHour {
    Timestamp date;
    std::string_view hour;
};

// From the rows of a date and the column after it (their first rows), those whose cell is an
// hour number: kFromZero when a 0 is among them, kFromOne when a 24 or 25 is and no 0. When
// neither is (the rows do not reach the end of a day): the numbering under which every row
// has its hour (23 on the day the clocks go forward is from 1), else kEitherWay when both
// give the same steps, kUnresolved when they give different ones. kUnresolved too when both
// 0 and 25 are there; kNone when no cell is an hour number. The cells alone do not tell hour
// numbers from small powers: the heading must, or the rows (NumbersHoursOfTheirDates).
HourNumbering DecideHourNumbering(const std::vector<DatedHour>& rows);

// The rows' cells are the hours of their dates, as a column without a heading holds them:
// each an hour number, mostly one further than the row before within a date, and from the
// day's other end again where the date moves on the same way: a counter or a value does not.
bool NumbersHoursOfTheirDates(const std::vector<DatedHour>& rows);
