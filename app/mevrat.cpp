#include "app/mevrat.h"

#include <commctrl.h>  // after <windows.h>, which the framework brings

#include "app/mevratDlg.h"

BEGIN_MESSAGE_MAP(CMevratApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)  // void OnHelp()
END_MESSAGE_MAP()

CMevratApp theApp;

BOOL CMevratApp::InitInstance() {
    // The manifest asks for Common Controls 6; Windows XP creates its controls only once the
    // program has loaded that library.
    InitCommonControls();
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CMevratDlg dlg;
    m_pMainWnd = &dlg;
    INT_PTR nResponse = dlg.DoModal();
    // OK and Cancel both just end the program; a dialog that failed ends it with an error.
    m_nExitCode = AfxExitStatusAfter(nResponse);

    // The dialog has closed: end the application instead of starting a message loop.
    return FALSE;
}
