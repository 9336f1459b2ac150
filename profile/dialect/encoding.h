#pragma once
// The encoding of a profile, the first step of its reading. Decides: UTF-8 with a BOM, UTF-8,
// or Windows-1250. Reads: the head's bytes. Writes: ProfileDialect::encoding. No option
// overrides it; a UTF-16 input is answered before it (stream.cpp).

#include <string>

enum class ProfileEncoding { kUtf8Bom, kUtf8, kWindows1250 };

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// Encoding: a BOM, else UTF-8 when every byte of the head is, else Windows-1250 (wholeInput:
// a sequence cut off at the head's end is no UTF-8). Profiles and the exchanger file alike.
ProfileEncoding DetectEncoding(const std::string& head, bool wholeInput);
