/*
 * Draws a string as textured quads in screen coordinates, through one vertex buffer that is
 * refilled as often as the text needs. drawString saves the device's states, sets its own, lets
 * drawGlyphs do the work and then puts the saved states back, whether or not the drawing
 * succeeded. drawGlyphs walks the characters, moving the pen position, and hands visible glyphs to
 * a GlyphBatch. The batch keeps the buffer locked from begin to end, apart from the moments when
 * it draws.
 */
#include "text/text_font.h"

#include <cstddef>

#include "text/screen_vertex.h"

using namespace gfx;

namespace {

constexpr float textDepth = 0.9f;
// Six vertices a glyph; the buffer is drawn and refilled before it would overflow.
constexpr std::uint32_t verticesPerGlyph = 6;
// After a glyph, at most this many vertices may be in use, so that one more glyph still fits. With
// a buffer of 60 vertices, 54 would be left to grow and 60 would be drawn at once.
constexpr std::uint32_t flushAboveVertices = TextFont::bufferVertices - verticesPerGlyph;

// Fills the vertex buffer glyph by glyph and draws it whenever it is full.
class GlyphBatch {
public:
    GlyphBatch(Device& device, VertexBuffer& buffer) : device_(device), buffer_(buffer) {}

    Result begin() { return lock(); }

    // The quad from (x0, y0) to (x1, y1) with the glyph's texture rectangle.
    Result add(float x0, float y0, float x1, float y1, const glyphAtlas::GlyphRect& glyph,
               std::uint32_t colour) {
        ScreenVertex* v = vertices_ + std::size_t{3} * triangles_;
        v[0] = {x0, y1, textDepth, 1.0f, colour, glyph.left, glyph.bottom};
        v[1] = {x0, y0, textDepth, 1.0f, colour, glyph.left, glyph.top};
        v[2] = {x1, y1, textDepth, 1.0f, colour, glyph.right, glyph.bottom};
        v[3] = {x1, y0, textDepth, 1.0f, colour, glyph.right, glyph.top};
        // The second triangle runs top right, bottom right, top left, so both triangles turn
        // clockwise on the screen.
        v[4] = v[2];
        v[5] = v[1];
        triangles_ += 2;
        if (3 * triangles_ <= flushAboveVertices) return result::ok;
        buffer_.unlock();
        draw();
        return lock();
    }

    void end() {
        buffer_.unlock();
        // Text without a visible glyph, or a batch that was just drawn, leaves nothing to draw
        // here.
        if (triangles_ > 0) draw();
    }

private:
    Result lock() {
        void* data = nullptr;
        const Result r = buffer_.lock(0, 0, &data, LockFlags::discard);
        if (failed(r)) return r;
        vertices_ = static_cast<ScreenVertex*>(data);
        return vertices_ ? result::ok : result::fail;
    }

    void draw() {
        device_.drawPrimitive(PrimitiveType::triangleList, 0, triangles_);
        triangles_ = 0;
    }

    Device& device_;
    VertexBuffer& buffer_;
    ScreenVertex* vertices_ = nullptr;
    std::uint32_t triangles_ = 0;
};

}  // namespace

Result TextFont::drawString(float x, float y, std::uint32_t colour, const char* text,
                            std::uint32_t flags) {
    if (!device_ || !vertices_) return result::fail;
    device_->captureStateBlock(savedState_);
    device_->applyStateBlock(drawingState_);
    device_->setVertexShader(VertexFormat::screen);
    device_->setPixelShader(0);
    device_->setStreamSource(0, vertices_.get(), sizeof(ScreenVertex));
    if (flags & linearFilter) {
        device_->setTextureStageState(0, TextureStageState::minFilter, TextureFilter::linear);
        device_->setTextureStageState(0, TextureStageState::magFilter, TextureFilter::linear);
    }
    const Result r = drawGlyphs(x, y, colour, text ? text : "");
    device_->applyStateBlock(savedState_);
    return r;
}

Result TextFont::drawGlyphs(float x, float y, std::uint32_t colour, const char* text) {
    GlyphBatch batch(*device_, *vertices_);
    Result r = batch.begin();
    if (failed(r)) return r;
    // Glyph rectangles are fractions of the atlas, so this factor turns them into pixels: 0.125 of
    // a 256 texel atlas is 32 pixels at scale 1 and 16 at scale 2.
    const float cellWidth = static_cast<float>(atlasWidth_) / textScale_;
    const float cellHeight = static_cast<float>(atlasHeight_) / textScale_;
    const float lineStart = x;
    for (const char* c = text; *c; ++c) {
        // Plain char may be signed; without the cast, codes above 127 would compare as negative.
        const auto code = static_cast<unsigned char>(*c);
        if (code == '\n') {
            // One cell of the space glyph lower, at the text's scale like the glyphs.
            const glyphAtlas::GlyphRect& space = glyph(' ');
            x = lineStart;
            y += (space.bottom - space.top) * cellHeight;
            continue;
        }
        if (code < glyphAtlas::firstCode || code > glyphAtlas::lastCode) continue;
        const glyphAtlas::GlyphRect& g = glyph(code);
        const float w = (g.right - g.left) * cellWidth;
        const float h = (g.bottom - g.top) * cellHeight;
        if (code != ' ') {
            r = batch.add(x - 0.5f, y - 0.5f, x + w - 0.5f, y + h - 0.5f, g, colour);
            if (failed(r)) return r;
        }
        // A space draws no quad but still moves the pen; codes outside the atlas were skipped
        // earlier and take no width.
        x += w;
    }
    batch.end();
    return result::ok;
}
