#include "mevratc/io/console.h"

#include <windows.h>

#include <vector>

namespace {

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

// The console shows UTF-16 whatever its code page; the text always arrives in whole
// characters, since the output buffer hands over whole pieces.
bool WriteToConsole(HANDLE handle, const char* utf8, std::size_t size) {
    if (size == 0) return true;
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, int(size), nullptr, 0);
    if (length <= 0) return false;
    std::vector<wchar_t> wide(length);
    MultiByteToWideChar(CP_UTF8, 0, utf8, int(size), wide.data(), length);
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

}  // namespace

bool WriteStandard(StandardStream stream, const char* utf8, std::size_t size) {
    const HANDLE handle =
        GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr) return false;
    return IsConsole(handle) ? WriteToConsole(handle, utf8, size) : WriteBytes(handle, utf8, size);
}

long ReadStandardInput(char* buffer, std::size_t capacity) {
    const HANDLE handle = GetStdHandle(STD_INPUT_HANDLE);
    const DWORD wanted = capacity > 0x10000000 ? 0x10000000 : DWORD(capacity);
    DWORD got = 0;
    if (ReadFile(handle, buffer, wanted, &got, nullptr)) return long(got);
    // The writing end of a pipe closed: that is the end of the input.
    return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
}
