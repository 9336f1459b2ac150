#pragma once
// A window the program owns: its handle, its help id and the few calls its handlers make.

#include "framework/message_map.h"

class CWnd : public CCmdTarget {
public:
    HWND m_hWnd = nullptr;
    UINT m_nIDHelp = 0;  // help context of the window, relative to 0x20000

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    LRESULT SendDlgItemMessage(int nID, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessageW(::GetDlgItem(m_hWnd, nID), message, wParam, lParam);
    }
    HICON SetIcon(HICON icon, BOOL bigIcon) {
        return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL,
                                                   reinterpret_cast<LPARAM>(icon)));
    }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    HMENU GetSystemMenu(BOOL revert) const { return ::GetSystemMenu(m_hWnd, revert); }

    // Handlers that only let the window's default processing run.
    void OnPaint() { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }

protected:
    // The message being handled goes on to the default processing after the handler returns.
    void Default() { m_bDefault = true; }
    // Runs the message map; false when no handler took the message.
    bool Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

private:
    bool m_bDefault = false;
};

// The paint context of a WM_PAINT handler.
class CPaintDC {
public:
    explicit CPaintDC(CWnd* wnd) : m_hWnd(wnd->m_hWnd) { m_hDC = ::BeginPaint(m_hWnd, &m_ps); }
    ~CPaintDC() { ::EndPaint(m_hWnd, &m_ps); }
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const { return m_hDC; }
    BOOL DrawIcon(int x, int y, HICON icon) const { return ::DrawIcon(m_hDC, x, y, icon); }

private:
    HWND m_hWnd;
    HDC m_hDC;
    PAINTSTRUCT m_ps;
};
