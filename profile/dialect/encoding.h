#pragma once
// The encoding of a profile, the first step of its reading. Decides: UTF-8 with a BOM, UTF-8,
// or Windows-1250. Reads: the head's bytes. Writes: ProfileDialect::encoding. No option
// overrides it. A UTF-16 input with a BOM is read as its UTF-8 (profile/reading/utf16_source.h),
// which this step takes for UTF-8 with a BOM; the run then names it UTF-16 (stream.cpp).

#include <string>

// A UTF-16 file is read as its UTF-8, and its rows are written back in UTF-16 (profile/cells/utf16.h).
enum class ProfileEncoding { kUtf8Bom, kUtf8, kWindows1250, kUtf16Le, kUtf16Be };

// The file starts with a BOM, the output too; as read (UTF-16 as UTF-8), it is UTF-8's.
inline bool StartsWithBom(ProfileEncoding encoding) {
    return encoding == ProfileEncoding::kUtf8Bom || encoding == ProfileEncoding::kUtf16Le ||
           encoding == ProfileEncoding::kUtf16Be;
}

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Encoding: a BOM, else UTF-8 when every byte of the head is, else Windows-1250 (wholeInput:
// a sequence cut off at the head's end is no UTF-8). Profiles and the exchanger file alike.
ProfileEncoding DetectEncoding(const std::string& head, bool wholeInput);
