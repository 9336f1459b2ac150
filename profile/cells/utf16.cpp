/*
 * Recognises UTF-16 and converts it to UTF-8 and back in pieces of any size. The decoder joins
 * bytes into code units in Decode and units into characters in Unit; the encoder takes code points
 * from Utf8SequenceAt and writes them with Put. What a piece cuts off stays in the object for the
 * next call, so one object must serve one stream, with its pieces in order. The decoder's first
 * fault is final, and Finish tells whether the input ended on a whole character.
 */
#include "profile/cells/utf16.h"

#include <algorithm>
#include <cstring>

#include "profile/cells/text_encoding.h"

namespace {

// Both ranges are half-open: first halves run from kHighFirst up to kLowFirst, second halves from
// there up to kLowEnd.
constexpr std::uint16_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowEnd = 0xE000;

// Writes the UTF-8 of code at out; returns its end.
char* PutUtf8(std::uint32_t code, char* out) {
    if (code < 0x80) {
        *out++ = char(code);
    } else if (code < 0x800) {
        *out++ = char(0xC0 | code >> 6);
        *out++ = char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = char(0xE0 | code >> 12);
        *out++ = char(0x80 | (code >> 6 & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    } else {
        *out++ = char(0xF0 | code >> 18);
        *out++ = char(0x80 | (code >> 12 & 0x3F));
        *out++ = char(0x80 | (code >> 6 & 0x3F));
        *out++ = char(0x80 | (code & 0x3F));
    }
    return out;
}

}  // namespace

bool Utf16BomAt(const char* bytes, std::size_t size, ByteOrder& order) {
    if (size < 2) return false;
    if (std::memcmp(bytes, "\xFF\xFE", 2) == 0) order = ByteOrder::kLittleEndian;
    else if (std::memcmp(bytes, "\xFE\xFF", 2) == 0) order = ByteOrder::kBigEndian;
    else return false;
    return true;
}

bool LooksLikeUtf16WithoutBom(const std::string& start) {
    // At most the first 256 bytes are looked at, and an odd last byte is ignored.
    const std::size_t units = std::min<std::size_t>(start.size(), 256) / 2;
    const auto text = [](char c) {
        return c == '\t' || c == '\r' || c == '\n' || static_cast<unsigned char>(c) >= 0x20;
    };
    std::size_t ascii[2] = {0, 0};  // the NUL first, or second
    for (std::size_t i = 0; i < units; ++i) {
        const char first = start[2 * i], second = start[2 * i + 1];
        if (first == '\0' && second == '\0') return false;
        ascii[0] += first == '\0' && text(second);
        ascii[1] += second == '\0' && text(first);
    }
    // A single NUL on the other side beside text rules it out, and three quarters of the units
    // must fit: 96 of 128.
    return units >= 2 && std::min(ascii[0], ascii[1]) == 0 && 4 * std::max(ascii[0], ascii[1]) >= 3 * units;
}

bool Utf16Decoder::Decode(const char* bytes, std::size_t size, std::string& utf8) {
    if (fault_ != Fault::kNone) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p + size;
    // Up to three bytes a code unit, four for a pair whose first half came before.
    const std::size_t at = utf8.size();
    // out is a raw pointer, so this bound must hold. The extra unit is the one that a waiting odd
    // byte completes.
    utf8.resize(at + 3 * (size / 2 + 1) + 1);
    char* out = &utf8[at];
    bool decoded = true;
    // An empty piece leaves the odd byte waiting.
    if (oddByte_ && p != end) {
        oddByte_ = false;
        const unsigned char second = *p++;
        decoded = Unit(std::uint16_t(big_ ? byte_ << 8 | second : second << 8 | byte_), out);
    }
    for (; decoded && end - p >= 2; p += 2)
        decoded = Unit(std::uint16_t(big_ ? p[0] << 8 | p[1] : p[1] << 8 | p[0]), out);
    // Trimmed before the result is returned, so that the characters ahead of a fault are kept.
    utf8.resize(std::size_t(out - utf8.data()));
    if (decoded && p != end) {
        oddByte_ = true;
        byte_ = *p;
    }
    return decoded;
}

// Takes one code unit. high_ can use 0 for "none waiting", as a first half is at least 0xD800.
bool Utf16Decoder::Unit(std::uint16_t unit, char*& out) {
    if (high_) {
        // The fault names the waiting first half, not the unit that failed to complete it.
        if (unit < kLowFirst || unit >= kLowEnd) return Fail(Fault::kUnpairedSurrogate, high_);
        // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        out = PutUtf8(0x10000 + (std::uint32_t(high_ - kHighFirst) << 10) + (unit - kLowFirst), out);
        high_ = 0;
        return true;
    }
    if (unit < 0x80) {
        lineFeeds_ += unit == '\n';
        carriageReturns_ += unit == '\r';
        *out++ = char(unit);
        return true;
    }
    if (unit >= kHighFirst && unit < kLowFirst) {
        high_ = unit;
        return true;
    }
    if (unit >= kLowFirst && unit < kLowEnd) return Fail(Fault::kUnpairedSurrogate, unit);
    out = PutUtf8(unit, out);
    return true;
}

// Returns false so that callers can return it directly; with fault_ set, Decode and Finish refuse
// from then on.
bool Utf16Decoder::Fail(Fault fault, std::uint16_t unit) {
    fault_ = fault;
    faultUnit_ = unit;
    return false;
}

bool Utf16Decoder::Finish() {
    if (fault_ != Fault::kNone) return false;
    // Checked first, so an odd byte after a waiting first half is reported as kOddLength.
    if (oddByte_) return Fail(Fault::kOddLength, 0);
    if (high_) return Fail(Fault::kUnpairedSurrogate, high_);
    return true;
}

char* Utf16Encoder::Put(std::uint32_t code, char* out) const {
    const auto unit = [this, &out](std::uint32_t u) {
        out[big_ ? 0 : 1] = char(u >> 8);
        out[big_ ? 1 : 0] = char(u & 0xFF);
        out += 2;
    };
    if (code < 0x10000) {
        unit(code);
    } else {
        // The reverse of Unit's sum: U+1F600 less 0x10000 is 0xF600, which splits into 0x3D and
        // 0x200, giving D83D DE00.
        unit(kHighFirst + ((code - 0x10000) >> 10));
        unit(kLowFirst + ((code - 0x10000) & 0x3FF));
    }
    return out;
}

void Utf16Encoder::Encode(const char* utf8, std::size_t size, std::string& utf16) {
    constexpr std::uint32_t kReplacement = 0xFFFD;
    std::uint32_t code = 0;
    std::size_t used = 0;
    // A sequence the last piece cut off: completed from this one's first bytes.
    while (pendingSize_ > 0) {
        const int length = Utf8SequenceAt(pending_, pending_ + pendingSize_, code);
        if (length < 0) {
            if (used == size) return;
            // This can't overrun the four bytes: a sequence is incomplete only while it has at
            // most three.
            pending_[pendingSize_++] = utf8[used++];
            continue;
        }
        char units[4];
        utf16.append(units, std::size_t(Put(length > 0 ? code : kReplacement, units) - units));
        // After a bad byte only that one is dropped and the rest is tried again, so the output is
        // the same wherever the text was cut.
        const std::size_t taken = length > 0 ? std::size_t(length) : 1;
        std::memmove(pending_, pending_ + taken, pendingSize_ - taken);
        pendingSize_ -= taken;
    }
    // A code unit for each byte at most: a pair for four.
    const std::size_t at = utf16.size();
    utf16.resize(at + 2 * (size - used));
    char* out = &utf16[at];
    const char* p = utf8 + used;
    const char* end = utf8 + size;
    // The place of the low byte within a unit; ASCII is written straight through it, without
    // decoding.
    const int low = big_ ? 1 : 0;
    while (p != end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            out[low] = *p++;
            out[1 - low] = '\0';
            out += 2;
            continue;
        }
        const int length = Utf8SequenceAt(p, end, code);
        if (length < 0) {
            // At most three bytes, as a fourth would have completed or refuted the sequence.
            pendingSize_ = std::size_t(end - p);
            std::memcpy(pending_, p, pendingSize_);
            break;
        }
        out = Put(length > 0 ? code : kReplacement, out);
        p += length > 0 ? length : 1;
    }
    utf16.resize(std::size_t(out - utf16.data()));
}
