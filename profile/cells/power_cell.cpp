#include "profile/cells/power_cell.h"

#include <cstring>
#include <string>

#include "decimal/characters.h"
#include "profile/cells/cells.h"

namespace {

constexpr bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The longest cell the slow way looks at: the field's characters and room for the grouping
// and the unit around them.
constexpr std::size_t kLongestCell = 3 * kFieldReadLimit;

constexpr char kNoBreakSpace[] = "\xC2\xA0";
constexpr char kNarrowNoBreakSpace[] = "\xE2\x80\xAF";
constexpr char kRightSingleQuotationMark[] = "\xE2\x80\x99";

bool StartsWith(const char* p, const char* end, const char* bytes) {
    const std::size_t n = std::strlen(bytes);
    return std::size_t(end - p) >= n && std::memcmp(p, bytes, n) == 0;
}

bool EndsWith(const char* p, const char* end, const char* bytes) {
    const std::size_t n = std::strlen(bytes);
    return std::size_t(end - p) >= n && std::memcmp(end - n, bytes, n) == 0;
}

// The length of a no-break space (either width) at p in the file's encoding, or 0.
std::size_t NoBreakSpaceAt(const char* p, const char* end, const NumberFormat& format) {
    if (format.windows1250) return static_cast<unsigned char>(*p) == 0xA0 ? 1 : 0;
    if (StartsWith(p, end, kNoBreakSpace)) return 2;
    return StartsWith(p, end, kNarrowNoBreakSpace) ? 3 : 0;
}

std::size_t NoBreakSpaceBefore(const char* p, const char* end, const NumberFormat& format) {
    if (format.windows1250) return static_cast<unsigned char>(end[-1]) == 0xA0 ? 1 : 0;
    if (EndsWith(p, end, kNoBreakSpace)) return 2;
    return EndsWith(p, end, kNarrowNoBreakSpace) ? 3 : 0;
}

// The blanks around a cell: the field's, and no-break spaces.
void Trim(const char*& p, const char*& end, const NumberFormat& format) {
    for (std::size_t n; p != end; p += n)
        if ((n = IsFieldBlank(*p) ? 1 : NoBreakSpaceAt(p, end, format)) == 0) break;
    for (std::size_t n; end != p; end -= n)
        if ((n = IsFieldBlank(end[-1]) ? 1 : NoBreakSpaceBefore(p, end, format)) == 0) break;
}

// The length of an apostrophe at p, as Swiss settings group thousands: the ASCII one, or the
// right single quotation mark Excel may write in its place; 0 for none.
std::size_t ApostropheAt(const char* p, const char* end, const NumberFormat& format) {
    if (*p == '\'') return 1;
    if (format.windows1250) return static_cast<unsigned char>(*p) == 0x92 ? 1 : 0;
    return StartsWith(p, end, kRightSingleQuotationMark) ? 3 : 0;
}

// The length of a thousands separator at p: a space, a no-break space of either width, an
// apostrophe, or the separator that is not the decimal one; 0 for none.
std::size_t GroupingAt(const char* p, const char* end, const NumberFormat& format) {
    if (*p == ' ' || *p == (format.decimalSeparator == ',' ? '.' : ',')) return 1;
    if (const std::size_t apostrophe = ApostropheAt(p, end, format)) return apostrophe;
    return NoBreakSpaceAt(p, end, format);
}

// A unit after the number: its letters taken off the end.
bool TakeUnit(const char* p, const char*& end, const NumberFormat& format, PowerCell& cell) {
    const char* start = end;
    while (start != p && IsLetter(start[-1])) --start;
    if (start == end) return true;
    if (!UnitOfWord(std::string(start, end), cell.unit)) return false;
    cell.unitWritten = true;
    end = start;
    Trim(p, end, format);
    return true;
}

// The integer part's digits without their grouping: a first group of one to three digits,
// then groups of three, each after the same separator. False when a separator breaks that.
bool Ungroup(const char*& p, const char* end, const NumberFormat& format, std::string& digits) {
    const char* start = p;
    while (p != end && IsDigit(*p)) digits += *p++;
    if (p == start || p == end) return true;
    const std::size_t separator = GroupingAt(p, end, format);
    if (separator == 0) return true;
    if (p - start > 3) return false;
    const char* kind = p;
    while (std::size_t(end - p) >= separator && std::memcmp(p, kind, separator) == 0) {
        p += separator;
        for (int i = 0; i < 3; ++i) {
            if (p == end || !IsDigit(*p)) return false;
            digits += *p++;
        }
        if (p != end && IsDigit(*p)) return false;
    }
    // The groups end the integer part: another separator there is no number.
    return p == end || !GroupingAt(p, end, format);
}

}  // namespace

bool IsErrorCode(const char* text, std::size_t length) {
    const char* p = text;
    const char* end = text + length;
    while (end != p && IsFieldBlank(end[-1])) --end;
    if (end - p < 3 || *p != '#') return false;
    bool mark = false;
    for (const char* c = p + 1; c != end; ++c) {
        if (IsFieldBlank(*c) || *c == '#') return false;
        mark = mark || *c == '!' || *c == '?' || *c == '/';
    }
    return mark;
}

bool IsCommentLine(const char* text, std::size_t length) {
    if (length == 0 || text[0] != '#') return false;
    // The first cell ends at any delimiter a profile may have.
    std::size_t cell = 1;
    while (cell < length && !std::memchr(";,\t|", text[cell], 4)) ++cell;
    return !IsErrorCode(text, cell);
}

bool IsRuleLine(const char* text, std::size_t length, char delimiter) {
    if (delimiter != kBar) return false;
    std::size_t dashes = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] == '-') ++dashes;
        else if (text[i] != '+' && !IsFieldBlank(text[i])) return false;
    }
    return dashes >= 3;
}

bool IsNoValueMark(const char* text, std::size_t length) {
    const char* p = text;
    const char* end = text + length;
    while (p != end && IsFieldBlank(*p)) ++p;
    while (end != p && IsFieldBlank(end[-1])) --end;
    if (IsErrorCode(p, std::size_t(end - p))) return true;
    std::string lower(p, end);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (lower.compare(0, 4, "err:") == 0) return true;
    for (const char* mark : {"-", "--", "n/a", "na", "nan", "null", "none"})
        if (lower == mark) return true;
    return false;
}

PowerCell ReadSpreadsheetNumber(const char* text, std::size_t length, const NumberFormat& format) {
    PowerCell cell;
    const char* p = text;
    const char* end = text + length;
    Trim(p, end, format);
    if (std::size_t(end - p) > kLongestCell || !TakeUnit(p, end, format, cell) || p == end)
        return {};
    std::string clean;
    if (*p == '-' || *p == '+') clean += *p++;
    else if (!format.windows1250 && end - p > 3 && std::memcmp(p, "\xE2\x88\x92", 3) == 0) {
        clean += '-';  // U+2212, the minus sign of typeset tables
        p += 3;
    }
    const bool hasSign = !clean.empty();
    if (!Ungroup(p, end, format, clean)) return {};
    clean.append(p, end);
    double number;
    if (ReadFieldDouble(clean.data(), clean.size(), number, format.decimalSeparator).accepted) {
        cell.value = CellValue::kNumber;
        cell.number = number;
        return cell;
    }
    // A signed zero, which the field's rules refuse: zero power.
    if (hasSign && clean.size() > 1 && clean[1] == '0' &&
        ReadFieldDouble(clean.data() + 1, clean.size() - 1, number, format.decimalSeparator).accepted &&
        number == 0) {
        cell.value = CellValue::kNumber;
        cell.number = 0;
        return cell;
    }
    return {};
}
