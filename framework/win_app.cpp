#include "framework/win_app.h"

#include "framework/dialog.h"
#include "framework/framework_ids.h"

namespace {

CWinApp* g_pApp = nullptr;

std::wstring ModulePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = ::GetModuleFileNameW(nullptr, &path[0], DWORD(path.size()));
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

// F1 in one of the program's dialogs, without Shift, Ctrl or Alt, is the Help command of the
// main window. Dialog loops pass each message through this filter before they handle it.
LRESULT CALLBACK HelpKeyFilter(int code, WPARAM wParam, LPARAM lParam) {
    const MSG* msg = reinterpret_cast<const MSG*>(lParam);
    const bool noModifier = ::GetKeyState(VK_SHIFT) >= 0 && ::GetKeyState(VK_CONTROL) >= 0 &&
                            ::GetKeyState(VK_MENU) >= 0;
    const CWnd* main = g_pApp->m_pMainWnd;
    if (code == MSGF_DIALOGBOX && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 &&
        noModifier && main && main->m_hWnd &&
        CDialog::FromHandle(::GetAncestor(msg->hwnd, GA_ROOT))) {
        main->SendMessage(WM_COMMAND, ID_HELP, 0);
        return TRUE;
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

std::wstring LoadResourceString(UINT id) {
    const wchar_t* text = nullptr;
    // With a zero buffer size, LoadStringW gives a pointer to the resource's own text.
    const int length = ::LoadStringW(AfxGetInstanceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return length > 0 ? std::wstring(text, std::size_t(length)) : std::wstring();
}

}  // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp::CWinApp() { g_pApp = this; }

CWinApp::~CWinApp() { g_pApp = nullptr; }

CWinApp* AfxGetApp() { return g_pApp; }

HINSTANCE AfxGetInstanceHandle() { return g_pApp->m_hInstance; }

void CWinApp::OnHelp() {
    const CWnd* focused = CDialog::FromHandle(::GetAncestor(::GetFocus(), GA_ROOT));
    if (!focused) focused = m_pMainWnd;
    const ULONG_PTR context = 0x20000 + (focused ? focused->m_nIDHelp : 0);
    // Asked for a missing file, the help viewer would start in the background and answer
    // later, or not at all; without the file there is no help to launch.
    const bool fileExists = ::GetFileAttributesW(m_strHelpPath.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (!fileExists || !::WinHelpW(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, m_strHelpPath.c_str(),
                                   HELP_CONTEXT, context))
        AfxMessageBox(AFX_IDP_FAILED_TO_LAUNCH_HELP);
}

int AfxMessageBox(const wchar_t* text, UINT nType, UINT) {
    if ((nType & MB_ICONMASK) == 0) nType |= MB_ICONEXCLAMATION;
    HWND owner = ::GetActiveWindow();
    const CWinApp* app = AfxGetApp();
    if (!owner && app->m_pMainWnd) owner = app->m_pMainWnd->m_hWnd;
    return ::MessageBoxW(owner, text, app->m_strAppName.c_str(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    return AfxMessageBox(LoadResourceString(nIDPrompt).c_str(), nType, nIDHelp);
}

namespace {

// The platform's part of start-up: names, the F1 filter, then the program.
int Run(HINSTANCE instance) {
    CWinApp* app = AfxGetApp();
    if (!app) return 1;
    app->m_hInstance = instance;
    const std::wstring path = ModulePath();
    const std::size_t nameStart = path.find_last_of(L"\\/") + 1;  // npos + 1 is 0
    const std::size_t dot = path.find_last_of(L'.');
    const std::size_t stemEnd = dot != std::wstring::npos && dot > nameStart ? dot : path.size();
    app->m_strAppName = path.substr(nameStart, stemEnd - nameStart);
    app->m_strHelpPath = path.substr(0, stemEnd) + L".HLP";

    const HHOOK helpHook = ::SetWindowsHookExW(WH_MSGFILTER, HelpKeyFilter, nullptr, ::GetCurrentThreadId());
    app->InitInstance();
    ::UnhookWindowsHookEx(helpHook);
    return app->m_nExitCode;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) { return Run(instance); }
