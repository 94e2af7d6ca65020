#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A copy of what the screen shows in one rectangle, as the user sees it.
struct Screenshot {
    LONG left = 0, top = 0;  // of the rectangle, in screen coordinates
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top first

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Empty (width 0) when the screen cannot be read.
Screenshot captureScreen(const RECT& rect);

// Writes a 24-bit BMP into the directory the runner names in
// ORBIVANE_SHOT_DIR, if it names one; returns the file written, or "".
std::string saveForViewing(const Screenshot& shot, const char* name);

struct Rgb {
    int r, g, b;
};
inline Rgb rgbOf(std::uint32_t pixel) {
    return Rgb{static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
               static_cast<int>(pixel & 0xff)};
}

using PixelTest = std::function<bool(const Rgb&)>;

// Pixels of the region (shot coordinates, clipped to the shot) that pass the test.
int countPixels(const Screenshot& shot, const RECT& region, const PixelTest& test);
int countPixels(const Screenshot& shot, const PixelTest& test);
// Pixels in the largest 4-connected patch of pixels that pass the test.
int largestPatch(const Screenshot& shot, const PixelTest& test);
// Share of pixels whose colour differs by more than a little between two shots.
double changedShare(const Screenshot& a, const Screenshot& b);
