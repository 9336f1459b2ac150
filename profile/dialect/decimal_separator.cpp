#include "profile/dialect/decimal_separator.h"

#include <algorithm>

#include "decimal/characters.h"

namespace {

struct Evidence {
    int comma = 0, point = 0;           // cells that prove it
    bool commaSeen = false, pointSeen = false;  // shown before three digits only
};

void Weigh(const std::string& cell, Evidence& evidence) {
    const std::size_t commas = std::size_t(std::count(cell.begin(), cell.end(), ','));
    const std::size_t points = std::size_t(std::count(cell.begin(), cell.end(), '.'));
    if (commas + points == 0) return;
    if (commas > 0 && points > 0) {
        (cell.rfind(',') > cell.rfind('.') ? evidence.comma : evidence.point) += 1;
        return;
    }
    const char separator = commas ? ',' : '.';
    int& proves = commas ? evidence.comma : evidence.point;
    int& other = commas ? evidence.point : evidence.comma;
    if (commas + points > 1) {
        ++other;
        return;
    }
    const std::size_t at = cell.find(separator);
    std::size_t digits = 0;
    while (at + 1 + digits < cell.size() && IsDigit(cell[at + 1 + digits])) ++digits;
    std::size_t start = at;
    while (start > 0 && IsDigit(cell[start - 1])) --start;
    const bool loneZero = at - start == 1 && cell[start] == '0';
    if (digits != 3 || loneZero || at == start) ++proves;
    else (commas ? evidence.commaSeen : evidence.pointSeen) = true;
}

}  // namespace

char DetectDecimalSeparator(const std::vector<std::string>& numberCells, char delimiter) {
    Evidence evidence;
    for (const std::string& cell : numberCells) Weigh(cell, evidence);
    if (evidence.comma != evidence.point) return evidence.comma > evidence.point ? ',' : '.';
    if (evidence.comma == 0 && evidence.pointSeen && !evidence.commaSeen) return '.';
    if (evidence.comma == 0 && evidence.commaSeen && !evidence.pointSeen) return ',';
    return delimiter == ',' ? '.' : ',';
}
