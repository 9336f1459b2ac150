/*
 * Turns one heat result into text cells: heat, stack temperature, water outlet, water flow,
 * reference heat only with hasReference, then the limit mark. Both branches yield the same count,
 * five or six.
 */
#include "mevratc/modes/heat_cells.h"

#include "field/field_text.h"

std::vector<std::string> HeatCells(const ExchangerSettings& settings, const HeatPoint* heat) {
    if (!heat) {
        std::vector<std::string> cells = {FieldTextOf(0.0f), "", "", ""};
        if (settings.hasReference) cells.push_back(FieldTextOf(0.0f));
        // The empty mark keeps the count, so a cell the caller appends lands past the last
        // heading.
        cells.push_back("");
        return cells;
    }
    std::vector<std::string> cells = {FieldTextOf(heat->heat), FieldTextOf(heat->stackTemp),
                                      FieldTextOf(heat->waterOutlet), FieldTextOf(heat->waterFlow)};
    if (settings.hasReference) cells.push_back(FieldTextOf(heat->referenceHeat));
    cells.push_back(HeatLimitMark(heat->limit));
    return cells;
}
