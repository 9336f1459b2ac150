#pragma once
// Standard input and output as mevratc needs them on each platform: bytes in unchanged (no
// new-line translation), text out. On Windows a console gets the text through its Unicode
// output, decoded from the encoding it is in, so Czech letters show whatever the console's
// code page; a file or pipe gets the bytes unchanged, as on Linux.

#include <cstddef>

enum class StandardStream { kOutput, kError };

enum class TextEncoding { kUtf8, kWindows1250, kUtf16Le, kUtf16Be };

// What follows on standard output is in this encoding (UTF-8 until said otherwise: a
// profile's rows echo its cells in its own). Standard error is always UTF-8. Off Windows a
// terminal gets the bytes as they are, so this changes nothing there.
void SetStandardOutputEncoding(TextEncoding encoding);

// Writes all of the text, which may end within a UTF-8 character (the rest comes with the
// next write); false when the stream refuses it.
bool WriteStandard(StandardStream stream, const char* text, std::size_t size);

// Up to capacity bytes of standard input: the count, 0 at its end, -1 on a read error.
long ReadStandardInput(char* buffer, std::size_t capacity);
