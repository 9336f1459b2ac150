#include "app/tagDlg.h"

#include "app/resource.h"

CTagDlg::CTagDlg(const std::vector<std::wstring>& names, CWnd* pParent)
    : CDialog(IDD_TAG_CHOICE, pParent), m_nTag(-1), m_names(names) {}

void CTagDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_LBIndex(pDX, IDC_TAG_NAMES, m_nTag);
    // Without a name there is nothing to compute: the dialog stays open.
    if (pDX->m_bSaveAndValidate && m_nTag < 0) pDX->Fail();
}

BEGIN_MESSAGE_MAP(CTagDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_TAG_NAMES, OnSelchangeNames)  // void OnSelchangeNames()
    ON_LBN_DBLCLK(IDC_TAG_NAMES, OnDblclkNames)        // void OnDblclkNames()
END_MESSAGE_MAP()

// The names in the list box, none chosen yet, OK unavailable until one is.
BOOL CTagDlg::OnInitDialog() {
    for (const std::wstring& strName : m_names)
        SendDlgItemMessage(IDC_TAG_NAMES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(strName.c_str()));
    CDialog::OnInitDialog();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    return TRUE;  // the focus goes to the first tab stop, the list
}

void CTagDlg::OnSelchangeNames() {
    const bool bChosen = SendDlgItemMessage(IDC_TAG_NAMES, LB_GETCURSEL) != LB_ERR;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), bChosen);
}

void CTagDlg::OnDblclkNames() { OnOK(); }
