#pragma once
// The system's Open dialog, for choosing one existing file.

#include <string>

#include "framework/wnd.h"

class CFileDialog {
public:
    // lpszTitle: the dialog's caption. lpszFilter: pairs of a description and its patterns,
    // each ended by '|', the whole by another '|': L"Profiles (*.csv;*.txt)|*.csv;*.txt||".
    // lpszInitialDir: the folder the dialog opens in.
    CFileDialog(LPCWSTR lpszTitle, LPCWSTR lpszFilter, LPCWSTR lpszInitialDir, CWnd* pParentWnd);

    // IDOK once a file was chosen, IDCANCEL when the user cancelled or the dialog failed.
    INT_PTR DoModal();
    // The full path of the chosen file, and the folder it is in.
    const std::wstring& GetPathName() const { return m_strPathName; }
    std::wstring GetFolderPath() const;

private:
    std::wstring m_strTitle;
    std::wstring m_strFilter;  // the filter with '\0' in place of '|', as the system reads it
    std::wstring m_strInitialDir;
    CWnd* m_pParentWnd;
    std::wstring m_strPathName;
};
