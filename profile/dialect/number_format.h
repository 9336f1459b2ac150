#pragma once
// The numbers' decimal separator. Decides: the point or the comma (decimal_separator.h), and
// with it the delimiter a one-column profile's results follow (';' after decimal commas, else
// ','). Reads: the number cells of the table's data rows, the delimiter found. Writes:
// ProfileDialect::decimalSeparator, delimiter. No option overrides it.

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"

void DecideNumberFormat(const HeadTable& head, ProfileDialect& dialect);
