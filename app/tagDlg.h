#pragma once
// The choice of one name of a narrow export (several quantities, each on rows of its own under
// the same times), for which the profile is computed.

#include <string>
#include <vector>

#include "framework/framework.h"

// Lists the names in the file's order; OK only once one is chosen, and a double click on a
// name is OK. After IDOK, m_nTag is the chosen name's index.
class CTagDlg : public CDialog {
public:
    explicit CTagDlg(const std::vector<std::wstring>& names, CWnd* pParent = nullptr);
    ~CTagDlg() override = default;

    int m_nTag;  // from 0; -1: none chosen

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSelchangeNames();
    void OnDblclkNames();

private:
    std::vector<std::wstring> m_names;
};
