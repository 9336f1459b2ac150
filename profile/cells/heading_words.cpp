/*
 * Turns UTF-8 text into plain lower-case ASCII so that headings and labels can be compared. The
 * text is decoded one code point at a time, and each is folded to letters or to nothing.
 * HeadingWords takes nothing as the end of a word, FoldedText as the sign to copy the original
 * bytes, and IsTotalsLabel looks at the first word alone.
 */
#include "profile/cells/heading_words.h"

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
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(at++);
    const int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : 0;
    if (extra == 0 || at + std::size_t(extra) > text.size()) return first;
    // Keeps the lead byte's own bits: mask 0x1F, 0x0F or 0x07. The bytes C4 8D give 4, then 4 << 6
    // | 0x0D = 0x10D, the letter č.
    unsigned code = first & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        // Here at is still just past the first byte, so the bytes after a broken start are read
        // again on their own.
        if ((byte(at + std::size_t(i)) & 0xC0) != 0x80) return first;
        code = code << 6 | (byte(at + std::size_t(i)) & 0x3F);
    }
    at += std::size_t(extra);
    return code;
}

// The character as lower-case ASCII letters and digits, or "" for a separator.
std::string Folded(unsigned code) {
    if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) return std::string(1, char(code));
    if (code >= 'A' && code <= 'Z') return std::string(1, char(code - 'A' + 'a'));
    // Comes before the table, whose '*' would otherwise get into the word.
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

bool IsTotalsLabel(const std::string& utf8) {
    const std::vector<std::string> words = HeadingWords(utf8);
    if (words.empty()) return false;
    // The whole word must match: "Sum 2" is a total, "Summary" is not.
    for (const char* label : {"celkem", "soucet", "suma", "sum", "summe", "total", "gesamt", "prumer",
                              "average", "avg", "mean", "mittelwert", "durchschnitt", "min", "max",
                              "minimum", "maximum"})
        if (words[0] == label) return true;
    return false;
}
