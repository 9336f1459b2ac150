#include "app/profileBeside.h"

#include "framework/framework.h"

#include <shellapi.h>  // after <windows.h>, which the framework brings
#include "profile/beside/profile_beside.h"

namespace {

std::string Utf8Of(const std::wstring& text) {
    const int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                             nullptr, nullptr);
    std::string utf8(std::size_t(length), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), &utf8[0], length, nullptr,
                          nullptr);
    return utf8;
}

std::wstring WideOf(const std::string& utf8) {
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), &text[0], length);
    return text;
}

// The job's lines without the console program's "mevratc: " before each: the message box
// has the program's name as its caption.
std::wstring MessageText(const std::string& lines) {
    std::string text;
    const std::string prefix = "mevratc: ";
    for (std::size_t start = 0; start < lines.size();) {
        std::size_t end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        std::string line = lines.substr(start, end - start);
        if (line.compare(0, prefix.size(), prefix) == 0) line.erase(0, prefix.size());
        text += (text.empty() ? "" : "\n") + line;
        start = end + 1;
    }
    return WideOf(text);
}

}  // namespace

void ComputeProfileAndOpenReport(const PerformanceTable& table, const char* characteristicPath,
                                 const std::wstring& strProfilePath) {
    const BesideOutcome outcome = ComputeProfileBeside(table, Utf8Of(strProfilePath), characteristicPath);
    if (!outcome.written) {
        AfxMessageBox(MessageText(outcome.messages).c_str());
        return;
    }
    const std::wstring strReport = WideOf(outcome.paths.report);
    // ShellExecute's own failure values are 32 and below.
    const HINSTANCE hOpened = ::ShellExecuteW(AfxGetApp()->m_pMainWnd->m_hWnd, L"open",
                                              strReport.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (reinterpret_cast<INT_PTR>(hOpened) <= 32)
        AfxMessageBox(MessageText(ReportNotOpenedMessage(outcome.paths.report)).c_str());
}
