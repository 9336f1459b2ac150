// mevrat-demo --exe <mevrat.exe> --workdir <dir> --power <kW> --picture <file.ppm>
//             [--about-picture <file.ppm>]
// Shows the program's typical use where nobody can watch it: starts the program in the working
// directory, loads the characteristic, types the power and calculates, as a user would; prints
// every message it answered and each field with its label (UTF-8), saves a picture of the
// dialog with the result (and, when asked, of the About box opened from the system menu), and
// closes the program with "Konec".

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "app/resource.h"
#include "tools/driver/program.h"
#include "tools/driver/screen_pixels.h"
#include "tools/driver/window_reading.h"

namespace {

void Print(const std::wstring& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), utf8.data(), size, nullptr, nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Answers every message box the last action brought up, printing its text.
void AnswerMessages(const Program& program) {
    while (HWND box = program.WaitForDialog(nullptr, 1500)) {
        MessageBoxView view = ReadMessageBox(box);
        Print(L"  \u00bb " + view.text);
        if (!view.okButton) break;
        program.Click(view.okButton);
        if (!program.WaitForDialogToClose(box)) break;
    }
}

// The label that stands just above a field, as the user reads the dialog.
std::wstring LabelOf(const Program& program, int fieldId) {
    const RECT field = ScreenRect(program.Control(fieldId));
    std::wstring best;
    LONG bestGap = 0;
    for (HWND label : VisibleChildren(program.Main(), L"Static")) {
        const RECT r = ScreenRect(label);
        const LONG gap = field.top - r.bottom;
        const bool above = gap >= -2 && r.left < field.right && r.right > field.left;
        if (above && (best.empty() || gap < bestGap)) {
            best = WindowText(label);
            bestGap = gap;
        }
    }
    return best;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring exe, workDir, power, picture, aboutPicture;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--exe") == 0) exe = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--workdir") == 0) workDir = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--power") == 0) power = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--picture") == 0) picture = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--about-picture") == 0) aboutPicture = argv[i + 1];
    }
    if (exe.empty() || workDir.empty() || power.empty() || picture.empty()) {
        std::fprintf(stderr, "usage: mevrat-demo --exe <mevrat.exe> --workdir <dir> --power <kW> --picture <file.ppm>"
                             " [--about-picture <file.ppm>]\n");
        return 2;
    }

    Program program(exe, workDir);
    if (!program.Started() || !program.WaitForMainWindow()) {
        std::fprintf(stderr, "mevrat-demo: the program did not open its dialog\n");
        return 1;
    }
    Print(L"Nacti data z disku");
    program.ClickControl(IDC_LOAD_DATA);
    AnswerMessages(program);

    if (!program.ReplaceText(IDC_POWER, power)) {
        std::fprintf(stderr, "mevrat-demo: could not type into the power field\n");
        return 1;
    }
    Print(L"V\u00fdpocet");
    // With the keyboard: Tab from the power field past the load button, then Space. The button
    // that has the focus this way is drawn as the default one, as the pictures in docs/ show it.
    program.Press(VK_TAB);
    program.Press(VK_TAB);
    if (!WaitUntil([&] { return program.FocusedId() == IDC_CALCULATE; })) {
        std::fprintf(stderr, "mevrat-demo: Tab did not reach the calculate button\n");
        return 1;
    }
    program.Press(VK_SPACE);
    AnswerMessages(program);
    program.Settle();

    for (int id : {IDC_POWER, IDC_REAL_POWER, IDC_EXHAUST_TEMP, IDC_MASS_FLOW, IDC_FLUE_GAS_ENERGY})
        Print(L"  " + LabelOf(program, id) + L": " + program.Text(id));

    bool saved = SavePpm(CaptureScreen(ScreenRect(program.Main())), picture);
    if (!aboutPicture.empty()) {
        Print(L"About mevrat...");
        // "About mevrat..." stands just above the profile's item, the last.
        HWND about = program.ChooseSystemMenuItem(1) ? program.WaitForDialog() : nullptr;
        if (!about) {
            std::fprintf(stderr, "mevrat-demo: the system menu did not open the About box\n");
            return 1;
        }
        program.Settle();
        saved = SavePpm(CaptureScreen(ScreenRect(about)), aboutPicture) && saved;
        program.Press(VK_RETURN);  // "OK"
        if (!program.WaitForDialogToClose(about)) {
            std::fprintf(stderr, "mevrat-demo: the About box did not close\n");
            return 1;
        }
    }
    program.ClickControl(IDOK);  // "Konec"
    if (!program.HasExited(kWaitMs)) {
        std::fprintf(stderr, "mevrat-demo: the program did not close\n");
        return 1;
    }
    return saved ? 0 : 1;
}
