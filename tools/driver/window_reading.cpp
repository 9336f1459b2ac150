/*
 * Reads the state of windows through messages with a timeout and through system queries, so that a
 * hung program cannot block a message for good. ReadMessageBox builds on the rest: it lists the
 * visible children by class, then reads their texts into one view.
 */
#include "window_reading.h"

namespace {

constexpr UINT kMessageTimeoutMs = 2000;

}  // namespace

std::wstring WindowText(HWND window) {
    DWORD_PTR length = 0;
    if (!window || !SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG,
                                        kMessageTimeoutMs, &length))
        return L"<no window>";
    // One extra place for the terminator, which WM_GETTEXT counts in the buffer size but not in
    // its result. "abc" needs 4 places, returns 3, and the resize drops the rest.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    // A busy program that misses the timeout must not read as an empty field: waits for an
    // emptied field would pass before the keys had arrived.
    if (!SendMessageTimeoutW(window, WM_GETTEXT, text.size(), LPARAM(text.data()),
                             SMTO_ABORTIFHUNG, kMessageTimeoutMs, &copied))
        return L"<no answer>";
    text.resize(copied);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// True only if all bits of style are set, not just some.
bool HasStyle(HWND window, LONG style) { return (GetWindowLongW(window, GWL_STYLE) & style) == style; }

POINT CentreOf(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

Selection SelectionOf(HWND edit) {
    // With null pointers EM_GETSEL packs both ends into its result, which crosses processes.
    DWORD_PTR packed = 0;
    SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &packed);
    // The low word is the start, the high word the end: 0x00050002 gives 2 and 5.
    return {int(LOWORD(packed)), int(HIWORD(packed))};
}

// Walks direct children only, in sibling order; the class name must match exactly, including case.
std::vector<HWND> VisibleChildren(HWND parent, const wchar_t* className) {
    std::vector<HWND> found;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child) && ClassOf(child) == className) found.push_back(child);
    return found;
}

bool InMenuMode(HWND window) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is set beforehand.
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           (info.flags & GUI_INMENUMODE) != 0;
}

MessageBoxView ReadMessageBox(HWND box) {
    MessageBoxView view;
    view.caption = WindowText(box);
    for (HWND s : VisibleChildren(box, L"Static")) {
        // The type is a number in the low bits, not a flag, so it is masked and compared whole:
        // SS_BLACKFRAME (7) contains the bits of SS_ICON (3).
        if ((GetWindowLongW(s, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            view.icon = s;
            continue;
        }
        std::wstring text = WindowText(s);
        if (text.empty()) continue;
        if (!view.text.empty()) view.text += L"\n";
        view.text += text;
    }
    for (HWND b : VisibleChildren(box, L"Button")) {
        view.buttons.push_back(WindowText(b));
        // Found by id, as the caption can vary with the system's language.
        if (GetDlgCtrlID(b) == IDOK) view.okButton = b;
    }
    return view;
}
