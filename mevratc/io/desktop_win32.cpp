#include "mevratc/io/desktop.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <string>

namespace {

// The first call only measures, the second fills. An explicit size means no terminating zero is
// counted, and empty text gives length 0 and an empty result.
std::wstring WideOf(const std::string& utf8) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &wide[0], length);
    return wide;
}

std::string Utf8Of(const std::wstring& wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), &utf8[0], length, nullptr,
                        nullptr);
    return utf8;
}

}  // namespace

bool AloneOnConsole() {
    // The call needs room for at least one process; with none attached it returns 0.
    DWORD processes[2];
    // Two or more processes never give 1, even when the array is too small for their list.
    return GetConsoleProcessList(processes, 2) == 1;
}

bool OpenWithAssociatedProgram(const std::string& utf8Path) {
    const std::wstring path = WideOf(utf8Path);
    // ShellExecute's own failure values are 32 and below.
    const HINSTANCE opened = ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr,
                                           SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(opened) > 32;
}

void ShowMessageBox(const std::string& utf8Text) {
    // The manifest asks for Common Controls 6; Windows XP makes the box's buttons only once
    // the program has loaded that library.
    InitCommonControls();
    MessageBoxW(nullptr, WideOf(utf8Text).c_str(), L"mevratc", MB_OK | MB_ICONEXCLAMATION);
}

std::string ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
        if (length == 0) return "";
        // A path that does not fit is cut and the returned length equals the buffer size, so only
        // a shorter length proves it whole; otherwise 260 characters become 520 and the call is
        // repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Utf8Of(path.substr(0, path.find_last_of(L"\\/") + 1));
}
