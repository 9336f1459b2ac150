// What the user sees when the program has just started.

#include <cstdlib>

#include "steps.h"
#include "tools/driver/window_reading.h"

namespace {

// Checks the dialog before any key or click reaches it, so what it finds is the state that
// start-up itself leaves behind.
void FieldsFocusAndCaption(Session& s) {
    Program& p = s.Start();
    s.ExpectText(WindowText(p.Main()), L"mevrat", "main dialog caption");
    ExpectFields(s, p, kAllZero, "at start");
    s.Expect(p.FocusedId() == kPowerField,
             "focus should be in the power field, is in control " + std::to_string(p.FocusedId()));
    Selection sel = SelectionOf(p.Control(kPowerField));
    // The selection's end lies one past the last selected character. The field holds the single
    // character "0" here, so 0..1 is its whole text, and a first typed digit replaces it.
    s.Expect(sel.start == 0 && sel.end == 1, "the power field's text is selected, ready to type over");
    s.Expect(GetForegroundWindow() == p.Main(), "the main dialog is the active window");
}

// Czech letters must survive from the templates to the screen.
void LabelsAndButtons(Session& s) {
    Program& p = s.Start();
    const struct {
        int id;
        const wchar_t* text;
    } buttons[] = {{kLoadButton, L"Nacti data z disku"}, {kCalculateButton, L"V\u00fdpocet"},
                   {kExitButton, L"Konec"}};
    for (const auto& b : buttons)
        s.ExpectText(p.Text(b.id), b.text, "button " + std::to_string(b.id));
    // Each label gets a closing "|", and the search below includes it, so a label with extra text
    // at its end does not match. The start is not anchored: a label that merely ends with the
    // expected text would match too.
    std::wstring labels;
    for (HWND st : VisibleChildren(p.Main(), L"Static")) labels += WindowText(st) + L"|";
    for (const wchar_t* label :
         {L"V\u00fdkon [kW]", L"Hmotnostn\u00ed tok [kg/s]", L"V\u00fdstupn\u00ed teplota [st. C]",
          L"Vypocet pracovnich parametru Mikroturbiny  Capstone C30.  ", L"Realny el. vykon [kW]",
          L"Energie ve spalinach [kW]"})
        s.Expect(labels.find(std::wstring(label) + L"|") != std::wstring::npos,
                 "label \"" + Utf8(label) + "\" shown; the labels are " + Utf8(labels));
}

// Compares centres, not corners, so the check holds for any size of dialog or screen.
void CentredInWorkArea(Session& s) {
    Program& p = s.Start();
    RECT work{};
    // The work area is the primary monitor's screen without the taskbar, so its centre can differ
    // from the screen's.
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    POINT dialog = CentreOf(ScreenRect(p.Main())), area = CentreOf(work);
    // One pixel of slack covers integer halving: a dialog 301 wide in a work area 1000 wide cannot
    // have its centre exactly at 500.
    s.Expect(std::abs(dialog.x - area.x) <= 1 && std::abs(dialog.y - area.y) <= 1,
             "main dialog centred in the work area: its centre is " + std::to_string(dialog.x) +
                 "," + std::to_string(dialog.y) + ", the work area's " + std::to_string(area.x) +
                 "," + std::to_string(area.y));
}

// The tab order is the template order: the input, the buttons, then the result fields.
void TabOrder(Session& s) {
    Program& p = s.Start();
    // Eight presses of Tab make a full round: the list starts after the power field, which has the
    // focus at start, and ends on it again.
    const int expected[] = {kLoadButton,      kCalculateButton, kExitButton,        kExhaustTempField,
                            kMassFlowField,   kRealPowerField,  kFlueGasEnergyField, kPowerField};
    std::string order = std::to_string(p.FocusedId());
    std::string expectedOrder = std::to_string(kPowerField);
    bool ok = true;
    for (int id : expected) {
        expectedOrder += " " + std::to_string(id);
        HWND from = p.Focus();
        p.Press(VK_TAB);
        // The key is handled in the other process, so the focus is polled until it leaves the old
        // control. If it never moves, the old id is recorded and the comparison below fails.
        WaitUntil([&] { return p.Focus() != from; });
        order += " " + std::to_string(p.FocusedId());
        // A wrong stop does not end the loop, so the message can show the whole route beside the
        // expected one.
        ok = ok && p.FocusedId() == id;
    }
    s.Expect(ok, "Tab should go " + expectedOrder + ", went " + order);
}

void NoMinimizeOrMaximizeBox(Session& s) {
    Program& p = s.Start();
    s.Expect(!HasStyle(p.Main(), WS_MINIMIZEBOX) && !HasStyle(p.Main(), WS_MAXIMIZEBOX),
             "the main dialog has neither a minimize nor a maximize box");
    // The system menu matters beyond closing: the About and profile items are chosen from it.
    s.Expect(HasStyle(p.Main(), WS_SYSMENU) && HasStyle(p.Main(), WS_CAPTION),
             "the main dialog has a caption with a system menu");
}

const ScenarioList scenarios{{
    {"start-up: fields 0, focus in the power field, caption mevrat", L"sample", FieldsFocusAndCaption},
    {"start-up: labels and buttons read right, Czech letters included", L"sample", LabelsAndButtons},
    {"start-up: main dialog centred in the work area", L"sample", CentredInWorkArea},
    {"start-up: no minimize or maximize box", L"sample", NoMinimizeOrMaximizeBox},
    {"start-up: Tab goes through the controls in their order", L"sample", TabOrder},
}};

}  // namespace
