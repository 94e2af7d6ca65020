#pragma once
#include <cstdint>
#include <memory>

// What the texture-atlas font asks of the system's text rasteriser (GDI on
// Windows): one 32-bit drawing surface, one font in it, white glyphs drawn
// opaquely on black, and the pixels to read back. The calls follow GDI's so
// that its binding only translates.

// The CreateFontA arguments the font chooses; the others are fixed: no width,
// escapement or orientation, no underline or strike-out, the default
// character set and precisions, antialiased quality, variable pitch.
struct GlyphFontRequest {
    const char* face = "";
    std::int32_t height = 0;  // negative: the character height in pixels
    std::int32_t weight = 400;
    bool italic = false;
};

namespace GlyphWeight {
constexpr std::int32_t normal = 400, bold = 700;
}

struct GlyphExtent {
    std::int32_t cx = 0, cy = 0;
};

// A top-down 32-bit DIB section of fixed size in a memory context compatible
// with the screen, mapping mode MM_TEXT. Destroying it deletes the bitmap, the
// context and the font.
class GlyphSurface {
public:
    virtual ~GlyphSurface() = default;

    // LOGPIXELSY of the surface's context.
    virtual std::int32_t pixelsPerInchY() = 0;
    // Creates the font and selects bitmap and font into the context, with white
    // text on a black background aligned top left. False when no font is made.
    virtual bool selectFont(const GlyphFontRequest& font) = 0;
    // GetTextExtentPoint32A of the one-character string.
    virtual GlyphExtent measure(char character) = 0;
    // ExtTextOutA of the one-character string at (x, y), opaque, unclipped.
    virtual void draw(char character, std::int32_t x, std::int32_t y) = 0;
    // The pixels as drawn so far, 0x00RRGGBB, rows of the surface's width, top first.
    virtual const std::uint32_t* pixels() = 0;
};

class GlyphRasterizer {
public:
    virtual ~GlyphRasterizer() = default;
    // Null when the system cannot make the surface.
    virtual std::unique_ptr<GlyphSurface> createSurface(std::uint32_t width,
                                                        std::uint32_t height) = 0;
};
