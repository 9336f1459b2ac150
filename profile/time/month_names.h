#pragma once
// The names of the months as dates write them in the languages profiles come in: Czech and
// Slovak (nominative and genitive: "leden", "ledna", "január", "januára"), German and
// Austrian ("Januar", "Jänner", "März", "Mrz"), English ("January"), in full or shortened
// ("Jan", "Sept").

#include <cstddef>

// The month (1 to 12) a word names, the word as text of either encoding a profile may have
// (UTF-8 or Windows-1250), whatever its case and diacritics; 0 when it names none.
int MonthOfName(const char* word, std::size_t length);
