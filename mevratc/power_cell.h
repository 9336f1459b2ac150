#pragma once
// A power cell of a profile: the dialog's field rules, with the profile's decimal separator
// in place of the point (with a decimal comma, a point is as foreign as a comma is in the
// dialog).

#include <cstddef>

bool ReadPowerCell(const char* text, std::size_t length, char decimalSeparator, float& power);

// The column within the cell (from 1) where a rejected cell goes wrong (RejectedColumn).
std::size_t RejectedPowerColumn(const char* text, std::size_t length, char decimalSeparator);

// Nothing but blanks and tabs: a missing value.
bool IsEmptyCell(const char* text, std::size_t length);
