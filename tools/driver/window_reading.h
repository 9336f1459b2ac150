#pragma once
// Reading another process's windows: texts, styles, selection, message boxes. Only messages
// that the system carries between processes (WM_GETTEXT, EM_GETSEL) and window properties.

#include <windows.h>

#include <string>
#include <vector>

// "<no window>" or "<no answer>" when the text cannot be read, never an empty text.
std::wstring WindowText(HWND window);
std::wstring ClassOf(HWND window);
bool HasStyle(HWND window, LONG style);
POINT CentreOf(const RECT& r);
RECT ScreenRect(HWND window);

struct Selection {
    int start, end;
};
Selection SelectionOf(HWND edit);

std::vector<HWND> VisibleChildren(HWND parent, const wchar_t* className);

// The thread of window is in menu mode (a menu is open or the menu bar is selected).
bool InMenuMode(HWND window);

// A message box as the user sees it.
struct MessageBoxView {
    std::wstring caption;
    std::wstring text;                 // the non-icon static texts, joined by new lines
    std::vector<std::wstring> buttons;  // visible buttons, in window order
    HWND okButton = nullptr;          // the visible button with id IDOK
    HWND icon = nullptr;              // the visible icon static, if any
};
MessageBoxView ReadMessageBox(HWND box);
