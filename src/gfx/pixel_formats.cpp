/*
 * Keeps the facts of the known colour formats in a constant table and finds a row by linear
 * search, with a fallback row for unlisted values.
 */
#include "gfx/pixel_formats.h"

namespace gfx {

namespace {

constexpr PixelFormatFacts rows[] = {
    {Format::r8g8b8, "R8G8B8", 24, 3, 32},     {Format::a8r8g8b8, "A8R8G8B8", 32, 4, 32},
    {Format::x8r8g8b8, "X8R8G8B8", 32, 4, 32}, {Format::r5g6b5, "R5G6B5", 16, 2, 16},
    {Format::x1r5g5b5, "X1R5G5B5", 16, 2, 16}, {Format::a1r5g5b5, "A1R5G5B5", 16, 2, 16},
    {Format::a4r4g4b4, "A4R4G4B4", 16, 2, 16}, {Format::x4r4g4b4, "X4R4G4B4", 16, 2, 16},
};

constexpr PixelFormatFacts unknownFormat{Format::unknown, "format", 0, 4, 16};

}  // namespace

// The row returned has static lifetime, so a caller may keep the reference.
const PixelFormatFacts& pixelFormat(std::uint32_t format) {
    for (const PixelFormatFacts& row : rows)
        if (row.format == format) return row;
    return unknownFormat;
}

}  // namespace gfx
