#pragma once
// Bare powers, as mevratc has always read them. Decides: whether the input is one column of
// numbers with decimal points and nothing above it but blank and comment lines (written out
// under mevratc's own header), or a table, every line of which is a line of the output.
// Reads: what the earlier steps found, the preamble's lines. Writes:
// ProfileDialect::delimited. No option overrides it.

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"

bool AreBarePowers(const HeadTable& head, const ProfileDialect& dialect);
