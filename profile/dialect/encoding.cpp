#include "profile/dialect/encoding.h"

#include <cstdint>

#include "profile/cells/text_encoding.h"

namespace {

// Complete UTF-8 sequences only (an incomplete one at the end of a cut-off head is fine).
bool IsUtf8(const std::string& text, bool wholeInput) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        std::uint32_t code;
        const int length = Utf8SequenceAt(p, end, code);
        if (length < 0) return !wholeInput;
        if (length == 0) return false;
        p += length;
    }
    return true;
}

}  // namespace

ProfileEncoding DetectEncoding(const std::string& head, bool wholeInput) {
    if (head.compare(0, 3, kUtf8Bom) == 0) return ProfileEncoding::kUtf8Bom;
    return IsUtf8(head, wholeInput) ? ProfileEncoding::kUtf8 : ProfileEncoding::kWindows1250;
}
