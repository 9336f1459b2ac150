#pragma once
// Where a power text goes wrong, for the message that reports it. Only for texts that
// ReadFieldFloat rejected.

#include <cstddef>

// The column (from 1) of the first character that keeps the text from being a number under
// the field rules: the first one after the number that is not a blank, or where a number
// should start; for a number rejected by the zero rule ("-0", ".0"), its first character.
std::size_t RejectedColumn(const char* text, std::size_t length);
