#include "framework/dialog.h"

#include <algorithm>

#include "framework/win_app.h"

namespace {

CDialog* g_pInnermostModal = nullptr;

// With an owner: centred over it; without: centred in the work area. Kept inside the work area
// of the monitor either way.
void CenterDialog(HWND dialog) {
    const HWND owner = ::GetWindow(dialog, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    ::GetMonitorInfoW(::MonitorFromWindow(owner ? owner : dialog, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT area = monitor.rcWork;
    RECT over = area;
    if (owner) ::GetWindowRect(owner, &over);
    RECT box;
    ::GetWindowRect(dialog, &box);
    const LONG width = box.right - box.left, height = box.bottom - box.top;
    LONG x = over.left + (over.right - over.left - width) / 2;
    LONG y = over.top + (over.bottom - over.top - height) / 2;
    x = std::max(area.left, std::min(x, area.right - width));
    y = std::max(area.top, std::min(y, area.bottom - height));
    ::SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Messages whose result is the dialog procedure's return value itself instead of DWLP_MSGRESULT.
bool ReturnsResultDirectly(UINT message) {
    switch (message) {
    case WM_CHARTOITEM: case WM_COMPAREITEM: case WM_CTLCOLORBTN: case WM_CTLCOLORDLG:
    case WM_CTLCOLOREDIT: case WM_CTLCOLORLISTBOX: case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: case WM_INITDIALOG: case WM_QUERYDRAGICON: case WM_VKEYTOITEM:
        return true;
    }
    return false;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CCmdTarget)
    ON_COMMAND(IDOK, OnOK)          // void OnOK()
    ON_COMMAND(IDCANCEL, OnCancel)  // void OnCancel()
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {
    m_nIDHelp = nIDTemplate;
}

HWND CDialog::OwnerWindow() const {
    if (m_pParentWnd) return m_pParentWnd->m_hWnd;
    // A dialog without a parent is owned by the main window, unless it is the main window.
    const CWnd* main = AfxGetApp()->m_pMainWnd;
    return main && main != this ? main->m_hWnd : nullptr;
}

INT_PTR CDialog::DoModal() {
    m_pOuterModal = g_pInnermostModal;
    g_pInnermostModal = this;
    const INT_PTR result = ::DialogBoxParamW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(m_nIDTemplate),
                                             OwnerWindow(), DialogProc, reinterpret_cast<LPARAM>(this));
    g_pInnermostModal = m_pOuterModal;
    m_hWnd = nullptr;
    return result;
}

CDialog* CDialog::FromHandle(HWND hWnd) {
    for (CDialog* dialog = g_pInnermostModal; dialog; dialog = dialog->m_pOuterModal)
        if (hWnd && dialog->m_hWnd == hWnd) return dialog;
    return nullptr;
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// The return value tells the system whether the message was handled; a handled message's
// result goes to DWLP_MSGRESULT, except for the few messages that return it directly.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(hWnd, DWLP_USER, lParam);
        reinterpret_cast<CDialog*>(lParam)->m_hWnd = hWnd;
    }
    CDialog* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(hWnd, DWLP_USER));
    if (!dialog) return FALSE;  // the messages before WM_INITDIALOG
    // An exception must not unwind through the system's frames: the dialog ends instead.
    try {
        return dialog->HandleMessage(message, wParam, lParam);
    } catch (...) {
        ::EndDialog(hWnd, AFX_DIALOG_HANDLER_FAILED);
        return TRUE;
    }
}

INT_PTR CDialog::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        CenterDialog(m_hWnd);
        return OnInitDialog();
    }
    LRESULT result = 0;
    if (!Dispatch(message, wParam, lParam, result)) return FALSE;
    if (ReturnsResultDirectly(message)) return INT_PTR(result);
    ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
    return TRUE;
}
