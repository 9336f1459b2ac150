#pragma once
// The numbers' decimal separator. Decides: the point or the comma (decimal_separator.h), and
// with it the delimiter a one-column profile's results follow (';' after decimal commas, else
// ','). Reads: the number cells of the table's data rows, column by column, the delimiter
// found. Writes: ProfileDialect::decimalSeparator, delimiter. No option overrides it; where
// the power column's numbers read either way ("17.271"), its unit, found later, tells
// (SettleNumberFormat; --unit decides it).

#include <string>

#include "profile/dialect/decimal_separator.h"
#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"

DecimalFound DecideNumberFormat(const HeadTable& head, ProfileDialect& dialect);

// Once the power column and its unit are known: an undecided power column's separator by the
// unit (bare powers keep their decimal points). False with a message naming both readings
// when nothing tells.
bool SettleNumberFormat(const HeadTable& head, const DecimalFound& decimal, ProfileDialect& dialect,
                        std::string& error);
