#pragma once
// The message for a power text that the field rules rejected.

#include <string>

#include "field/field_text.h"

// "<place>, sloupec <column>: Please enter a number.": the dialog's message after where the
// text came from and the column (from 1) of the character that keeps it from being a number.
std::string RejectionMessage(const std::string& place, const FieldReading& reading);
