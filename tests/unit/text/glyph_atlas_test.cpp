/*
 * Checks the arithmetic behind a glyph atlas one step at a time, with no device involved: choosing
 * the texture side, the rounding division, placing glyph cells, and turning drawn pixels into
 * texels. The layout tests draw through a fake rasterizer that reports a fixed cell size and logs
 * its draws, so each expected rectangle can be worked out by hand. Rectangles are fractions of the
 * surface size, not pixels.
 */
#include "text/glyph_atlas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "testing/fake_glyph_rasterizer.h"

namespace glyphAtlas {
namespace {

TEST(GlyphAtlas, WantedSideGrowsWithTheHeight) {
    // The side changes above 20 and above 40, so the heights on both sides of each limit are
    // listed: 20 keeps 256 and 21 takes 512, 40 keeps 512 and 41 takes 1024.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {
        {1, 256}, {11, 256}, {12, 256}, {14, 256}, {20, 256},
        {21, 512}, {40, 512}, {41, 1024}, {200, 1024}};
    for (const auto& [height, side] : cases) {
        EXPECT_EQ(wantedSide(height), side) << "height " << height;
    }
}

TEST(GlyphAtlas, MulDivRoundsHalfAwayFromZeroLikeGdi) {
    struct Case {
        std::int32_t a, b, c, expected;
    };
    // 14 * 96 / 72 is 18.67 and gives 19; 3 / 2 gives 2 and -3 / 2 gives -2, so halves move away
    // from zero. A zero divisor and a result too large for 32 bits both give -1.
    const Case cases[] = {
        {12, 96, 72, 16},  {14, 96, 72, 19},   {11, 96, 72, 15},  {41, 24, 72, 14},
        {3, 1, 2, 2},      {-3, 1, 2, -2},     {3, -1, 2, -2},    {-3, -1, -2, -2},
        {1, 1, 3, 0},      {5, 7, 0, -1},      {0x7FFFFFFF, 2, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected) << c.a << " x " << c.b << " / " << c.c;
    }
}

class Layout : public testing::Test {
protected:
    // Cells 10 wide and 12 high: five fit in a row of 64 with their gaps.
    void layOutOn(std::uint32_t width, std::uint32_t height) {
        rasterizer.fixedCellWidth = 10;
        surface = rasterizer.createSurface(width, height);
        GlyphFontRequest font;
        font.height = -12;
        surface->selectFont(font);
        layOut(*surface, width, height, glyphs);
    }

    FakeGlyphRasterizer rasterizer;
    std::unique_ptr<GlyphSurface> surface;
    GlyphRect glyphs[slotCount];
};

void expectRect(const GlyphRect& r, float left, float top, float right, float bottom) {
    EXPECT_FLOAT_EQ(r.left, left);
    EXPECT_FLOAT_EQ(r.top, top);
    EXPECT_FLOAT_EQ(r.right, right);
    EXPECT_FLOAT_EQ(r.bottom, bottom);
}

TEST_F(Layout, GlyphsSitLeftToRightOneTexelApartInRowsOneTexelApart) {
    layOutOn(64, 256);
    ASSERT_EQ(rasterizer.draws.size(), 95u);
    EXPECT_EQ(rasterizer.draws[0].character, ' ');
    EXPECT_EQ(rasterizer.draws[94].character, '~');
    expectRect(glyphs[0], 0, 0, 10 / 64.f, 12 / 256.f);
    expectRect(glyphs[1], 11 / 64.f, 0, 21 / 64.f, 12 / 256.f);
    expectRect(glyphs[4], 44 / 64.f, 0, 54 / 64.f, 12 / 256.f);
    // 55 + 10 + 1 passes 64: the sixth glyph opens the second row.
    expectRect(glyphs[5], 0, 13 / 256.f, 10 / 64.f, 25 / 256.f);
    // Glyph 94 is 18 * 5 + 4, the last of five in row 18, whose top is 18 * 13 = 234.
    expectRect(glyphs[94], 44 / 64.f, 234 / 256.f, 54 / 64.f, 246 / 256.f);
    EXPECT_EQ(rasterizer.draws[5].x, 0);
    EXPECT_EQ(rasterizer.draws[5].y, 13);
    expectRect(glyphs[95], 0, 0, 0, 0);  // code 127 is never laid out
}

TEST_F(Layout, AGlyphThatWouldPassTheBottomEndsTheLayout) {
    layOutOn(64, 26);  // rows at 0 and 13; the third would end at 38
    EXPECT_EQ(rasterizer.draws.size(), 10u);
    expectRect(glyphs[9], 44 / 64.f, 13 / 26.f, 54 / 64.f, 25 / 26.f);
    // Slots that were not reached keep their zero rectangle, and the draw count of 10 shows that
    // the glyph that did not fit was not drawn either.
    for (unsigned slot = 10; slot < slotCount; ++slot) {
        expectRect(glyphs[slot], 0, 0, 0, 0);
    }
}

TEST(GlyphAtlas, CoverageIsTheBlueBytesUpperBitsOnWhite) {
    const std::uint32_t pixels[] = {
        0x00000000, 0x0000000F, 0x00000010, 0x000000F0,  // row 0
        0x00FFFFFF, 0x00FFFF00, 0x00123480, 0x0000007F,  // row 1
    };
    // The upper four bits of blue become alpha over white: 0x80 gives 0x8FFF. When they are zero
    // the whole texel is 0, so 0x0F gives 0 and not 0x0FFF.
    const std::uint16_t expected[] = {0, 0, 0x1FFF, 0xFFFF, 0xFFFF, 0, 0x8FFF, 0x7FFF};
    constexpr std::int32_t pitch = 12;  // 8 bytes of texels and 4 of padding
    std::vector<std::uint8_t> texels(2 * pitch, 0xAB);
    gfx::LockedRect target;
    target.pitch = pitch;
    target.bits = texels.data();
    copyCoverage(pixels, 4, 2, target);
    for (int i = 0; i < 8; ++i) {
        std::uint16_t texel = 0;
        std::memcpy(&texel, texels.data() + (i / 4) * pitch + (i % 4) * 2, sizeof texel);
        EXPECT_EQ(texel, expected[i]) << "texel " << i;
    }
    EXPECT_EQ(texels[8], 0xAB);  // the padding is not written
}

}  // namespace
}  // namespace glyphAtlas
