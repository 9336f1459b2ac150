// mevratc's console writer given text in pieces cut anywhere, as an output buffer hands it
// over: the same UTF-8 line cut at each of its bytes in turn (inside characters too), then
// byte by byte, then a Windows-1250 line once that encoding is said, and UTF-16 lines in
// both byte orders. On a console
// (tests/mevratc/wine-check runs it on one) every line must show whole, without U+FFFD.

#include <string>
#include <utility>

#include "mevratc/io/console.h"

int main() {
    // No blanks: Wine's console draws them as cursor moves, which the check cannot read.
    const std::string line = "V\xc3\xbdstupn\xc3\xad_teplota_\xc4\x8d\xc5\xa1\xc5\x99\xc5\xbe_\xe2\x82\xac\n";
    bool written = true;
    for (std::size_t cut = 1; cut < line.size(); ++cut) {
        written &= WriteStandard(StandardStream::kOutput, line.data(), cut);
        written &= WriteStandard(StandardStream::kOutput, line.data() + cut, line.size() - cut);
    }
    for (char c : line) written &= WriteStandard(StandardStream::kOutput, &c, 1);
    SetStandardOutputEncoding(TextEncoding::kWindows1250);
    const std::string windows1250 = "Datum_a_\xe8" "as;P\xf8\xedkon\n";
    written &= WriteStandard(StandardStream::kOutput, windows1250.data(), windows1250.size());
    // A UTF-16 profile's rows: a little-endian line cut at each of its bytes (within a code
    // unit too), then a big-endian one byte by byte. (Wine's console shows a surrogate pair
    // as two U+FFFD however it is written, so none is among them.)
    SetStandardOutputEncoding(TextEncoding::kUtf16Le);
    const std::string little("\x0c\x01i\0n\0n\0\xfd\0_\0\xac\x20\n\0", 16);  // Činný_€
    for (std::size_t cut = 1; cut < little.size(); ++cut) {
        written &= WriteStandard(StandardStream::kOutput, little.data(), cut);
        written &= WriteStandard(StandardStream::kOutput, little.data() + cut, little.size() - cut);
    }
    SetStandardOutputEncoding(TextEncoding::kUtf16Be);
    std::string big = little;
    for (std::size_t i = 0; i < big.size(); i += 2) std::swap(big[i], big[i + 1]);
    for (char c : big) written &= WriteStandard(StandardStream::kOutput, &c, 1);
    return written ? 0 : 1;
}
