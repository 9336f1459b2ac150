#pragma once
// The system menu of another process cannot be read through the menu functions, so it is
// compared as the user sees it: the picture of the program's opened system menu against that
// of a window of this process with the same styles and with the expected items appended.

#include <windows.h>

#include <string>
#include <vector>

#include "tools/driver/screen_pixels.h"

// Opens the system menu of the foreground window owner with Alt+Space, as a user would, and
// returns its picture (empty when no menu opened); closes the menu and menu mode again.
Pixels OpenedSystemMenu(HWND owner);

// Items to append: a text, or an empty string for a separator.
Pixels ReferenceSystemMenu(HWND like, const std::vector<std::wstring>& appended);
