#pragma once
// The interval an energy is turned into power over. Decides: for a power or a demand column
// in a unit of energy, the minutes each row's energy covers. Reads: the columns' units, the
// head's most common step. Writes: ProfileDialect::conversionMinutes. --interval gives it in
// place of the step; with neither, the energy is refused, naming its column.

#include <string>

#include "profile/dialect/dialect.h"
#include "profile/dialect/head_table.h"

bool DecideEnergyInterval(const HeadTable& head, const DialectOptions& options, ProfileDialect& dialect,
                          std::string& error);
