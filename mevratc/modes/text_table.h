#pragma once
// Rows of text cells laid out in columns for the console.

#include <cstddef>
#include <string>
#include <vector>

// The first row is the headings. The first `aligned` cells of each row are right-aligned
// under their headings (widths in characters, not bytes); any further cell follows as it is.
// Columns are two blanks apart; each row ends in a new line, with no trailing blanks.
std::string LayOutTable(const std::vector<std::vector<std::string>>& rows, std::size_t aligned);
