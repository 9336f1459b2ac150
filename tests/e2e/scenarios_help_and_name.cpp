// The application's name in message boxes, and F1.

#include "steps.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

// The working directory holds a copy of the program named turbina.exe and the sample data.
// Between them, the two scenarios meet every message the program has.
void RenamedCopy(Session& s) {
    Program& p = s.StartCopy(L"turbina.exe");
    s.ExpectText(p.ExeBaseName(), L"turbina", "the copy's base name");
    s.ExpectText(WindowText(p.Main()), L"mevrat", "main dialog caption (from its template)");
    // Every message below checks its caption against the copy's base name.
    LoadData(s, p);
    CalculateFor(s, p, L"x");
    ExpectMessage(s, p, kMsgNotANumber);
    ExpectMessage(s, p, kMsgOutOfRange);
}

void RenamedCopyWithoutData(Session& s) {
    Program& p = s.StartCopy(L"turbina.exe");
    LoadData(s, p, kMsgCannotOpen);
    p.ClickControl(kCalculateButton);
    ExpectMessage(s, p, kMsgNoData);
    p.Press(VK_F1);  // no turbina.HLP here either
    ExpectMessage(s, p, kMsgHelpFailed);
}

// No help file belongs to the program, so F1 can only report that help failed to launch; the
// dialog it came from stays as it was.
void HelpFromMainDialog(Session& s) {
    Program& p = s.Start();
    s.Require(p.ReplaceText(kPowerField, L"25"), "typing 25");
    p.Press(VK_F1);
    ExpectMessage(s, p, kMsgHelpFailed);
    ExpectProgramStaysOpen(s, p, "F1");
    ExpectFields(s, p, kNoResultsAt25, "after F1");
    s.Expect(WaitUntil([&] { return p.FocusedId() == kPowerField; }), "focus back in the power field");
}

void HelpFromAboutBox(Session& s) {
    Program& p = s.Start();
    HWND about = OpenAboutBox(s, p);
    p.Press(VK_F1);
    ExpectMessage(s, p, kMsgHelpFailed, Dismiss::kEnter, about);
    s.Expect(IsWindowVisible(about) && IsWindowEnabled(about), "the About box stays open after the message");
    p.Press(VK_ESCAPE);
    s.Expect(p.WaitForDialogToClose(about), "the About box closes with Escape after the message");
    ExpectProgramStaysOpen(s, p, "F1 in the About box");
}

struct HelpViewer {
    DWORD processId = 0;
    HWND window = nullptr;
    std::wstring image;
};

std::wstring ImageOf(DWORD processId) {
    std::wstring image;
    if (HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)) {
        wchar_t name[MAX_PATH];
        DWORD length = MAX_PATH;
        if (QueryFullProcessImageNameW(process, 0, name, &length)) image.assign(name, length);
        CloseHandle(process);
    }
    return image;
}

// A visible window of a process other than the program and this driver.
BOOL CALLBACK FindForeignWindow(HWND window, LPARAM param) {
    auto* viewer = reinterpret_cast<HelpViewer*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (!IsWindowVisible(window) || pid == GetCurrentProcessId() || pid == viewer->processId)
        return TRUE;
    viewer->window = window;
    viewer->image = ImageOf(pid);
    viewer->processId = pid;
    return FALSE;
}

// With a help file beside the executable, F1 hands it to the system's help viewer, which is
// then the one to answer; here it says that the file is no help file.
void HelpFileGoesToViewer(Session& s) {
    Program& p = s.StartCopy(L"turbina.exe");
    p.Press(VK_F1);
    HelpViewer viewer;
    DWORD programId = 0;
    GetWindowThreadProcessId(p.Main(), &programId);
    s.Expect(WaitUntil([&] {
                 viewer = HelpViewer{programId, nullptr, {}};
                 EnumWindows(FindForeignWindow, LPARAM(&viewer));
                 return viewer.window != nullptr;
             }),
             "F1 with a help file starts another program");
    if (viewer.window) {
        std::wstring image = viewer.image.substr(viewer.image.find_last_of(L'\\') + 1);
        s.Expect(_wcsicmp(image.c_str(), L"winhlp32.exe") == 0,
                 "the help viewer is winhlp32.exe, got " + Utf8(viewer.image));
        std::wstring helpFile = s.WorkDir() + L"\\turbina.HLP";
        std::wstring said = ReadMessageBox(viewer.window).text;
        s.Expect(said.find(helpFile) != std::wstring::npos,
                 "the viewer was given " + Utf8(helpFile) + "; it says: " + Utf8(said));
        // The user answers the viewer's message; the viewer then ends.
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, viewer.processId);
        SetForegroundWindow(viewer.window);
        WaitUntil([&] { return GetForegroundWindow() == viewer.window; }, 1000);
        SendKey(VK_RETURN);
        s.Expect(process && WaitForSingleObject(process, kWaitMs) == WAIT_OBJECT_0,
                 "the help viewer ends when its message is answered");
        if (process) {
            TerminateProcess(process, 0);
            CloseHandle(process);
        }
    }
    ExpectNoMessage(s, p, "from the program when the viewer started");
    ExpectProgramStaysOpen(s, p, "the help viewer");
}

// Only F1 alone asks for help.
void HelpNeedsPlainF1(Session& s) {
    Program& p = s.Start();
    for (WORD modifier : {VK_SHIFT, VK_CONTROL}) {
        p.PressWith(modifier, VK_F1);
        ExpectNoMessage(s, p, "for F1 with Shift or Ctrl");
    }
    ExpectProgramStaysOpen(s, p, "F1 with Shift or Ctrl");
}

const ScenarioList scenarios{{
    {"name: a renamed copy names itself in its messages", L"renamed", RenamedCopy},
    {"name: a renamed copy without data names itself too", L"renamed-without-data",
     RenamedCopyWithoutData},
    {"help: F1 in the main dialog: Failed to launch help.", L"sample", HelpFromMainDialog},
    {"help: F1 in the About box: Failed to launch help.", L"sample", HelpFromAboutBox},
    {"help: Shift+F1 and Ctrl+F1 ask for no help", L"sample", HelpNeedsPlainF1},
    {"help: with a help file beside the exe, F1 starts the help viewer on it", L"renamed-with-help",
     HelpFileGoesToViewer},
}};

}  // namespace
