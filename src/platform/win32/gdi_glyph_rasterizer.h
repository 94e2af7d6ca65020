#pragma once
#include "text/glyph_rasterizer.h"

// GDI draws the glyphs of the text atlas: a DIB section in a memory context.
class GdiGlyphRasterizer : public GlyphRasterizer {
public:
    std::unique_ptr<GlyphSurface> createSurface(std::uint32_t width,
                                                std::uint32_t height) override;
};
