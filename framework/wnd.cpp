#include "framework/wnd.h"

#include "framework/win_app.h"

bool CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // A handler may run a nested modal loop that dispatches other messages to this window.
    const bool outerDefault = m_bDefault;
    m_bDefault = false;
    const bool found = OnMessage(message, wParam, lParam, result);
    const bool handled = found && !m_bDefault;
    m_bDefault = outerDefault;
    // Commands that no window takes go on to the application object.
    if (!found && message == WM_COMMAND) return AfxGetApp()->OnMessage(message, wParam, lParam, result);
    return handled;
}
