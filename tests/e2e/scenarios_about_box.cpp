// The About entry of the system menu and the About box.

#include <cstdlib>

#include "reference_menu.h"
#include "steps.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

// Drives the system menu and the About box with real input and reads the results back from the
// windows. The menu is judged by its picture, compared with that of a reference window given the
// same extra items. The box is judged by its child windows, focus, owner and position, then closed
// in each way listed in a table, with the main dialog's fields compared before and after.
// Scenarios start the program themselves, so none relies on what another left behind.
const wchar_t kAboutItem[] = L"&About mevrat...";
const wchar_t kProfileItem[] = L"&Profil zat\u00ed\u017een\u00ed...";

void SystemMenuEndsWithAbout(Session& s) {
    Program& p = s.Start();
    // A picture may now and then be taken while Wine still paints the menu: a real difference
    // shows in every attempt.
    Pixels shown, expected;
    for (int attempt = 0; attempt < 3; ++attempt) {
        shown = OpenedSystemMenu(p.Main());
        s.Require(shown.width > 0, "the system menu opens with Alt+Space");
        // A window of the same styles whose system menu got exactly these items.
        expected = ReferenceSystemMenu(p.Main(), {L"", kAboutItem, kProfileItem});
        s.Require(expected.width > 0, "the reference menu opens");
        // The size is compared along with rgb because equal pixel data could belong to different
        // shapes, such as 2x6 and 3x4.
        if (shown.width == expected.width && shown.height == expected.height &&
            shown.rgb == expected.rgb)
            return;
    }
    // Reached only after three mismatches, with the last pair of pictures still in hand. Equal
    // sizes pass here, yet the scenario still ends in the failure below, because the pixels
    // differed.
    s.Expect(shown.width == expected.width && shown.height == expected.height,
             "system menu " + std::to_string(shown.width) + "x" + std::to_string(shown.height) +
                 " should look like the standard one with a separator, \"&About mevrat...\" and "
                 "\"&Profil zat\u00ed\u017een\u00ed...\" appended, " +
                 std::to_string(expected.width) + "x" + std::to_string(expected.height));
    SavePpm(shown, s.WorkDir() + L"\\system-menu-shown.ppm");
    SavePpm(expected, s.WorkDir() + L"\\system-menu-expected.ppm");
    s.Fail("the system menu's items should be the standard ones, a separator, "
           "\"&About mevrat...\" and \"&Profil zat\u00ed\u017een\u00ed...\" (both pictures saved "
           "in the working directory)");
}

void AboutBoxContents(Session& s) {
    Program& p = s.Start();
    HWND box = OpenAboutBox(s, p);
    std::vector<std::wstring> texts;
    // An icon in a dialog is a Static control too. SS_ICON is the value 3 within the type bits,
    // not a flag: a plain & with it would also match SS_CENTER (1) and SS_RIGHT (2), hence the
    // mask and the comparison.
    for (HWND st : VisibleChildren(box, L"Static"))
        if ((GetWindowLongW(st, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) texts.push_back(WindowText(st));
    s.Expect(texts.size() == 3, "three texts in the About box, found " + std::to_string(texts.size()));
    // Matches a whole text at any position, so the order of the controls does not matter.
    auto shows = [&](const std::wstring& t) {
        for (const std::wstring& x : texts)
            if (x == t) return true;
        return false;
    };
    s.Expect(shows(L"Mevrat"), "the About box names the program");
    s.Expect(shows(L"Program pro vypocet pracovnich parametru Mikroturbiny  Capstone C30."),
             "the About box says what it computes");
    std::vector<HWND> buttons = VisibleChildren(box, L"Button");
    // The size test comes first, so buttons[0] is read only when it exists.
    s.Expect(buttons.size() == 1 && GetDlgCtrlID(buttons[0]) == IDOK &&
                 WindowText(buttons[0]) == L"OK",
             "one button, OK");
    s.Expect(!buttons.empty() && p.Focus() == buttons[0], "the OK button has the focus");
    p.Press(VK_TAB);
    // The check that follows expects an unchanged focus, so reading it before the Tab was handled
    // would prove nothing.
    p.Settle();
    s.Expect(!buttons.empty() && p.Focus() == buttons[0], "OK keeps the focus after Tab: it is the only stop");
    s.Expect(GetWindow(box, GW_OWNER) == p.Main(), "owned by the main dialog");
    s.Expect(!IsWindowEnabled(p.Main()), "the main dialog waits while the About box is open");
    // One pixel of tolerance absorbs integer halving: a box 301 wide over a dialog 400 wide starts
    // 49 in, putting its centre at 49 + 150 = 199 against 200.
    POINT a = CentreOf(ScreenRect(box)), m = CentreOf(ScreenRect(p.Main()));
    s.Expect(std::abs(a.x - m.x) <= 1 && std::abs(a.y - m.y) <= 1,
             "About box centred over the main dialog: centre " + std::to_string(a.x) + "," +
                 std::to_string(a.y) + ", the main dialog's " + std::to_string(m.x) + "," +
                 std::to_string(m.y));
}

struct AboutClosing {
    const char* name;
    void (*close)(const Program& p, HWND box);
};

const AboutClosing kAboutClosings[] = {
    {"Enter", [](const Program& p, HWND) { p.Press(VK_RETURN); }},
    {"Escape", [](const Program& p, HWND) { p.Press(VK_ESCAPE); }},
    {"OK", [](const Program& p, HWND box) { p.Click(GetDlgItem(box, IDOK)); }},
    {"the close box", [](const Program& p, HWND box) { ClickCloseBox(p, box); }},
};

void CloseAboutBox(Session& s, const AboutClosing& c) {
    Program& p = s.Start();
    LoadData(s, p);
    // Calculating first puts real results in the fields, so a reset by the box would show in the
    // later comparison.
    Calculate25(s, p, true, "after loading");
    FieldTexts before = ReadFields(p);
    HWND box = OpenAboutBox(s, p);
    c.close(p, box);
    s.Expect(p.WaitForDialogToClose(box), std::string(c.name) + " closes the About box");
    ExpectNoMessage(s, p, "after closing the About box");
    ExpectProgramStaysOpen(s, p, std::string("closing the About box with ") + c.name);
    s.Expect(IsWindowEnabled(p.Main()), "the main dialog is usable again");
    ExpectFields(s, p, before, "after the About box");
    // And the main dialog still works.
    CalculateFor(s, p, L"30");
    ExpectNoMessage(s, p, "for 30 kW");
    // Real power is 30 x 0.965 - 2.65 = 28.95 - 2.65 = 26.3, different from the 25 kW result, so
    // stale fields cannot pass.
    s.ExpectText(p.Text(kRealPowerField), L"26.3", "real power for 30 kW after the About box");
}

std::vector<Scenario> AboutScenarios() {
    std::vector<Scenario> list{
        {"about: the system menu ends with a separator, &About mevrat... and the profile item",
         L"sample",
         SystemMenuEndsWithAbout},
        {"about: the About box, its texts, focus on OK, centred over the main dialog", L"sample",
         AboutBoxContents},
    };
    // Capturing c by reference is sound because it names an element of a namespace-scope array,
    // which outlives the loop.
    for (const AboutClosing& c : kAboutClosings)
        list.push_back({std::string("about: ") + c.name + " closes the About box, fields unchanged",
                        L"sample", [&c](Session& s) { CloseAboutBox(s, c); }});
    return list;
}

const ScenarioList scenarios{AboutScenarios()};

}  // namespace
