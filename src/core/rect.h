/*
 * A rectangle kept as four edges; width and height are plain differences, so one whose right edge
 * lies left of its left measures negative.
 */
#pragma once
#include <cstdint>

// Same fields and order as the Win32 RECT.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
    bool operator==(const Rect& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
};
