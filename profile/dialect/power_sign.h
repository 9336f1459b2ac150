#pragma once
// The sign of the powers. Decides: whether delivered power is written below zero (the
// consumer's sign) and is read with its sign turned: the power column's heading names
// delivery (column_quantity.h) and every power of the head is zero or below, some below.
// Reads: the candidates' findings, the power column, the data rows, the decimal separator.
// Writes: ProfileDialect::signTurned. No option overrides it.

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"
#include "profile/dialect/power_column.h"

bool SignTurned(const HeadTable& head, const PowerColumnChoice& choice, const ProfileDialect& dialect);
