#include "mevratc/io/console.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "profile/cells/text_encoding.h"

namespace {

// What a console stream has been told of its text, and the start of a character that the
// last write cut (an output buffer hands over whatever has filled it).
struct ConsoleText {
    TextEncoding encoding = TextEncoding::kUtf8;
    std::string pending;
};

ConsoleText& TextOf(StandardStream stream) {
    static ConsoleText texts[2];
    return texts[stream == StandardStream::kOutput ? 0 : 1];
}

bool IsConsole(HANDLE handle) {
    DWORD mode;
    return GetConsoleMode(handle, &mode) != 0;
}

bool WriteBytes(HANDLE handle, const char* bytes, std::size_t size) {
    while (size > 0) {
        const DWORD piece = size > 0x10000000 ? 0x10000000 : DWORD(size);
        DWORD written = 0;
        if (!WriteFile(handle, bytes, piece, &written, nullptr) || written == 0) return false;
        bytes += written;
        size -= written;
    }
    return true;
}

// The length of the text without a last UTF-8 character that has not all its bytes yet.
std::size_t CompleteUtf8(const char* text, std::size_t size) {
    for (std::size_t back = 1; back <= 4 && back <= size; ++back) {
        if ((static_cast<unsigned char>(text[size - back]) & 0xC0) == 0x80) continue;  // a continuation byte
        std::uint32_t code;
        return Utf8SequenceAt(text + size - back, text + size, code) < 0 ? size - back : size;
    }
    return size;
}

// The length of UTF-16 bytes without a last code unit that has not both its bytes yet, nor
// the first half of a surrogate pair whose second has not come.
std::size_t CompleteUtf16(const char* text, std::size_t size, bool bigEndian) {
    std::size_t complete = size & ~std::size_t(1);
    if (complete < 2) return complete;
    const unsigned char first = static_cast<unsigned char>(text[complete - 2]);
    const unsigned char second = static_cast<unsigned char>(text[complete - 1]);
    const unsigned high = bigEndian ? first : second;
    return high >= 0xD8 && high < 0xDC ? complete - 2 : complete;
}

// The console shows UTF-16 whatever its code page.
bool WriteUnits(HANDLE handle, const wchar_t* p, std::size_t length) {
    DWORD left = DWORD(length);
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(handle, p, left, &written, nullptr) || written == 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

bool WriteWide(HANDLE handle, UINT codePage, const char* text, std::size_t size) {
    if (size == 0) return true;
    const int length = MultiByteToWideChar(codePage, 0, text, int(size), nullptr, 0);
    if (length <= 0) return false;
    std::vector<wchar_t> wide(length);
    MultiByteToWideChar(codePage, 0, text, int(size), wide.data(), length);
    return WriteUnits(handle, wide.data(), wide.size());
}

// A UTF-16 profile's rows: its code units as they are, or with their bytes swapped.
bool WriteUtf16(HANDLE handle, bool bigEndian, const char* text, std::size_t size) {
    std::vector<wchar_t> wide(size / 2);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const unsigned char first = static_cast<unsigned char>(text[2 * i]);
        const unsigned char second = static_cast<unsigned char>(text[2 * i + 1]);
        wide[i] = wchar_t(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return WriteUnits(handle, wide.data(), wide.size());
}

// Decoded from the stream's encoding; a character cut at the end waits for the rest.
bool WriteToConsole(HANDLE handle, ConsoleText& state, const char* text, std::size_t size) {
    std::string joined;
    if (!state.pending.empty()) {
        joined = state.pending + std::string(text, size);
        text = joined.data();
        size = joined.size();
    }
    const bool utf16 = state.encoding == TextEncoding::kUtf16Le || state.encoding == TextEncoding::kUtf16Be;
    const bool bigEndian = state.encoding == TextEncoding::kUtf16Be;
    const bool utf8 = state.encoding == TextEncoding::kUtf8;
    const std::size_t complete = utf16 ? CompleteUtf16(text, size, bigEndian)
                               : utf8 ? CompleteUtf8(text, size) : size;
    state.pending.assign(text + complete, size - complete);
    if (utf16) return WriteUtf16(handle, bigEndian, text, complete);
    return WriteWide(handle, utf8 ? CP_UTF8 : 1250, text, complete);
}

}  // namespace

void SetStandardOutputEncoding(TextEncoding encoding) { TextOf(StandardStream::kOutput).encoding = encoding; }

bool WriteStandard(StandardStream stream, const char* text, std::size_t size) {
    const HANDLE handle =
        GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
    return IsConsole(handle) ? WriteToConsole(handle, TextOf(stream), text, size)
                             : WriteBytes(handle, text, size);
}

long ReadStandardInput(char* buffer, std::size_t capacity) {
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    const DWORD wanted = capacity > 0x10000000 ? 0x10000000 : DWORD(capacity);
    DWORD got = 0;
    if (ReadFile(handle, buffer, wanted, &got, nullptr)) return long(got);
    // The writing end of a pipe closed: that is the end of the input.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}
