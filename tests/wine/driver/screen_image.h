#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

// Pixels as 0x00RRGGBB, rows from the top.
class ScreenImage {
public:
    ScreenImage(int width, int height) : width_(width), height_(height),
        pixels_(static_cast<std::size_t>(width) * height) {}

    // What the screen shows in the rectangle (screen coordinates).
    static ScreenImage capture(const RECT& area);
    // The error box as the saver paints it, drawn here with the same GDI calls
    // into a black picture of the given size.
    static ScreenImage renderMessageBox(int width, int height, const RECT& box, const char* text);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t at(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    // The part of this picture in the rectangle (picture coordinates, inside it).
    ScreenImage cropped(const RECT& area) const;
    // The smallest rectangle that holds every pixel that is not black; empty if none.
    RECT nonBlackBounds() const;
    bool sameWithin(const ScreenImage& other, const RECT& area) const;
    bool saveBitmap(const std::string& path) const;

private:
    // Copies the bitmap selected into the context.
    static ScreenImage fromContext(HDC context, int left, int top, int width, int height);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};
