#pragma once
#include <cstdint>

#include "gfx/types.h"

namespace gfx {

// What the program knows of a colour format, one row a format. Each user
// reads the column that is its rule.
struct PixelFormatFacts {
    std::uint32_t format;
    // D3DFMT_'s name without the prefix, as the device report prints it.
    const char* name;
    // Every bit of a pixel, unused ones too. The mode choice's 32-bit modes
    // are the 32s, its 16-bit modes the 16s; R8G8B8 is neither.
    std::uint32_t bitsPerPixel;
    // One texel in a locked level.
    std::uint32_t bytesPerTexel;
    // The colour depth the display settings' mode list shows, 32 or 16: the
    // 24-bit R8G8B8 is listed with the 32-bit formats.
    std::uint32_t listedBits;
};

// The format's row; any format without one gets the row of an unknown format
// (named "format", no bits, four bytes a texel, listed as 16 bits).
const PixelFormatFacts& pixelFormat(std::uint32_t format);

}  // namespace gfx
