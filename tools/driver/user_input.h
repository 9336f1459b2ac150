#pragma once
// Real input through the system's input queue (SendInput): it reaches the program exactly as
// keyboard and mouse input do, to the foreground window and to the window under the mouse.

#include <windows.h>

#include <string>

void SendKey(WORD vk);                 // press and release
void SendChord(WORD modifier, WORD vk);  // e.g. Alt+F4, Shift+End
void SendText(const std::wstring& text);
void SendClick(POINT screen);          // left button, at a point on the screen
void SendMouseMove(POINT screen);

// Puts the text on the clipboard as a program of the user's would, for a Ctrl+V to paste it.
bool SetClipboardText(const std::wstring& text);
