#pragma once
// UTF-16, in which Excel's "Unicode text" and LibreOffice's UTF-16 save a profile, to UTF-8
// and back, in pieces cut anywhere: the reading decodes a profile's bytes as they come, and
// the rows written in UTF-8 are encoded back on their way out.

#include <cstddef>
#include <cstdint>
#include <string>

enum class ByteOrder { kLittleEndian, kBigEndian };

// The byte order that a UTF-16 BOM at the start of bytes names (FF FE little-endian, FE FF
// big-endian); false when they start with none.
bool Utf16BomAt(const char* bytes, std::size_t size, ByteOrder& order);

// Whether the start of a file without a BOM is UTF-16 all the same: its characters mostly
// text of one byte beside a NUL, each NUL in the same half of its code unit.
bool LooksLikeUtf16WithoutBom(const std::string& start);

class Utf16Decoder {
public:
    enum class Fault { kNone, kUnpairedSurrogate, kOddLength };

    explicit Utf16Decoder(ByteOrder order) : big_(order == ByteOrder::kBigEndian) {}

    // Appends to utf8 the characters that the bytes complete (a BOM becomes UTF-8's); a code
    // unit or a surrogate pair cut off at their end waits for the next piece. False at a
    // surrogate without its other half: the characters before it are appended, none after.
    bool Decode(const char* bytes, std::size_t size, std::string& utf8);
    // The input has ended: false when half a code unit (an odd count of bytes) or the first
    // half of a surrogate pair is left.
    bool Finish();

    Fault GetFault() const { return fault_; }
    std::uint16_t FaultUnit() const { return faultUnit_; }  // the unpaired surrogate
    // The line the decoding has reached, from 1: one more than the LFs decoded, or in a text
    // without any, than the CRs (old Macs end lines so).
    std::uint64_t Line() const { return 1 + (lineFeeds_ > 0 ? lineFeeds_ : carriageReturns_); }

private:
    bool Unit(std::uint16_t unit, char*& out);
    bool Fail(Fault fault, std::uint16_t unit);

    bool big_;
    bool oddByte_ = false;     // the first byte of a unit waits in byte_
    unsigned char byte_ = 0;
    std::uint16_t high_ = 0;   // the first half of a pair waits, or 0
    std::uint64_t lineFeeds_ = 0, carriageReturns_ = 0;
    Fault fault_ = Fault::kNone;
    std::uint16_t faultUnit_ = 0;
};

class Utf16Encoder {
public:
    explicit Utf16Encoder(ByteOrder order) : big_(order == ByteOrder::kBigEndian) {}

    // Appends to utf16 the characters that the text completes (a UTF-8 BOM becomes the BOM of
    // the byte order); a UTF-8 sequence cut off at its end waits for the next piece, and a
    // byte that starts no character is U+FFFD.
    void Encode(const char* utf8, std::size_t size, std::string& utf16);

private:
    char* Put(std::uint32_t code, char* out) const;  // the units of code; their end

    bool big_;
    char pending_[4] = {};
    std::size_t pendingSize_ = 0;
};
