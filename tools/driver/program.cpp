/*
 * Starts a program as a separate process, finds its dialogs among the top-level windows by process
 * id and window class, and works them with simulated mouse and keyboard input. WaitForMainWindow
 * has to succeed first: it sets the main window that control lookups use and the thread id through
 * which focus and active window are read. Input goes to whichever window is in front, so the
 * actions bring the program forward before sending any. Effects arrive later in the other process,
 * hence the polling of visible state.
 */
#include "program.h"

#include "user_input.h"

namespace {

// Without a separator, npos + 1 wraps to 0 and the whole path is kept; without a dot, substr to
// npos keeps the whole name. "dir\a.b.exe" gives "a.b", as only the last extension goes.
std::wstring BaseNameOf(const std::wstring& path) {
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    return name.substr(0, name.find_last_of(L'.'));
}

struct DialogSearch {
    DWORD processId;
    HWND except1, except2;
    HWND found;
};

// Returning FALSE stops the enumeration at the first match. EnumWindows then reports failure too,
// so the caller reads found and not its result.
BOOL CALLBACK FindDialog(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<DialogSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == search->processId && window != search->except1 &&
        window != search->except2 && IsWindowVisible(window) &&
        ClassOf(window) == L"#32770") {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND FindProgramDialog(DWORD processId, HWND except1 = nullptr, HWND except2 = nullptr) {
    DialogSearch search{processId, except1, except2, nullptr};
    EnumWindows(FindDialog, LPARAM(&search));
    return search.found;
}

}  // namespace

Program::Program(const std::wstring& exe, const std::wstring& workDir,
                 const std::wstring& arguments, DWORD creationFlags)
    : baseName_(BaseNameOf(exe)) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write into the command line, so it gets a local, modifiable string. The
    // quotes keep a path with blanks together as one argument.
    std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, creationFlags,
                        nullptr, workDir.c_str(), &startup, &info))
        return;
    CloseHandle(info.hThread);
    process_ = info.hProcess;
    processId_ = info.dwProcessId;
}

Program::~Program() {
    if (!process_) return;
    Kill();
    CloseHandle(process_);
}

void Program::Kill() {
    if (process_ && !HasExited()) {
        TerminateProcess(process_, 1);
        // TerminateProcess only starts the ending; the wait lets the process be gone before its
        // handle is closed.
        WaitForSingleObject(process_, kWaitMs);
    }
}

bool Program::HasExited(DWORD waitMs) const {
    return WaitForSingleObject(process_, waitMs) == WAIT_OBJECT_0;
}

DWORD Program::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_, &code);
    return code;
}

bool Program::WaitForMainWindow() {
    // The main dialog is the program's first window with the dialog class.
    WaitUntil([&] { return (main_ = FindProgramDialog(processId_, nullptr)) || HasExited(); },
              10000);
    // The wait above also ends when the process exits, so main_ tells whether a dialog was found.
    if (!main_) return false;
    threadId_ = GetWindowThreadProcessId(main_, nullptr);
    // Ready for the user once it has the focus.
    return WaitUntil([&] { return Focus() != nullptr; });
}

HWND Program::WaitForDialog(HWND besides, DWORD waitMs) const {
    HWND dialog = nullptr;
    WaitUntil([&] { return (dialog = FindProgramDialog(processId_, main_, besides)) || HasExited(); },
              waitMs);
    return dialog;
}

bool Program::WaitForDialogToClose(HWND dialog, DWORD waitMs) const {
    return WaitUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); }, waitMs);
}

bool Program::NoDialogOpen() const {
    Settle();
    return FindProgramDialog(processId_, main_) == nullptr;
}

// GetFocus would see only the calling thread's windows; GetGUIThreadInfo can ask about another
// process's thread.
HWND Program::Focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(threadId_, &info) ? info.hwndFocus : nullptr;
}

HWND Program::ActiveWindow() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(threadId_, &info) ? info.hwndActive : nullptr;
}

void Program::BringToFront() const {
    HWND active = ActiveWindow();
    if (active && GetForegroundWindow() != active) {
        SetForegroundWindow(active);
        WaitUntil([&] { return GetForegroundWindow() == active; }, 1000);
    }
}

void Program::Click(HWND window) const {
    BringToFront();
    SendClick(CentreOf(ScreenRect(window)));
}

void Program::Press(WORD vk) const {
    BringToFront();
    SendKey(vk);
}

void Program::PressWith(WORD modifier, WORD vk) const {
    BringToFront();
    SendChord(modifier, vk);
}

void Program::Type(const std::wstring& text) const {
    BringToFront();
    SendText(text);
}

bool Program::ReplaceText(int controlId, const std::wstring& text) const {
    HWND field = Control(controlId);
    Click(field);
    if (!WaitUntil([&] { return Focus() == field; })) return false;
    // From the end of the text, Shift+Home selects back to its start, wherever the click put the
    // caret.
    SendKey(VK_END);
    SendChord(VK_SHIFT, VK_HOME);
    SendKey(VK_DELETE);
    // Typing waits for the emptied field: a field that showed the text already would otherwise
    // pass the check below before the keys had arrived.
    if (!WaitUntil([&] { return WindowText(field).empty(); })) return false;
    SendText(text);
    return WaitUntil([&] { return WindowText(field) == text; });
}

bool Program::ChooseSystemMenuItem(int fromEnd) const {
    PressWith(VK_MENU, VK_SPACE);
    if (!WaitUntil([&] { return InMenuMode(main_); })) return false;
    SendKey(VK_END);
    for (int i = 0; i < fromEnd; ++i) SendKey(VK_UP);
    SendKey(VK_RETURN);
    // True says that the keys were sent, not that the command has taken effect; the caller waits
    // for that.
    return true;
}

void Program::Settle() const {
    for (int round = 0; round < 3; ++round) {
        DWORD_PTR ignored;
        // A sent message returns once the window's thread has handled it, which shows that the
        // thread is responsive. Posted messages may still be queued, so the sleeps give them time,
        // at least 150 ms over the three rounds.
        SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kWaitMs, &ignored);
        Sleep(50);
    }
}
