#include "framework/file_dialog.h"

#include <commdlg.h>  // after <windows.h>, which the header brings

#include <algorithm>

CFileDialog::CFileDialog(LPCWSTR lpszTitle, LPCWSTR lpszFilter, LPCWSTR lpszInitialDir,
                         CWnd* pParentWnd)
    : m_strTitle(lpszTitle), m_strFilter(lpszFilter), m_strInitialDir(lpszInitialDir),
      m_pParentWnd(pParentWnd) {
    std::replace(m_strFilter.begin(), m_strFilter.end(), L'|', L'\0');
}

INT_PTR CFileDialog::DoModal() {
    // Room for any path the file system gives, not only the MAX_PATH of old.
    std::wstring path(32768, L'\0');
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    ofn.lpstrFilter = m_strFilter.c_str();
    ofn.lpstrFile = &path[0];
    ofn.nMaxFile = DWORD(path.size());
    ofn.lpstrInitialDir = m_strInitialDir.empty() ? nullptr : m_strInitialDir.c_str();
    ofn.lpstrTitle = m_strTitle.empty() ? nullptr : m_strTitle.c_str();
    // The working directory stays: the program reads data.txt from it.
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_EXPLORER |
                OFN_NOCHANGEDIR;
    if (!::GetOpenFileNameW(&ofn)) return IDCANCEL;
    m_strPathName = path.c_str();
    return IDOK;
}

std::wstring CFileDialog::GetFolderPath() const {
    const std::size_t slash = m_strPathName.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : m_strPathName.substr(0, slash + 1);
}
