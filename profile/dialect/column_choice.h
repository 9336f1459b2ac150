#pragma once
// The power column and the heat demand's. Decides: the column named for the heat demand (by
// the exchanger file or --teplo, read by --column's rules; it is then no candidate for the
// power), and the power column among the candidates (power_column.h); a column named for both
// is refused. Reads: the candidates (power_candidates.h), the table's bounds. Writes:
// ProfileDialect::powerColumn, powerName, demandColumn, demandName. --column names the power
// column; without a data row and without it there is none (-1).

#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"
#include "profile/dialect/power_column.h"

// choice: the candidates, without the demand's column once it is chosen.
bool DecideColumns(const HeadTable& head, const DialectOptions& options, PowerColumnChoice& choice,
                   ProfileDialect& dialect, std::string& error);
