#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "text/glyph_rasterizer.h"

// Glyphs of made-up but fixed metrics. A drawn glyph covers its whole cell
// (pixel 0x00FFFFFF) except its left column, which is half covered
// (0x00808080), so the coverage copy can be checked texel by texel.
class FakeGlyphRasterizer : public GlyphRasterizer {
public:
    static constexpr std::uint32_t fullPixel = 0x00FFFFFF, edgePixel = 0x00808080;

    struct Draw {
        char character;
        std::int32_t x, y;
    };

    // Settings.
    std::int32_t pixelsPerInch = 96;
    bool surfaceFails = false;
    bool fontFails = false;
    // Width of a character's cell; its height is the font's pixel height.
    static std::int32_t cellWidth(char c) { return 3 + (static_cast<unsigned char>(c) % 5); }
    std::int32_t fixedCellWidth = 0;  // when not 0, every cell is this wide

    // What the font asked for.
    std::uint32_t surfaceWidth = 0, surfaceHeight = 0;
    std::string face;
    GlyphFontRequest font;
    std::vector<Draw> draws;
    int liveSurfaces = 0;

    std::unique_ptr<GlyphSurface> createSurface(std::uint32_t width,
                                                std::uint32_t height) override {
        if (surfaceFails) return nullptr;
        surfaceWidth = width;
        surfaceHeight = height;
        draws.clear();
        return std::make_unique<Surface>(*this, width, height);
    }

private:
    class Surface : public GlyphSurface {
    public:
        Surface(FakeGlyphRasterizer& owner, std::uint32_t width, std::uint32_t height)
            : owner_(owner), width_(width), height_(height),
              pixels_(std::size_t{width} * height, 0) {
            ++owner_.liveSurfaces;
        }
        ~Surface() override { --owner_.liveSurfaces; }

        std::int32_t pixelsPerInchY() override { return owner_.pixelsPerInch; }

        bool selectFont(const GlyphFontRequest& font) override {
            owner_.font = font;
            owner_.face = font.face;
            owner_.font.face = owner_.face.c_str();
            return !owner_.fontFails;
        }

        GlyphExtent measure(char c) override {
            const std::int32_t width = owner_.fixedCellWidth ? owner_.fixedCellWidth : cellWidth(c);
            return {width, -owner_.font.height};
        }

        void draw(char c, std::int32_t x, std::int32_t y) override {
            owner_.draws.push_back({c, x, y});
            const GlyphExtent cell = measure(c);
            for (std::int32_t row = y; row < y + cell.cy; ++row) {
                for (std::int32_t column = x; column < x + cell.cx; ++column) {
                    put(column, row, column == x ? edgePixel : fullPixel);
                }
            }
        }

        const std::uint32_t* pixels() override { return pixels_.data(); }

    private:
        // Clipped to the surface, as GDI clips.
        void put(std::int32_t x, std::int32_t y, std::uint32_t pixel) {
            if (x < 0 || y < 0 || x >= static_cast<std::int32_t>(width_) ||
                y >= static_cast<std::int32_t>(height_)) {
                return;
            }
            pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)] = pixel;
        }

        FakeGlyphRasterizer& owner_;
        std::uint32_t width_, height_;
        std::vector<std::uint32_t> pixels_;
    };
};
