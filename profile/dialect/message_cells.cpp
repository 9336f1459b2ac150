/*
 * Turns raw profile cells into text fit for a terminal. A heading first has its line breaks and
 * outer blanks tidied in the profile's own encoding, then gets the same decoding and masking as a
 * single cell. Column labels mask nothing themselves, so they expect finished headings.
 */
#include "profile/dialect/message_cells.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "profile/cells/text_encoding.h"

std::string CellForMessage(const std::string& cell, ProfileEncoding encoding) {
    const std::string text =
        encoding == ProfileEncoding::kWindows1250 ? Utf8FromWindows1250(cell) : cell;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    std::string shown;
    while (p < end) {
        std::uint32_t code;
        const int length =
            Utf8SequenceAt(reinterpret_cast<const char*>(p), reinterpret_cast<const char*>(end), code);
        // C0 and DEL; C1 (U+0080..U+009F); U+FFFD, a byte Windows-1250 leaves free.
        const bool control = length == 1 ? *p < 0x20 || *p == 0x7f : length == 2 && *p == 0xC2 && p[1] < 0xA0;
        const bool unknown = length <= 0 || (length == 3 && std::memcmp(p, "\xEF\xBF\xBD", 3) == 0);
        if (control || unknown) shown += '?';
        else shown.append(reinterpret_cast<const char*>(p), std::size_t(length));
        // Every pass moves at least one byte, so the loop ends: past the whole character, to the
        // end of the text for a negative length, by one byte for zero.
        p += length > 0 ? length : length < 0 ? end - p : 1;  // a cut-off one is one '?'
    }
    return shown;
}

std::string HeadingOf(const Cell& cell, ProfileEncoding encoding) {
    std::string text;
    // A CR LF pair becomes one space: in "a\r\nb" the LF finds the CR at the back and overwrites
    // it, giving "a b". A lone CR waits for the replace below.
    for (char c : CellText(cell))
        if (c != '\n' || text.empty() || text.back() != '\r') text += c == '\n' ? ' ' : c;
        else text.back() = ' ';
    std::replace(text.begin(), text.end(), '\r', ' ');
    // Padding is no part of the name ("    cas    | vykon_kw" centres its headings).
    const std::size_t first = text.find_first_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
    return CellForMessage(text, encoding);
}

std::string ColumnLabel(const std::vector<std::string>& headings, int column) {
    const std::string number = std::to_string(column + 1);
    return column < int(headings.size()) ? number + " (" + headings[column] + ")" : number;
}
