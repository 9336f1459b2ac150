// record-open DOCUMENT
// Stands in for the browser in the tests' Wine prefix: the program registered there for .html.
// Appends the document's path as it was passed, one UTF-8 line, to opened.txt in the
// document's folder, so that a scenario can see what was opened, and how often.

#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const std::wstring document = argv[1];
    const std::wstring log = document.substr(0, document.find_last_of(L"\\/") + 1) + L"opened.txt";
    const int size = WideCharToMultiByte(CP_UTF8, 0, document.c_str(), int(document.size()), nullptr,
                                         0, nullptr, nullptr);
    std::string line(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, document.c_str(), int(document.size()), line.data(), size,
                        nullptr, nullptr);
    line += "\r\n";
    const HANDLE file = CreateFileW(log.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const bool ok = WriteFile(file, line.data(), DWORD(line.size()), &written, nullptr) &&
                    written == line.size();
    CloseHandle(file);
    return ok ? 0 : 1;
}
