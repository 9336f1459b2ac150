/*
 * Captures screen areas and draws standard icons into memory bitmaps, both through one rendering
 * helper, so that their pixels share the form 0xRRGGBB, row by row from the top. That common form
 * lets a captured area be compared directly with a freshly drawn icon, cropped, or saved as a
 * binary PPM.
 */
#include "screen_pixels.h"

#include <cstdio>
#include <functional>

namespace {

// Draws with paint into a fresh 32-bit bitmap of the given size and returns its pixels.
Pixels Render(int width, int height, const std::function<void(HDC)>& paint) {
    Pixels out;
    out.width = width;
    out.height = height;
    out.rgb.resize(std::size_t(width) * height);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    paint(dc);
    // GDI may batch drawing calls; without the flush the bitmap's memory could be read before they
    // are carried out.
    GdiFlush();
    const auto* p = static_cast<const std::uint32_t*>(bits);
    // The top byte of a 32-bit BI_RGB pixel is unused, and drawing may leave differing values
    // there. Masking it off makes equal colours compare equal.
    for (std::size_t i = 0; i < out.rgb.size(); ++i) out.rgb[i] = p[i] & 0xFFFFFF;
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return out;
}

}  // namespace

Pixels CaptureScreen(const RECT& area) {
    return Render(area.right - area.left, area.bottom - area.top, [&](HDC dc) {
        HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, area.right - area.left, area.bottom - area.top, screen, area.left,
               area.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

// The result has the area's full size even where the area leaves the source: x from -2 to 3 gives
// two black columns, then columns 0 to 2.
Pixels Crop(const Pixels& pixels, const RECT& area) {
    Pixels out;
    out.width = area.right - area.left;
    out.height = area.bottom - area.top;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            out.rgb.push_back(x >= 0 && y >= 0 && x < pixels.width && y < pixels.height
                                  ? pixels.At(x, y)
                                  : 0);
    return out;
}

bool SavePpm(const Pixels& pixels, const std::wstring& path) {
    FILE* file = _wfopen(path.c_str(), L"wb");
    if (!file) return false;
    std::fprintf(file, "P6\n%d %d\n255\n", pixels.width, pixels.height);
    for (std::uint32_t rgb : pixels.rgb) {
        // PPM wants red, green, blue: 0x112233 is written as the bytes 11 22 33 (hex).
        const unsigned char bytes[3] = {static_cast<unsigned char>(rgb >> 16),
                                        static_cast<unsigned char>(rgb >> 8),
                                        static_cast<unsigned char>(rgb)};
        std::fwrite(bytes, 1, 3, file);
    }
    return std::fclose(file) == 0;
}

Pixels DrawnIcon(LPCWSTR standardIcon, COLORREF background) {
    int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    return Render(cx, cy, [&](HDC dc) {
        RECT all{0, 0, cx, cy};
        HBRUSH brush = CreateSolidBrush(background);
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        DrawIconEx(dc, 0, 0, LoadIconW(nullptr, standardIcon), cx, cy, 0, nullptr, DI_NORMAL);
    });
}

// Expects the icon's top left corner at the area's. Each candidate is drawn on black and on white:
// a pixel that comes out the same on both hides the background, so only those are compared with
// the screen, and the dialog's own colour need not be known.
LPCWSTR StandardIconAt(const RECT& area) {
    const LPCWSTR candidates[] = {IDI_EXCLAMATION, IDI_HAND, IDI_ASTERISK, IDI_QUESTION};
    int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    if (area.right - area.left < cx || area.bottom - area.top < cy) return nullptr;
    Pixels shown = CaptureScreen({area.left, area.top, area.left + cx, area.top + cy});
    for (LPCWSTR icon : candidates) {
        Pixels onBlack = DrawnIcon(icon, RGB(0, 0, 0));
        Pixels onWhite = DrawnIcon(icon, RGB(255, 255, 255));
        int covered = 0, matching = 0;
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x) {
                if (onBlack.At(x, y) != onWhite.At(x, y)) continue;  // not covered by the icon
                ++covered;
                if (shown.At(x, y) == onBlack.At(x, y)) ++matching;
            }
        // One differing pixel rules a candidate out. An icon that covered nothing would match with
        // 0 of 0, hence the first condition.
        if (covered > 0 && matching == covered) return icon;
    }
    return nullptr;
}
