/*
 * Turns keys, characters and mouse actions into INPUT records, and each sending function passes
 * its whole sequence to one SendInput call, so no other input can slip in between. SendInput only
 * queues the events, so a function may return before the target program has handled them. The
 * clipboard function instead hands over a block of global memory through a temporary window.
 */
#include "user_input.h"

#include <cstring>
#include <vector>

namespace {

INPUT KeyInput(WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = WORD(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return in;
}

// wVk stays 0, as KEYEVENTF_UNICODE requires. A character outside the basic plane is two wchar_t
// and so takes two calls per direction.
INPUT CharInput(wchar_t ch, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wScan = ch;
    in.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return in;
}

INPUT MouseInput(DWORD flags, POINT screen) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute coordinates run from 0 to 65535 over the primary screen.
    in.mi.dx = MulDiv(screen.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    // The added 1 offsets rounding down. On a screen 1080 high, y = 2 gives 121, which maps back
    // to 1.99; 122 maps to 2.01.
    in.mi.dy = MulDiv(screen.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return in;
}

void Send(std::vector<INPUT> inputs) { SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT)); }

}  // namespace

void SendKey(WORD vk) { Send({KeyInput(vk, false), KeyInput(vk, true)}); }

void SendChord(WORD modifier, WORD vk) {
    Send({KeyInput(modifier, false), KeyInput(vk, false), KeyInput(vk, true),
          KeyInput(modifier, true)});
}

void SendText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t ch : text) {
        inputs.push_back(CharInput(ch, false));
        inputs.push_back(CharInput(ch, true));
    }
    Send(inputs);
}

void SendMouseMove(POINT screen) { Send({MouseInput(MOUSEEVENTF_MOVE, screen)}); }

void SendClick(POINT screen) {
    // A separate move first, so that the window under the mouse sees it arrive, as it would
    // from a real mouse.
    SendMouseMove(screen);
    Sleep(30);
    Send({MouseInput(MOUSEEVENTF_LEFTDOWN, screen), MouseInput(MOUSEEVENTF_LEFTUP, screen)});
}

bool SetClipboardText(const std::wstring& text) {
    // Only a clipboard opened by a window can be given data.
    HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 nullptr, nullptr);
    bool done = false;
    if (owner && OpenClipboard(owner)) {
        EmptyClipboard();
        // Includes the terminator that CF_UNICODETEXT needs: "ab" takes 6 bytes.
        const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
        if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
            std::memcpy(GlobalLock(memory), text.c_str(), bytes);
            GlobalUnlock(memory);
            done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            // After a successful SetClipboardData the system owns the memory, so it is freed here
            // only on failure.
            if (!done) GlobalFree(memory);
        }
        CloseClipboard();
    }
    if (owner) DestroyWindow(owner);
    return done;
}
