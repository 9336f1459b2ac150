/*
 * Drives the program under test through its windows and checks what a user would see, on behalf of
 * the scenarios. The steps either act (type, click, choose from a menu) and then wait for the
 * answer, or read fields and windows and report differences to the Session. Failures that would
 * make the following steps meaningless go through Require, others through Expect or Fail. A
 * message box disables the dialog it came from, so a step that raises one has to have it dismissed
 * by ExpectMessage before the next input to that dialog.
 */
#include "steps.h"

#include "tools/driver/screen_pixels.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

// The mix of accented and plain Czech letters belongs to the expected texts; evening out the
// spelling here would change what the scenarios demand.
const wchar_t kMsgLoaded[] = L"Vstupn\u00ed soubor nacten.";
const wchar_t kMsgCannotOpen[] = L"Vstupn\u00ed soubor nelze otevrit.";
const wchar_t kMsgNoData[] = L"Nemam vstupni data.";
const wchar_t kMsgOutOfRange[] = L"Hodnota Realneho el. vykonu mimo rozsah.";
const wchar_t kMsgNotANumber[] = L"Please enter a number.";
const wchar_t kMsgHelpFailed[] = L"Failed to launch help.";

// The number counts from one and names the first value missing: a file with 86 numbers gives 87.
std::wstring MsgNumberMissing(int number) {
    return L"Vstupn\u00ed soubor je chybny: cislo " + std::to_wstring(number) +
           L" chybi nebo neni cislo.";
}

std::string FieldName(int controlId) {
    switch (controlId) {
    case kPowerField: return "power field";
    case kExhaustTempField: return "exhaust temperature field";
    case kMassFlowField: return "mass flow field";
    case kRealPowerField: return "real power field";
    case kFlueGasEnergyField: return "flue gas energy field";
    }
    return "control " + std::to_string(controlId);
}

FieldTexts ReadFields(const Program& program) {
    FieldTexts texts;
    for (std::size_t i = 0; i < kFields.size(); ++i) texts[i] = program.Text(kFields[i]);
    return texts;
}

// Takes all five texts before comparing, then checks each field separately, so one run reports
// every field that differs.
void ExpectFields(Session& s, const Program& program, const FieldTexts& expected,
                  const std::string& when) {
    FieldTexts shown = ReadFields(program);
    for (std::size_t i = 0; i < kFields.size(); ++i)
        s.ExpectText(shown[i], expected[i], FieldName(kFields[i]) + " " + when);
}

// The result tells only whether a box appeared. A wrong text, icon or owner is recorded in the
// Session, and the box is still dismissed and true returned.
bool ExpectMessage(Session& s, const Program& program, const std::wstring& text, Dismiss dismiss,
                   HWND from) {
    // With no dialog given, the owner to compare with is the main one, while WaitForDialog still
    // receives the null.
    HWND owner = from ? from : program.Main();
    HWND box = program.WaitForDialog(from);
    if (!box) {
        s.Fail("no message box \"" + Utf8(text) + "\" appeared");
        return false;
    }
    MessageBoxView view = ReadMessageBox(box);
    s.ExpectText(view.text, text, "message text");
    s.ExpectText(view.caption, program.ExeBaseName(), "message caption");
    s.Expect(view.buttons.size() == 1 && view.okButton,
             "message box should have exactly one button, OK; has " +
                 std::to_string(view.buttons.size()));
    // Read from the screen, where a new window may take a moment to arrive.
    s.Expect(view.icon && WaitUntil([&] {
                 return StandardIconAt(ScreenRect(view.icon)) == IDI_EXCLAMATION;
             }, 2000),
             "message box should show the exclamation icon");
    s.Expect(WaitUntil([&] { return program.Focus() == view.okButton; }),
             "the OK button of a message box has the focus");
    s.Expect(GetWindow(box, GW_OWNER) == owner, "message box owned by the dialog it came from");
    // A modal box disables its owner, which is how the waiting shows from outside.
    s.Expect(WaitUntil([&] { return !IsWindowEnabled(owner); }),
             "the dialog waits while its message shows");
    // Enter presses the focused OK button, and Escape also closes a message box whose only button
    // is OK.
    switch (dismiss) {
    case Dismiss::kClickOk:
        if (view.okButton) program.Click(view.okButton);
        break;
    case Dismiss::kEnter: program.Press(VK_RETURN); break;
    case Dismiss::kEscape: program.Press(VK_ESCAPE); break;
    }
    s.Expect(program.WaitForDialogToClose(box), "the message box closes");
    return true;
}

void ExpectNoMessage(Session& s, const Program& program, const std::string& when) {
    s.Expect(program.NoDialogOpen(), "no message expected " + when);
}

void ExpectRejectedFieldSelected(Session& s, const Program& p, const std::wstring& text) {
    s.Expect(WaitUntil([&] { return p.FocusedId() == kPowerField; }),
             "focus back in the power field, is in control " + std::to_string(p.FocusedId()));
    // The end is exclusive, so a rejected "abc" must be selected as 0..3.
    Selection sel = SelectionOf(p.Control(kPowerField));
    s.Expect(sel.start == 0 && sel.end == int(text.size()),
             "the whole text selected: selection " + std::to_string(sel.start) + ".." +
                 std::to_string(sel.end));
}

// Does not look at the outcome: the caller has to expect a message or its absence, and the fields.
// A power of 1, for instance, raises the out-of-range message, which must be answered before the
// next calculation.
void CalculateFor(Session& s, const Program& program, const std::wstring& power) {
    s.Require(program.ReplaceText(kPowerField, power), "typing " + Utf8(power));
    program.ClickControl(kCalculateButton);
}

void Calculate25(Session& s, const Program& program, bool sampleLoaded, const std::string& when) {
    s.Require(program.ReplaceText(kPowerField, L"25"), "typing 25 " + when);
    // Taken after typing and before the click, so it already holds "25" along with whatever
    // results an earlier calculation left. Without data the fields must still equal this, not
    // necessarily zeros.
    const FieldTexts before = ReadFields(program);
    program.ClickControl(kCalculateButton);
    if (sampleLoaded) {
        ExpectNoMessage(s, program, "for 25 kW " + when);
        ExpectFields(s, program, kSampleAt25, "for 25 kW " + when);
    } else {
        ExpectMessage(s, program, kMsgNoData);
        ExpectFields(s, program, before, "for 25 kW " + when);
    }
}

void LoadData(Session& s, const Program& program, const std::wstring& expectedMessage) {
    program.ClickControl(kLoadButton);
    // The program answers a successful load with a message too, so silence stops the scenario here
    // whichever outcome was expected.
    s.Require(ExpectMessage(s, program, expectedMessage), "the load must answer");
}

// The box is returned still open; closing it is up to the caller.
HWND OpenAboutBox(Session& s, const Program& program) {
    s.Require(program.ChooseSystemMenuItem(kAboutItemFromEnd), "the system menu opens");
    HWND box = program.WaitForDialog();
    s.Require(box != nullptr, "choosing About in the system menu opens a dialog");
    s.ExpectText(WindowText(box), L"About mevrat", "About box caption");
    return box;
}

void ClickCloseBox(const Program& program, HWND window) {
    // The close button is the rightmost square of the caption, inside the window's border.
    WINDOWINFO info{};
    // GetWindowInfo requires the structure's size to be filled in before the call.
    info.cbSize = sizeof info;
    GetWindowInfo(window, &info);
    // Aims at the middle of the button, in screen coordinates. With a right edge of 500, a border
    // of 3 and a button 36 wide, x is 500 - 3 - 18 = 479.
    POINT closeBox{LONG(info.rcWindow.right - info.cxWindowBorders - GetSystemMetrics(SM_CXSIZE) / 2),
                   LONG(info.rcWindow.top + info.cyWindowBorders + GetSystemMetrics(SM_CYCAPTION) / 2)};
    // The click goes to a point on the screen, so the program has to be in front or another window
    // could receive it.
    program.BringToFront();
    SendClick(closeBox);
}

void ExpectProgramEnds(Session& s, const Program& program, const std::string& how) {
    if (!program.HasExited(kWaitMs)) {
        s.Fail(how + " should end the program");
        // A program that is still running has no exit status to compare.
        return;
    }
    // Every way of closing ends the program alike, with status 0.
    s.Expect(program.ExitCode() == 0,
             how + " ended the program with status " + std::to_string(program.ExitCode()));
}

void ExpectProgramStaysOpen(Session& s, const Program& program, const std::string& after) {
    program.Settle();
    // Allows 300 ms for a late exit, then also asks for a visible main dialog, since a process can
    // outlive its window.
    s.Expect(!program.HasExited(300) && IsWindowVisible(program.Main()),
             "the program should stay open after " + after);
}
