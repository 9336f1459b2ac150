#include "framework/data_exchange.h"

#include <string>

#include "field/field_text.h"
#include "framework/dialog.h"
#include "framework/framework_ids.h"
#include "framework/win_app.h"

namespace {

void ReadField(CDataExchange* pDX, HWND field, float& value) {
    // The extra unit holds the terminator, so length never exceeds what units can hold.
    wchar_t text[kFieldReadLimit + 1];
    const int length = ::GetWindowTextW(field, text, kFieldReadLimit + 1);
    char16_t units[kFieldReadLimit];
    // wchar_t has 16 bits on Windows, so the cast loses nothing.
    for (int i = 0; i < length; ++i) units[i] = char16_t(text[i]);
    if (ReadFieldFloat(units, std::size_t(length), value).accepted) return;

    pDX->m_bFailed = true;
    AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK);
    ::SendMessageW(pDX->m_pDlgWnd->m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    ::SendMessageW(field, EM_SETSEL, 0, -1);
}

void WriteField(HWND field, float value) {
    const std::string formatted = FieldTextOf(value);
    const std::wstring text(formatted.begin(), formatted.end());
    // Longer than any formatted number, so a longer field text never compares equal.
    wchar_t current[64];
    const int length = ::GetWindowTextW(field, current, 64);
    // Equal text is not set again, which leaves the caret and selection alone.
    if (text.compare(0, std::wstring::npos, current, std::size_t(length)) != 0)
        ::SetWindowTextW(field, text.c_str());
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    if (pDX->m_bFailed) return;
    const HWND field = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    if (pDX->m_bSaveAndValidate)
        ReadField(pDX, field, value);
    else
        WriteField(field, value);
}

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index) {
    if (pDX->m_bFailed) return;
    const HWND list = ::GetDlgItem(pDX->m_pDlgWnd->m_hWnd, nIDC);
    if (pDX->m_bSaveAndValidate)
        index = int(::SendMessageW(list, LB_GETCURSEL, 0, 0));  // LB_ERR is -1
    else
        ::SendMessageW(list, LB_SETCURSEL, WPARAM(index), 0);
}
