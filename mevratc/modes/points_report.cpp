/*
 * Builds a heading row and one row per power, then leaves the alignment to LayOutTable. Each power
 * goes through CalculateOperatingPoint and, with an exchanger, HeatToWater; a single point out of
 * range sets the exit status for the whole table.
 */
#include "mevratc/modes/points_report.h"

#include "mevratc/exit_status.h"
#include "mevratc/modes/heat_cells.h"
#include "mevratc/modes/text_table.h"
#include "model/messages.h"
#include "model/operating_point.h"
#include "profile/cells/text_encoding.h"
#include "profile/rows/headings.h"
#include "profile/rows/row_format.h"

std::string OperatingPointsText(const PerformanceTable& table, const std::vector<float>& powers,
                                const ExchangerSettings* exchanger, int& exitStatus) {
    std::vector<std::vector<std::string>> rows = {{kHeadingPower, kHeadingRealPower,
                                                   kHeadingExhaustTemp, kHeadingMassFlow,
                                                   kHeadingFlueGasEnergy}};
    if (exchanger) {
        const std::vector<std::string> headings = HeatHeadings(*exchanger, false);
        rows[0].insert(rows[0].end(), headings.begin(), headings.end());
    }
    // Taken after the heat headings have joined, so the out-of-range message pushed later lies
    // beyond this count and is not aligned.
    const std::size_t aligned = rows[0].size();
    exitStatus = kExitInRange;
    for (float power : powers) {
        const OperatingPoint point = CalculateOperatingPoint(table, power);
        rows.push_back(RowCells(power, point));
        if (exchanger) {
            const HeatPoint heat = HeatToWater(*exchanger, point.exhaustTemp, point.massFlow);
            // The heat of a point out of range is dropped here: nullptr makes HeatCells return
            // placeholders of the same count, which keeps the message behind the last column.
            const std::vector<std::string> cells = HeatCells(*exchanger, point.inRange ? &heat : nullptr);
            rows.back().insert(rows.back().end(), cells.begin(), cells.end());
        }
        if (!point.inRange) {
            rows.back().push_back(Utf8FromWindows1250(kMsgOutOfRange));
            exitStatus = kExitOutOfRange;
        }
    }
    return LayOutTable(rows, aligned);
}
