/*
 * Packs rasterised glyphs into the rows of an atlas and converts the drawn pixels to 16-bit
 * texels. layOut measures and draws on a GlyphSurface and stores each place as a fraction of the
 * atlas size; copyCoverage reads the finished pixels, so it has to run afterwards. wantedSide and
 * mulDiv serve the step before, choosing the atlas side and scaling the font height.
 */
#include "text/glyph_atlas.h"

#include <cstring>
#include <limits>

namespace glyphAtlas {

std::uint32_t wantedSide(std::uint32_t pointHeight) {
    if (pointHeight > 40) return 1024;
    if (pointHeight > 20) return 512;
    return 256;
}

// Rounds by adding half the divisor to the magnitude and then restores the sign: 11 x 96 / 72 is
// (1056 + 36) / 72 = 15, and -11 gives -15. The 64-bit product cannot overflow.
std::int32_t mulDiv(std::int32_t a, std::int32_t b, std::int32_t c) {
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const std::int64_t magnitude = product < 0 ? -product : product;
    const std::int64_t divisor = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t rounded = (magnitude + divisor / 2) / divisor;
    if (rounded > std::numeric_limits<std::int32_t>::max()) return -1;
    const bool negative = (product < 0) != (c < 0);
    return static_cast<std::int32_t>(negative ? -rounded : rounded);
}

void layOut(GlyphSurface& surface, std::uint32_t width, std::uint32_t height,
            GlyphRect (&glyphs)[slotCount]) {
    for (GlyphRect& glyph : glyphs) glyph = GlyphRect{};
    const float atlasWidth = static_cast<float>(width);
    const float atlasHeight = static_cast<float>(height);
    const std::int64_t right = width, bottom = height;
    std::int64_t x = 0, y = 0;
    for (unsigned code = firstCode; code <= lastCode; ++code) {
        const char character = static_cast<char>(code);
        const GlyphExtent extent = surface.measure(character);
        // The extra 1 keeps a free column after each glyph: at x 250 in an atlas 256 wide, a glyph
        // 5 wide fits and one 6 wide starts a new row.
        if (x + extent.cx + 1 > right) {
            x = 0;
            y += extent.cy + 1;
        }
        if (y + extent.cy > bottom) return;
        surface.draw(character, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
        glyphs[code - firstCode] = GlyphRect{
            static_cast<float>(x) / atlasWidth, static_cast<float>(y) / atlasHeight,
            static_cast<float>(x + extent.cx) / atlasWidth,
            static_cast<float>(y + extent.cy) / atlasHeight};
        x += extent.cx + 1;
    }
}

void copyCoverage(const std::uint32_t* pixels, std::uint32_t width, std::uint32_t height,
                  const gfx::LockedRect& target) {
    auto* row = static_cast<std::uint8_t*>(target.bits);
    for (std::uint32_t r = 0; r < height; ++r, row += target.pitch, pixels += width) {
        for (std::uint32_t k = 0; k < width; ++k) {
            // A blue byte of 0x80 gives alpha 8 and the texel 0x8FFF; below 0x10 the whole texel
            // is 0, colour included.
            const std::uint32_t alpha = (pixels[k] >> 4) & 15u;
            const std::uint16_t texel =
                alpha > 0 ? static_cast<std::uint16_t>((alpha << 12) | 0x0FFFu) : 0;
            std::memcpy(row + k * sizeof texel, &texel, sizeof texel);
        }
    }
}

}  // namespace glyphAtlas
