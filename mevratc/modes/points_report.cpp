/*
 * Computes one operating point per requested power and collects the results as text cells under a
 * heading row, in the order the powers were given.
 */
#include "mevratc/modes/points_report.h"

#include "mevratc/exit_status.h"
#include "mevratc/modes/text_table.h"
#include "model/messages.h"
#include "model/operating_point.h"
#include "profile/cells/text_encoding.h"
#include "profile/rows/headings.h"
#include "profile/rows/row_format.h"

std::string OperatingPointsText(const PerformanceTable& table, const std::vector<float>& powers,
                                int& exitStatus) {
    std::vector<std::vector<std::string>> rows = {{kHeadingPower, kHeadingRealPower,
                                                   kHeadingExhaustTemp, kHeadingMassFlow,
                                                   kHeadingFlueGasEnergy}};
    exitStatus = kExitInRange;
    for (float power : powers) {
        const OperatingPoint point = CalculateOperatingPoint(table, power);
        rows.push_back(RowCells(power, point));
        if (!point.inRange) {
            // A sixth cell, beyond the five aligned ones, so the message widens no column. The
            // status set with it stays: a later power in range does not reset it.
            rows.back().push_back(Utf8FromWindows1250(kMsgOutOfRange));
            exitStatus = kExitOutOfRange;
        }
    }
    return LayOutTable(rows, 5);
}
