#pragma once
#include <cstdint>
#include <memory>

#include "core/result.h"
#include "gfx/device.h"
#include "text/glyph_atlas.h"
#include "text/glyph_rasterizer.h"

// ASCII text on a 3D device as screen-space quads cut from one glyph atlas.
//
// On a device: construct, attachDevice (builds the atlas through the glyph
// rasteriser), createDrawingState (a dynamic default-pool vertex buffer and two
// state blocks), then drawString between BeginScene and EndScene as often as
// wanted. Before the device is reset or released: releaseDrawingState, then
// detachDevice. drawString captures the caller's values of every state it
// sets and puts them back, so it leaves the device as it found it, apart from
// the vertex shader, pixel shader and stream 0.
class TextFont {
public:
    // Creation flags.
    static constexpr std::uint32_t bold = 1, italic = 2, depthTested = 4;
    // drawString flag.
    static constexpr std::uint32_t linearFilter = 4;

    static constexpr std::uint32_t faceCapacity = 80;
    static constexpr std::uint32_t bufferVertices = 300;

    // Face names longer than 79 characters are cut. The rasteriser must outlive the font.
    TextFont(const char* face, std::uint32_t height, std::uint32_t flags,
             GlyphRasterizer& rasterizer);
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    // Binds the font to the device, which must outlive the binding, and builds the atlas.
    Result attachDevice(gfx::Device& device);
    // Needs the device.
    Result createDrawingState();
    // Both safe to call repeatedly.
    Result releaseDrawingState();
    Result detachDevice();

    // (x, y): top-left corner of the first glyph in pixels; colour ARGB; text
    // NUL-terminated. A line feed returns to x one line lower; other bytes
    // outside 32..126 are skipped.
    Result drawString(float x, float y, std::uint32_t colour, const char* text,
                      std::uint32_t flags = 0);

    const char* face() const { return face_; }
    std::uint32_t height() const { return height_; }
    std::uint32_t flags() const { return flags_; }
    std::uint32_t atlasWidth() const { return atlasWidth_; }
    std::uint32_t atlasHeight() const { return atlasHeight_; }
    float textScale() const { return textScale_; }
    const gfx::Texture* atlas() const { return atlas_.get(); }
    const gfx::VertexBuffer* vertexBuffer() const { return vertices_.get(); }
    // The atlas rectangle of a character code from 32 to 127.
    const glyphAtlas::GlyphRect& glyph(unsigned code) const;

private:
    void fitAtlasToDevice();
    Result drawAtlas();
    Result copyToAtlas(GlyphSurface& surface);
    Result drawGlyphs(float x, float y, std::uint32_t colour, const char* text);

    char face_[faceCapacity] = {};
    std::uint32_t height_;
    std::uint32_t flags_;
    GlyphRasterizer& rasterizer_;

    gfx::Device* device_ = nullptr;
    std::unique_ptr<gfx::Texture> atlas_;
    std::unique_ptr<gfx::VertexBuffer> vertices_;
    std::uint32_t atlasWidth_ = 0, atlasHeight_ = 0;
    float textScale_ = 1.0f;
    glyphAtlas::GlyphRect glyphs_[glyphAtlas::slotCount];
    std::uint32_t savedState_ = 0;
    std::uint32_t drawingState_ = 0;
};
