#include "app/mevratDlg.h"

#include <string>

#include "app/profileBeside.h"
#include "app/resource.h"
#include "model/characteristic_loader.h"
#include "model/messages.h"
#include "model/operating_point.h"

namespace {

// The program's items at the end of the system menu, in this order, after one separator.
struct SystemMenuItem {
    UINT nCommand;
    UINT nText;
};
constexpr SystemMenuItem kSystemMenuItems[] = {{IDM_ABOUTBOX, IDS_ABOUTBOX},
                                               {IDM_PROFILE, IDS_PROFILE}};

// The system keeps the low four bits of system-menu commands for itself, and uses the
// commands from 0xF000 up.
constexpr bool IsOwnSystemCommand(UINT nCommand) {
    return (nCommand & 0xFFF0) == nCommand && nCommand < 0xF000;
}
static_assert(IsOwnSystemCommand(IDM_ABOUTBOX), "IDM_ABOUTBOX: low four bits clear, below 0xF000");
static_assert(IsOwnSystemCommand(IDM_PROFILE), "IDM_PROFILE: low four bits clear, below 0xF000");

// The model's messages are Windows-1250 text; shown as Unicode, they read right on any system.
void ShowMessage(const std::string& text1250) {
    const int length = ::MultiByteToWideChar(1250, 0, text1250.data(), int(text1250.size()), nullptr, 0);
    std::wstring text(std::size_t(length), L'\0');
    ::MultiByteToWideChar(1250, 0, text1250.data(), int(text1250.size()), &text[0], length);
    AfxMessageBox(text.c_str(), MB_OK, 0);
}

// The folder data.txt is read from; the Open dialog leaves it as it is.
std::wstring WorkingDirectory() {
    std::wstring strFolder(::GetCurrentDirectoryW(0, nullptr), L'\0');
    strFolder.resize(::GetCurrentDirectoryW(DWORD(strFolder.size()), &strFolder[0]));
    return strFolder;
}

}  // namespace

/////////////////////////////////////////////////////////////////////////////
// CAboutDlg

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()

/////////////////////////////////////////////////////////////////////////////
// CMevratDlg

CMevratDlg::CMevratDlg(CWnd* pParent)
    : CDialog(IDD_MEVRAT_DIALOG, pParent),
      m_table(),
      m_bDataLoaded(false),
      m_fPower(0),
      m_fExhaustTemp(0),
      m_fMassFlow(0),
      m_fRealPower(0),
      m_fFlueGasEnergy(0),
      // One handle of the standard size serves as both the big and the small icon.
      m_hIcon(::LoadIconW(AfxGetInstanceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_strProfileFolder() {}

void CMevratDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_POWER, m_fPower);
    DDX_Text(pDX, IDC_EXHAUST_TEMP, m_fExhaustTemp);
    DDX_Text(pDX, IDC_MASS_FLOW, m_fMassFlow);
    DDX_Text(pDX, IDC_REAL_POWER, m_fRealPower);
    DDX_Text(pDX, IDC_FLUE_GAS_ENERGY, m_fFlueGasEnergy);
}

BEGIN_MESSAGE_MAP(CMevratDlg, CDialog)
    ON_WM_SYSCOMMAND()                          // void OnSysCommand(UINT nID, LPARAM lParam)
    ON_WM_PAINT()                               // void OnPaint()
    ON_WM_QUERYDRAGICON()                       // HCURSOR OnQueryDragIcon()
    ON_BN_CLICKED(IDC_LOAD_DATA, OnLoadData)    // void OnLoadData()
    ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)   // void OnCalculate()
END_MESSAGE_MAP()

BOOL CMevratDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_bDataLoaded = false;

    // "About mevrat..." and "Profil zatížení..." at the end of the system menu, each only
    // when its text exists.
    HMENU hSysMenu = GetSystemMenu(FALSE);
    if (hSysMenu != nullptr) {
        bool bSeparated = false;
        for (const SystemMenuItem& item : kSystemMenuItems) {
            wchar_t strMenu[64] = L"";
            ::LoadStringW(AfxGetInstanceHandle(), item.nText, strMenu, 64);
            if (strMenu[0] == L'\0') continue;
            if (!bSeparated) ::AppendMenuW(hSysMenu, MF_SEPARATOR, 0, nullptr);
            bSeparated = true;
            ::AppendMenuW(hSysMenu, MF_STRING, item.nCommand, strMenu);
        }
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    return TRUE;  // the focus goes to the first tab stop, the power field
}

void CMevratDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else if ((nID & 0xFFF0) == IDM_PROFILE) {
        OnProfile();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

// Minimised, the dialog draws only the application icon, centred.
void CMevratDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        const int cxIcon = ::GetSystemMetrics(SM_CXICON);
        const int cyIcon = ::GetSystemMetrics(SM_CYICON);
        RECT rect;
        GetClientRect(&rect);
        const int x = (rect.right - rect.left - cxIcon + 1) / 2;
        const int y = (rect.bottom - rect.top - cyIcon + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

// The cursor shown while the minimised window is dragged.
HCURSOR CMevratDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

// "Nacti data z disku": reads data.txt from the working directory.
void CMevratDlg::OnLoadData() {
    const LoadOutcome outcome = LoadCharacteristicFile(kCharacteristicFileName, m_table);
    m_bDataLoaded = outcome.status == LoadStatus::kLoaded;
    ShowMessage(LoadMessage(outcome));
}

// "Výpocet": the operating point for the power in the power field.
void CMevratDlg::OnCalculate() {
    UpdateData(TRUE);  // a rejected field has been reported; the members keep the last values

    if (!m_bDataLoaded) {
        ShowMessage(kMsgNoData);
        return;
    }

    const OperatingPoint point = CalculateOperatingPoint(m_table, m_fPower);
    m_fRealPower = point.realPower;
    if (!point.inRange) {
        ShowMessage(kMsgOutOfRange);
        m_fExhaustTemp = 0;
        m_fMassFlow = 0;
        m_fFlueGasEnergy = 0;
    } else {
        m_fExhaustTemp = point.exhaustTemp;
        m_fMassFlow = point.massFlow;
        m_fFlueGasEnergy = point.flueGasEnergy;
    }

    UpdateData(FALSE);
}

// "Profil zatížení...": a profile chosen in the Open dialog, computed on the loaded
// characteristic into the two files beside it; its report opens. The Open dialog starts where
// the last profile was, at first in the working directory, beside data.txt.
void CMevratDlg::OnProfile() {
    if (!m_bDataLoaded) {
        ShowMessage(kMsgLoadBeforeProfile);
        return;
    }
    wchar_t strTitle[64] = L"";
    wchar_t strFilter[128] = L"";
    ::LoadStringW(AfxGetInstanceHandle(), IDS_PROFILE_TITLE, strTitle, 64);
    ::LoadStringW(AfxGetInstanceHandle(), IDS_PROFILE_FILTER, strFilter, 128);
    if (m_strProfileFolder.empty()) m_strProfileFolder = WorkingDirectory();
    CFileDialog dlgFile(strTitle, strFilter, m_strProfileFolder.c_str(), this);
    if (dlgFile.DoModal() != IDOK) return;
    m_strProfileFolder = dlgFile.GetFolderPath();
    ComputeProfileAndOpenReport(m_table, kCharacteristicFileName, dlgFile.GetPathName());
}
