#pragma once
// The program's messages are Windows-1250 bytes (as the dialog shows them); mevratc writes
// UTF-8 everywhere and leaves any other conversion to the console layer.

#include <cstddef>
#include <cstdint>
#include <string>

// The UTF-8 sequence at p (p < end) as RFC 3629 has it: its length, 1 to 4, and its code
// point; 0 when p starts no such sequence (a byte out of place, an overlong form, a
// surrogate, past U+10FFFF), -1 when end cuts off one that could still be one. Every reader
// of UTF-8 in the profile library decodes by it.
int Utf8SequenceAt(const char* p, const char* end, std::uint32_t& code);

std::string Utf8FromWindows1250(const std::string& text);

// The other way, for the headings added to a profile written in Windows-1250; a character
// the code page lacks becomes '?'.
std::string Windows1250FromUtf8(const std::string& utf8);

// Characters as a terminal counts them: UTF-8 bytes that do not continue a sequence.
std::size_t DisplayWidth(const std::string& utf8);
