/*
 * Takes pictures of opened system menus, both of a given window and of a reference window built to
 * resemble it. ReferenceSystemMenu creates that window on a second thread, which pumps its
 * messages while the calling thread opens the menu with OpenedSystemMenu. The steps there depend
 * on their order: the screen is captured before the menu opens, so that the menu's arrival can be
 * told from what was underneath.
 */
#include "reference_menu.h"

#include <thread>

#include "app/resource.h"
#include "tools/driver/program.h"
#include "tools/driver/user_input.h"
#include "tools/driver/window_reading.h"

namespace {

// #32768 is the window class of menus in every process, so the process id has to be checked as
// well.
HWND OpenPopupMenuOf(DWORD processId) {
    HWND found = nullptr;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); w && !found;
         w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
        DWORD pid = 0;
        GetWindowThreadProcessId(w, &pid);
        if (pid == processId && IsWindowVisible(w)) found = w;
    }
    return found;
}

LRESULT CALLBACK ReferenceProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

Pixels OpenedSystemMenu(HWND owner) {
    DWORD processId = 0;
    GetWindowThreadProcessId(owner, &processId);
    // Keep the mouse off where the menu opens, or the item under it could light up.
    SendMouseMove({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
    SetForegroundWindow(owner);
    WaitUntil([&] { return GetForegroundWindow() == owner; }, 1000);
    const RECT screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const Pixels before = CaptureScreen(screen);
    SendChord(VK_MENU, VK_SPACE);
    HWND popup = nullptr;
    WaitUntil([&] { return (popup = OpenPopupMenuOf(processId)) != nullptr; });
    if (!popup) return {};
    // The menu is on the screen once its place shows something new, and painted once two
    // pictures in a row agree. A visible window may not have reached the screen yet.
    const RECT area = ScreenRect(popup);
    const Pixels underneath = Crop(before, area);
    UpdateWindow(popup);
    Pixels picture;
    WaitUntil([&] {
        // On the first pass picture is still empty, so at least two captures are needed to settle.
        // If they never agree in time, the last one is returned.
        Pixels now = CaptureScreen(area);
        bool settled = now.rgb != underneath.rgb && now.rgb == picture.rgb;
        picture = now;
        return settled;
    }, 2000);
    // One Escape may close the popup yet leave the window in menu mode, so the key is repeated, at
    // most three times.
    for (int i = 0; i < 3 && (OpenPopupMenuOf(processId) || InMenuMode(owner)); ++i) {
        SendKey(VK_ESCAPE);
        WaitUntil([&] { return !OpenPopupMenuOf(processId) && !InMenuMode(owner); }, 1000);
    }
    return picture;
}

Pixels ReferenceSystemMenu(HWND like, const std::vector<std::wstring>& appended) {
    HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HWND reference = nullptr;
    std::thread owner([&] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ReferenceProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"mevrat-e2e-reference";
        wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
        RegisterClassW(&wc);
        RECT r = ScreenRect(like);
        // Without WS_VISIBLE the window stays hidden until its menu is complete and ShowWindow is
        // called.
        LONG style = GetWindowLongW(like, GWL_STYLE) & ~WS_VISIBLE;
        LONG exStyle = GetWindowLongW(like, GWL_EXSTYLE);
        reference = CreateWindowExW(exStyle, wc.lpszClassName, WindowText(like).c_str(), style,
                                    r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr,
                                    nullptr, wc.hInstance, nullptr);
        if (!reference) {
            SetEvent(ready);
            return;
        }
        // FALSE returns this window's own copy of the system menu, which can be changed.
        HMENU menu = GetSystemMenu(reference, FALSE);
        for (const std::wstring& item : appended) {
            if (item.empty())
                AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, item.c_str());
        }
        ShowWindow(reference, SW_SHOW);
        // Signalled only after reference is set, so the calling thread reads it after the wait.
        SetEvent(ready);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    });
    WaitForSingleObject(ready, kWaitMs);
    CloseHandle(ready);
    Pixels picture = reference ? OpenedSystemMenu(reference) : Pixels{};
    // A window can be destroyed only by its own thread, so it is asked to close. WM_DESTROY then
    // posts the quit message that ends the loop and lets join return.
    if (reference) PostMessageW(reference, WM_CLOSE, 0, 0);
    owner.join();
    return picture;
}
