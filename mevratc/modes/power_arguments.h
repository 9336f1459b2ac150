#pragma once
// The powers given on the command line, read with the dialog's field rules.

#include <string>
#include <vector>

// Reads argv[i] for each index; true when all are numbers. Otherwise error holds one line
// per rejected argument, naming its position and column, and nothing is to be computed.
bool ReadPowerArguments(const char* const* argv, const std::vector<int>& indexes,
                        std::vector<float>& powers, std::string& error);
