/*
 * Lists the loaded table, one row per point numbered from 1, with the slopes of the segment
 * starting there and, with an exchanger, the heat computed from that point's temperature and mass
 * flow. LayOutTable then aligns the rows under the headings.
 */
#include "mevratc/modes/table_print.h"

#include <vector>

#include "field/field_text.h"
#include "mevratc/modes/heat_cells.h"
#include "mevratc/modes/text_table.h"
#include "profile/rows/headings.h"

std::string TableText(const PerformanceTable& table, const ExchangerSettings* exchanger) {
    std::vector<std::vector<std::string>> rows = {
        {"Bod", kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
         "Sklon teploty [st. C/kW]", "Sklon toku [kg/s/kW]"}};
    if (exchanger) {
        const std::vector<std::string> headings = HeatHeadings(*exchanger, false);
        rows[0].insert(rows[0].end(), headings.begin(), headings.end());
    }
    for (int k = 0; k < kPointCount; ++k) {
        rows.push_back({std::to_string(k + 1), FieldTextOf(TableEntry(table, kPowerRow, k)),
                        FieldTextOf(TableEntry(table, kTemperatureRow, k)),
                        FieldTextOf(TableEntry(table, kMassFlowRow, k))});
        // There is one segment fewer than points, so the last row gets no slopes and holds four
        // cells.
        if (k < kSegmentCount) {
            rows.back().push_back(FieldTextOf(TableEntry(table, kTemperatureSlopeRow, k)));
            rows.back().push_back(FieldTextOf(TableEntry(table, kMassFlowSlopeRow, k)));
        }
        if (!exchanger) continue;
        // Six is the count of headings before the heat ones. Without the padding, the last point's
        // heat would begin under the temperature slope.
        rows.back().resize(6);  // the last point starts no segment: its slopes are empty
        const HeatPoint heat = HeatToWater(*exchanger, TableEntry(table, kTemperatureRow, k),
                                           TableEntry(table, kMassFlowRow, k));
        const std::vector<std::string> cells = HeatCells(*exchanger, &heat);
        rows.back().insert(rows.back().end(), cells.begin(), cells.end());
    }
    // All headings count as aligned, since no row carries a trailing message.
    return LayOutTable(rows, rows[0].size());
}
