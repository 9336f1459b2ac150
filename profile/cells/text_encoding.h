#pragma once
// The program's messages are Windows-1250 bytes (as the dialog shows them); mevratc writes
// UTF-8 everywhere and leaves any other conversion to the console layer.

#include <cstddef>
#include <string>

std::string Utf8FromWindows1250(const std::string& text);

// The other way, for the headings added to a profile written in Windows-1250; a character
// the code page lacks becomes '?'.
std::string Windows1250FromUtf8(const std::string& utf8);

// Characters as a terminal counts them: UTF-8 bytes that do not continue a sequence.
std::size_t DisplayWidth(const std::string& utf8);
