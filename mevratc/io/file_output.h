#pragma once
// Writing a whole output file (a plot, a report) in one go.

#include <string>

// False when the file cannot be created or not all of it was written.
bool WriteWholeFile(const std::string& path, const std::string& content);
