#pragma once
#include <cstdio>

#include "text/glyph_rasterizer.h"

// FreeType draws the glyphs of the text atlas, with the face fontconfig finds
// for the name asked for (Debian has no Arial or Tahoma: fontconfig's aliases
// give DejaVu Sans or a metric twin). It answers as GDI does: a context of 96
// dots per inch, a negative height as the em in pixels, a glyph's extent as its
// advance by the font's ascent plus descent, antialiased white on black.
//
// With no font at all (fontconfig configured with none) every text on screen
// is left out, as GDI leaves out a font it cannot make; that is said once, on
// `messages`. The FreeType library lives as long as this object, which must
// outlive every surface it made.
struct FT_LibraryRec_;

class FreeTypeGlyphRasterizer : public GlyphRasterizer {
public:
    explicit FreeTypeGlyphRasterizer(std::FILE* messages = stderr);
    ~FreeTypeGlyphRasterizer() override;
    FreeTypeGlyphRasterizer(const FreeTypeGlyphRasterizer&) = delete;
    FreeTypeGlyphRasterizer& operator=(const FreeTypeGlyphRasterizer&) = delete;

    // Null when FreeType did not start or there is no memory for the pixels.
    std::unique_ptr<GlyphSurface> createSurface(std::uint32_t width,
                                                std::uint32_t height) override;

    // The one line said when no font is found.
    static constexpr const char* noFontText =
        "orbivane: no font found; the frame rate, the panel and the preview's title are left out\n";

private:
    FT_LibraryRec_* library_ = nullptr;
    std::FILE* messages_;
    bool noFontSaid_ = false;
};
