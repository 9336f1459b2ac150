#pragma once
// One row of results: the requested power and the operating point, each value as the
// dialog's field shows it (FieldTextOf: "%.6g" with a three-digit exponent).

#include <string>
#include <vector>

#include "model/operating_point.h"

// The five texts in the column order: requested power, real el. power, exhaust temperature,
// mass flow, flue-gas energy. Out of range, the last three are the dialog's zeros.
std::vector<std::string> RowCells(float power, const OperatingPoint& point);
