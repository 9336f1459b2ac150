// Every way of closing the main dialog, with valid and with rejected field texts.

#include "steps.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

// Tries the ways of closing the main dialog, some with the power field left alone, others with a
// number or letters typed first. An accepted close must end the program. A refused one must give
// the number message, keep the dialog open and select the text, after which a corrected field lets
// the same action close it.
void CloseBySystemMenu(const Program& p) {
    p.PressWith(VK_MENU, VK_SPACE);
    // The mnemonic works only once the menu is up; sent earlier, the key would go to the dialog
    // instead.
    WaitUntil([&] { return InMenuMode(p.Main()); });
    SendKey('C');  // the mnemonic of "Close"
}

struct ClosingCase {
    const char* name;
    const wchar_t* typed;            // power field text before closing; nullptr: leave "0"
    void (*close)(const Program& p);
    // A row with true here needs a non-null typed text, since Close compares the field with it
    // afterwards.
    bool rejected;                   // the field text is refused: message, and stays open
};

// Letters block only Enter and Konec; Escape, the close box, Alt+F4 and the system menu end the
// program whatever the field holds.
const ClosingCase kClosings[] = {
    {"Konec", nullptr, [](const Program& p) { p.ClickControl(kExitButton); }, false},
    {"Enter in the power field", L"25", [](const Program& p) { p.Press(VK_RETURN); }, false},
    {"Escape", nullptr, [](const Program& p) { p.Press(VK_ESCAPE); }, false},
    {"Escape with letters", L"abc", [](const Program& p) { p.Press(VK_ESCAPE); }, false},
    {"the close box with letters", L"abc", [](const Program& p) { ClickCloseBox(p, p.Main()); },
     false},
    {"Alt+F4 with letters", L"abc", [](const Program& p) { p.PressWith(VK_MENU, VK_F4); }, false},
    {"Close in the system menu", L"abc", CloseBySystemMenu, false},
    {"Enter with letters", L"abc", [](const Program& p) { p.Press(VK_RETURN); }, true},
    {"Konec with letters", L"abc", [](const Program& p) { p.ClickControl(kExitButton); }, true},
};

void Close(Session& s, const ClosingCase& c) {
    Program& p = s.Start();
    if (c.typed) s.Require(p.ReplaceText(kPowerField, c.typed), "typing into the power field");
    c.close(p);
    if (!c.rejected) {
        ExpectProgramEnds(s, p, c.name);
        return;
    }
    ExpectMessage(s, p, kMsgNotANumber);
    ExpectProgramStaysOpen(s, p, c.name);
    // Polled, because the focus may return only some time after the message box is gone.
    s.Expect(WaitUntil([&] { return p.FocusedId() == kPowerField; }), "focus back in the power field");
    Selection sel = SelectionOf(p.Control(kPowerField));
    // The end, 3, is the length of "abc", which both refused rows type; a refused row with a
    // longer text would need another value.
    s.Expect(sel.start == 0 && sel.end == 3, "the rejected text is selected");
    s.ExpectText(p.Text(kPowerField), c.typed, "power field");
    // Corrected, the same way closes.
    s.Require(p.ReplaceText(kPowerField, L"25"), "typing 25");
    c.close(p);
    ExpectProgramEnds(s, p, std::string(c.name) + " after correcting");
}

std::vector<Scenario> ClosingScenarios() {
    std::vector<Scenario> list;
    for (const ClosingCase& c : kClosings)
        list.push_back({std::string("close: ") + c.name + (c.rejected ? " stays open" : " ends"),
                        L"sample", [&c](Session& s) { Close(s, c); }});
    return list;
}

const ScenarioList scenarios{ClosingScenarios()};

}  // namespace
