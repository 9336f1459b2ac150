#pragma once
// Pixels as the user sees them, for what another process's windows do not tell through
// messages: which icon a message box shows, what its system menu lists.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // row by row, top first
    std::uint32_t At(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
};

Pixels CaptureScreen(const RECT& area);
// The part of pixels (captured from the screen's origin) that lies in area.
Pixels Crop(const Pixels& pixels, const RECT& area);
// As a binary PPM picture, for looking at a mismatch afterwards.
bool SavePpm(const Pixels& pixels, const std::wstring& path);

// The standard icon drawn at its normal size on a background of one colour.
Pixels DrawnIcon(LPCWSTR standardIcon, COLORREF background);

// Which standard icon the screen shows at the top left of area: compares the pixels that
// each candidate covers (those that differ neither on black nor on white ground). Returns the
// matching candidate or nullptr.
LPCWSTR StandardIconAt(const RECT& area);
