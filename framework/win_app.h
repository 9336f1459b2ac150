#pragma once
// The application object: the one global CWinApp-derived object, whose InitInstance is the
// program. The entry point constructs nothing; it finds that object and calls InitInstance.

#include <string>

#include "framework/wnd.h"

class CWinApp : public CCmdTarget {
public:
    CWinApp();  // registers the object as the application
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The program; FALSE ends it (there is no message loop of the application's own).
    virtual BOOL InitInstance() { return FALSE; }

    // The program's exit status, once InitInstance has returned.
    int m_nExitCode = 0;

    // The Help command: Windows help on the help file, with the focused dialog's context.
    void OnHelp();

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    std::wstring m_strAppName;   // the executable's name without its extension
    std::wstring m_strHelpPath;  // the executable's full path with ".HLP" as its extension

protected:
    // Controls are drawn three-dimensional by the system itself; kept for the classic call.
    BOOL Enable3dControlsStatic() { return TRUE; }

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

// No dialog of the program hosts an ActiveX control; kept for the classic start-up sequence.
inline void AfxEnableControlContainer() {}

// A modal message box owned by the application's active window, with the application's name
// as caption and, when the type names no icon, the exclamation icon. The help id is unused:
// there is no help file to point into.
int AfxMessageBox(const wchar_t* text, UINT nType = MB_OK, UINT nIDHelp = 0);
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = 0);
