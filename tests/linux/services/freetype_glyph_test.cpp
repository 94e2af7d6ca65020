/*
 * Checks glyph measuring, atlas layout and drawing by reading back the surface's pixels. The
 * fixture selects one bold font per parameter; the drawing tests then let glyphAtlas::layOut()
 * fill both the surface and the table of rectangles, and compare the two through boxOf() and
 * inkIn(). Two further tests build their own rasterizer and ask for fonts that cannot be had, one
 * of them by swapping fontconfig's process-wide configuration and putting it back at the end.
 */
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/linux/freetype_glyph_rasterizer.h"
#include "text/glyph_atlas.h"

// The FreeType binding as the texture-atlas font drives it, for each of the
// saver's three fonts: the metrics the atlas relies on, and glyphs drawn where
// those metrics place them.
namespace {

constexpr std::uint32_t side = 256;

struct FontCase {
    const char* face;
    std::int32_t points;
};

const FontCase fonts[] = {{"Arial", 12}, {"Tahoma", 14}, {"Tahoma", 11}};

// Takes the upper four bits of the blue byte, 0 to 15, so a value below 16 counts as no ink: 0x0F
// gives 0, 0x10 gives 1.
std::uint32_t coverage(std::uint32_t pixel) { return (pixel >> 4) & 15u; }

// The pixel box of a glyph's rectangle in the atlas.
struct Box {
    std::uint32_t left, top, right, bottom;
};

Box boxOf(const glyphAtlas::GlyphRect& glyph) {
    // Adding a half rounds to the nearest pixel, so an edge that comes out as 63.999 after the
    // float arithmetic is still 64, not 63.
    const auto at = [](float unit) { return static_cast<std::uint32_t>(unit * side + 0.5f); };
    return {at(glyph.left), at(glyph.top), at(glyph.right), at(glyph.bottom)};
}

// Where the ink of one box lies: rows and columns that hold any, and how much.
struct Ink {
    int covered = 0;
    // The bounds start inverted so that the first inked pixel sets them. With no ink they stay at
    // 256 and 0, so they mean something only when covered is above 0.
    std::uint32_t firstRow = side, lastRow = 0, firstColumn = side, lastColumn = 0;
    bool grey = true;
};

Ink inkIn(const std::uint32_t* pixels, const Box& box) {
    Ink ink;
    for (std::uint32_t y = box.top; y < box.bottom; ++y) {
        for (std::uint32_t x = box.left; x < box.right; ++x) {
            const std::uint32_t pixel = pixels[y * side + x];
            const std::uint32_t b = pixel & 0xFF, g = (pixel >> 8) & 0xFF, r = (pixel >> 16) & 0xFF;
            // Tested before the coverage check below skips the pixel, so a faint tint that is too
            // weak to count as ink is still noticed.
            ink.grey = ink.grey && r == g && g == b;
            if (coverage(pixel) == 0) continue;
            ++ink.covered;
            ink.firstRow = std::min(ink.firstRow, y), ink.lastRow = std::max(ink.lastRow, y);
            ink.firstColumn = std::min(ink.firstColumn, x);
            ink.lastColumn = std::max(ink.lastColumn, x);
        }
    }
    return ink;
}

// Each test gets a fresh surface with its font selected, but no glyphs laid out, as measuring
// needs none. The rasterizer is declared before the surface and therefore outlives it.
class FreeTypeAtlas : public ::testing::TestWithParam<FontCase> {
protected:
    void SetUp() override {
        surface = rasterizer.createSurface(side, side);
        ASSERT_NE(surface, nullptr);
        ASSERT_EQ(surface->pixelsPerInchY(), 96) << "the GDI screen's dots per inch";
        font.face = GetParam().face;
        // Points become pixels at 72 points to the inch: 12 points at 96 dots per inch are 12 * 96
        // / 72 = 16, stored as -16. The negative sign asks for an em height, which the tests get
        // back by negating it.
        font.height = -glyphAtlas::mulDiv(GetParam().points, surface->pixelsPerInchY(), 72);
        font.weight = GlyphWeight::bold;
        ASSERT_TRUE(surface->selectFont(font)) << "fontconfig finds a face for " << font.face;
    }

    // Holds a laid-out rectangle only after glyphAtlas::layOut() has run in the same test.
    const glyphAtlas::GlyphRect& glyph(char c) const { return glyphs[c - glyphAtlas::firstCode]; }

    FreeTypeGlyphRasterizer rasterizer;
    std::unique_ptr<GlyphSurface> surface;
    GlyphFontRequest font;
    glyphAtlas::GlyphRect glyphs[glyphAtlas::slotCount];
};

TEST_P(FreeTypeAtlas, MeasuresAsGdiDoes) {
    const std::int32_t em = -font.height;
    const GlyphExtent w = surface->measure('W'), i = surface->measure('i');
    const GlyphExtent space = surface->measure(' ');
    EXPECT_GT(w.cx, i.cx);
    EXPECT_GT(i.cx, 0);
    EXPECT_GT(space.cx, 0) << "the space advances the pen";
    EXPECT_GE(w.cy, em) << "the cell holds ascent and descent";
    EXPECT_LT(w.cy, 2 * em);
    for (unsigned code = glyphAtlas::firstCode; code <= glyphAtlas::lastCode; ++code) {
        EXPECT_EQ(surface->measure(static_cast<char>(code)).cy, w.cy) << "one height for all";
    }
}

TEST_P(FreeTypeAtlas, EveryGlyphFitsAndIsDrawnInsideItsRectangle) {
    glyphAtlas::layOut(*surface, side, side, glyphs);
    ASSERT_GT(glyph('~').right, 0.0f) << "all 95 glyphs fit a 256 atlas";
    const std::uint32_t* pixels = surface->pixels();

    int inkInRectangles = 0;
    for (unsigned code = glyphAtlas::firstCode + 1; code <= glyphAtlas::lastCode; ++code) {
        const Ink ink = inkIn(pixels, boxOf(glyph(static_cast<char>(code))));
        EXPECT_GT(ink.covered, 0) << "'" << static_cast<char>(code) << "' has ink";
        EXPECT_TRUE(ink.grey) << "white on black";
        inkInRectangles += ink.covered;
    }
    EXPECT_EQ(inkIn(pixels, boxOf(glyph(' '))).covered, 0) << "the space draws nothing";
    const Ink all = inkIn(pixels, Box{0, 0, side, side});
    // Equality guards two things: ink outside the rectangles would raise the total on the left,
    // and ink in overlapping rectangles would be counted twice on the right.
    EXPECT_EQ(all.covered, inkInRectangles) << "no ink outside the glyphs' rectangles";
}

TEST_P(FreeTypeAtlas, GlyphsSitOnOneBaselineAndFillTheirAdvance) {
    glyphAtlas::layOut(*surface, side, side, glyphs);
    const std::uint32_t* pixels = surface->pixels();
    const Box wBox = boxOf(glyph('W')), xBox = boxOf(glyph('x')), gBox = boxOf(glyph('g'));
    const Ink w = inkIn(pixels, wBox), x = inkIn(pixels, xBox), g = inkIn(pixels, gBox);
    // Rows relative to each glyph's own top.
    EXPECT_EQ(w.lastRow - wBox.top, x.lastRow - xBox.top) << "'W' and 'x' share the baseline";
    EXPECT_GT(g.lastRow - gBox.top, w.lastRow - wBox.top) << "'g' descends below it";
    EXPECT_LT(w.firstRow - wBox.top, x.firstRow - xBox.top) << "'W' is taller than 'x'";
    EXPECT_LE(w.firstColumn - wBox.left, 1u) << "'W' starts at its pen position";
    // The right edge is exclusive, so this allows one blank column: with right at 40, the last ink
    // must be in column 38 or 39.
    EXPECT_GE(w.lastColumn + 2, wBox.right) << "and fills its advance";
}

INSTANTIATE_TEST_SUITE_P(SaverFonts, FreeTypeAtlas, ::testing::ValuesIn(fonts),
                         [](const ::testing::TestParamInfo<FontCase>& info) {
                             // The size belongs in the name because test names must be unique and
                             // Tahoma occurs twice: Arial12, Tahoma14, Tahoma11.
                             return std::string(info.param.face) +
                                    std::to_string(info.param.points);
                         });

TEST(FreeTypeRasterizer, AFaceNobodyHasStillGetsAFont) {
    FreeTypeGlyphRasterizer rasterizer;
    std::unique_ptr<GlyphSurface> surface = rasterizer.createSurface(64, 64);
    ASSERT_NE(surface, nullptr);
    GlyphFontRequest font;
    font.face = "No Such Face Anywhere";
    font.height = -16;
    EXPECT_TRUE(surface->selectFont(font)) << "fontconfig falls back to the default sans";
    EXPECT_GT(surface->measure('A').cx, 0);
}

// fontconfig configured with no font at all: every text is left out, and the
// rasterizer says so once, however many surfaces and fonts ask.
TEST(FreeTypeRasterizer, NoFontAtAllIsSaidOnce) {
    // Takes a reference of the test's own, which keeps the usual configuration alive while the
    // empty one replaces it; it is given up after the restore below.
    FcConfig* usual = FcConfigReference(nullptr);
    FcConfig* none = FcConfigCreate();
    ASSERT_TRUE(FcConfigSetCurrent(none));
    FcConfigDestroy(none);  // the current configuration holds it
    std::FILE* messages = std::tmpfile();
    ASSERT_NE(messages, nullptr);
    {
        // One rasterizer serves all three rounds, since the message is expected once across its
        // surfaces. The block ends its life before the configuration is restored and the messages
        // are read.
        FreeTypeGlyphRasterizer rasterizer(messages);
        for (const FontCase& asked : fonts) {
            std::unique_ptr<GlyphSurface> surface = rasterizer.createSurface(64, 64);
            ASSERT_NE(surface, nullptr);
            GlyphFontRequest font;
            font.face = asked.face;
            font.height = -asked.points;
            EXPECT_FALSE(surface->selectFont(font)) << asked.face;
            EXPECT_EQ(surface->measure('A').cx, 0) << "nothing to draw with";
        }
    }
    FcConfigSetCurrent(usual);
    FcConfigDestroy(usual);

    // Goes back to the start, which is also required between writing and reading the same stream.
    // A message written twice would make the text longer than noFontText and fail the comparison.
    std::rewind(messages);
    char said[256] = {};
    const std::size_t length = std::fread(said, 1, sizeof said - 1, messages);
    std::fclose(messages);
    EXPECT_EQ(std::string(said, length), FreeTypeGlyphRasterizer::noFontText);
}

}  // namespace
