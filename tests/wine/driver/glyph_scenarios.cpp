/*
 * Measures text through a real GDI surface, then judges the atlas by its pixels. Each step feeds
 * the next: the surface gives the dots per inch, these give the font height, and the font must be
 * selected before anything is measured or laid out. The layout's rectangles then tell the pixel
 * checks where to look.
 */
#include "scenarios.h"

#include <cstdint>
#include <cstdlib>
#include <set>

#include "platform/win32/gdi_glyph_rasterizer.h"
#include "text/glyph_atlas.h"

namespace {

constexpr std::uint32_t atlasSide = 256;

// The upper four bits of the lowest byte: 0xFFFFFF gives 15, 0x101010 gives 1, and a fainter
// 0x0F0F0F counts as uncovered.
std::uint32_t coverage(std::uint32_t pixel) { return (pixel >> 4) & 15u; }

bool isGrey(std::uint32_t pixel) {
    const std::uint32_t blue = pixel & 0xFF, green = (pixel >> 8) & 0xFF, red = (pixel >> 16) & 0xFF;
    return red == green && green == blue;
}

// Coverage found inside one glyph's rectangle of the atlas.
struct GlyphInk {
    int covered = 0;
    bool allGrey = true;
};

// An empty rectangle yields no ink and still reads as grey, so the grey result needs the covered
// count beside it.
GlyphInk inkOf(const std::uint32_t* pixels, const glyphAtlas::GlyphRect& glyph) {
    GlyphInk ink;
    // Edges are fractions of the atlas side. Adding a half before the cut rounds to the nearest
    // pixel: 0.125 gives 32.5, then 32. Right and bottom are exclusive.
    const auto left = static_cast<std::uint32_t>(glyph.left * atlasSide + 0.5f);
    const auto right = static_cast<std::uint32_t>(glyph.right * atlasSide + 0.5f);
    const auto top = static_cast<std::uint32_t>(glyph.top * atlasSide + 0.5f);
    const auto bottom = static_cast<std::uint32_t>(glyph.bottom * atlasSide + 0.5f);
    for (std::uint32_t y = top; y < bottom; ++y) {
        for (std::uint32_t x = left; x < right; ++x) {
            const std::uint32_t pixel = pixels[y * atlasSide + x];
            if (coverage(pixel) > 0) ++ink.covered;
            ink.allGrey = ink.allGrey && isGrey(pixel);
        }
    }
    return ink;
}

}  // namespace

// The GDI binding of the text atlas, as the font drives it: one surface, a
// bold font of the face and point height named, the glyphs laid out, white on black.
void gdiGlyphAtlas(Report& report, const ScenarioArguments& arguments) {
    if (!report.expect(arguments.size() == 2, "a face and a point height are named")) return;
    const std::string& face = arguments[0];
    const std::int32_t pointHeight = std::atoi(arguments[1].c_str());
    GdiGlyphRasterizer rasterizer;
    std::unique_ptr<GlyphSurface> surface = rasterizer.createSurface(atlasSide, atlasSide);
    if (!report.expect(surface != nullptr, "a %ux%u drawing surface is made", atlasSide, atlasSide)) {
        return;
    }
    const std::int32_t dotsPerInch = surface->pixelsPerInchY();
    report.expect(dotsPerInch > 0, "the context has %d dots per inch", dotsPerInch);
    GlyphFontRequest font;
    font.face = face.c_str();
    // 12 points at 96 dots per inch make 12 * 96 / 72 = 16, passed as -16: GDI reads a negative
    // height as the character height, not the cell height.
    font.height = -glyphAtlas::mulDiv(pointHeight, dotsPerInch, 72);
    font.weight = GlyphWeight::bold;
    if (!report.expect(surface->selectFont(font), "a bold %s of height %d is made", face.c_str(),
                       font.height)) {
        return;
    }
    const GlyphExtent w = surface->measure('W'), i = surface->measure('i');
    report.expect(w.cx > i.cx && i.cx > 0, "'W' (%d) measures wider than 'i' (%d)", w.cx, i.cx);
    // For a height of -16 the cell may be 16 to 31 pixels high.
    report.expect(w.cy >= -font.height && w.cy < -2 * font.height,
                  "a glyph cell is %d high for a font of %d pixels", w.cy, -font.height);

    glyphAtlas::GlyphRect glyphs[glyphAtlas::slotCount];
    glyphAtlas::layOut(*surface, atlasSide, atlasSide, glyphs);
    report.expect(glyphs['~' - glyphAtlas::firstCode].right > 0, "all 95 glyphs fit the atlas");

    const std::uint32_t* pixels = surface->pixels();
    const GlyphInk wInk = inkOf(pixels, glyphs['W' - glyphAtlas::firstCode]);
    const GlyphInk spaceInk = inkOf(pixels, glyphs[0]);
    report.expect(wInk.covered > 10, "'W' covers %d pixels of its cell", wInk.covered);
    report.expect(wInk.allGrey, "the glyphs are drawn in white on black");
    report.expect(spaceInk.covered == 0, "the space covers nothing (%d)", spaceInk.covered);
    std::set<std::uint32_t> levels;
    // At most 16 levels can turn up, 0 to 15; the number is only noted and decides nothing.
    for (std::uint32_t p = 0; p < atlasSide * atlasSide; ++p) levels.insert(coverage(pixels[p]));
    report.note("%u coverage levels in the atlas", static_cast<unsigned>(levels.size()));
}
