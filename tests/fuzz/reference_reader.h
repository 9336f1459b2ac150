#pragma once
// A second reading of a data file, written straight from the documented rules with glibc's
// strtof for the numbers and none of the reader's code: white space between numbers, a
// number is the longest text of the file syntax from where it starts, the first 87 count,
// the first problem in file order is the outcome.

#include <cstddef>

#include "model/characteristic_loader.h"

LoadOutcome ReferenceRead(const char* data, std::size_t size, PerformanceTable& table);
