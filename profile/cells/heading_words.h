#pragma once
// The words of a column's heading, for telling what the column holds by its name whatever
// the case, the diacritics or the punctuation: "Datum a čas" and "DATUM_CAS" both give
// "datum", ...

#include <string>
#include <vector>

// Runs of letters and digits of a UTF-8 heading, in lower case, the letters of Latin
// alphabets without their diacritics ("č" is "c", "ß" is "ss"); any other character
// separates words.
std::vector<std::string> HeadingWords(const std::string& utf8);

// The text in lower case, the letters of Latin alphabets without their diacritics, every
// other character as it was: "Výkon [kW]" is "vykon [kw]".
std::string FoldedText(const std::string& utf8);
