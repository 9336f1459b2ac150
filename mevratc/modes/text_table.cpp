/*
 * Works in two passes: the first finds the widest cell of each aligned column, the second pads to
 * it.
 */
#include "mevratc/modes/text_table.h"

#include <algorithm>

#include "profile/cells/text_encoding.h"

std::string LayOutTable(const std::vector<std::vector<std::string>>& rows, std::size_t aligned) {
    std::vector<std::size_t> widths(aligned, 0);
    for (const auto& row : rows)
        for (std::size_t c = 0; c < aligned && c < row.size(); ++c)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));

    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += "  ";
            if (c < aligned) line.append(widths[c] - DisplayWidth(row[c]), ' ');
            line += row[c];
        }
        // On a line of blanks alone find_last_not_of returns npos, and npos + 1 wraps to 0, so the
        // whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + '\n';
    }
    return text;
}
