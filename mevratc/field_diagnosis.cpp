#include "mevratc/field_diagnosis.h"

#include "decimal/decimal_scanner.h"
#include "framework/portable/field_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// True when text[begin, end) is exactly one number of the field grammar.
bool IsNumber(const char* text, std::size_t begin, std::size_t end) {
    decimal::Scanner scanner(decimal::Grammar::kField);
    for (std::size_t i = begin; i < end; ++i)
        if (scanner.Feed(text[i]) != decimal::Scanner::Step::kTaken) return false;
    return scanner.Finish() == decimal::Scanner::Step::kEnded && !scanner.EndedBeforeExponent();
}

}  // namespace

std::size_t RejectedColumn(const char* text, std::size_t length) {
    // The same window and blanks as the field reading; a field is short, so trying every
    // end of the number costs nothing worth saving.
    if (length > kFieldReadLimit) length = kFieldReadLimit;
    std::size_t start = 0;
    while (start < length && IsBlank(text[start])) ++start;
    std::size_t end = length;
    while (end > start && !IsNumber(text, start, end)) --end;
    if (end == start) return start + 1;
    for (std::size_t i = end; i < length; ++i)
        if (!IsBlank(text[i])) return i + 1;
    return start + 1;
}
