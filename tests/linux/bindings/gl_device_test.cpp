/*
 * Draws small scenes through the OpenGL device into a 32 x 32 window and reads pixels and depth
 * back, to check that they come out as Direct3D 8 has them. GoogleTest builds a new fixture for
 * each test, so states set in one do not reach the next, but within a test they hold until set
 * again. The usual path is to set states, draw a quad or triangle and compare single pixels with
 * EXPECT_PIXEL. The last tests turn to state blocks, refused requests and the reset after a
 * resize.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "gfx/d3dx.h"
#include "gl_fixture.h"
#include "scene/scene_geometry.h"

namespace {

using namespace gfx;

// 0xAARRGGBB with full alpha, so they serve both as vertex colours and, once EXPECT_PIXEL has
// masked the alpha off, as expected pixels.
constexpr std::uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;

std::string hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%06x", value);
    return text;
}

// The comparison goes through near, so each channel may be off by up to 3. The pixel is read again
// for the failure message.
#define EXPECT_PIXEL(fixture, x, y, expected)                                              \
    EXPECT_PRED2(near, (fixture).pixel(x, y), (expected) & 0xFFFFFF)                       \
        << "at " << (x) << "," << (y) << ": " << hex((fixture).pixel(x, y))

class GlDevice : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, which matters because device()
    // dereferences a null pointer when the fixture is not ready. Lighting goes off so that vertex
    // colours show as given, and culling so that winding matters just where a test sets it.
    void SetUp() override {
        ASSERT_TRUE(gl.ready());
        gl.device().setRenderState(RenderState::lighting, 0);
        gl.device().setRenderState(RenderState::cullMode, Cull::none);
    }
    GlFixture gl;
};

// Direct3D 8 puts pixel centres on whole coordinates; the text draws its
// quads half a pixel up and left so each covers exactly its pixels.
TEST_F(GlDevice, ScreenVerticesCoverThePixelsTheyName) {
    // Pixel centres 10 and 11 lie between 9.5 and 11.5, and row 5 between 4.5 and 5.5, so exactly
    // two pixels turn green. The four checks around them would catch a shift of half a pixel or
    // more.
    gl.drawScreenQuad(9.5f, 4.5f, 11.5f, 5.5f, 0.5f, green);
    EXPECT_PIXEL(gl, 10, 5, green);
    EXPECT_PIXEL(gl, 11, 5, green);
    EXPECT_PIXEL(gl, 9, 5, 0);
    EXPECT_PIXEL(gl, 12, 5, 0);
    EXPECT_PIXEL(gl, 10, 4, 0);
    EXPECT_PIXEL(gl, 10, 6, 0);
}

struct DepthCase {
    std::uint32_t zEnable;
    std::uint32_t seen;  // the near quad is drawn first, the far one over it
};

TEST_F(GlDevice, DepthTestingKeepsTheNearerQuadOnlyWhenOn) {
    // With the test on, red at 0.75 fails against the stored 0.25 and green stays; with it off,
    // the last quad drawn wins. The clear puts depth back to 1 so that the second case does not
    // inherit the first one's.
    for (const DepthCase c : {DepthCase{1, green}, DepthCase{0, red}}) {
        gl.device().clear(ClearFlags::target | ClearFlags::zBuffer, 0, 1.0f, 0);
        gl.device().setRenderState(RenderState::zEnable, c.zEnable);
        gl.drawScreenQuad(0, 0, 16, 16, 0.25f, green);
        gl.drawScreenQuad(0, 0, 16, 16, 0.75f, red);
        EXPECT_PIXEL(gl, 8, 8, c.seen);
    }
}

TEST_F(GlDevice, DepthWritesFollowTheirState) {
    // The green quad leaves the depth at the 1.0 of the fixture's clear, so red passes the test
    // although it lies behind.
    gl.device().setRenderState(RenderState::zWriteEnable, 0);
    gl.drawScreenQuad(0, 0, 16, 16, 0.25f, green);
    gl.drawScreenQuad(0, 0, 16, 16, 0.75f, red);
    EXPECT_PIXEL(gl, 8, 8, red);
    // A clear writes depth whatever the state says.
    gl.device().clear(ClearFlags::zBuffer, 0, 0.5f, 0);
    EXPECT_NEAR(gl.depth(8, 8), 0.5f, 1e-3f);
}

// The depth buffer holds Direct3D's 0..1 depth of a left-handed projection.
TEST_F(GlDevice, PerspectiveDepthIsDirect3DsDepth) {
    Matrix projection;
    // At z = 4 the frustum spans -4 to 4, so the quad covers the middle half of the window, pixel
    // (16, 16) included. The expected depth is 10 / 9 * (1 - 1 / 4), about 0.833.
    const float nearPlane = 1, farPlane = 10, z = 4;
    matrixPerspectiveOffCenterLH(projection, -1, 1, -1, 1, nearPlane, farPlane);
    gl.device().setTransform(TransformType::projection, projection);
    const TexturedVertex quad[4] = {
        {-2, 2, z, 0, 0}, {2, 2, z, 1, 0}, {-2, -2, z, 0, 1}, {2, -2, z, 1, 1}};
    gl.drawStrip(quad, sizeof quad, sizeof(TexturedVertex), VertexFormat::textured, 2);
    const float expected = farPlane / (farPlane - nearPlane) * (1 - nearPlane / z);
    EXPECT_NEAR(gl.depth(16, 16), expected, 1e-3f);
    // Unlit vertices without colour draw white.
    EXPECT_PIXEL(gl, 16, 16, 0xFFFFFF);
}

// +x right and +y up in view space, as in Direct3D.
TEST_F(GlDevice, ViewSpaceUpIsUpAndRightIsRight) {
    Matrix projection;
    matrixPerspectiveOffCenterLH(projection, -1, 1, -1, 1, 1, 10);
    gl.device().setTransform(TransformType::projection, projection);
    // At z = 2 the frustum spans -2 to 2, so this quad fills just the upper right quarter: columns
    // 16 to 31, rows 0 to 15. A flipped axis would light one of the two pixels expected black.
    const TexturedVertex upperRight[4] = {
        {0, 2, 2, 0, 0}, {2, 2, 2, 1, 0}, {0, 0, 2, 0, 1}, {2, 0, 2, 1, 1}};
    gl.drawStrip(upperRight, sizeof upperRight, sizeof(TexturedVertex), VertexFormat::textured, 2);
    EXPECT_PIXEL(gl, 24, 8, 0xFFFFFF);
    EXPECT_PIXEL(gl, 8, 8, 0);
    EXPECT_PIXEL(gl, 24, 24, 0);
}

// The factors are Direct3D blend values, given as source and then destination.
struct BlendCase {
    const char* name;
    std::uint32_t source, destination, expected;
};

// Half-transparent green over red; the back buffer has no alpha, so its alpha reads one.
const BlendCase blendCases[] = {
    {"SRCALPHA-INVSRCALPHA", Blend::srcAlpha, Blend::invSrcAlpha, 0x7F8000},
    {"SRCALPHA-DESTALPHA", Blend::srcAlpha, Blend::destAlpha, 0xFF8000},
    {"ONE-ZERO", 2, 1, 0x00FF00},
};

TEST_F(GlDevice, BlendingFactorsMixAsDirect3DDoes) {
    // The quads share depth 0.5; without depth testing, what shows depends on blending alone.
    gl.device().setRenderState(RenderState::zEnable, 0);
    for (const BlendCase& c : blendCases) {
        SCOPED_TRACE(c.name);
        // Red goes down unblended, so each case starts from the same background whatever the last
        // one left.
        gl.device().setRenderState(RenderState::alphaBlendEnable, 0);
        gl.drawScreenQuad(0, 0, 32, 32, 0.5f, red);
        gl.device().setRenderState(RenderState::alphaBlendEnable, 1);
        gl.device().setRenderState(RenderState::srcBlend, c.source);
        gl.device().setRenderState(RenderState::destBlend, c.destination);
        // Alpha 0x80 is 128 / 255, about 0.502. With the inverse factor red falls to 0x7F and
        // green comes to 0x80; with destination alpha reading one, red stays at 0xFF.
        gl.drawScreenQuad(0, 0, 32, 32, 0.5f, 0x8000FF00);
        EXPECT_PIXEL(gl, 16, 16, c.expected);
    }
}

TEST_F(GlDevice, AlphaTestDropsFragmentsBelowTheReference) {
    gl.device().setRenderState(RenderState::alphaTestEnable, 1);
    gl.device().setRenderState(RenderState::alphaRef, 8);
    gl.device().setRenderState(RenderState::alphaFunc, Compare::greaterEqual);
    // Alpha 7 on the left half is just below the reference of 8, alpha 8 on the right half just
    // meets it. With no blending set, a kept fragment shows full red however low its alpha, so
    // black on the left means it was dropped.
    gl.drawScreenQuad(0, 0, 16, 32, 0.5f, 0x07FF0000);
    gl.drawScreenQuad(16, 0, 32, 32, 0.5f, 0x08FF0000);
    EXPECT_PIXEL(gl, 8, 16, 0);
    EXPECT_PIXEL(gl, 24, 16, 0xFF0000);
}

// The cull value names the winding that is dropped, so the other one must still be drawn.
struct CullCase {
    std::uint32_t cull;
    bool clockwiseDrawn, counterClockwiseDrawn;
};

// Winding as seen on the screen: (0,0) (31,0) (0,31) turns clockwise with y down.
TEST_F(GlDevice, CullingDropsTheWindingItNames) {
    const float clockwise[6] = {0, 0, 31, 0, 0, 31};
    const float counterClockwise[6] = {0, 0, 0, 31, 31, 0};
    for (const CullCase c : {CullCase{Cull::none, true, true},
                             CullCase{Cull::counterClockwise, true, false},
                             CullCase{Cull::clockwise, false, true}}) {
        SCOPED_TRACE(c.cull);
        gl.device().setRenderState(RenderState::cullMode, c.cull);
        // Clearing the colour before each triangle keeps an earlier one from passing for it. Depth
        // is not cleared: the triangles all lie at 0.5, so the later ones show only if equal depth
        // passes the test.
        gl.device().clear(ClearFlags::target, 0, 1, 0);
        gl.drawScreenTriangle(clockwise, green);
        // Pixel (4, 4) lies inside both triangles, well short of the slanted edge where x + y is
        // 31.
        EXPECT_PIXEL(gl, 4, 4, c.clockwiseDrawn ? green : 0);
        gl.device().clear(ClearFlags::target, 0, 1, 0);
        gl.drawScreenTriangle(counterClockwise, green);
        EXPECT_PIXEL(gl, 4, 4, c.counterClockwiseDrawn ? green : 0);
    }
}

// The expected pixels run as the texels do: upper left, upper right, lower left, lower right. For
// a 16-bit format the low half of each texel value is used.
struct FormatCase {
    const char* name;
    std::uint32_t format;
    std::vector<std::uint32_t> texels;  // 2 x 2, as the lock sees them
    std::uint32_t expected[4];          // over black with SRCALPHA-INVSRCALPHA blending
};

// Over black a pixel is the texel's colour times its alpha. Blue 0x800000FF gives 0x80; in
// A4R4G4B4 an alpha of 8 is 8 / 15, which gives 0x88; an alpha of 0 leaves black even under white.
const FormatCase formatCases[] = {
    {"A8R8G8B8", Format::a8r8g8b8, {0xFFFF0000, 0xFF00FF00, 0x800000FF, 0x00FFFFFF},
     {0xFF0000, 0x00FF00, 0x000080, 0x000000}},
    // The unused byte is not alpha: every texel is opaque.
    {"X8R8G8B8", Format::x8r8g8b8, {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF},
     {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
    {"A4R4G4B4", Format::a4r4g4b4, {0xFF00, 0xF0F0, 0x800F, 0x0FFF},
     {0xFF0000, 0x00FF00, 0x000088, 0x000000}},
};

TEST_F(GlDevice, TextureFormatsSampleTheirTexels) {
    gl.device().setRenderState(RenderState::alphaBlendEnable, 1);
    gl.device().setRenderState(RenderState::srcBlend, Blend::srcAlpha);
    gl.device().setRenderState(RenderState::destBlend, Blend::invSrcAlpha);
    // The quad's diffuse is opaque white, so modulating by it passes the texel's colour and alpha
    // to the blend unchanged.
    gl.device().setTextureStageState(0, TextureStageState::colorArg2, TextureArg::diffuse);
    gl.device().setTextureStageState(0, TextureStageState::alphaOp, TextureOp::modulate);
    gl.device().setTextureStageState(0, TextureStageState::alphaArg2, TextureArg::diffuse);
    for (const FormatCase& c : formatCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Texture> texture = makeTexture(gl.device(), c.format, 2, 2, c.texels);
        ASSERT_TRUE(texture);
        gl.device().clear(ClearFlags::target, 0, 1, 0);
        gl.device().setTexture(0, texture.get());
        // The quad covers the whole window, so each texel fills a 16 x 16 block and the pixels
        // read below lie well inside their blocks.
        gl.drawScreenQuad(-0.5f, -0.5f, 31.5f, 31.5f, 0.5f, 0xFFFFFFFF);
        EXPECT_PIXEL(gl, 8, 8, c.expected[0]);
        EXPECT_PIXEL(gl, 24, 8, c.expected[1]);
        EXPECT_PIXEL(gl, 8, 24, c.expected[2]);
        EXPECT_PIXEL(gl, 24, 24, c.expected[3]);
        // The texture is destroyed at the end of this pass, so it leaves the stage first.
        gl.device().setTexture(0, nullptr);
    }
}

TEST_F(GlDevice, TexturesWrapOrClampAndModulateTheDiffuseColour) {
    std::unique_ptr<Texture> texture =
        makeTexture(gl.device(), Format::x8r8g8b8, 2, 1, {0x00FF0000, 0x0000FF00});
    ASSERT_TRUE(texture);
    gl.device().setTexture(0, texture.get());
    // Coordinates 0 to 2 across: red, green, red, green.
    const ScreenVertex quad[4] = {{-0.5f, -0.5f, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                  {31.5f, -0.5f, 0.5f, 1, 0xFFFFFFFF, 2, 0},
                                  {-0.5f, 31.5f, 0.5f, 1, 0xFFFFFFFF, 0, 1},
                                  {31.5f, 31.5f, 0.5f, 1, 0xFFFFFFFF, 2, 1}};
    gl.device().setTextureStageState(0, TextureStageState::colorArg2, TextureArg::diffuse);
    // The coordinate at pixel x is (x + 0.5) / 16, and each texel is 8 pixels wide. Pixel 4 gives
    // 0.28, red; pixel 20 gives 1.28, which wraps to 0.28 and is red again.
    gl.drawStrip(quad, sizeof quad, sizeof(ScreenVertex), VertexFormat::screen, 2);
    EXPECT_PIXEL(gl, 4, 16, 0xFF0000);
    EXPECT_PIXEL(gl, 12, 16, 0x00FF00);
    EXPECT_PIXEL(gl, 20, 16, 0xFF0000);
    EXPECT_PIXEL(gl, 28, 16, 0x00FF00);
    // Clamped, the edge texel goes on beyond 1, as the sky faces need.
    gl.device().setTextureStageState(0, TextureStageState::addressU, TextureAddress::clamp);
    gl.drawStrip(quad, sizeof quad, sizeof(ScreenVertex), VertexFormat::screen, 2);
    EXPECT_PIXEL(gl, 4, 16, 0xFF0000);
    // Pixel 20 tells the modes apart: its coordinate of 1.28 is red when wrapped and green when
    // clamped.
    EXPECT_PIXEL(gl, 20, 16, 0x00FF00);
    EXPECT_PIXEL(gl, 28, 16, 0x00FF00);
    gl.device().setTextureStageState(0, TextureStageState::addressU, TextureAddress::wrap);
    // Half grey diffuse halves the texels.
    ScreenVertex grey[4];
    // Same corners and coordinates, with diffuse 0x80 in each channel: 0xFF * 128 / 255 is 0x80.
    for (int i = 0; i < 4; ++i) grey[i] = ScreenVertex{quad[i].x, quad[i].y, 0.5f, 1, 0xFF808080,
                                                       quad[i].u, quad[i].v};
    gl.drawStrip(grey, sizeof grey, sizeof(ScreenVertex), VertexFormat::screen, 2);
    EXPECT_PIXEL(gl, 4, 16, 0x800000);
}

// One channel of 0xRRGGBB.
int channelOf(std::uint32_t rgb, int shift) { return int(rgb >> shift) & 0xFF; }

TEST_F(GlDevice, LinearFilteringBlendsTexelsAndClampingKeepsTheEdgeTexel) {
    std::unique_ptr<Texture> texture =
        makeTexture(gl.device(), Format::x8r8g8b8, 2, 1, {0x00FF0000, 0x0000FF00});
    ASSERT_TRUE(texture);
    gl.device().setTexture(0, texture.get());
    gl.device().setTextureStageState(0, TextureStageState::colorArg2, TextureArg::diffuse);
    gl.device().setTextureStageState(0, TextureStageState::addressU, TextureAddress::clamp);
    gl.device().setTextureStageState(0, TextureStageState::addressV, TextureAddress::clamp);
    gl.device().setTextureStageState(0, TextureStageState::magFilter, TextureFilter::linear);
    gl.drawScreenQuad(-0.5f, -0.5f, 31.5f, 31.5f, 0.5f, 0xFFFFFFFF);
    // Red fades into green across the middle instead of stepping from one to
    // the other, as a name drawn larger than its image must.
    const std::uint32_t middle = gl.pixel(15, 16);
    // Pixel 15 samples just left of the middle, at about 53% red and 47% green, some 0x87 and
    // 0x78. Stepping between texels would leave one channel at 0, and the bound of 0x60 leaves
    // room for differences in rounding.
    EXPECT_GT(channelOf(middle, 16), 0x60) << hex(middle);
    EXPECT_GT(channelOf(middle, 8), 0x60) << hex(middle);
    // Beyond the last texel's centre the edge texel goes on alone: clamping
    // that took in the border would darken the edge, a seam between two sky faces.
    EXPECT_PIXEL(gl, 0, 16, 0xFF0000);
    // The second texel's centre falls at three quarters of the width, so pixel 31 lies past it and
    // must be pure green.
    EXPECT_PIXEL(gl, 31, 16, 0x00FF00);
    // The image is one texel high, so the top row must match the middle one; a border mixed in
    // along v would darken it.
    EXPECT_PIXEL(gl, 16, 0, gl.pixel(16, 16));
}

// A 4 x 4 texture whose three levels are red, green and blue.
std::unique_ptr<Texture> levelsTexture(Device& device) {
    // Returns null if creating, locking or unlocking fails, which the caller must check.
    std::unique_ptr<Texture> texture;
    if (failed(device.createTexture(4, 4, 3, 0, Format::x8r8g8b8, Pool::managed, texture)))
        return nullptr;
    const std::uint32_t colours[3] = {0x00FF0000, 0x0000FF00, 0x000000FF};
    for (std::uint32_t level = 0; level < 3; ++level) {
        LockedRect locked;
        if (failed(texture->lockRect(level, locked, 0))) return nullptr;
        // The levels are 4, 2 and 1 texels a side. Rows are stepped by the pitch that the lock
        // returns for that level, not by the side.
        const std::uint32_t side = 4u >> level;
        for (std::uint32_t y = 0; y < side; ++y)
            for (std::uint32_t x = 0; x < side; ++x)
                std::memcpy(static_cast<std::uint8_t*>(locked.bits) + y * locked.pitch + x * 4,
                            &colours[level], 4);
        if (failed(texture->unlockRect(level))) return nullptr;
    }
    return texture;
}

// With both flags false, one level must show unmixed, and it must not be the first.
struct MipCase {
    const char* name;
    std::uint32_t mipFilter;
    bool firstLevelOnly, blended;
};

const MipCase mipCases[] = {
    {"first level alone", TextureFilter::none, true, false},
    {"nearest level", TextureFilter::point, false, false},
    {"two nearest levels blended", TextureFilter::linear, false, true},
};

TEST_F(GlDevice, TheMipFilterChoosesOrBlendsTheLevelsOfAShrunkTexture) {
    std::unique_ptr<Texture> texture = levelsTexture(gl.device());
    ASSERT_TRUE(texture);
    gl.device().setTexture(0, texture.get());
    gl.device().setTextureStageState(0, TextureStageState::colorArg2, TextureArg::diffuse);
    // Each level is a single colour, so filtering inside a level changes nothing and any mixture
    // must come from blending levels.
    gl.device().setTextureStageState(0, TextureStageState::minFilter, TextureFilter::linear);
    gl.device().setTextureStageState(0, TextureStageState::magFilter, TextureFilter::linear);
    // Three texels a pixel across and down (48 texels over 16 pixels each way):
    // between the second level (2 texels a pixel) and the third (4).
    const ScreenVertex quad[4] = {{-0.5f, -0.5f, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                  {15.5f, -0.5f, 0.5f, 1, 0xFFFFFFFF, 12, 0},
                                  {-0.5f, 15.5f, 0.5f, 1, 0xFFFFFFFF, 0, 12},
                                  {15.5f, 15.5f, 0.5f, 1, 0xFFFFFFFF, 12, 12}};
    for (const MipCase& c : mipCases) {
        SCOPED_TRACE(c.name);
        gl.device().setTextureStageState(0, TextureStageState::mipFilter, c.mipFilter);
        // Depth stays as the last case left it, since the quad is drawn again at the same 0.5.
        gl.device().clear(ClearFlags::target, 0, 1, 0);
        gl.drawStrip(quad, sizeof quad, sizeof(ScreenVertex), VertexFormat::screen, 2);
        const std::uint32_t seen = gl.pixel(8, 8);
        if (c.firstLevelOnly) {
            EXPECT_PIXEL(gl, 8, 8, 0xFF0000);
        } else if (!c.blended) {
            EXPECT_EQ(channelOf(seen, 16), 0) << hex(seen);
            // Three texels a pixel is a level of about 1.58, so point filtering may settle on the
            // second or the third level; either is accepted if it is pure.
            EXPECT_TRUE(channelOf(seen, 8) == 0xFF || channelOf(seen, 0) == 0xFF) << hex(seen);
        } else {
            EXPECT_EQ(channelOf(seen, 16), 0) << hex(seen);
            // Blending at 1.58 gives about 42% green and 58% blue, near 0x6A and 0x95. The bound
            // of 0x40 lets the level be computed less exactly, but still demands both.
            EXPECT_GT(channelOf(seen, 8), 0x40) << hex(seen);
            EXPECT_GT(channelOf(seen, 0), 0x40) << hex(seen);
        }
    }
}

// The direction points away from the light, so a surface is lit when its normal points against it.
struct LightCase {
    const char* name;
    Vector3 direction;  // where the light travels, in world space
    std::uint32_t expected;
};

// A quad facing the camera, its normal towards it; material diffuse (0.5,
// 0.25, 0) under a white light, plus the ambient state over a white material
// ambient: lit from the front, diffuse and ambient; from behind, ambient alone.
const LightCase lightCases[] = {
    {"from the front", {0, 0, 1}, 0xBF7F3F},
    {"from behind", {0, 0, -1}, 0x3F3F3F},
    {"along the surface", {1, 0, 0}, 0x3F3F3F},
};

TEST_F(GlDevice, LightZeroAndTheMaterialLightAQuad) {
    Matrix projection, view;
    matrixPerspectiveOffCenterLH(projection, -1, 1, -1, 1, 1, 10);
    // The camera at z = -2 looking along +z: lights stay in world space.
    matrixLookAtLH(view, {0, 0, -2}, {0, 0, 0}, {0, 1, 0});
    gl.device().setTransform(TransformType::projection, projection);
    gl.device().setTransform(TransformType::view, view);
    // The fixture turned lighting off; this test is about it.
    gl.device().setRenderState(RenderState::lighting, 1);
    gl.device().setRenderState(RenderState::ambient, 0x00404040);
    // No texture is bound, and with the stage disabled the lit colour goes out as it is.
    gl.device().setTextureStageState(0, TextureStageState::colorOp, TextureOp::disable);
    Material material;
    material.diffuse = ColorValue{0.5f, 0.25f, 0, 1};
    material.ambient = ColorValue{1, 1, 1, 1};
    gl.device().setMaterial(material);
    // The normals are (0, 0, -1), towards the camera. At 2 units away the frustum spans -2 to 2,
    // so the quad fills the window.
    const LitVertex quad[4] = {{-2, 2, 0, 0, 0, -1, 0, 0},
                               {2, 2, 0, 0, 0, -1, 1, 0},
                               {-2, -2, 0, 0, 0, -1, 0, 1},
                               {2, -2, 0, 0, 0, -1, 1, 1}};
    for (const LightCase& c : lightCases) {
        SCOPED_TRACE(c.name);
        Light light;
        light.type = LightType::directional;
        light.diffuse = ColorValue{1, 1, 1, 0};
        light.direction = c.direction;
        gl.device().setLight(0, light);
        gl.device().lightEnable(0, true);
        gl.device().clear(ClearFlags::target | ClearFlags::zBuffer, 0, 1, 0);
        gl.drawStrip(quad, sizeof quad, sizeof(LitVertex), VertexFormat::lit, 2);
        EXPECT_PIXEL(gl, 16, 16, c.expected);
    }
}

TEST_F(GlDevice, RecordingAStateBlockLeavesTheDeviceAsItWas) {
    std::uint32_t token = 0;
    // Between begin and end a state goes into the block, not to the device. Were it applied as
    // well, the red quad behind would cover the green one.
    ASSERT_EQ(gl.device().beginStateBlock(), result::ok);
    gl.device().setRenderState(RenderState::zEnable, 0);
    ASSERT_EQ(gl.device().endStateBlock(token), result::ok);

    gl.drawScreenQuad(0, 0, 32, 32, 0.25f, green);
    gl.drawScreenQuad(0, 0, 32, 32, 0.75f, red);
    EXPECT_PIXEL(gl, 16, 16, green);  // depth still tested

    // Applying the block turns depth testing off, so red now covers green from behind.
    gl.device().applyStateBlock(token);
    gl.drawScreenQuad(0, 0, 32, 32, 0.75f, red);
    EXPECT_PIXEL(gl, 16, 16, red);

    // Capturing takes the device's values of the block's states.
    gl.device().setRenderState(RenderState::zEnable, 1);
    // The block's value changes from 0 to 1 here. Setting the device back to 0 before applying
    // shows that the 1 comes from the block: blue at 0.9 then fails the depth test and red stays.
    gl.device().captureStateBlock(token);
    gl.device().setRenderState(RenderState::zEnable, 0);
    gl.device().applyStateBlock(token);
    gl.drawScreenQuad(0, 0, 32, 32, 0.9f, blue);
    EXPECT_PIXEL(gl, 16, 16, red);
    EXPECT_EQ(gl.device().deleteStateBlock(token), result::ok);
    // A deleted token must no longer be accepted.
    EXPECT_NE(gl.device().applyStateBlock(token), result::ok);
}

TEST_F(GlDevice, StatesWithoutACounterpartAreRefused) {
    // Each request must report a failure instead of being quietly ignored, and the refused texture
    // must leave the pointer empty.
    EXPECT_NE(gl.device().setRenderState(RenderState::shadeMode + 1000, 0), result::ok);
    EXPECT_NE(gl.device().setTextureStageState(0, TextureStageState::maxAnisotropy, 4), result::ok);
    std::unique_ptr<Texture> texture;
    EXPECT_NE(gl.device().createTexture(4, 4, 1, 0, Format::r5g6b5, Pool::managed, texture),
              result::ok);
    EXPECT_FALSE(texture);
}

// A window of another size asks for a reset, which takes the new size.
TEST_F(GlDevice, AResizedWindowIsResetToItsNewSize) {
    EXPECT_EQ(gl.device().testCooperativeLevel(), result::ok);
    // The resize goes over the test's own connection to the server. XSync makes sure the server
    // has handled it, but the fixture's connection still has to hear of it.
    XResizeWindow(gl.testDisplay(), gl.window(), 48, 40);
    XSync(gl.testDisplay(), False);
    WindowMessage message;
    Result level = result::ok;
    // Polls up to 100 times, 20 ms apart, so about two seconds at most, draining the window's
    // messages before each question. If the resize is never noticed, level is still ok and the
    // check below fails.
    for (int tries = 0; tries < 100 && level == result::ok; ++tries) {
        while (gl.windows().peekMessage(message)) {}
        level = gl.device().testCooperativeLevel();
        if (level == result::ok) usleep(20000);
    }
    EXPECT_EQ(level, result::deviceNotReset);
    // No back-buffer size is set here, so the 48 x 40 must come from the window.
    PresentParameters parameters;
    parameters.windowed = 1;
    EXPECT_EQ(gl.device().reset(parameters), result::ok);
    SurfaceDescription description;
    gl.device().getBackBufferDescription(description);
    EXPECT_EQ(description.width, 48u);
    EXPECT_EQ(description.height, 40u);
    EXPECT_EQ(gl.device().testCooperativeLevel(), result::ok);
}

}  // namespace
