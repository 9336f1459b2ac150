/*
 * Accepts or refuses the tag against the names found at one time: without a tag column only an
 * empty tag passes, with one only a tag among its names. A refusal sets error and leaves the
 * dialect's tag and tagColumn as they were.
 */
#include "profile/dialect/tag_choice.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "profile/cells/text_encoding.h"
#include "profile/dialect/message_cells.h"
#include "profile/messages.h"

bool ChooseTag(const TimeFound& time, const std::string& tag, const std::string& tagUtf8, const HeadTable& head,
               ProfileDialect& dialect, std::string& error) {
    if (time.tagColumn < 0) {
        if (tag.empty()) return true;
        error = TagWithoutNamesMessage(tagUtf8);
        return false;
    }
    std::vector<std::string> names;
    for (const std::string& name : time.tagNames) names.push_back(CellForMessage(name, dialect.encoding));
    const std::string label = ColumnLabel(head.headings, time.tagColumn);
    if (tag.empty()) {
        std::uint64_t line = 0;
        // Rows can be too short to reach the tag column, so the first one that does gives the
        // line; it stays 0 if none does.
        for (int r : head.table.dataRecords)
            if (line == 0 && time.tagColumn < int(head.records[r].cells.size())) line = head.records[r].firstLine;
        error = NamesAtOneTimeMessage(line, label, names);
        for (const std::string& name : time.tagNames)
            dialect.tagNames.push_back(head.windows1250 ? Utf8FromWindows1250(name) : name);
        return false;
    }
    // Both sides are in the file's own encoding here, not UTF-8.
    if (std::find(time.tagNames.begin(), time.tagNames.end(), tag) == time.tagNames.end()) {
        error = TagNotAmongNamesMessage(tagUtf8, label, names);
        return false;
    }
    dialect.tagColumn = time.tagColumn;
    dialect.tag = tag;
    return true;
}
