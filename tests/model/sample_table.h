#pragma once
// Helpers shared by the model tests: writing characteristic files and loading from text.

#include <string>
#include <vector>

#include "model/characteristic_loader.h"

// The 87 numbers of a characteristic with powers 2..30 kW, rising temperature and flow.
std::vector<std::string> ValidNumbers();
std::string Join(const std::vector<std::string>& numbers, const std::string& separator);

// Loads from text in memory, fed in pieces of the given size.
LoadOutcome LoadText(const std::string& text, PerformanceTable& table, std::size_t piece = 4096);

// The characteristic of data/data.txt, loaded (a test that gets it fails when it does not
// load).
PerformanceTable SampleTable();

// A table whose every entry is a marker value, to show what a load left alone.
PerformanceTable MarkedTable();
