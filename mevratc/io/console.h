#pragma once
// Standard input and output as mevratc needs them on each platform: bytes in unchanged (no
// new-line translation), UTF-8 text out. On Windows a console gets the text through its
// Unicode output, so Czech letters show whatever the console's code page; a file or pipe
// gets the UTF-8 bytes, as on Linux.

#include <cstddef>

enum class StandardStream { kOutput, kError };

// Writes all of the text; false when the stream refuses it.
bool WriteStandard(StandardStream stream, const char* utf8, std::size_t size);

// Up to capacity bytes of standard input: the count, 0 at its end, -1 on a read error.
long ReadStandardInput(char* buffer, std::size_t capacity);
