#include "app/mevrat.h"

#include "app/mevratDlg.h"

BEGIN_MESSAGE_MAP(CMevratApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)  // void OnHelp()
END_MESSAGE_MAP()

CMevratApp theApp;

BOOL CMevratApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CMevratDlg dlg;
    m_pMainWnd = &dlg;
    INT_PTR nResponse = dlg.DoModal();
    (void)nResponse;  // OK and Cancel both just end the program

    // The dialog has closed: end the application instead of starting a message loop.
    return FALSE;
}
