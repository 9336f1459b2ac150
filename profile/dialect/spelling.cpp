/*
 * Derives the plain spelling by matching two bytes at a time against a table of accented letters,
 * whose order must match that of the plain letters.
 */
#include "profile/dialect/spelling.h"

namespace {

// The letters of Czech with diacritics, in UTF-8 (two bytes each), and their plain letters.
constexpr char kCzechLetters[] = "áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ";
constexpr char kPlainLetters[] = "acdeeinorstuuyzACDEEINORSTUUYZ";
static_assert(sizeof kCzechLetters - 1 == 2 * (sizeof kPlainLetters - 1), "a plain letter for each");

}  // namespace

std::string Spelled(const std::string& czech, Spelling spelling) {
    if (spelling == Spelling::kCzech) return czech;
    std::string plain;
    for (std::size_t i = 0; i < czech.size(); ++i) {
        std::size_t letter = 0;
        // On the last byte, compare sets one byte against two and finds no match, so nothing is
        // read past the end.
        while (letter < sizeof kPlainLetters - 1 && czech.compare(i, 2, kCzechLetters + 2 * letter, 2) != 0)
            ++letter;
        if (letter < sizeof kPlainLetters - 1) {
            plain += kPlainLetters[letter];
            ++i;
        } else {
            plain += czech[i];
        }
    }
    return plain;
}
