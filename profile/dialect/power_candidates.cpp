/*
 * Gathers what the choice of the power column needs, without choosing. Columns qualify by counting
 * the kinds of their cells over the data rows, while what a column says about itself is worked out
 * only on request, through a callback that joins heading, units and preamble. The dialect's time
 * columns, header, preamble and encoding must be settled before this runs, since they are read
 * here.
 */
#include "profile/dialect/power_candidates.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "profile/cells/power_cell.h"
#include "profile/dialect/column_quantity.h"
#include "profile/dialect/message_cells.h"
#include "profile/dialect/unit_evidence.h"

namespace {

// The columns mostly of numbers in the data rows, the time's aside; the marks where a value
// is not (#N/A, -) weigh neither way, and a totals row's sum under its label is no column's.
std::vector<int> NumericColumns(const HeadTable& head, const TimeColumns& time) {
    const std::vector<std::vector<CellKind>>& kinds = head.kinds;
    std::vector<int> dataRecords;
    for (int r : head.table.dataRecords)
        if (!IsTotalsRecord(head, r)) dataRecords.push_back(r);
    std::size_t width = 0;
    for (int r : dataRecords) width = std::max(width, kinds[r].size());
    std::vector<int> numeric;
    for (int c = 0; c < int(width); ++c) {
        if (c == time.column || c == time.second) continue;
        std::size_t numbers = 0, filled = 0;
        for (int r : dataRecords) {
            if (c >= int(kinds[r].size()) || kinds[r][c] == CellKind::kEmpty) continue;
            if (kinds[r][c] == CellKind::kNoValue) continue;
            ++filled;
            numbers += kinds[r][c] == CellKind::kNumber;
        }
        // A strict majority of the filled cells: 3 numbers among 5 pass (6 > 5), 2 among 4 do not,
        // and a column with nothing filled fails as 0 > 0.
        if (2 * numbers > filled) numeric.push_back(c);
    }
    return numeric;
}

// What column c says it holds; the preamble speaks for a column that does not name what it
// holds itself.
ColumnSays WhatColumnSaysWithPreamble(const HeadTable& head, int c, Quantity preambleSays,
                                      std::uint64_t preambleLine) {
    std::vector<std::string> unitTexts =
        UnitColumnAfter(head.records, head.table.dataRecords, c, head.windows1250).texts;
    if (c < int(head.units.size())) unitTexts.push_back(head.units[c]);
    ColumnSays says = WhatColumnSays(c < int(head.headings.size()) ? head.headings[c] : "", unitTexts);
    const bool named = IsNeverPower(says.quantity) || says.quantity == Quantity::kPower ||
                       says.quantity == Quantity::kEnergy;
    // Only the quantity and its line are replaced. The delivery flag found in the heading
    // survives, and SignTurned relies on it.
    if (!named && preambleSays != Quantity::kUnknown) {
        says.quantity = preambleSays;
        says.preambleLine = preambleLine;
    }
    return says;
}

}  // namespace

PowerColumnChoice PowerCandidates(const HeadTable& head, const DialectOptions& options,
                                  const ProfileDialect& dialect) {
    // Counted from each record's full column count, not its stored cells, because ChooseByNumber
    // uses it as the upper limit for a column number.
    std::size_t columns = 0;
    for (const HeadRecord& record : head.records) columns = std::max(columns, record.columns);
    PowerColumnChoice choice;
    choice.option = options.column;
    choice.numeric = NumericColumns(head, dialect.time);
    choice.headings = head.headings;
    choice.units = head.units;
    choice.columns = columns;
    choice.header = dialect.header;
    choice.oneColumn = dialect.oneColumn;
    // A dialect with a header must come with a valid headerRecord, which is used as an index here.
    if (dialect.header) choice.headerText = head.records[head.table.headerRecord].text;
    choice.delimiter = head.delimiter;
    choice.headingOf = [encoding = dialect.encoding](const Cell& cell) { return HeadingOf(cell, encoding); };
    std::uint64_t preambleLine = 0;
    // The preamble is the same for all columns, so it is searched once here and the callback keeps
    // copies of the result. The head itself is captured by reference.
    const Quantity preambleSays =
        PreambleSaysNoPower(head.records, dialect.preambleRecords, head.windows1250, preambleLine);
    choice.saysOf = [&head, preambleSays, preambleLine](int c) {
        return WhatColumnSaysWithPreamble(head, c, preambleSays, preambleLine);
    };
    choice.unitGiven = !options.unit.empty();
    return choice;
}

std::string ColumnHeading(const PowerColumnChoice& choice, ProfileEncoding encoding, int column) {
    if (column < 0 || !choice.header) return std::string();
    const std::string_view header = choice.headerText;
    return HeadingOf(CellAt(header.data(), header.size(), choice.delimiter, column), encoding);
}
