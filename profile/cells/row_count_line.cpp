/*
 * Parses the line by narrowing it to its text without outer blanks, then taking the fixed words in
 * turn from the left; the first mismatch ends it with false.
 */
#include "profile/cells/row_count_line.h"

#include <cstring>

#include "decimal/characters.h"
#include "field/field_text.h"

namespace {

// The words at p, moving past them.
bool Take(const char*& p, const char* end, const char* words) {
    const std::size_t length = std::strlen(words);
    if (std::size_t(end - p) < length || std::memcmp(p, words, length) != 0) return false;
    p += length;
    return true;
}

}  // namespace

bool ReadRowCountLine(const char* text, std::size_t length, std::uint64_t& rows) {
    const char* p = text;
    const char* end = text + length;
    while (p != end && IsFieldBlank(*p)) ++p;
    while (end != p && IsFieldBlank(end[-1])) --end;
    const bool psql = Take(p, end, "(");
    rows = 0;
    const char* digits = p;
    // Eighteen digits can't overflow 64 bits; a nineteenth stays at p, where the word expected
    // next then fails to match. rows is overwritten even when the result is false.
    for (; p != end && IsDigit(*p) && p - digits < 18; ++p) rows = rows * 10 + std::uint64_t(*p - '0');
    if (p == digits || !Take(p, end, rows == 1 ? " row" : " rows")) return false;
    if (psql) return Take(p, end, ")") && p == end;
    // MySQL: the time the query took may follow.
    return Take(p, end, " in set") && (p == end || *p == ' ');
}
