#pragma once
// A modal dialog from a dialog template, with data exchange between its controls and members.

#include "framework/data_exchange.h"
#include "framework/dialog_outcome.h"
#include "framework/wnd.h"

class CDialog : public CWnd {
public:
    // The template id is also the dialog's help id.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override = default;
    CDialog(const CDialog&) = delete;
    CDialog& operator=(const CDialog&) = delete;

    // Runs the dialog until EndDialog; returns its result, AFX_DIALOG_NOT_CREATED, or
    // AFX_DIALOG_HANDLER_FAILED when a message handler threw.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult) { ::EndDialog(m_hWnd, nResult); }

    // TRUE: controls to members, validated; FALSE: members to controls. FALSE on a rejected field.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // The running dialog that the window belongs to, or nullptr.
    static CDialog* FromHandle(HWND hWnd);

protected:
    virtual void DoDataExchange(CDataExchange*) {}
    // Fills the controls; TRUE lets the system focus the first tab stop.
    virtual BOOL OnInitDialog();
    virtual void OnOK();      // closes with IDOK once every field reads back
    virtual void OnCancel();  // closes with IDCANCEL, reading nothing

    DECLARE_MESSAGE_MAP()

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    HWND OwnerWindow() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    CDialog* m_pOuterModal = nullptr;  // the dialog running when this one started
};
