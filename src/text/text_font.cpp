/*
 * Builds what a font needs on a device and takes it down again. attachDevice binds the device,
 * picks an atlas size, has the rasteriser draw the glyphs and copies them into the texture;
 * createDrawingState then adds the vertex buffer and two state blocks that refer to that atlas.
 * Teardown runs in the opposite order. A failed step returns at once and leaves what was already
 * made in the members, where releaseDrawingState and detachDevice find it.
 */
#include "text/text_font.h"

#include "core/bounded_text.h"
#include "text/font_state_block.h"
#include "text/screen_vertex.h"

using namespace gfx;

namespace {
constexpr std::int32_t pointsPerInch = 72;
}

TextFont::TextFont(const char* face, std::uint32_t height, std::uint32_t flags,
                   GlyphRasterizer& rasterizer)
    : height_(height), flags_(flags), rasterizer_(rasterizer) {
    bounded::copyText(face_, face ? face : "");
}

TextFont::~TextFont() {
    releaseDrawingState();
    detachDevice();
}

const glyphAtlas::GlyphRect& TextFont::glyph(unsigned code) const {
    static const glyphAtlas::GlyphRect none;
    // Codes below 32 wrap to a huge slot number, so one comparison rejects them together with
    // codes above 127: 31 becomes 4294967295.
    const unsigned slot = code - glyphAtlas::firstCode;
    return slot < glyphAtlas::slotCount ? glyphs_[slot] : none;
}

Result TextFont::attachDevice(Device& device) {
    detachDevice();
    device_ = &device;
    for (glyphAtlas::GlyphRect& glyph : glyphs_) glyph = glyphAtlas::GlyphRect{};
    fitAtlasToDevice();
    // A managed texture survives a device reset, unlike the default-pool vertex buffer. The format
    // has to match the 16-bit texels, alpha in the top four bits, that copyCoverage writes.
    const Result r = device.createTexture(atlasWidth_, atlasHeight_, 1, 0, Format::a4r4g4b4,
                                          Pool::managed, atlas_);
    if (failed(r)) return r;
    return drawAtlas();
}

// A device that cannot make a texture as wide as wanted gets a smaller atlas;
// the glyphs are rasterised smaller to match and drawn enlarged.
void TextFont::fitAtlasToDevice() {
    const std::uint32_t wanted = glyphAtlas::wantedSide(height_);
    atlasWidth_ = atlasHeight_ = wanted;
    textScale_ = 1.0f;
    DeviceCaps caps;
    if (failed(device_->getDeviceCaps(caps))) return;
    if (caps.maxTextureWidth > 0 && caps.maxTextureWidth < wanted) {
        atlasWidth_ = atlasHeight_ = caps.maxTextureWidth;
        // A 48 point font wants a side of 1024; on a device limited to 512 the scale is 0.5.
        textScale_ = static_cast<float>(caps.maxTextureWidth) / static_cast<float>(wanted);
    }
}

Result TextFont::drawAtlas() {
    std::unique_ptr<GlyphSurface> surface = rasterizer_.createSurface(atlasWidth_, atlasHeight_);
    if (!surface) return result::fail;
    // The scale enters through the resolution: 96 dots per inch at scale 0.5 become 48, so 48
    // points make a character height of 32 pixels instead of 64.
    const auto dotsPerInch =
        static_cast<std::int32_t>(static_cast<float>(surface->pixelsPerInchY()) * textScale_);
    GlyphFontRequest font;
    font.face = face_;
    font.height = -glyphAtlas::mulDiv(static_cast<std::int32_t>(height_), dotsPerInch,
                                      pointsPerInch);
    font.weight = (flags_ & bold) ? GlyphWeight::bold : GlyphWeight::normal;
    font.italic = (flags_ & italic) != 0;
    if (!surface->selectFont(font)) return result::fail;
    glyphAtlas::layOut(*surface, atlasWidth_, atlasHeight_, glyphs_);
    return copyToAtlas(*surface);
}

Result TextFont::copyToAtlas(GlyphSurface& surface) {
    LockedRect locked;
    const Result r = atlas_->lockRect(0, locked, 0);
    if (failed(r)) return r;
    glyphAtlas::copyCoverage(surface.pixels(), atlasWidth_, atlasHeight_, locked);
    return atlas_->unlockRect(0);
}

Result TextFont::createDrawingState() {
    if (!device_) return result::fail;
    // Frees the earlier buffer and blocks first; recording over their tokens would leave the old
    // blocks on the device with nothing to delete them by.
    releaseDrawingState();
    const Result r = device_->createVertexBuffer(
        bufferVertices * sizeof(ScreenVertex), Usage::writeOnly | Usage::dynamic, 0,
        Pool::defaultPool, vertices_);
    if (failed(r)) return r;
    // Identical blocks: the first is re-captured with the caller's values before each text.
    const bool depth = (flags_ & depthTested) != 0;
    const Result saved = recordFontStateBlock(*device_, atlas_.get(), depth, savedState_);
    if (failed(saved)) return saved;
    return recordFontStateBlock(*device_, atlas_.get(), depth, drawingState_);
}

Result TextFont::releaseDrawingState() {
    vertices_.reset();
    if (device_ && savedState_) device_->deleteStateBlock(savedState_);
    if (device_ && drawingState_) device_->deleteStateBlock(drawingState_);
    // Zero stands for no block, so a second call deletes nothing.
    savedState_ = drawingState_ = 0;
    return result::ok;
}

// Drawing state left on the device would keep its reset from succeeding.
Result TextFont::detachDevice() {
    // Comes first because deleting the state blocks needs device_, which is cleared last.
    releaseDrawingState();
    atlas_.reset();
    device_ = nullptr;
    return result::ok;
}
