/*
 * Draws single characters as antialiased white on black into 32-bit pixel buffers, with a face
 * found by fontconfig and rendered by FreeType. The rasterizer owns the FreeType library and hands
 * out surfaces; each surface owns its pixels and its face. selectFont has to succeed before
 * measure or draw give anything, because both work from the open face and the ascent and cell
 * height stored there. draw measures the character, blackens its cell and writes the ink through
 * the same clipped fill.
 */
#include "platform/linux/freetype_glyph_rasterizer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <new>

namespace {

// What GDI reports for a screen context at the default scaling.
constexpr std::int32_t dotsPerInch = 96;

// FreeType measures in 64ths of a pixel; adding 32, half a pixel, rounds to the nearest whole one:
// 95 becomes 1 and 96 becomes 2.
std::int32_t pixelsFrom26Dot6(FT_Pos value) { return static_cast<std::int32_t>((value + 32) >> 6); }

// The file and face index fontconfig chooses for the request; false when it
// knows no font at all.
bool findFont(const GlyphFontRequest& request, FcChar8*& file, int& index, FcPattern*& match) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(request.face));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        request.weight >= GlyphWeight::bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, request.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    // file points into match and stays valid only as long as it does, so match is left to the
    // caller to destroy, even when this returns false.
    if (FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) return false;
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    return true;
}

class FreeTypeGlyphSurface : public GlyphSurface {
public:
    // noFontSaid: the rasterizer's, so that all its surfaces say it once.
    FreeTypeGlyphSurface(FT_Library library, std::uint32_t width, std::uint32_t height,
                         std::uint32_t* pixels, std::FILE* messages, bool& noFontSaid)
        : library_(library), width_(width), height_(height), pixels_(pixels),
          messages_(messages), noFontSaid_(noFontSaid) {}
    ~FreeTypeGlyphSurface() override {
        if (face_) FT_Done_Face(face_);
    }
    FreeTypeGlyphSurface(const FreeTypeGlyphSurface&) = delete;
    FreeTypeGlyphSurface& operator=(const FreeTypeGlyphSurface&) = delete;

    std::int32_t pixelsPerInchY() override { return dotsPerInch; }

    bool selectFont(const GlyphFontRequest& request) override {
        FcChar8* file = nullptr;
        int index = 0;
        FcPattern* match = nullptr;
        const bool found = findFont(request, file, index, match);
        const bool opened =
            found && FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &face_) == 0;
        // Only now, after FT_New_Face has read the path that match owns.
        if (match) FcPatternDestroy(match);
        if (!opened) {
            face_ = nullptr;
            sayNoFont();
            return false;
        }
        // A width of 0 means the same as the height.
        if (FT_Set_Pixel_Sizes(face_, 0, emPixels(request.height)) != 0) return false;
        ascent_ = pixelsFrom26Dot6(face_->size->metrics.ascender);
        // The descender is negative below the baseline, so subtracting it adds: 15 and -4 give a
        // cell 19 high.
        cellHeight_ = ascent_ - pixelsFrom26Dot6(face_->size->metrics.descender);
        return true;
    }

    // Without a face or a loadable glyph the extent is zero by zero, which makes draw's fill touch
    // nothing. The cast keeps characters above 127 from becoming negative codes.
    GlyphExtent measure(char character) override {
        if (!face_ || FT_Load_Char(face_, static_cast<unsigned char>(character), FT_LOAD_DEFAULT))
            return {};
        return {pixelsFrom26Dot6(face_->glyph->advance.x), cellHeight_};
    }

    void draw(char character, std::int32_t x, std::int32_t y) override {
        const GlyphExtent cell = measure(character);
        fill(x, y, cell, [](std::int32_t, std::int32_t) { return 0u; });  // opaque
        // measure loaded the glyph without asking for a rendering; this second load puts the
        // bitmap in the glyph slot. On failure the cell stays black.
        if (FT_Load_Char(face_, static_cast<unsigned char>(character), FT_LOAD_RENDER)) return;
        const FT_GlyphSlot glyph = face_->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        // bitmap_top counts up from the baseline, which lies ascent_ below y: y 10, ascent 15 and
        // bitmap_top 12 put the first bitmap row at 13.
        const std::int32_t left = x + glyph->bitmap_left, top = y + ascent_ - glyph->bitmap_top;
        // The ink stays inside its own cell, so no neighbour in the atlas shows
        // in another glyph's rectangle.
        fill(x, y, cell, [&](std::int32_t column, std::int32_t row) {
            const std::int32_t u = column - left, v = row - top;
            if (u < 0 || v < 0 || u >= static_cast<std::int32_t>(bitmap.width) ||
                v >= static_cast<std::int32_t>(bitmap.rows))
                return 0u;
            const std::uint32_t level = bitmap.buffer[v * bitmap.pitch + u];
            return (level << 16) | (level << 8) | level;
        });
    }

    const std::uint32_t* pixels() override { return pixels_.get(); }

private:
    void sayNoFont() {
        if (noFontSaid_) return;
        noFontSaid_ = true;
        std::fputs(FreeTypeGlyphRasterizer::noFontText, messages_);
    }

    // A negative height is the em in pixels; a positive one the whole cell.
    FT_UInt emPixels(std::int32_t height) const {
        if (height < 0) return static_cast<FT_UInt>(-height);
        // Font units, scaled so that the whole cell takes the height: for height 20, 2048 units
        // per em and a cell of 2400 units, the em is 40960 / 2400, cut to 17 pixels.
        const FT_Long cellUnits = face_->ascender - face_->descender;
        if (height == 0 || cellUnits <= 0) return static_cast<FT_UInt>(height);
        return static_cast<FT_UInt>(std::max<FT_Long>(1, height * face_->units_per_EM / cellUnits));
    }

    // Sets every pixel of the cell that lies on the surface to pixelAt(column, row).
    template <class PixelAt>
    void fill(std::int32_t x, std::int32_t y, const GlyphExtent& cell, PixelAt pixelAt) {
        // Cuts the cell at the surface's edges: on a surface 256 wide, x 250 and a cell of 10 fill
        // columns 250 to 255. pixelAt gets surface coordinates, not cell ones.
        const std::int32_t right = std::min<std::int32_t>(x + cell.cx, width_);
        const std::int32_t bottom = std::min<std::int32_t>(y + cell.cy, height_);
        for (std::int32_t row = std::max(y, 0); row < bottom; ++row) {
            for (std::int32_t column = std::max(x, 0); column < right; ++column)
                pixels_[static_cast<std::size_t>(row) * width_ + column] = pixelAt(column, row);
        }
    }

    FT_Library library_;
    std::int32_t width_, height_;
    std::unique_ptr<std::uint32_t[]> pixels_;
    std::FILE* messages_;
    bool& noFontSaid_;
    FT_Face face_ = nullptr;
    std::int32_t ascent_ = 0, cellHeight_ = 0;
};

}  // namespace

FreeTypeGlyphRasterizer::FreeTypeGlyphRasterizer(std::FILE* messages) : messages_(messages) {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
}

FreeTypeGlyphRasterizer::~FreeTypeGlyphRasterizer() {
    if (library_) FT_Done_FreeType(library_);
}

std::unique_ptr<GlyphSurface> FreeTypeGlyphRasterizer::createSurface(std::uint32_t width,
                                                                     std::uint32_t height) {
    if (!library_) return nullptr;
    // Zeroed: black, as a new DIB section is.
    std::uint32_t* pixels = new (std::nothrow) std::uint32_t[std::size_t{width} * height]();
    if (!pixels) return nullptr;
    // Allocated without throwing: nothing may throw out of a binding.
    std::unique_ptr<GlyphSurface> surface(new (std::nothrow) FreeTypeGlyphSurface(
        library_, width, height, pixels, messages_, noFontSaid_));
    // A failed allocation never ran the constructor, so nothing owns the pixels yet.
    if (!surface) delete[] pixels;
    return surface;
}
