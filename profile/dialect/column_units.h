#pragma once
// The units of the power column and the heat demand's. Decides: each column's unit from
// every place that says it (unit_evidence.h); the preamble's unit line speaks for the power
// column alone. Reads: the table's rows, headings and units row, the columns chosen, the
// decimal separator. Writes: ProfileDialect::unit, unitSource, unitLine, unitColumn,
// demandUnit, demandUnitSource. --unit gives the power column's unit in place of all of them.

#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"

bool DecideUnits(const HeadTable& head, const DialectOptions& options, ProfileDialect& dialect,
                 std::string& error);
