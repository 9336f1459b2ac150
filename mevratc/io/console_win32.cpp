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

// The console shows UTF-16 whatever its code page.
bool WriteWide(HANDLE handle, UINT codePage, const char* text, std::size_t size) {
    if (size == 0) return true;
    const int length = MultiByteToWideChar(codePage, 0, text, int(size), nullptr, 0);
    if (length <= 0) return false;
    std::vector<wchar_t> wide(length);
    MultiByteToWideChar(codePage, 0, text, int(size), wide.data(), length);
    const wchar_t* p = wide.data();
    DWORD left = DWORD(length);
    while (left > 0) {
        DWORD written = 0;
        if (!WriteConsoleW(handle, p, left, &written, nullptr) || written == 0) return false;
        p += written;
        left -= written;
    }
    return true;
}

// Decoded from the stream's encoding; a UTF-8 character cut at the end waits for the rest.
bool WriteToConsole(HANDLE handle, ConsoleText& state, const char* text, std::size_t size) {
    std::string joined;
    if (!state.pending.empty()) {
        joined = state.pending + std::string(text, size);
        text = joined.data();
        size = joined.size();
    }
    const bool utf8 = state.encoding == TextEncoding::kUtf8;
    const std::size_t complete = utf8 ? CompleteUtf8(text, size) : size;
    state.pending.assign(text + complete, size - complete);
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
