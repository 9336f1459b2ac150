#include "profile/dialect/decimal_separator.h"

#include <algorithm>

#include "decimal/characters.h"

namespace {

struct Evidence {
    int comma = 0, point = 0;  // cells that prove it
};

// What a column's cells say beyond proof.
struct ColumnShows {
    bool commaSeen = false, pointSeen = false;  // shown before three digits only
    bool wholeHundreds = false;                    // a whole number of three digits (100 to 999)
    std::string cell;                           // a cell that shows a separator before three digits
};

// Whether digits and a thousands' space, no-break space, narrow no-break space or apostrophe
// end right before `at`: then the separator after the group is no second grouping, but the
// decimal one. (A space with no digit before it pads the cell.)
bool GroupEndsBefore(const std::string& cell, std::size_t at) {
    const auto byte = [&cell](std::size_t i) { return static_cast<unsigned char>(cell[i]); };
    std::size_t length = 0;  // of the grouping character's bytes
    if (at >= 1 && (byte(at - 1) == ' ' || byte(at - 1) == '\'' || byte(at - 1) == 0xA0)) length = 1;
    if (at >= 2 && byte(at - 1) == 0xA0 && byte(at - 2) == 0xC2) length = 2;  // U+00A0
    if (at >= 3 && (byte(at - 1) == 0xAF || byte(at - 1) == 0x99) && byte(at - 2) == 0x80 && byte(at - 3) == 0xE2)
        length = 3;  // U+202F, U+2019
    return length > 0 && at > length && IsDigit(cell[at - length - 1]);
}

void Weigh(const std::string& cell, Evidence& evidence, ColumnShows& shows) {
    const std::size_t commas = std::size_t(std::count(cell.begin(), cell.end(), ','));
    const std::size_t points = std::size_t(std::count(cell.begin(), cell.end(), '.'));
    if (commas + points == 0) {
        std::size_t digits = 0, lead = 0;
        while (lead < cell.size() && !IsDigit(cell[lead])) ++lead;
        while (lead + digits < cell.size() && IsDigit(cell[lead + digits])) ++digits;
        shows.wholeHundreds = shows.wholeHundreds || (digits == 3 && cell[lead] != '0');
        return;
    }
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
    if (digits != 3 || loneZero || at == start || at - start > 3 || GroupEndsBefore(cell, start)) {
        ++proves;
        return;
    }
    (commas ? shows.commaSeen : shows.pointSeen) = true;
    const std::size_t first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
    if (shows.cell.empty()) shows.cell = cell.substr(first, last + 1 - first);  // without its padding
}

}  // namespace

DecimalFound DetectDecimalSeparator(const std::vector<std::vector<std::string>>& columns, char delimiter) {
    Evidence evidence;
    std::vector<ColumnShows> shown(columns.size());
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (const std::string& cell : columns[c]) Weigh(cell, evidence, shown[c]);
    DecimalFound found;
    found.separator = delimiter == ',' ? '.' : ',';
    if (evidence.comma != evidence.point) {
        found.separator = evidence.comma > evidence.point ? ',' : '.';
        return found;
    }
    if (evidence.comma != 0) return found;
    // No proof: a column of whole numbers grouped proves the other separator; a column that
    // shows one separator before three digits and nothing else is undecided.
    bool pointSeen = false, commaSeen = false, pointGroups = false, commaGroups = false;
    for (const ColumnShows& column : shown) {
        pointSeen = pointSeen || column.pointSeen;
        commaSeen = commaSeen || column.commaSeen;
        pointGroups = pointGroups || (column.pointSeen && !column.commaSeen && column.wholeHundreds);
        commaGroups = commaGroups || (column.commaSeen && !column.pointSeen && column.wholeHundreds);
    }
    if (pointGroups != commaGroups) {
        found.separator = pointGroups ? ',' : '.';
        return found;
    }
    if (pointSeen == commaSeen) return found;
    found.separator = pointSeen ? '.' : ',';
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (shown[c].pointSeen || shown[c].commaSeen) {
            found.undecidedColumns.push_back(int(c));
            if (found.undecidedCell.empty()) found.undecidedCell = shown[c].cell;
        }
    return found;
}

char PowerDecimalSeparator(char shown, PowerUnit unit, UnitSource source) {
    if (source == UnitSource::kNone) return 0;
    const bool wholeUnit = unit == PowerUnit::kWatt || unit == PowerUnit::kWattHour || unit == PowerUnit::kJoule;
    return wholeUnit ? (shown == ',' ? '.' : ',') : shown;
}
