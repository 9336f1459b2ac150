#pragma once
// The candidates for the power column. Decides: which columns may hold the power (the
// columns mostly of numbers, the time's aside) and what each says it holds: its heading, the
// units row's cell under it, a column of units after it, and for a column that names nothing
// itself a unit line of the preamble (column_quantity.h, unit_evidence.h). Reads: the table's
// data rows and headings, the time found. Writes nothing into ProfileDialect: the column's
// choice (column_choice.h) and the sign (power_sign.h) read what it gathers. --column and
// --unit are carried into the choice.

#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"
#include "profile/dialect/power_column.h"

// The choice refers to head, which outlives it.
PowerColumnChoice PowerCandidates(const HeadTable& head, const DialectOptions& options,
                                  const ProfileDialect& dialect);

// A column's (from 0) header cell, UTF-8, read past the first columns as well: empty without
// a header or a column.
std::string ColumnHeading(const PowerColumnChoice& choice, ProfileEncoding encoding, int column);
