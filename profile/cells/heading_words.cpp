#include "profile/cells/heading_words.h"

#include <cstdint>

#include "decimal/characters.h"
#include "profile/cells/text_encoding.h"

namespace {

// U+00C0 to U+017F without their diacritics; ' ' for the signs among them, '*' for U+00DF,
// which is two letters.
constexpr char kLatin1[] = "aaaaaaaceeeeiiiidnooooo ouuuuyt*aaaaaaaceeeeiiiidnooooo ouuuuyty";
constexpr char kLatinExtendedA[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkklllllllllln"
    "nnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// The extra one is the terminating zero. Letters are looked up by their offset in the range, so
// one left out would shift all that follow.
static_assert(sizeof kLatin1 == 64 + 1, "a letter for each of U+00C0 to U+00FF");
static_assert(sizeof kLatinExtendedA == 128 + 1, "a letter for each of U+0100 to U+017F");

// The next character of the text as a code point; a byte that does not start a complete
// sequence stands for itself.
unsigned NextCodePoint(const std::string& text, std::size_t& at) {
    std::uint32_t code;
    const int length = Utf8SequenceAt(text.data() + at, text.data() + text.size(), code);
    if (length <= 0) return static_cast<unsigned char>(text[at++]);
    at += std::size_t(length);
    return code;
}

// The character as lower-case ASCII letters and digits, or "" for a separator.
std::string Folded(unsigned code) {
    if ((code >= 'a' && code <= 'z') || (code < 0x80 && IsDigit(char(code)))) return std::string(1, char(code));
    if (code >= 'A' && code <= 'Z') return std::string(1, char(code - 'A' + 'a'));
    if (code == 0xDF) return "ss";
    char letter = ' ';
    if (code >= 0xC0 && code < 0x100) letter = kLatin1[code - 0xC0];
    if (code >= 0x100 && code < 0x180) letter = kLatinExtendedA[code - 0x100];
    return letter == ' ' ? "" : std::string(1, letter);
}

}  // namespace

std::vector<std::string> HeadingWords(const std::string& utf8) {
    std::vector<std::string> words;
    std::string word;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::string letters = Folded(NextCodePoint(utf8, at));
        if (!letters.empty()) {
            word += letters;
            continue;
        }
        if (!word.empty()) words.push_back(word);
        word.clear();
    }
    // The last word may have no separator after it.
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string FoldedText(const std::string& utf8) {
    std::string folded;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const std::string letters = Folded(NextCodePoint(utf8, at));
        folded += letters.empty() ? utf8.substr(start, at - start) : letters;
    }
    return folded;
}
