#pragma once
// Seeded random texts and values for the differential tests: numbers of the file and field
// syntaxes written in many ways (leading zeros, the point anywhere, long mantissas, exponents
// at the edges of the float and double ranges, texts at and next to rounding ties), and
// floats of every kind for the field formatting.

#include <random>
#include <string>

namespace random_numbers {

using Rng = std::mt19937_64;

// One number of the file syntax.
std::string FileNumber(Rng& rng);

// Blanks, a number with any exponent letter, blanks. Sometimes longer than the 31 characters
// a field reads, sometimes a near miss of the grammar (partial exponent, second point, stray
// sign); only characters of "0123456789+-.eEdD \t".
std::string FieldText(Rng& rng);

// Floats of all exponents, subnormals, infinities, the neighbours of six-digit rounding
// boundaries and exact six-digit ties. Never a NaN.
float FieldValue(Rng& rng);

}  // namespace random_numbers
