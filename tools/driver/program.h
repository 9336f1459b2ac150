#pragma once
// One run of the program under test, seen from outside: its windows, its fields, and the
// user's actions on them. Every wait has a time limit; a wait that runs out returns false or
// an empty result, never hangs.

#include <windows.h>

#include <string>

#include "window_reading.h"

constexpr DWORD kWaitMs = 5000;  // for anything a user would see happen at once

class Program {
public:
    // arguments: the command line after the quoted exe; creationFlags as CreateProcess takes
    // them (CREATE_NEW_CONSOLE: a console program on a console of its own, as from Explorer).
    Program(const std::wstring& exe, const std::wstring& workDir,
            const std::wstring& arguments = L"", DWORD creationFlags = 0);
    ~Program();  // kills the process if it still runs
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    bool Started() const { return process_ != nullptr; }
    // The application's name as the user should see it in message boxes: the base name of
    // the executable that was started.
    const std::wstring& ExeBaseName() const { return baseName_; }

    bool WaitForMainWindow();
    HWND Main() const { return main_; }
    bool HasExited(DWORD waitMs = 0) const;
    DWORD ExitCode() const;
    void Kill();

    // A visible dialog of the program other than the main one and besides (message box,
    // About box).
    HWND WaitForDialog(HWND besides = nullptr, DWORD waitMs = kWaitMs) const;
    bool WaitForDialogToClose(HWND dialog, DWORD waitMs = kWaitMs) const;
    // No dialog other than the main one is open; waits a moment so that one about to appear
    // has appeared.
    bool NoDialogOpen() const;

    std::wstring Text(int controlId) const { return WindowText(Control(controlId)); }
    HWND Control(int controlId) const { return GetDlgItem(main_, controlId); }
    HWND Focus() const;
    HWND ActiveWindow() const;
    int FocusedId() const { return GetDlgCtrlID(Focus()); }

    // The user's actions. Keys go to the program's active window, which is brought to the
    // front first, as a user's click on it would.
    void Click(HWND window) const;
    void ClickControl(int controlId) const { Click(Control(controlId)); }
    void Press(WORD vk) const;
    void PressWith(WORD modifier, WORD vk) const;
    void Type(const std::wstring& text) const;
    // Clicks into the field, selects all of its text with the keyboard, deletes it and types
    // the text; waits until the field shows it.
    bool ReplaceText(int controlId, const std::wstring& text) const;
    // Opens the system menu with Alt+Space and chooses the item fromEnd places above its
    // last one (0: the last) with End, Up and Enter; false when no menu opened. (Letters do
    // not serve: Wine's own "About Wine" takes the A.)
    bool ChooseSystemMenuItem(int fromEnd) const;

    // Returns once the program has handled what it was sent, as far as can be seen from
    // outside: it answers messages and has had a moment for posted ones.
    void Settle() const;
    // Makes the program's active window the foreground window, as a click on it would.
    void BringToFront() const;

private:

    HANDLE process_ = nullptr;
    DWORD processId_ = 0;
    HWND main_ = nullptr;
    DWORD threadId_ = 0;
    std::wstring baseName_;
};

// Polls until cond() holds or the time is over; returns the last cond().
template <class Cond>
bool WaitUntil(Cond cond, DWORD waitMs = kWaitMs) {
    DWORD start = GetTickCount();
    for (;;) {
        if (cond()) return true;
        if (GetTickCount() - start >= waitMs) return cond();
        Sleep(20);
    }
}
