#pragma once
// The main dialog and the About box.

#include <string>

#include "framework/framework.h"
#include "model/performance_table.h"

// The About box, opened from the main dialog's system menu.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();
    ~CAboutDlg() override = default;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
};

// The main dialog: owns the turbine characteristic and the operating point shown in its fields.
class CMevratDlg : public CDialog {
public:
    explicit CMevratDlg(CWnd* pParent = nullptr);
    ~CMevratDlg() override = default;

protected:
    DECLARE_MESSAGE_MAP()
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnLoadData();
    void OnCalculate();
    void OnProfile();

private:
    PerformanceTable m_table;
    bool m_bDataLoaded;
    float m_fPower;
    float m_fExhaustTemp;
    float m_fMassFlow;
    float m_fRealPower;
    float m_fFlueGasEnergy;
    HICON m_hIcon;
    std::wstring m_strProfileFolder;  // where the last profile was chosen; empty: none yet
};
