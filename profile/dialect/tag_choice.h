#pragma once
// The rows of one name in a narrow export (tag, time, value, with the rows of several names
// interleaved). Decides: which rows are the profile's. Reads: the names the time's step found
// at one time (time_columns.h). Writes: ProfileDialect::tagColumn, tag. --tag chooses the
// name, which must be among them; without it a narrow export is refused, listing the names
// in the message and in ProfileDialect::tagNames.

#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"
#include "profile/dialect/time_columns.h"

// tag: --tag as the cells write it; tagUtf8: as given, for messages.
bool ChooseTag(const TimeFound& time, const std::string& tag, const std::string& tagUtf8, const HeadTable& head,
               ProfileDialect& dialect, std::string& error);
