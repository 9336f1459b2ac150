#include "profile/cells/utf16.h"

#include <algorithm>
#include <cstring>

#include "profile/cells/text_encoding.h"

namespace {

constexpr std::uint16_t kHighFirst = 0xD800, kLowFirst = 0xDC00, kLowEnd = 0xE000;

void AppendUtf8(std::uint32_t code, std::string& utf8) {
    if (code < 0x80) {
        utf8 += char(code);
    } else if (code < 0x800) {
        utf8 += char(0xC0 | code >> 6);
        utf8 += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        utf8 += char(0xE0 | code >> 12);
        utf8 += char(0x80 | (code >> 6 & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    } else {
        utf8 += char(0xF0 | code >> 18);
        utf8 += char(0x80 | (code >> 12 & 0x3F));
        utf8 += char(0x80 | (code >> 6 & 0x3F));
        utf8 += char(0x80 | (code & 0x3F));
    }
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
    return units >= 2 && std::min(ascii[0], ascii[1]) == 0 && 4 * std::max(ascii[0], ascii[1]) >= 3 * units;
}

bool Utf16Decoder::Decode(const char* bytes, std::size_t size, std::string& utf8) {
    if (fault_ != Fault::kNone) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p + size;
    utf8.reserve(utf8.size() + size / 2 * 3 + 4);
    if (oddByte_ && p != end) {
        oddByte_ = false;
        const unsigned char second = *p++;
        if (!Unit(std::uint16_t(big_ ? byte_ << 8 | second : second << 8 | byte_), utf8)) return false;
    }
    for (; end - p >= 2; p += 2)
        if (!Unit(std::uint16_t(big_ ? p[0] << 8 | p[1] : p[1] << 8 | p[0]), utf8)) return false;
    if (p != end) {
        oddByte_ = true;
        byte_ = *p;
    }
    return true;
}

bool Utf16Decoder::Unit(std::uint16_t unit, std::string& utf8) {
    if (high_) {
        if (unit < kLowFirst || unit >= kLowEnd) return Fail(Fault::kUnpairedSurrogate, high_);
        AppendUtf8(0x10000 + (std::uint32_t(high_ - kHighFirst) << 10) + (unit - kLowFirst), utf8);
        high_ = 0;
        return true;
    }
    if (unit >= kHighFirst && unit < kLowFirst) {
        high_ = unit;
        return true;
    }
    if (unit >= kLowFirst && unit < kLowEnd) return Fail(Fault::kUnpairedSurrogate, unit);
    if (unit == '\n') ++lineFeeds_;
    if (unit == '\r') ++carriageReturns_;
    AppendUtf8(unit, utf8);
    return true;
}

bool Utf16Decoder::Fail(Fault fault, std::uint16_t unit) {
    fault_ = fault;
    faultUnit_ = unit;
    return false;
}

bool Utf16Decoder::Finish() {
    if (fault_ != Fault::kNone) return false;
    if (oddByte_) return Fail(Fault::kOddLength, 0);
    if (high_) return Fail(Fault::kUnpairedSurrogate, high_);
    return true;
}

void Utf16Encoder::Put(std::uint32_t code, std::string& utf16) const {
    const auto unit = [this, &utf16](std::uint32_t u) {
        utf16 += char(big_ ? u >> 8 : u & 0xFF);
        utf16 += char(big_ ? u & 0xFF : u >> 8);
    };
    if (code < 0x10000) return unit(code);
    unit(kHighFirst + ((code - 0x10000) >> 10));
    unit(kLowFirst + ((code - 0x10000) & 0x3FF));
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
            pending_[pendingSize_++] = utf8[used++];
            continue;
        }
        Put(length > 0 ? code : kReplacement, utf16);
        const std::size_t taken = length > 0 ? std::size_t(length) : 1;
        std::memmove(pending_, pending_ + taken, pendingSize_ - taken);
        pendingSize_ -= taken;
    }
    utf16.reserve(utf16.size() + 2 * (size - used));
    const char* p = utf8 + used;
    const char* end = utf8 + size;
    while (p != end) {
        if (static_cast<unsigned char>(*p) < 0x80) {
            Put(static_cast<unsigned char>(*p++), utf16);
            continue;
        }
        const int length = Utf8SequenceAt(p, end, code);
        if (length < 0) {
            pendingSize_ = std::size_t(end - p);
            std::memcpy(pending_, p, pendingSize_);
            return;
        }
        Put(length > 0 ? code : kReplacement, utf16);
        p += length > 0 ? length : 1;
    }
}
