/*
 * Formats each value with FieldTextOf; out-of-range zeros come from the point, not from here.
 */
#include "profile/rows/row_format.h"

#include "field/field_text.h"

std::vector<std::string> RowCells(float power, const OperatingPoint& point) {
    return {FieldTextOf(power), FieldTextOf(point.realPower), FieldTextOf(point.exhaustTemp),
            FieldTextOf(point.massFlow), FieldTextOf(point.flueGasEnergy)};
}
