#pragma once
// A profile's cells as the summary and the messages show them: UTF-8 whatever the profile's
// encoding, and nothing a terminal would take for a command.

#include <string>
#include <vector>

#include "profile/cells/cells.h"
#include "profile/dialect/encoding.h"

// A header cell as UTF-8, for messages: the encoding undone; shown as '?' every control
// character (C0, DEL, C1) and every byte that is no character (not UTF-8, or one that
// Windows-1250 leaves free), so that a terminal shows the cell and nothing else.
std::string CellForMessage(const std::string& cell, ProfileEncoding encoding);

// A header cell for the summary and the messages: UTF-8, each line break a space, without the
// blanks around it.
std::string HeadingOf(const Cell& cell, ProfileEncoding encoding);

// A column (from 0) for a message: its number from 1, with its heading when it has one.
std::string ColumnLabel(const std::vector<std::string>& headings, int column);
