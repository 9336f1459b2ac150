/*
 * Converts text between Windows-1250 and UTF-8 and decodes single UTF-8 sequences strictly. Both
 * conversions share one table of the upper 128 bytes: one indexes it by byte, the other searches
 * it by code point. Windows1250FromUtf8 has a looser decoding loop of its own and does not go
 * through Utf8SequenceAt.
 */
#include "profile/cells/text_encoding.h"

#include <cstdint>

namespace {

// Unicode of the bytes 0x80-0xFF; the five bytes the code page leaves free are U+FFFD.
constexpr uint16_t kUpperHalf[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

}  // namespace

int Utf8SequenceAt(const char* p, const char* end, std::uint32_t& code) {
    const auto byte = [](char c) { return std::uint32_t(static_cast<unsigned char>(c)); };
    const std::uint32_t lead = byte(*p);
    // Continuation bytes 80-BF, the leads C0 and C1, which could only begin overlong forms, and
    // F5-FF all give -1 here.
    const int extra = lead < 0x80 ? 0 : lead >= 0xC2 && lead < 0xE0 ? 1 : lead >= 0xE0 && lead < 0xF0 ? 2
                    : lead >= 0xF0 && lead < 0xF5 ? 3 : -1;
    if (extra < 0) return 0;
    // The second byte's range, which keeps out the overlong forms, the surrogates and what
    // lies past U+10FFFF.
    const std::uint32_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    // ED A0 would begin U+D800 and F4 90 would be U+110000, hence the two lower limits.
    const std::uint32_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // The shift leaves the lead's payload bits. E2 82 AC gives 0x2, then 0x82, then 0x20AC.
    code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        // The bytes before end have passed their range checks by now: E2 82 cut off gives -1, but
        // E2 41 gives 0. In both cases code holds only a partial value.
        if (p + i == end) return -1;
        const std::uint32_t next = byte(p[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return 0;
        code = code << 6 | (next & 0x3F);
    }
    return extra + 1;
}

std::string Utf8FromWindows1250(const std::string& text) {
    std::string utf8;
    utf8.reserve(text.size() + 8);
    for (char c : text) {
        const uint8_t byte = uint8_t(c);
        if (byte < 0x80) {
            utf8 += c;
            continue;
        }
        const uint16_t code = kUpperHalf[byte - 0x80];
        // Table entries lie between 0x80 and 0xFFFF, so two or three bytes are enough: 0x0160
        // becomes C5 A0, 0x20AC becomes E2 82 AC.
        if (code < 0x800) {
            utf8 += char(0xC0 | code >> 6);
        } else {
            utf8 += char(0xE0 | code >> 12);
            utf8 += char(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += char(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string Windows1250FromUtf8(const std::string& utf8) {
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const uint8_t lead = uint8_t(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        std::size_t j = i + 1;
        // Stops at the first byte that is no continuation, so a truncated character does not
        // swallow the one after it.
        for (; j < utf8.size() && j <= i + std::size_t(extra) && (uint8_t(utf8[j]) & 0xC0) == 0x80; ++j)
            code = code << 6 | (uint8_t(utf8[j]) & 0x3F);
        i = j;
        if (code < 0x80) {
            text += char(code);
            continue;
        }
        char byte = '?';
        // U+FFFD stands in the table for the free bytes; without its exclusion it would come out
        // as 0x98, the last of them, and not as '?'.
        for (int k = 0; k < 128; ++k)
            if (kUpperHalf[k] == code && code != 0xFFFD) byte = char(0x80 + k);
        text += byte;
    }
    return text;
}

std::size_t DisplayWidth(const std::string& utf8) {
    std::size_t width = 0;
    // Each code point counts as one column, combining and double-width ones too.
    for (char c : utf8) width += (uint8_t(c) & 0xC0) != 0x80;
    return width;
}
