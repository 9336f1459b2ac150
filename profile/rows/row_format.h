#pragma once
// One row of results: the requested power and the operating point, each value as the
// dialog's field shows it (FieldTextOf: "%.6g" with a three-digit exponent).

#include <cstddef>
#include <string>
#include <vector>

#include "decimal/format_g.h"
#include "model/operating_point.h"

// The five texts in the column order: requested power, real el. power, exhaust temperature,
// mass flow, flue-gas energy. Out of range, the last three are the dialog's zeros.
std::vector<std::string> RowCells(float power, const OperatingPoint& point);

// The same five texts and the out-of-range flag (0 or 1) as a CSV line with its new line.
constexpr std::size_t kMaxCsvRowLength = 5 * (decimal::kMaxFormattedLength + 1) + 2;
std::size_t FormatCsvRow(float power, const OperatingPoint& point, char* out);

// The CSV header line, with its new line.
std::string CsvHeader();
