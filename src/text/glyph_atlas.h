#pragma once
#include <cstdint>

#include "gfx/types.h"
#include "text/glyph_rasterizer.h"

// The glyph atlas of a TextFont: how large it is, where each printable ASCII
// character sits in it, and how the rasterised glyphs become texels.
namespace glyphAtlas {

constexpr unsigned firstCode = 32, lastCode = 126;
constexpr unsigned slotCount = 96;  // codes 32 to 127; 127 is never filled

// A glyph's place in the atlas, in atlas units 0..1.
struct GlyphRect {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// The atlas side a font of this height in points asks for.
std::uint32_t wantedSide(std::uint32_t pointHeight);

// GDI's MulDiv: a x b / c rounded half away from zero, -1 when c is 0 or the
// result does not fit.
std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c);

// Draws codes 32 to 126 into the surface left to right, one texel apart, a new
// row (glyph height + 1 lower) when the next glyph would not fit the width, and
// records each glyph's rectangle. A glyph that would run past the bottom ends
// the layout: it and the codes after it keep empty rectangles.
void layOut(GlyphSurface& surface, std::uint32_t width, std::uint32_t height,
            GlyphRect (&glyphs)[slotCount]);

// Turns the surface's pixels into A4R4G4B4 texels: white, with the upper four
// bits of each pixel's blue byte as alpha. Target rows are `pitch` bytes apart.
void copyCoverage(const std::uint32_t* pixels, std::uint32_t width, std::uint32_t height,
                  const gfx::LockedRect& target);

}  // namespace glyphAtlas
