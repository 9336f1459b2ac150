/*
 * Prepares the power points of a table once, so that many powers can be evaluated against them.
 * The constructor notes whether the points strictly ascend; Calculate depends on that, either
 * checking the range itself or passing the whole call on. AtRealPower checks neither order nor
 * range. The table is held by reference and must outlive the object.
 */
#include "mevratc/operating_point_search.h"

#include <cmath>
#include <limits>

#include "model/power_conversion.h"

OperatingPointSearch::OperatingPointSearch(const PerformanceTable& table) : table_(table) {
    // Slots past the last point stay infinite: Segment may probe them, and as infinity is below no
    // value they add nothing to its count.
    points_.fill(std::numeric_limits<float>::infinity());
    for (int k = 0; k < kPointCount; ++k) {
        points_[k] = TableEntry(table, kPowerRow, k);
        // Negated so that a NaN point clears the flag too, as an equal or falling one does.
        if (k > 0 && !(points_[k] > points_[k - 1])) ascending_ = false;
    }
    const double span = double(points_[kPointCount - 1]) - double(points_[0]);
    if (!ascending_ || !(span > 0) || !std::isfinite(span)) return;
    origin_ = points_[0];
    cellsPerKw_ = kCells / span;
    int previousCell = -1;
    gridded_ = true;
    for (int k = 1; k < kSegmentCount; ++k) {
        const int cell = Cell(std::nextafter(points_[k], std::numeric_limits<float>::infinity()));
        if (cell == previousCell) gridded_ = false;  // two points in one cell
        for (int c = cell + 1; c < kCells; ++c) cellSegments_[c] = static_cast<unsigned char>(k);
        previousCell = cell;
    }
}

OperatingPoint OperatingPointSearch::Calculate(float power) const {
    if (!ascending_) return CalculateOperatingPoint(table_, power);
    const float b = ToRealPower(power);
    // Written so that a NaN on the lower side is out of range, on the upper side in range.
    if (!(b >= points_[0]) || b > points_[kPointCount - 1]) {
        OperatingPoint point{};
        point.realPower = b;
        return point;
    }
    return AtRealPower(b);
}

OperatingPoint OperatingPointSearch::AtRealPower(float b) const {
    OperatingPoint point{};
    point.inRange = true;
    point.realPower = b;
    const int i = Segment(b);

    // The dialog's arithmetic, as CalculateOperatingPoint does it: double, stored as float.
    const double offset = double(b) - double(points_[i]);
    point.exhaustTemp = float(offset * double(TableEntry(table_, kTemperatureSlopeRow, i)) +
                              double(TableEntry(table_, kTemperatureRow, i)));
    point.massFlow = float(offset * double(TableEntry(table_, kMassFlowSlopeRow, i)) +
                           double(TableEntry(table_, kMassFlowRow, i)));
    // Starts from the values already rounded to float, which affects the last digits. For 275 and
    // 0.31: (275 + 273.15) * 0.31 * 0.5107 is about 86.78.
    point.flueGasEnergy =
        float(((double(point.exhaustTemp) + 273.15) * double(point.massFlow)) * 0.5107);
    return point;
}
