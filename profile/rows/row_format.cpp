#include "profile/rows/row_format.h"

#include "field/field_text.h"
#include "profile/rows/headings.h"

std::vector<std::string> RowCells(float power, const OperatingPoint& point) {
    return {FieldTextOf(power), FieldTextOf(point.realPower), FieldTextOf(point.exhaustTemp),
            FieldTextOf(point.massFlow), FieldTextOf(point.flueGasEnergy)};
}

std::size_t FormatCsvRow(float power, const OperatingPoint& point, char* out) {
    // FieldTextOf without the string: the value widened to double, FormatG6.
    char* p = out;
    const float values[] = {power, point.realPower, point.exhaustTemp, point.massFlow,
                            point.flueGasEnergy};
    for (float value : values) {
        p += decimal::FormatG6(double(value), p);
        *p++ = ',';
    }
    *p++ = point.inRange ? '0' : '1';
    *p++ = '\n';
    return std::size_t(p - out);
}

std::string CsvHeader() {
    std::string header;
    for (const char* heading : {kHeadingPower, kHeadingRealPower, kHeadingExhaustTemp,
                                kHeadingMassFlow, kHeadingFlueGasEnergy}) {
        header += heading;
        header += ',';
    }
    return header + kHeadingOutOfRange + '\n';
}
