/*
 * Checks how a font builds its glyph atlas, keeps its drawing state and turns strings into
 * textured triangles, using a device that records its calls and a fake rasterizer in place of GDI.
 * The order of use is attachDevice for the atlas, createDrawingState for the vertex buffer and
 * state blocks, then drawString; releaseDrawingState and detachDevice undo the first two. Results
 * are read from the device's call log, from the bytes left in the vertex buffer and from the
 * device's current states. Since the log keeps growing, tests clear it before the calls they want
 * to count.
 */
#include "text/text_font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/recording_device.h"
#include "testing/fake_glyph_rasterizer.h"
#include "text/screen_vertex.h"

namespace {

using namespace gfx;

// The device and the rasterizer belong to the fixture, so they outlive the fonts, which are locals
// of the test bodies and use the device until they are destroyed.
class TextFontTest : public testing::Test {
protected:
    // A font bound to the device and ready to draw, inside a scene, the log cleared.
    std::unique_ptr<TextFont> readyFont(std::uint32_t height = 14, std::uint32_t flags = 1) {
        // Attaching has to come first, because createDrawingState fails on a font without a
        // device.
        auto font = std::make_unique<TextFont>("Tahoma", height, flags, rasterizer);
        EXPECT_EQ(font->attachDevice(device), result::ok);
        EXPECT_EQ(font->createDrawingState(), result::ok);
        device.beginScene();
        // With the set-up calls gone, the first entry in the log is the first call drawString
        // makes.
        device.log().clear();
        return font;
    }

    static const RecordingTexture& atlasOf(const TextFont& font) {
        // The font must have an atlas, since the pointer is dereferenced. A texture of another
        // type would throw std::bad_cast.
        return dynamic_cast<const RecordingTexture&>(*font.atlas());
    }

    static std::uint16_t atlasTexel(const TextFont& font, std::uint32_t x, std::uint32_t y) {
        const RecordingTexture& atlas = atlasOf(font);
        std::uint16_t texel = 0;
        // The pitch counts bytes per row and a texel takes two bytes: texel (3, 2) lies at 2 *
        // pitch + 6.
        std::memcpy(&texel, atlas.levelBits(0) + y * atlas.pitch(0) + x * 2, sizeof texel);
        return texel;
    }

    // The first vertices of the font's buffer, as the last batch left them.
    static std::vector<ScreenVertex> buffered(const TextFont& font, std::size_t count) {
        // Each batch is written from the start of the buffer, so after a long text only the last
        // batch can be trusted here. The buffer has room for 300 vertices, which is the upper
        // limit for count.
        const auto& buffer = dynamic_cast<const RecordingVertexBuffer&>(*font.vertexBuffer());
        std::vector<ScreenVertex> vertices(count);
        std::memcpy(vertices.data(), buffer.bytes(), count * sizeof(ScreenVertex));
        return vertices;
    }

    // Triangle counts of the draws since the log was cleared.
    std::vector<std::uint32_t> drawnTriangles() {
        std::vector<std::uint32_t> counts;
        // The shared properties of a draw are checked on the way: a triangle list that starts at
        // vertex 0, in the screen format, and accepted by the device. Only the count is left for
        // the caller to compare.
        for (const Call& call : device.log().calls()) {
            if (call.kind != CallKind::drawPrimitive) continue;
            EXPECT_EQ(call.args[0], PrimitiveType::triangleList);
            EXPECT_EQ(call.args[1], 0u);
            EXPECT_EQ(call.args[3], VertexFormat::screen);
            EXPECT_EQ(call.result, result::ok);
            counts.push_back(call.args[2]);
        }
        return counts;
    }

    // Left edges of the quads in the first `glyphs` glyphs of the buffer.
    static std::vector<float> quadLefts(const TextFont& font, std::size_t glyphs) {
        std::vector<float> lefts;
        for (const ScreenVertex& v : buffered(font, glyphs * 6)) lefts.push_back(v.x);
        std::vector<float> result;
        // A glyph has six vertices and its first is the bottom-left corner, so two glyphs are read
        // at 0 and 6. Spaces write no vertices and must not be counted in `glyphs`.
        for (std::size_t g = 0; g < glyphs; ++g) result.push_back(lefts[g * 6]);
        return result;
    }

    // On-screen width of a glyph at text scale 1.
    static float widthOf(const TextFont& font, char c) {
        // Without the cast, a byte above 127 could become a negative index where char is signed.
        const auto& g = font.glyph(static_cast<unsigned char>(c));
        // The texture coordinates times the atlas width give texels, and dividing by the text
        // scale gives pixels: 10 texels at scale 0.25 cover 40 pixels.
        return (g.right - g.left) * static_cast<float>(font.atlasWidth()) / font.textScale();
    }

    RecordingDevice device;
    FakeGlyphRasterizer rasterizer;
};

// Construction and the atlas.

TEST_F(TextFontTest, ConstructionCopiesTheValuesAndBindsNothing) {
    const std::string longFace(100, 'x');
    TextFont font(longFace.c_str(), 12, 3, rasterizer);
    // Of the 100 characters the first 79 are kept, and the rest is cut off without an error.
    EXPECT_EQ(std::string(font.face()), std::string(79, 'x'));
    EXPECT_EQ(font.height(), 12u);
    EXPECT_EQ(font.flags(), 3u);
    EXPECT_EQ(font.atlas(), nullptr);
    // Before attachDevice, both drawing and creating the state fail, and the device sees no call.
    EXPECT_EQ(font.drawString(0, 0, 0xFFFFFFFF, "unbound"), result::fail);
    EXPECT_EQ(font.createDrawingState(), result::fail);
    EXPECT_TRUE(device.log().calls().empty());
}

// One font height on one device, with the atlas expected from it. The atlas is square, so a single
// side is enough.
struct AtlasCase {
    std::uint32_t height;
    std::uint32_t maxTextureWidth;
    std::uint32_t side;
    // The side obtained divided by the side the height asks for; below 1 when the device's limit
    // cuts the atlas down.
    float textScale;
    std::int32_t fontHeight;  // CreateFontA's height at 96 dots per inch
};

// GoogleTest finds this overload through the parameter's type and uses it in failure messages,
// instead of dumping the bytes.
void PrintTo(const AtlasCase& c, std::ostream* out) {
    *out << c.height << " points, max width " << c.maxTextureWidth;
}

class AtlasSize : public TextFontTest, public testing::WithParamInterface<AtlasCase> {};

TEST_P(AtlasSize, FollowsTheHeightAndTheDevicesWidestTexture) {
    const AtlasCase& c = GetParam();
    // Must be set before attachDevice, which reads the limit while choosing the atlas size.
    device.caps.maxTextureWidth = c.maxTextureWidth;
    TextFont font("Arial", c.height, 0, rasterizer);
    ASSERT_EQ(font.attachDevice(device), result::ok);
    EXPECT_EQ(font.atlasWidth(), c.side);
    EXPECT_EQ(font.atlasHeight(), c.side);
    EXPECT_FLOAT_EQ(font.textScale(), c.textScale);
    // The surface the glyphs are drawn on has the same size as the texture that receives them.
    EXPECT_EQ(rasterizer.surfaceWidth, c.side);
    EXPECT_EQ(rasterizer.surfaceHeight, c.side);
    EXPECT_EQ(rasterizer.font.height, c.fontHeight);
    const TextureDescription& atlas = atlasOf(font).description();
    EXPECT_EQ(atlas.width, c.side);
    EXPECT_EQ(atlas.height, c.side);
    EXPECT_EQ(atlas.levels, 1u);
    EXPECT_EQ(atlas.usage, 0u);
    EXPECT_EQ(atlas.format, Format::a4r4g4b4);
    // A managed texture survives a device reset, which is why only the drawing state has to be
    // released before one.
    EXPECT_EQ(atlas.pool, Pool::managed);
}

// The font height is points * dpi / 72 * scale, rounded to nearest and negated: 14 points give
// 18.67, so -19. At 41 points the atlas wants 1024; a device that stops at 256 gives a scale of
// 256 / 1024 = 0.25, and 54.67 * 0.25 = 13.67 becomes -14. A limit equal to the wanted side leaves
// the scale at 1.
INSTANTIATE_TEST_SUITE_P(Heights, AtlasSize,
                         testing::Values(AtlasCase{11, 4096, 256, 1.0f, -15},
                                         AtlasCase{12, 4096, 256, 1.0f, -16},
                                         AtlasCase{14, 4096, 256, 1.0f, -19},
                                         AtlasCase{21, 4096, 512, 1.0f, -28},
                                         AtlasCase{41, 4096, 1024, 1.0f, -55},
                                         AtlasCase{41, 1024, 1024, 1.0f, -55},
                                         AtlasCase{41, 256, 256, 0.25f, -14},
                                         AtlasCase{21, 256, 256, 0.5f, -14}),
                         [](const auto& info) {
                             // Test names must be unique and may hold only letters, digits and
                             // underscores. The heights 21 and 41 occur more than once, so the
                             // device's limit is part of the name.
                             return std::to_string(info.param.height) + "Points_Widest" +
                                    std::to_string(info.param.maxTextureWidth);
                         });

TEST_F(TextFontTest, TheGdiFontTakesFaceWeightItalicAndTheContextsDotsPerInch) {
    rasterizer.pixelsPerInch = 120;
    TextFont italicFont("Tahoma", 12, TextFont::italic, rasterizer);
    ASSERT_EQ(italicFont.attachDevice(device), result::ok);
    EXPECT_EQ(rasterizer.face, "Tahoma");
    // 12 points at 120 dots per inch are 12 * 120 / 72 = 20. The negative sign makes GDI take it
    // as character height, not cell height.
    EXPECT_EQ(rasterizer.font.height, -20);
    EXPECT_EQ(rasterizer.font.weight, 400);
    EXPECT_TRUE(rasterizer.font.italic);
    // This font uses the same rasterizer and overwrites its recorded values, so the checks on the
    // italic font have to come before it.
    TextFont boldFont("Arial", 12, TextFont::bold, rasterizer);
    ASSERT_EQ(boldFont.attachDevice(device), result::ok);
    EXPECT_EQ(rasterizer.font.weight, 700);
    EXPECT_FALSE(rasterizer.font.italic);
    EXPECT_EQ(rasterizer.liveSurfaces, 0);  // bitmap, context and font are gone
}

TEST_F(TextFontTest, TheAtlasHoldsEachGlyphsCoverageInWhite) {
    TextFont font("Tahoma", 14, 1, rasterizer);
    ASSERT_EQ(font.attachDevice(device), result::ok);
    const auto& a = font.glyph('A');
    // At 14 points the atlas is 256 texels wide, so a coordinate times 256 is a texel index. The
    // added half rounds to the nearest index, where plain truncation could land one lower.
    const auto left = static_cast<std::uint32_t>(a.left * 256.f + 0.5f);
    const auto top = static_cast<std::uint32_t>(a.top * 256.f + 0.5f);
    const auto right = static_cast<std::uint32_t>(a.right * 256.f + 0.5f);
    // The top four bits are alpha, here 8 of 15, and the colour bits stay at full white. Coverage
    // is thus carried by alpha alone, and the text colour can come from the vertices.
    EXPECT_EQ(atlasTexel(font, left, top), 0x8FFF);        // half-covered left column
    EXPECT_EQ(atlasTexel(font, left + 1, top + 3), 0xFFFF);  // covered
    // The right edge is exclusive: it names the first texel after the glyph, so right - left is
    // the full width.
    EXPECT_EQ(atlasTexel(font, right, top), 0x0000);       // the gap after it
    EXPECT_EQ(right - left, static_cast<std::uint32_t>(FakeGlyphRasterizer::cellWidth('A')));
}

TEST_F(TextFontTest, ATextureFailureLeavesTheDeviceBoundWithoutAtlas) {
    // Makes the next texture creation fail.
    device.textureCreation.arm(1);
    TextFont font("Tahoma", 14, 1, rasterizer);
    EXPECT_EQ(font.attachDevice(device), result::outOfVideoMemory);
    EXPECT_EQ(font.atlas(), nullptr);
    // The capabilities are read before the texture is created, and glyphs are drawn only after it,
    // so the failure falls between these two steps.
    EXPECT_EQ(device.log().count(CallKind::getDeviceCaps), 1u);
    EXPECT_EQ(rasterizer.draws.size(), 0u);
    // Still bound: the drawing state can be made, and draws nothing visible.
    EXPECT_EQ(font.createDrawingState(), result::ok);
}

TEST_F(TextFontTest, AFontFailureKeepsTheAtlasAndDeletesTheSurface) {
    rasterizer.fontFails = true;
    TextFont font("Nonesuch", 14, 1, rasterizer);
    EXPECT_EQ(font.attachDevice(device), result::fail);
    // The texture is created before the GDI font, so it exists although attachDevice failed. It
    // stays with the font until detachDevice, while the surface is already deleted on the way out.
    EXPECT_NE(font.atlas(), nullptr);
    EXPECT_EQ(rasterizer.liveSurfaces, 0);
    EXPECT_EQ(rasterizer.draws.size(), 0u);
    font.detachDevice();
    EXPECT_EQ(device.live().textures, 0);
}

// Drawing state.

TEST_F(TextFontTest, DrawingStateIsADynamicBufferAndTwoIdenticalStateBlocks) {
    TextFont font("Tahoma", 14, 1, rasterizer);
    font.attachDevice(device);
    ASSERT_EQ(font.createDrawingState(), result::ok);
    const std::size_t created = device.log().find(CallKind::createVertexBuffer);
    ASSERT_NE(created, CallLog::notFound);
    const Call& call = device.log().calls()[created];
    // Room for 50 glyphs of 6 vertices at 28 bytes each: 50 * 6 * 28 = 8400.
    EXPECT_EQ(call.args[0], 8400u);
    // The dynamic usage is what permits the discarding lock that each batch takes.
    EXPECT_EQ(call.args[1], Usage::writeOnly | Usage::dynamic);
    EXPECT_EQ(call.args[2], 0u);
    // Resources in the default pool block a device reset, so this buffer has to be released before
    // one.
    EXPECT_EQ(call.args[3], Pool::defaultPool);
    // One block holds the font's own states; the other captures the caller's states before a text
    // and puts them back afterwards.
    EXPECT_EQ(device.stateBlockCount(), 2u);
    EXPECT_EQ(device.log().count(CallKind::beginStateBlock), 2u);
    // Recording applies nothing to the device itself; what the blocks hold shows
    // when one is applied (below).
    for (std::uint32_t state = 0; state < 256; ++state) {
        // No value means the state was never set on the device, which is stricter than checking
        // for a default.
        EXPECT_FALSE(device.renderState(state).has_value()) << "render state " << state;
        for (std::uint32_t stage : {0u, 1u}) {
            EXPECT_FALSE(device.textureStageState(stage, state).has_value())
                << "stage " << stage << " state " << state;
        }
    }
    EXPECT_EQ(device.textureId(0), 0u);
}

struct StateCase {
    const char* name;
    std::uint32_t fontFlags;
    // The value expected for the render state: 1 only for a font made with the depthTested flag.
    std::uint32_t zEnable;
};

void PrintTo(const StateCase& c, std::ostream* out) { *out << c.name; }

class DrawingStates : public TextFontTest, public testing::WithParamInterface<StateCase> {};

TEST_P(DrawingStates, AreTheFontsOwnWhileItDraws) {
    auto font = readyFont(14, GetParam().fontFlags);
    // The block a text applies first is the font's own; apply it alone to read it.
    font->drawString(0, 0, 0xFFFFFFFF, "");
    // drawString applies two blocks, the font's and then the caller's saved one; find returns the
    // first. Because the second has already undone the font's states, the font's block is applied
    // once more before they are read.
    const std::size_t applied = device.log().find(CallKind::applyStateBlock);
    ASSERT_NE(applied, CallLog::notFound);
    ASSERT_EQ(device.applyStateBlock(device.log().calls()[applied].object), result::ok);
    // The telling ones: what makes glyphs blend, cut out and sample unfiltered.
    const std::pair<std::uint32_t, std::uint32_t> renderStates[] = {
        {RenderState::zEnable, GetParam().zEnable},
        {RenderState::alphaBlendEnable, 1},
        {RenderState::srcBlend, Blend::srcAlpha},
        {RenderState::destBlend, Blend::invSrcAlpha},
        {RenderState::alphaTestEnable, 1},
        {RenderState::alphaRef, 8},
        {RenderState::alphaFunc, Compare::greaterEqual},
        {RenderState::cullMode, Cull::counterClockwise},
    };
    // The alpha test drops pixels with alpha below 8 of 255. The smallest non-zero alpha of a
    // 4-bit texel is 17, so with opaque text only the empty texels are cut out.
    for (const auto& [state, value] : renderStates) {
        EXPECT_EQ(device.renderState(state), value) << "render state " << state;
    }
    // Point sampling copies each texel to one pixel at text scale 1, and disabling stage 1 ends
    // the texture stages after the atlas.
    const std::uint32_t stageStates[][3] = {
        {0, TextureStageState::colorOp, TextureOp::modulate},
        {0, TextureStageState::alphaArg1, TextureArg::texture},
        {0, TextureStageState::alphaArg2, TextureArg::diffuse},
        {0, TextureStageState::minFilter, TextureFilter::point},
        {0, TextureStageState::magFilter, TextureFilter::point},
        {1, TextureStageState::colorOp, TextureOp::disable},
    };
    for (const auto& s : stageStates) {
        EXPECT_EQ(device.textureStageState(s[0], s[1]), s[2])
            << "stage " << s[0] << " state " << s[1];
    }
    // The atlas is bound by the block too, so applying it is enough to select the texture.
    EXPECT_EQ(device.textureId(0), atlasOf(*font).id());
}

INSTANTIATE_TEST_SUITE_P(Flags, DrawingStates,
                         testing::Values(StateCase{"Plain", 1, 0},
                                         StateCase{"DepthTested", TextFont::depthTested, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextFontTest, AVertexBufferFailureRecordsNoStateBlock) {
    TextFont font("Tahoma", 14, 1, rasterizer);
    font.attachDevice(device);
    // Armed after attachDevice, so the atlas exists and only the buffer fails. The buffer is
    // created before the state blocks, so none of them is recorded.
    device.vertexBufferCreation.arm(1);
    EXPECT_EQ(font.createDrawingState(), result::outOfVideoMemory);
    EXPECT_EQ(device.stateBlockCount(), 0u);
    EXPECT_EQ(font.drawString(0, 0, 0xFFFFFFFF, "A"), result::fail);
}

TEST_F(TextFontTest, ReleasingTheDrawingStateLetsTheDeviceReset) {
    TextFont font("Tahoma", 14, 1, rasterizer);
    font.attachDevice(device);
    font.createDrawingState();
    PresentParameters parameters;
    // The default-pool buffer and the state blocks are still alive, and the device refuses to
    // reset while they are.
    EXPECT_EQ(device.reset(parameters), result::invalidCall);
    EXPECT_EQ(font.releaseDrawingState(), result::ok);
    // Releasing again is harmless and also reports ok, so callers need not track whether the state
    // exists.
    EXPECT_EQ(font.releaseDrawingState(), result::ok);
    EXPECT_EQ(device.stateBlockCount(), 0u);
    EXPECT_EQ(device.reset(parameters), result::ok);
    // A successful reset does not bring the state back by itself; createDrawingState must be
    // called before the next text.
    EXPECT_EQ(font.drawString(0, 0, 0xFFFFFFFF, "A"), result::fail);
    // The managed atlas survives; the font is drawable again once its state is rebuilt.
    EXPECT_EQ(font.createDrawingState(), result::ok);
    EXPECT_EQ(device.stateBlockCount(), 2u);
}

TEST_F(TextFontTest, DetachingOrDestroyingLeavesNothingOnTheDevice) {
    {
        TextFont font("Tahoma", 14, 1, rasterizer);
        font.attachDevice(device);
        font.createDrawingState();
        font.attachDevice(device);  // again: the first atlas and state go
        font.createDrawingState();
        // One texture, not two: attaching again frees the first atlas before it is replaced.
        EXPECT_EQ(device.live().textures, 1);
        EXPECT_EQ(device.stateBlockCount(), 2u);
        EXPECT_EQ(font.detachDevice(), result::ok);
        EXPECT_EQ(font.detachDevice(), result::ok);
        EXPECT_EQ(device.live().textures, 0);
        EXPECT_EQ(device.live().vertexBuffers, 0);
        EXPECT_EQ(device.stateBlockCount(), 0u);
        // Attached once more so that the destructor, at the end of this block, has an atlas, a
        // buffer and state blocks to free.
        font.attachDevice(device);
        font.createDrawingState();
    }
    EXPECT_EQ(device.live().textures, 0);
    EXPECT_EQ(device.live().vertexBuffers, 0);
    EXPECT_EQ(device.stateBlockCount(), 0u);
}

// drawString.

TEST_F(TextFontTest, AGlyphIsSixVerticesOfTwoTrianglesOnPixelCentres) {
    auto font = readyFont();
    ASSERT_EQ(font->drawString(10, 20, 0x80FF8040, "A"), result::ok);
    EXPECT_EQ(drawnTriangles(), std::vector<std::uint32_t>{2});
    const auto& g = font->glyph('A');
    const float w = widthOf(*font, 'A');
    const float h = (g.bottom - g.top) * 256.f;
    // The pen position (10, 20) is moved by half a pixel up and left. Pixel centres lie on whole
    // coordinates in Direct3D 8, so this shift puts each texel exactly on one pixel.
    const float x0 = 9.5f, y0 = 19.5f, x1 = 9.5f + w, y1 = 19.5f + h;
    // The first triangle is bottom-left, top-left, bottom-right, the second top-right,
    // bottom-right, top-left. Both run clockwise on screen, so culling counter-clockwise faces
    // keeps them.
    const float expected[6][4] = {
        {x0, y1, g.left, g.bottom}, {x0, y0, g.left, g.top},  {x1, y1, g.right, g.bottom},
        {x1, y0, g.right, g.top},   {x1, y1, g.right, g.bottom}, {x0, y0, g.left, g.top}};
    const std::vector<ScreenVertex> vertices = buffered(*font, 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(vertices[i].x, expected[i][0]) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertices[i].y, expected[i][1]) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertices[i].u, expected[i][2]) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertices[i].v, expected[i][3]) << "vertex " << i;
        EXPECT_FLOAT_EQ(vertices[i].z, 0.9f);
        EXPECT_FLOAT_EQ(vertices[i].rhw, 1.0f);
        EXPECT_EQ(vertices[i].colour, 0x80FF8040u);
    }
    EXPECT_EQ(device.vertexShader(), VertexFormat::screen);
    EXPECT_EQ(device.pixelShader(), 0u);
    // Four floats of position, a 4-byte colour and two texture coordinates: 16 + 4 + 8 = 28.
    EXPECT_EQ(device.streamStride(0), 28u);
}

TEST_F(TextFontTest, GlyphsAreDrawnFiftyToADraw) {
    auto font = readyFont();
    const std::string text(120, 'W');
    ASSERT_EQ(font->drawString(0, 0, 0xFFFFFFFF, text.c_str()), result::ok);
    // The 120 glyphs split into 50, 50 and 20, at two triangles each.
    EXPECT_EQ(drawnTriangles(), (std::vector<std::uint32_t>{100, 100, 40}));
    // Each batch is written under its own discarding lock and drawn unlocked.
    std::vector<CallKind> sequence;
    // Offset 0 and size 0 lock the whole buffer. Discarding hands out fresh memory, so the
    // previous batch may still be read by the device while the next is written.
    for (const Call& call : device.log().calls()) {
        if (call.kind == CallKind::lockVertexBuffer) {
            EXPECT_EQ(call.args[2], LockFlags::discard);
            EXPECT_EQ(call.args[0], 0u);
            EXPECT_EQ(call.args[1], 0u);
        }
        if (call.kind == CallKind::lockVertexBuffer || call.kind == CallKind::unlockVertexBuffer ||
            call.kind == CallKind::drawPrimitive) {
            sequence.push_back(call.kind);
        }
    }
    const CallKind lock = CallKind::lockVertexBuffer, unlock = CallKind::unlockVertexBuffer,
                   draw = CallKind::drawPrimitive;
    // The unlock must come before each draw, because a buffer may not be drawn from while it is
    // locked.
    EXPECT_EQ(sequence, (std::vector<CallKind>{lock, unlock, draw, lock, unlock, draw, lock,
                                               unlock, draw}));
}

TEST_F(TextFontTest, FiftyGlyphsFillOneDrawAndLeaveAnEmptyRefill) {
    auto font = readyFont();
    // Exactly one full batch, the edge case: the buffer is drawn as soon as it is full and locked
    // again for more glyphs.
    const std::string text(50, 'W');
    font->drawString(0, 0, 0xFFFFFFFF, text.c_str());
    EXPECT_EQ(drawnTriangles(), std::vector<std::uint32_t>{100});
    // The second lock finds no glyph left, and no draw of zero triangles follows it.
    EXPECT_EQ(device.log().count(CallKind::lockVertexBuffer), 2u);
}

TEST_F(TextFontTest, AnEmptyTextDrawsNothingButStillSavesAndRestores) {
    auto font = readyFont();
    ASSERT_EQ(font->drawString(0, 0, 0xFFFFFFFF, ""), result::ok);
    EXPECT_TRUE(drawnTriangles().empty());
    EXPECT_EQ(device.log().count(CallKind::captureStateBlock), 1u);
    // The font's block, then the captured one.
    EXPECT_EQ(device.log().count(CallKind::applyStateBlock), 2u);
    // A null text is accepted and treated as an empty one.
    EXPECT_EQ(font->drawString(0, 0, 0xFFFFFFFF, nullptr), result::ok);
}

TEST_F(TextFontTest, TheCallersStatesComeBackAfterTheText) {
    auto font = readyFont();
    // These values differ from what the font sets for itself, such as depth testing off and
    // blending on, so a state that was not restored would show below.
    device.setRenderState(RenderState::zEnable, 1);
    device.setRenderState(RenderState::alphaBlendEnable, 0);
    device.setTextureStageState(0, TextureStageState::minFilter, TextureFilter::anisotropic);
    device.setTextureStageState(0, TextureStageState::colorOp, TextureOp::selectArg1);
    device.log().clear();
    ASSERT_EQ(font->drawString(0, 0, 0xFFFFFFFF, "Mars", TextFont::linearFilter), result::ok);
    // Capture first, then the font's block, and the caller's block last.
    const auto& calls = device.log().calls();
    ASSERT_EQ(calls.front().kind, CallKind::captureStateBlock);
    EXPECT_EQ(calls.back().kind, CallKind::applyStateBlock);
    // The block applied last is the one captured first, so the states that return are the caller's
    // and not the font's.
    EXPECT_EQ(calls.back().object, calls.front().object);
    EXPECT_EQ(device.renderState(RenderState::zEnable), 1u);
    EXPECT_EQ(device.renderState(RenderState::alphaBlendEnable), 0u);
    EXPECT_EQ(device.textureStageState(0, TextureStageState::minFilter),
              TextureFilter::anisotropic);
    EXPECT_EQ(device.textureStageState(0, TextureStageState::colorOp), TextureOp::selectArg1);
}

TEST_F(TextFontTest, LinearFilteringIsSetOnlyWhenAskedFor) {
    auto font = readyFont();
    // Counts since the log was last cleared. It is not cleared between the two texts below, but
    // the first adds nothing, so the second count is its own.
    auto filterCalls = [this] {
        std::size_t linear = 0;
        for (const Call& call : device.log().calls()) {
            if (call.kind == CallKind::setTextureStageState && call.args[0] == 0 &&
                (call.args[1] == TextureStageState::minFilter ||
                 call.args[1] == TextureStageState::magFilter) &&
                call.args[2] == TextureFilter::linear) {
                ++linear;
            }
        }
        return linear;
    };
    // Each flag except linearFilter is set, so the font must test that one bit and not merely
    // whether flags are non-zero.
    font->drawString(0, 0, 0xFFFFFFFF, "A", ~TextFont::linearFilter);
    EXPECT_EQ(filterCalls(), 0u);
    font->drawString(0, 0, 0xFFFFFFFF, "A", TextFont::linearFilter);
    // One call for the minifying filter and one for the magnifying filter.
    EXPECT_EQ(filterCalls(), 2u);
}

TEST_F(TextFontTest, SpacesAdvanceWithoutVertices) {
    auto font = readyFont();
    font->drawString(100, 0, 0xFFFFFFFF, "A  B");
    // Four triangles are the quads of A and B; the two spaces between them add none.
    EXPECT_EQ(drawnTriangles(), std::vector<std::uint32_t>{4});
    const float space = widthOf(*font, ' ');
    EXPECT_GT(space, 0.f);
    // B starts after the width of A and two space widths, which shows that the pen moves although
    // nothing is drawn.
    EXPECT_EQ(quadLefts(*font, 2),
              (std::vector<float>{99.5f, 99.5f + widthOf(*font, 'A') + 2 * space}));
}

TEST_F(TextFontTest, ALineFeedReturnsToTheStartOneSpaceCellLower) {
    auto font = readyFont();
    font->drawString(40, 10, 0xFFFFFFFF, "a\nb");
    const std::vector<ScreenVertex> v = buffered(*font, 12);
    const auto& space = font->glyph(' ');
    // The line step is the height of the space glyph's cell, in texels of the 256-texel atlas,
    // which equal pixels at text scale 1.
    const float row = (space.bottom - space.top) * 256.f;
    EXPECT_FLOAT_EQ(v[1].x, 39.5f);  // a's top-left corner
    EXPECT_FLOAT_EQ(v[1].y, 9.5f);
    EXPECT_FLOAT_EQ(v[7].x, 39.5f);  // b's
    EXPECT_FLOAT_EQ(v[7].y, 9.5f + row);
}

TEST_F(TextFontTest, ControlAndHighBytesAreSkippedWithoutMovingThePen) {
    auto font = readyFont();
    font->drawString(0, 0, 0xFFFFFFFF, "AB");
    const std::vector<ScreenVertex> plain = buffered(*font, 12);
    device.log().clear();
    // The literal is split before B because a hex escape takes in each hex digit that follows, and
    // B is one. The bytes tested lie below the space, at 0x7f and above.
    font->drawString(0, 0, 0xFFFFFFFF, "\x01\tA\r\x7f\x80\xff" "B\x1f");
    EXPECT_EQ(drawnTriangles(), std::vector<std::uint32_t>{4});
    const std::vector<ScreenVertex> skipped = buffered(*font, 12);
    // Comparing whole vertices byte by byte also covers colour and texture coordinates, so the
    // skipped bytes left no trace at all.
    EXPECT_EQ(std::memcmp(plain.data(), skipped.data(), 12 * sizeof(ScreenVertex)), 0);
}

TEST_F(TextFontTest, ASmallerAtlasDrawsItsGlyphsEnlarged) {
    // Set before readyFont, since the limit is read while the font attaches.
    device.caps.maxTextureWidth = 256;
    auto font = readyFont(41, 1);
    ASSERT_FLOAT_EQ(font->textScale(), 0.25f);
    font->drawString(0, 0, 0xFFFFFFFF, "A\nA");
    const std::vector<ScreenVertex> v = buffered(*font, 12);
    const auto& a = font->glyph('A');
    const auto& space = font->glyph(' ');
    // Vertices 0, 1 and 2 are the bottom-left, top-left and bottom-right corners. The factor 4 is
    // 1 / 0.25: the glyph was drawn at a quarter of its size and is stretched back on screen.
    EXPECT_FLOAT_EQ(v[2].x - v[0].x, (a.right - a.left) * 256.f * 4.f);
    EXPECT_FLOAT_EQ(v[0].y - v[1].y, (a.bottom - a.top) * 256.f * 4.f);
    // The next line sits one enlarged cell lower, clear of the first.
    EXPECT_FLOAT_EQ(v[7].y - v[1].y, (space.bottom - space.top) * 256.f * 4.f);
}

}  // namespace
