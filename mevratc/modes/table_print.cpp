/*
 * Copies the table entries as text into rows of cells, one row per power point, and leaves the
 * column widths to LayOutTable.
 */
#include "mevratc/modes/table_print.h"

#include <vector>

#include "field/field_text.h"
#include "mevratc/modes/text_table.h"
#include "profile/rows/headings.h"

std::string TableText(const PerformanceTable& table) {
    std::vector<std::vector<std::string>> rows = {
        {"Bod", kHeadingRealPower, kHeadingExhaustTemp, kHeadingMassFlow,
         "Sklon teploty [st. C/kW]", "Sklon toku [kg/s/kW]"}};
    for (int k = 0; k < kPointCount; ++k) {
        rows.push_back({std::to_string(k + 1), FieldTextOf(TableEntry(table, kPowerRow, k)),
                        FieldTextOf(TableEntry(table, kTemperatureRow, k)),
                        FieldTextOf(TableEntry(table, kMassFlowRow, k))});
        // The last point starts no segment, so its row ends after four cells; LayOutTable accepts
        // rows shorter than the aligned count.
        if (k < kSegmentCount) {
            rows.back().push_back(FieldTextOf(TableEntry(table, kTemperatureSlopeRow, k)));
            rows.back().push_back(FieldTextOf(TableEntry(table, kMassFlowSlopeRow, k)));
        }
    }
    return LayOutTable(rows, 6);
}
