#include "app/profileBeside.h"

#include <vector>

#include "app/tagDlg.h"
#include "framework/framework.h"

#include <shellapi.h>  // after <windows.h>, which the framework brings

#include "clock/report_time.h"
#include "generated/version.h"
#include "profile/beside/profile_beside.h"

namespace {

// The first call only measures, the second fills. The length is given explicitly, so no terminator
// is counted, and empty text makes both calls return 0 and yields an empty string.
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

}  // namespace

void ComputeProfileAndOpenReport(const PerformanceTable& table, const char* characteristicPath,
                                 const std::wstring& strProfilePath) {
    WallTime made{0, 0};
    std::string strError;
    if (!ReportTime(made, strError)) {
        AfxMessageBox(WideOf(strError).c_str());
        return;
    }
    const ReportStamp stamp{made.utcSeconds, made.utcOffsetMinutes, "mevrat", MEVRAT_VERSION_TEXT};
    const std::string profilePath = Utf8Of(strProfilePath);
    BesideOutcome outcome = ComputeProfileBeside(table, profilePath, characteristicPath, stamp);
    // A narrow export is computed for the one of its names the user chooses; cancelled,
    // nothing is written and nothing more is said.
    const std::vector<std::string> names = outcome.run.dialect.tagNames;
    if (!names.empty()) {
        std::vector<std::wstring> strNames;
        for (const std::string& name : names) strNames.push_back(WideOf(name));
        CTagDlg dlgTag(strNames);
        if (dlgTag.DoModal() != IDOK) return;
        outcome = ComputeProfileBeside(table, profilePath, characteristicPath, stamp,
                                       names[std::size_t(dlgTag.m_nTag)]);
    }
    if (!outcome.written) {
        AfxMessageBox(WideOf(MessageBoxText(outcome.messages)).c_str());
        return;
    }
    const std::wstring strReport = WideOf(outcome.paths.report);
    // ShellExecute's own failure values are 32 and below.
    const HINSTANCE hOpened = ::ShellExecuteW(AfxGetApp()->m_pMainWnd->m_hWnd, L"open",
                                              strReport.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    // Without the report in front of the user, the box tells what the job did and where the
    // two files are.
    if (reinterpret_cast<INT_PTR>(hOpened) <= 32)
        AfxMessageBox(
            WideOf(MessageBoxText(outcome.messages + ReportNotOpenedMessage(outcome.paths.report))).c_str());
}
