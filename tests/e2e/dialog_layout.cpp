// mevrat-layout --exe <mevrat.exe> --workdir <dir>
// Prints the main dialog's layout as the screen shows it, for tests/e2e/dpi_check: the screen's
// DPI, the window's and its client area's size, and each control with its rectangle in the
// client area and the size of its text in the dialog's font at that DPI (the font that its
// template names, created here as the dialog manager creates it).
//
//   dpi 144
//   window 839 504
//   client 833 478
//   control 1001 Edit 63 177 204 237 0 0
//   control -1 Static 63 135 243 159 119 24

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "app/resource.h"
#include "tools/driver/program.h"
#include "tools/driver/window_reading.h"

namespace {

// The font of a DIALOGEX template with DS_SETFONT: after the header, the menu, the class and
// the caption.
struct TemplateFont {
    WORD points = 0, weight = 0;
    BYTE italic = 0, charset = 0;
    std::wstring face;
};

const WORD* SkipNameOrOrdinal(const WORD* at) {
    if (*at == 0xFFFF) return at + 2;
    while (*at) ++at;
    return at + 1;
}

bool ReadTemplateFont(const std::wstring& exe, TemplateFont& font) {
    HMODULE module = LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module) return false;
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(IDD_MEVRAT_DIALOG), MAKEINTRESOURCEW(5));
    const BYTE* data = found ? static_cast<const BYTE*>(LockResource(LoadResource(module, found))) : nullptr;
    bool read = false;
    // dlgVer 1 and signature 0xFFFF mark a DIALOGEX template; its header is 26 bytes.
    if (data && reinterpret_cast<const WORD*>(data)[1] == 0xFFFF &&
        (*reinterpret_cast<const DWORD*>(data + 12) & DS_SETFONT)) {
        const WORD* at = reinterpret_cast<const WORD*>(data + 26);
        at = SkipNameOrOrdinal(SkipNameOrOrdinal(at));  // menu, class
        while (*at) ++at;                                // caption
        ++at;
        font.points = at[0];
        font.weight = at[1];
        font.italic = LOBYTE(at[2]);
        font.charset = HIBYTE(at[2]);
        font.face = reinterpret_cast<const wchar_t*>(at + 3);
        read = true;
    }
    FreeLibrary(module);
    return read;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    std::wstring exe, workDir;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--exe") == 0) exe = argv[i + 1];
        else if (std::wcscmp(argv[i], L"--workdir") == 0) workDir = argv[i + 1];
    }
    if (exe.empty() || workDir.empty()) {
        std::fprintf(stderr, "usage: mevrat-layout --exe <mevrat.exe> --workdir <dir>\n");
        return 2;
    }
    TemplateFont templateFont;
    if (!ReadTemplateFont(exe, templateFont)) {
        std::fprintf(stderr, "mevrat-layout: no font in the main dialog's template\n");
        return 1;
    }
    Program program(exe, workDir);
    if (!program.Started() || !program.WaitForMainWindow()) {
        std::fprintf(stderr, "mevrat-layout: the program did not open its dialog\n");
        return 1;
    }
    program.Settle();

    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    HFONT font = CreateFontW(-MulDiv(templateFont.points, dpi, 72), 0, 0, 0, templateFont.weight,
                             templateFont.italic, FALSE, FALSE, templateFont.charset, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, templateFont.face.c_str());
    HGDIOBJ old = SelectObject(screen, font);

    const RECT window = ScreenRect(program.Main());
    RECT client{};
    GetClientRect(program.Main(), &client);
    std::printf("dpi %d\nwindow %ld %ld\nclient %ld %ld\n", dpi, window.right - window.left,
                window.bottom - window.top, client.right, client.bottom);
    for (HWND child = GetWindow(program.Main(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT r = ScreenRect(child);
        MapWindowPoints(nullptr, program.Main(), reinterpret_cast<POINT*>(&r), 2);
        const std::wstring cls = ClassOf(child);
        // The texts that the user reads off the dialog itself; an edit field's is its value.
        SIZE text{};
        if (cls == L"Static" || cls == L"Button") {
            const std::wstring label = WindowText(child);
            GetTextExtentPoint32W(screen, label.c_str(), int(label.size()), &text);
        }
        std::printf("control %d %ls %ld %ld %ld %ld %ld %ld\n", GetDlgCtrlID(child), cls.c_str(), r.left,
                    r.top, r.right, r.bottom, text.cx, text.cy);
    }
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);

    program.ClickControl(IDOK);  // "Konec"
    if (!program.HasExited(kWaitMs)) {
        std::fprintf(stderr, "mevrat-layout: the program did not close\n");
        return 1;
    }
    return 0;
}
