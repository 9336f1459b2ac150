#pragma once
// The row's time. Decides: the columns that hold it and their form (time_columns.h), the
// head's most common step, and a narrow export's name (tag_choice.h). Reads: the table's data
// rows, the headings, the decimal separator. Writes: ProfileDialect::time, headStepSeconds,
// or, for a time that cannot be read as written, timeProblem and timeProblemColumn. Such a
// time is refused, naming the line, unless --interval gives the rows their interval.

#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"

bool DecideTime(const HeadTable& head, const DialectOptions& options, ProfileDialect& dialect,
                std::string& error);
