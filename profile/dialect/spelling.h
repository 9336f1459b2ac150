#pragma once
// The two spellings of the words a profile's reading is described in: the summary's plain
// letters, which a console shows in any code page, and the report's Czech. The words are
// written once, in Czech; the plain spelling is derived from them.

#include <string>

enum class Spelling { kPlain, kCzech };

// Czech words as the spelling writes them: kCzech as they are, kPlain with the letters of
// Czech without their diacritics ("středník" is "strednik", "Č" is "C"); every other
// character as it was.
std::string Spelled(const std::string& czech, Spelling spelling);
