/*
 * Renders single frames on a recording device and checks the draws: their order, matrices,
 * textures, device states and text positions. RenderRig creates the resources on the first render,
 * advances the scene to a given time, empties the draw list and renders, so the list holds one
 * frame. Tests then pick out a pass by the vertex buffer it used, or texts by their vertex format,
 * and compare the snapshots with the scene's own data. Settings that matter at creation must be
 * set before the first render. The call log, unlike the draw list, keeps growing across renders.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "testing/flight_saver_rig.h"
#include "core/bounded_text.h"
#include "gfx/d3dx.h"

namespace {

namespace RS = gfx::RenderState;
namespace TSS = gfx::TextureStageState;

// Turns a slot into the id that the draw snapshots carry. The cast yields null for a null pointer
// or for a buffer that is not a recording one, and both become 0.
std::uint32_t bufferId(const SceneResources& table, int slotIndex) {
    const auto* b = dynamic_cast<const gfx::RecordingVertexBuffer*>(table[slotIndex].buffer());
    return b ? b->id() : 0;
}

std::uint32_t textureId(const SceneResources& table, int slotIndex) {
    const auto* t = dynamic_cast<const gfx::RecordingTexture*>(table[slotIndex].texture());
    return t ? t->id() : 0;
}

// A windowed saver with its resources made and the camera a little way into its path.
struct RenderRig : FlightRig {
    // Overlays start switched off, so each test turns on just the ones it looks at and the draw
    // counts stay predictable.
    explicit RenderRig(RunMode mode = RunMode::Windowed) : FlightRig(1, mode) {
        showOverlays(false);
    }
    void render(float appTime = 3.0f) {
        // Resources are made once and kept by later renders. A test that needs them made again
        // under other settings calls create itself.
        if (table().isEmpty()) {
            EXPECT_EQ(create(), result::ok);
        }
        saver.probe().appTime() = appTime;
        saver.advanceScene();
        // Cleared after the scene step and right before rendering, so that the list holds this
        // frame's draws and nothing older.
        device().draws.clear();
        saver.renderScene();
    }
    // The draws that used one of the table's buffers.
    std::vector<DrawSnapshot> drawsOf(int slotIndex) const {
        std::vector<DrawSnapshot> found;
        const std::uint32_t id = bufferId(table(), slotIndex);
        for (const DrawSnapshot& d : devices[0]->draws) {
            if (d.buffer == id) found.push_back(d);
        }
        return found;
    }
    // Texts have no table buffer to be found by; their screen-space vertex format sets them apart
    // from the scene's draws.
    std::vector<DrawSnapshot> textDraws() const {
        std::vector<DrawSnapshot> found;
        for (const DrawSnapshot& d : devices[0]->draws) {
            if (d.vertexFormat == gfx::VertexFormat::screen) found.push_back(d);
        }
        return found;
    }
    // The number varies with the camera, so tests take it from the scene instead of fixing it. The
    // Sun's glow is counted too.
    int glowsShown() const {
        int shown = 0;
        for (const PlanetRecord& p : saver.scene().planets()) shown += p.glowShown ? 1 : 0;
        return shown;
    }
};

// A text's pen position and colour from its first quad, whose second vertex
// is the glyph's top-left corner half a pixel up and left.
struct TextPlace {
    float x, y;
    std::uint32_t colour;
};

// The vertices are read as plain floats, seven to a vertex: the colour is at index 4 and the
// second vertex starts at 7. The colour is copied as bits, since reading it as a float value would
// change it. Adding 0.5 undoes the half-pixel shift.
TextPlace placeOf(const DrawSnapshot& draw) {
    const std::vector<float>& v = draw.leadingVertices;
    std::uint32_t colour = 0;
    std::memcpy(&colour, &v[4], sizeof colour);
    return TextPlace{v[7] + 0.5f, v[8] + 0.5f, colour};
}

TEST(FramePasses, FixedPassesDrawInOrderWithOneCallPerObject) {
    RenderRig rig;
    rig.render();
    const SceneResources& t = rig.table();
    // The list is built from buffer ids in pass order: sky, glows, planets, rings, flare. Planets
    // start at 1 because the Sun, body 0, appears as a glow and not as a sphere. The flare is
    // added only when the scene says it is visible.
    std::vector<std::uint32_t> expected;
    for (int face = 0; face < 6; ++face) expected.push_back(bufferId(t, slot::skyBox));
    for (int k = 0; k < rig.glowsShown(); ++k) expected.push_back(bufferId(t, slot::spriteQuad));
    for (int k = 1; k < body::count; ++k) expected.push_back(bufferId(t, slot::firstSphere + 3));
    expected.push_back(bufferId(t, slot::saturnRing));
    expected.push_back(bufferId(t, slot::uranusRing));
    if (rig.saver.scene().flareVisible()) {
        for (int k = 0; k < flareElementCount; ++k) expected.push_back(bufferId(t, slot::litSpriteQuad));
    }
    std::vector<std::uint32_t> drawn;
    for (const DrawSnapshot& d : rig.device().draws) drawn.push_back(d.buffer);
    EXPECT_EQ(drawn, expected);
    EXPECT_EQ(rig.log->count(gfx::CallKind::endScene), 1u);
}

TEST(FramePasses, SkyFacesTurnWithTheCameraButStayAroundIt) {
    RenderRig rig;
    rig.render();
    const auto sky = rig.drawsOf(slot::skyBox);
    ASSERT_EQ(sky.size(), 6u);
    const gfx::Matrix& view = rig.saver.scene().flight().viewMatrix();
    for (std::uint32_t face = 0; face < 6; ++face) {
        const DrawSnapshot& d = sky[face];
        // The faces share one buffer with four vertices each, so face 5 starts at vertex 20. Two
        // triangles make a face.
        EXPECT_EQ(d.startVertex, 4 * face);
        EXPECT_EQ(d.primitiveCount, 2u);
        EXPECT_EQ(d.texture, textureId(rig.table(), slot::firstSkyFace + static_cast<int>(face)));
        EXPECT_EQ(d.state(RS::zEnable), 0u);
        EXPECT_EQ(d.state(RS::zWriteEnable), 0u);
        EXPECT_EQ(d.stage(TSS::minFilter), gfx::TextureFilter::anisotropic);
        EXPECT_EQ(d.stage(TSS::magFilter), gfx::TextureFilter::anisotropic);
        // Row 3 of the view matrix is its translation. The camera's position is left out, so the
        // sky can never be approached, and a fixed -0.3 in y remains; the rotation is the flight's
        // own, sampled in two entries.
        EXPECT_FLOAT_EQ(d.view.m[3][0], 0);
        EXPECT_FLOAT_EQ(d.view.m[3][1], -0.3f);
        EXPECT_FLOAT_EQ(d.view.m[3][2], 0);
        EXPECT_FLOAT_EQ(d.view.m[0][0], view.m[0][0]);
        EXPECT_FLOAT_EQ(d.view.m[2][1], view.m[2][1]);
        EXPECT_FLOAT_EQ(d.material.emissive.g, 1);
    }
}

TEST(FramePasses, PlanetsAreLitWithTheAmbientTheSettingChooses) {
    struct Case {
        std::uint8_t ambient;
        std::uint32_t expected;
    };
    for (const Case c : {Case{0, 0x00444444}, Case{1, 0x00999999}}) {
        // A new rig for each case, so that the setting is in place before the resources are made.
        RenderRig rig;
        rig.saver.settings().moreAmbient = c.ambient;
        rig.render();
        const auto planets = rig.drawsOf(slot::firstSphere + 3);
        // Nine draws are the ten bodies without the Sun.
        ASSERT_EQ(planets.size(), 9u);
        for (const DrawSnapshot& d : planets) {
            EXPECT_EQ(d.state(RS::ambient), c.expected);
            EXPECT_EQ(d.state(RS::lighting), 1u);
            EXPECT_TRUE(d.light0);
            EXPECT_EQ(d.state(RS::zEnable), 1u);
            EXPECT_EQ(d.primitiveCount, 2110u);
            EXPECT_EQ(d.vertexFormat, gfx::VertexFormat::lit);
            EXPECT_EQ(d.stride, 32u);
        }
    }
}

TEST(FramePasses, PlanetWorldScalesSpinsTiltsAndPlaces) {
    RenderRig rig;
    const float t = 6.0f;  // one radian of spin
    rig.render(t);
    const auto planets = rig.drawsOf(slot::firstSphere + 3);
    ASSERT_EQ(planets.size(), 9u);
    const PlanetRecord& earth = rig.saver.scene().planets()[body::earth];
    gfx::Matrix expected, step;
    // Vectors are rows here, so the product applies from left to right: scale, spin about the
    // planet's own y axis, lean, then move. Leaning before the spin would make the axis itself
    // sweep round, and moving before either would swing the planet about the origin.
    gfx::matrixScaling(expected, earth.radius, earth.radius, earth.radius);
    // step is scratch space: the call fills it and hands it back, and the product uses it up
    // before the next line fills it again.
    gfx::matrixMultiply(expected, expected, gfx::matrixRotationY(step, t / 6));
    gfx::matrixMultiply(expected, expected, gfx::matrixRotationZ(step, earth.tilt));
    gfx::matrixMultiply(expected, expected,
                        gfx::matrixTranslation(step, earth.position.x, earth.position.y, earth.position.z));
    // Planets are drawn in body order from 1, so body k is at index k - 1.
    const DrawSnapshot& d = planets[body::earth - 1];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(d.world.m[r][c], expected.m[r][c], 1e-4) << r << c;
    }
    EXPECT_EQ(d.texture, textureId(rig.table(), slot::surfaceBase + body::earth));
}

TEST(FramePasses, RingsAreDrawnTwoSidedAndBlended) {
    RenderRig rig;
    rig.render();
    const auto saturn = rig.drawsOf(slot::saturnRing);
    const auto uranus = rig.drawsOf(slot::uranusRing);
    ASSERT_EQ(saturn.size(), 1u);
    ASSERT_EQ(uranus.size(), 1u);
    for (const DrawSnapshot& d : {saturn[0], uranus[0]}) {
        EXPECT_EQ(d.state(RS::cullMode), gfx::Cull::none);
        EXPECT_EQ(d.state(RS::alphaBlendEnable), 1u);
        EXPECT_EQ(d.state(RS::destBlend), gfx::Blend::invSrcAlpha);
        EXPECT_EQ(d.state(RS::zEnable), 1u);
        EXPECT_EQ(d.primitiveCount, 128u);
        EXPECT_EQ(d.texture, textureId(rig.table(), slot::ringTexture));
    }
    // The ring's axis (the world's y row) leans by the ring's tilt, not the planet's.
    const float saturnRadius = rig.saver.scene().planets()[body::saturn].radius;
    const float uranusRadius = rig.saver.scene().planets()[body::uranus].radius;
    // The y row's middle entry is the radius times the cosine of the lean. For Saturn's ring that
    // is r times 0.7071, a lean of 45 degrees. For Uranus's it is 0 and the first entry is -r, a
    // lean of 90 degrees.
    EXPECT_NEAR(saturn[0].world.m[1][1], saturnRadius * std::sqrt(0.5f), 1e-3);
    EXPECT_NEAR(uranus[0].world.m[1][1], 0, 1e-3);
    EXPECT_NEAR(uranus[0].world.m[1][0], -uranusRadius, 1e-3);
}

TEST(FramePasses, DustModulatesAlphaAndPutsItBackAfterwards) {
    RenderRig rig;
    rig.saver.settings().showDust = 1;
    rig.render(3.0f);
    rig.render(3.5f);  // dust spawns on the first update after the clock reset
    const auto dust = rig.drawsOf(slot::spriteQuad);
    // Dust shares the sprite quad with the glows, so having more draws than glows proves that dust
    // is there. The glows come first, which makes the last draw a dust sprite.
    ASSERT_GT(static_cast<int>(dust.size()), rig.glowsShown());
    const DrawSnapshot& d = dust.back();
    EXPECT_EQ(d.texture, textureId(rig.table(), slot::dust));
    EXPECT_EQ(d.stage(TSS::alphaOp), gfx::TextureOp::modulate);
    EXPECT_EQ(d.stage(TSS::alphaArg2), gfx::TextureArg::diffuse);
    EXPECT_EQ(d.state(RS::zEnable), 1u);
    // This reads the device after the frame, not the snapshot: the alpha operation changed for
    // dust must be back, or later passes would inherit it.
    EXPECT_EQ(rig.device().textureStageState(0, TSS::alphaOp), gfx::TextureOp::selectArg1);
}

TEST(FramePasses, FrameLeavesTheDeviceAsTheNextFrameExpects) {
    RenderRig rig;
    rig.saver.settings().showDust = 1;
    rig.saver.settings().showNames = 1;
    rig.render();
    // The states are read from the device once rendering is over, with names and dust on so that
    // their passes have run too. A pass that forgets to restore a state would show up here.
    const gfx::RecordingDevice& d = rig.device();
    EXPECT_EQ(d.renderState(RS::lighting), 0u);
    EXPECT_FALSE(d.lightEnabled(0));
    EXPECT_EQ(d.renderState(RS::alphaBlendEnable), 0u);
    EXPECT_EQ(d.renderState(RS::zEnable), 0u);
    EXPECT_EQ(d.renderState(RS::zWriteEnable), 1u);
    EXPECT_EQ(d.renderState(RS::cullMode), gfx::Cull::counterClockwise);
    EXPECT_EQ(d.textureStageState(0, TSS::minFilter), gfx::TextureFilter::anisotropic);
    const gfx::Matrix& view = rig.saver.scene().flight().viewMatrix();
    // The sky pass draws with a view of its own, without the camera's position. Comparing the
    // bytes shows that the flight's full view is back in place afterwards.
    EXPECT_EQ(std::memcmp(d.transform(gfx::TransformType::view), &view, sizeof view), 0);
}

// The sprite lies in the view plane: seen through the view it is a plain scale.
TEST(FramePasses, GlowsFaceTheCameraAndSitOnTheirBodies) {
    RenderRig rig;
    rig.render();
    const auto glows = rig.drawsOf(slot::spriteQuad);
    ASSERT_EQ(static_cast<int>(glows.size()), rig.glowsShown());
    ASSERT_TRUE(rig.saver.scene().planets()[body::sun].glowShown);
    // The Sun's glow is the first of the glows, so its presence is asserted before index 0 is
    // taken for it.
    const DrawSnapshot& sun = glows[0];
    const PlanetRecord& record = rig.saver.scene().planets()[body::sun];
    EXPECT_EQ(sun.texture, textureId(rig.table(), slot::sunGlow));
    EXPECT_FLOAT_EQ(sun.world.m[3][0], record.position.x);
    EXPECT_FLOAT_EQ(sun.world.m[3][2], record.position.z);
    gfx::Matrix inView;
    // The sprite's rotation undoes that of the view, so their product keeps just the glow size on
    // the diagonal. The tolerance grows with the size because the rounding errors do.
    gfx::matrixMultiply(inView, sun.world, rig.saver.scene().flight().viewMatrix());
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(inView.m[r][c], r == c ? record.glowSize : 0.0f, 1e-2 * record.glowSize);
        }
    }
}

TEST(FramePasses, LabelsGoFarthestFirstAndFloatAboveTheirBodies) {
    RenderRig rig;
    rig.saver.settings().showNames = 1;
    rig.render();
    const auto labels = rig.drawsOf(slot::labelQuad);
    std::vector<const PlanetDistance*> shown;
    // The expected labels are the scene's draw order without the bodies whose glow is hidden, as a
    // label is drawn for the same bodies as a glow.
    for (const PlanetDistance& e : rig.saver.scene().drawOrder()) {
        if (rig.saver.scene().planets()[e.index].glowShown) shown.push_back(&e);
    }
    ASSERT_EQ(labels.size(), shown.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const int k = shown[i]->index;
        const PlanetRecord& record = rig.saver.scene().planets()[k];
        EXPECT_EQ(labels[i].texture, textureId(rig.table(), slot::firstLabel + k));
        // The lift depends on the body: with a glow size of 3 the Sun's label would float 1 above
        // its centre, a planet's 3.75.
        const float lift = k == body::sun ? record.glowSize / 3 : record.glowSize * 1.25f;
        EXPECT_NEAR(labels[i].world.m[3][1], record.position.y + lift, 1e-4) << k;
        EXPECT_EQ(labels[i].state(RS::destBlend), gfx::Blend::destAlpha);
        EXPECT_EQ(labels[i].state(RS::lighting), 0u);
    }
}

// Flies the flights in turn until the Sun is in view with nothing in front of
// it, so the flare is drawn; returns that moment.
float flyUntilTheFlareShows(RenderRig& rig) {
    for (std::int32_t flight = 0; flight < 5; ++flight) {
        rig.saver.settings().cameraChoice = flight;
        rig.saver.probe().appTime() = 0;  // each flight starts from its first key
        // Created again for each flight, since render leaves a table that is already filled alone
        // and the new camera choice would not be picked up.
        EXPECT_EQ(rig.create(), result::ok);
        // Half-second steps from 0.5 to 599.5 give up to 1199 frames a flight. If no flight shows
        // the flare the result is 0, so callers check flareVisible or the draws themselves.
        for (float t = 0.5f; t < 600; t += 0.5f) {
            rig.render(t);
            if (rig.saver.scene().flareVisible()) return t;
        }
    }
    return 0;
}

TEST(FramePasses, EachFrameClearsColourAndDepthUnderItsOwnProjection) {
    RenderRig rig;
    rig.render();
    // The log is searched for the clear, whose arguments are flags, colour, depth and stencil in
    // that order. They are kept as integers, so the depth is copied back bit by bit into a float.
    const std::size_t clear = rig.log->find(gfx::CallKind::clear);
    ASSERT_NE(clear, gfx::CallLog::notFound);
    const gfx::Call& call = rig.log->calls()[clear];
    EXPECT_EQ(call.args[0], gfx::ClearFlags::target | gfx::ClearFlags::zBuffer);
    EXPECT_EQ(call.args[1], 0xff000000u);
    float depth = 0;
    std::memcpy(&depth, &call.args[2], sizeof depth);
    EXPECT_EQ(depth, 1.0f);
    EXPECT_EQ(call.args[3], 0u);

    // 800 x 600 about its centre, scaled by the shorter side, near 0.05 and far 3000.
    const float nearPlane = 0.05f, farPlane = 3000;
    // Worked out for 800 x 600: the half width at the near plane is 0.05 x 400 / 600 = 0.0333 and
    // the half height 0.05 x 300 / 600 = 0.025. Dividing both by 600 keeps the picture's
    // proportions.
    gfx::Matrix expected;
    gfx::matrixPerspectiveOffCenterLH(expected, nearPlane * -400 / 600, nearPlane * 400 / 600,
                                      nearPlane * -300 / 600, nearPlane * 300 / 600, nearPlane,
                                      farPlane);
    const gfx::Matrix* projection = rig.device().transform(gfx::TransformType::projection);
    ASSERT_NE(projection, nullptr);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(projection->m[r][c], expected.m[r][c]) << r << c;
    }
}

// Every pass's states at each of its draws, as the table below gives them; the
// sky's addressing is clamped so its faces meet without a line.
TEST(FramePasses, EveryPassDrawsWithTheStatesOfItsTable) {
    RenderRig rig;
    SaverSettings& settings = rig.saver.settings();
    settings.showNames = settings.showDust = 1;
    const float t = flyUntilTheFlareShows(rig);
    ASSERT_TRUE(rig.saver.scene().flareVisible()) << "no flight shows the Sun";
    // The scene moves on by this step too, so the flare's visibility is asserted again before its
    // row is checked.
    rig.render(t + 0.1f);  // a second spawn brings dust
    ASSERT_TRUE(rig.saver.scene().flareVisible());

    using States = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
    const std::uint32_t srcAlpha = gfx::Blend::srcAlpha, modulate = gfx::TextureOp::modulate;
    const std::uint32_t texture = gfx::TextureArg::texture, diffuse = gfx::TextureArg::diffuse;
    const States textureTimesDiffuse = {{TSS::colorOp, modulate}, {TSS::colorArg1, texture},
                                        {TSS::colorArg2, diffuse}};
    struct Pass {
        const char* name;
        // A pass is found by its buffer first. Glows and dust use the same quad, so their rows
        // also name a texture; for the glows that is the planets' glow, which leaves the Sun's out
        // of that row.
        int buffer;
        int texture;  // -1: any
        // Pairs of state and expected value; a state that is not listed is not checked for that
        // pass.
        States render, stage;
        bool light0;
    };
    const Pass passes[] = {
        {"sky", slot::skyBox, -1,
         {{RS::zEnable, 0}, {RS::zWriteEnable, 0}, {RS::alphaBlendEnable, 0}},
         {{TSS::minFilter, gfx::TextureFilter::anisotropic},
          {TSS::magFilter, gfx::TextureFilter::anisotropic},
          {TSS::addressU, gfx::TextureAddress::clamp}, {TSS::addressV, gfx::TextureAddress::clamp}},
         false},
        {"glows", slot::spriteQuad, slot::planetGlow,
         {{RS::alphaBlendEnable, 1}, {RS::srcBlend, srcAlpha}, {RS::destBlend, gfx::Blend::invSrcAlpha},
          {RS::zEnable, 0}, {RS::lighting, 1}},
         textureTimesDiffuse, true},
        {"planets", slot::firstSphere + 3, -1,
         {{RS::zEnable, 1}, {RS::zWriteEnable, 1}, {RS::lighting, 1}, {RS::alphaBlendEnable, 0},
          {RS::ambient, 0x00444444}, {RS::cullMode, gfx::Cull::counterClockwise},
          {RS::normalizeNormals, 1}},
         {{TSS::addressU, gfx::TextureAddress::wrap}, {TSS::addressV, gfx::TextureAddress::wrap},
          {TSS::mipFilter, gfx::TextureFilter::linear}},
         true},
        {"rings", slot::saturnRing, slot::ringTexture,
         {{RS::cullMode, gfx::Cull::none}, {RS::alphaBlendEnable, 1}, {RS::srcBlend, srcAlpha},
          {RS::destBlend, gfx::Blend::invSrcAlpha}, {RS::zEnable, 1}, {RS::lighting, 1},
          {RS::normalizeNormals, 1}},
         {{TSS::mipFilter, gfx::TextureFilter::linear}}, true},
        {"flares", slot::litSpriteQuad, -1,
         {{RS::ambient, 0}, {RS::alphaBlendEnable, 1}, {RS::srcBlend, srcAlpha},
          {RS::destBlend, gfx::Blend::destAlpha}, {RS::zEnable, 0}, {RS::lighting, 1},
          {RS::normalizeNormals, 0}},
         {{TSS::colorOp, modulate}, {TSS::colorArg1, texture}, {TSS::colorArg2, diffuse},
          {TSS::mipFilter, gfx::TextureFilter::none}},
         true},
        {"labels", slot::labelQuad, -1,
         {{RS::alphaBlendEnable, 1}, {RS::srcBlend, srcAlpha}, {RS::destBlend, gfx::Blend::destAlpha},
          {RS::zEnable, 1}, {RS::lighting, 0}},
         {{TSS::mipFilter, gfx::TextureFilter::linear}}, false},
        {"dust", slot::spriteQuad, slot::dust,
         {{RS::alphaBlendEnable, 1}, {RS::srcBlend, srcAlpha}, {RS::destBlend, gfx::Blend::invSrcAlpha},
          {RS::zEnable, 1}, {RS::lighting, 1}},
         {{TSS::alphaOp, modulate}, {TSS::alphaArg1, texture}, {TSS::alphaArg2, diffuse},
          {TSS::colorOp, modulate}, {TSS::colorArg1, texture}, {TSS::colorArg2, diffuse},
          {TSS::mipFilter, gfx::TextureFilter::none}},
         true},
    };
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.name);
        // Counts the draws that matched. Without the final check a pass that drew nothing would
        // succeed, because its inner loops would never run.
        std::size_t seen = 0;
        for (const DrawSnapshot& d : rig.drawsOf(pass.buffer)) {
            if (pass.texture >= 0 && d.texture != textureId(rig.table(), pass.texture)) continue;
            ++seen;
            // Snapshots hold the states as they were at the draw, so what a later pass sets does
            // not disturb the comparison.
            for (const auto& [state, value] : pass.render) EXPECT_EQ(d.state(state), value) << state;
            for (const auto& [state, value] : pass.stage) EXPECT_EQ(d.stage(state), value) << state;
            EXPECT_EQ(d.light0, pass.light0);
        }
        EXPECT_GT(seen, 0u);
    }
}

// A flare sprite shines in its own colour: diffuse and emissive, nothing else.
TEST(FramePasses, FlareSpritesCarryTheirColourAsDiffuseAndEmissive) {
    RenderRig rig;
    flyUntilTheFlareShows(rig);
    const auto flares = rig.drawsOf(slot::litSpriteQuad);
    ASSERT_EQ(flares.size(), static_cast<std::size_t>(flareElementCount));
    for (int k = 0; k < flareElementCount; ++k) {
        // The sprites are drawn in the order of the scene's flare elements, so draw k belongs to
        // element k. Its textureKind is an offset from the first flare slot.
        const FlareElement& element = rig.saver.scene().flare()[static_cast<std::size_t>(k)];
        const gfx::Material& m = flares[static_cast<std::size_t>(k)].material;
        EXPECT_EQ(flares[static_cast<std::size_t>(k)].texture,
                  textureId(rig.table(), slot::firstFlare + element.textureKind));
        for (const gfx::ColorValue& shining : {m.diffuse, m.emissive}) {
            EXPECT_FLOAT_EQ(shining.r, element.colour.r) << k;
            EXPECT_FLOAT_EQ(shining.g, element.colour.g) << k;
            EXPECT_FLOAT_EQ(shining.b, element.colour.b) << k;
        }
        for (const gfx::ColorValue& dark : {m.ambient, m.specular}) {
            EXPECT_EQ(dark.r + dark.g + dark.b + dark.a, 0) << k;
        }
    }
}

// Seen through the view a label is a plain scale, 4 r wide and r high.
TEST(FramePasses, LabelsStandUprightInTheViewPlaneAtTheirSize) {
    RenderRig rig;
    rig.saver.settings().showNames = 1;
    // Four moments along the flight give differing camera directions; a label that was upright by
    // chance at one of them would fail at another.
    for (float t : {3.0f, 17.0f, 41.0f, 90.0f}) {
        rig.render(t);
        const gfx::Matrix& view = rig.saver.scene().flight().viewMatrix();
        std::size_t next = 0;
        const auto labels = rig.drawsOf(slot::labelQuad);
        for (const PlanetDistance& e : rig.saver.scene().drawOrder()) {
            const PlanetRecord& record = rig.saver.scene().planets()[e.index];
            if (!record.glowShown) continue;
            // Guards the index below: if fewer labels were drawn than bodies are shown, the test
            // stops here instead of reading past the end.
            ASSERT_LT(next, labels.size());
            gfx::Matrix inView;
            gfx::matrixMultiply(inView, labels[next++].world, view);
            const float r = record.radius;
            // The quad is 4 by 2 in its own units: scaled by r and r / 2 it becomes 4r wide and r
            // high.
            const float scale[3] = {r, r / 2, r / 2};
            for (int row = 0; row < 3; ++row) {
                for (int c = 0; c < 3; ++c) {
                    EXPECT_NEAR(inView.m[row][c], row == c ? scale[row] : 0.0f, 1e-3f * r)
                        << "t " << t << " body " << e.index << " [" << row << "][" << c << "]";
                }
            }
        }
    }
}

TEST(FramePasses, FailedBeginSceneDrawsNothing) {
    RenderRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    // The scene opened here is left open on purpose, so that the one renderScene tries to begin is
    // refused.
    rig.device().beginScene();  // a scene already open makes the next one fail
    rig.log->clear();
    // The refused frame is skipped, not reported: the result is still ok. endScene must not follow
    // a beginScene that failed, hence the count of 0.
    EXPECT_EQ(rig.saver.renderScene(), result::ok);
    EXPECT_TRUE(rig.device().draws.empty());
    EXPECT_EQ(rig.log->count(gfx::CallKind::endScene), 0u);
}

TEST(FramePasses, PreviewDrawsOnlyTheSceneAndTheTitle) {
    RenderRig rig(RunMode::Preview);
    SaverSettings& s = rig.saver.settings();
    // These overlays are switched on to show that the preview ignores them.
    s.showNames = s.showFps = s.showPlanetInfo = 1;
    rig.render();
    EXPECT_TRUE(rig.drawsOf(slot::labelQuad).empty());
    const auto texts = rig.textDraws();
    ASSERT_EQ(texts.size(), 4u);  // two lines, each over its shadow
    // "VANTOREL" at (0.17 W + 1, 0.3 H) over its shadow, then "ORBIVANE" at 0.07 W, 0.55 H.
    EXPECT_FLOAT_EQ(placeOf(texts[0]).x, 0.17f * 800);
    EXPECT_FLOAT_EQ(placeOf(texts[0]).y, 0.3f * 600 + 1);
    EXPECT_FLOAT_EQ(placeOf(texts[1]).x, 0.17f * 800 + 1);
    EXPECT_EQ(placeOf(texts[1]).colour, 0xc8c8c8c8u);
    EXPECT_FLOAT_EQ(placeOf(texts[2]).x, 0.07f * 800);
    EXPECT_FLOAT_EQ(placeOf(texts[3]).y, 0.55f * 600);
}

TEST(FramePasses, FrameRateIsYellowAtTheTopLeftOverABlackShadow) {
    RenderRig rig;
    rig.saver.settings().showFps = 1;
    rig.saver.probe().framesPerSecond() = 60;
    rig.render();
    const auto texts = rig.textDraws();
    // One draw is the shadow and one the text. Eight visible glyphs of two triangles each make the
    // 16 primitives below, as the space adds none.
    ASSERT_EQ(texts.size(), 2u);
    // "60.00 fps" is 9 glyphs, 8 of them visible: one draw each.
    EXPECT_EQ(texts[0].primitiveCount, 16u);
    const TextPlace shadow = placeOf(texts[0]), text = placeOf(texts[1]);
    // The shadow is one pixel right of and below the text, whereas the title's shadow lies to the
    // left. It is fully opaque, while the text has alpha 0xc8.
    EXPECT_FLOAT_EQ(shadow.x, 3);
    EXPECT_FLOAT_EQ(shadow.y, 1);
    EXPECT_EQ(shadow.colour, 0xff000000u);
    EXPECT_FLOAT_EQ(text.x, 2);
    EXPECT_FLOAT_EQ(text.y, 0);
    EXPECT_EQ(text.colour, 0xc8ffff00u);
}

// The ticker's lines typed out in full, as when the camera passes a planet.
void typeInfoLines(FlightRig& rig, std::int32_t intensity) {
    // The test types the lines itself instead of flying past a planet.
    auto& ticker = const_cast<InfoTicker&>(rig.saver.scene().ticker());
    // Callers render straight after this, without advanceScene, so no scene step can change the
    // ticker in between. The intensity becomes the alpha of the text and its shadow: 100 comes out
    // as 0x64.
    ticker.enabled = true;
    ticker.intensity = intensity;
    for (auto& line : ticker.lines) bounded::copyText(line, "Line");
}

TEST(FramePasses, InfoPanelLinesStandFromTheBottomUpInTheUsersColour) {
    RenderRig rig;
    rig.saver.settings().fontColour = FontColour{0x12, 0x34, 0x56};
    // The resources are made by hand instead of through render, which would also advance the
    // scene.
    ASSERT_EQ(rig.create(), result::ok);
    typeInfoLines(rig, 100);
    rig.device().draws.clear();
    rig.saver.renderScene();
    // Five lines are 25 pixels apart, so the top one is 4 x 25 = 100 above the bottom one: 545 -
    // 100 = 445.
    const auto texts = rig.textDraws();
    ASSERT_EQ(texts.size(), 10u);  // five lines over their shadows
    // On 800 x 600 the bottom line is drawn first, at (17, 545) over its shadow
    // at (16, 546); the top line is last, at (17, 445).
    const TextPlace bottomShadow = placeOf(texts[0]), bottom = placeOf(texts[1]);
    EXPECT_FLOAT_EQ(bottomShadow.x, 16);
    EXPECT_FLOAT_EQ(bottomShadow.y, 546);
    EXPECT_FLOAT_EQ(bottom.x, 17);
    EXPECT_FLOAT_EQ(bottom.y, 545);
    EXPECT_FLOAT_EQ(placeOf(texts[9]).y, 445);
    EXPECT_EQ(bottomShadow.colour, 0x64000000u);
    EXPECT_EQ(bottom.colour, 0x64123456u);
}

TEST(FramePasses, EachScreenPlacesItsTextsByItsOwnSize) {
    FlightRig rig(2);
    ASSERT_EQ(rig.createSized(0, Rect{0, 0, 800, 600}), result::ok);
    ASSERT_EQ(rig.createSized(1, Rect{800, 0, 1440, 480}), result::ok);
    typeInfoLines(rig, 200);
    // Worked out from each screen's size: 0.02 x 800 + 1 = 17 and 0.95 x 600 - 25 = 545, then 0.02
    // x 640 + 1 = 13.8 and 0.95 x 480 - 25 = 431. The second screen's left edge at 800 does not
    // enter, as texts are placed within their own screen.
    const float expected[2][2] = {{17, 545}, {0.02f * 640 + 1, 0.95f * 480 - 25}};
    for (int screen = 0; screen < 2; ++screen) {
        // renderScene draws for the selected output, so the selection must come before it.
        rig.saver.probe().selectOutput(static_cast<std::uint32_t>(screen));
        rig.device(screen).draws.clear();
        rig.saver.renderScene();
        std::vector<DrawSnapshot> texts;
        for (const DrawSnapshot& d : rig.device(screen).draws) {
            if (d.vertexFormat == gfx::VertexFormat::screen) texts.push_back(d);
        }
        ASSERT_EQ(texts.size(), 10u) << screen;
        EXPECT_FLOAT_EQ(placeOf(texts[1]).x, expected[screen][0]) << screen;
        EXPECT_FLOAT_EQ(placeOf(texts[1]).y, expected[screen][1]) << screen;
    }
}

struct SizedTexts {
    const char* what;
    TextSizing sizing;
    Rect area;
    // The scale expected for the area, against which font heights, line steps and shadows are
    // worked out.
    float scale;
};

// Sized to the screen, the panel and the frame rate grow with it, their
// shadows and steps too; in pixels, they stay as on Windows.
TEST(FramePasses, TextsSizedToTheScreenKeepTheirPlacesAtItsScale) {
    // 2048 x 1536 is twice the design size of 1024 x 768, hence 2. The pane is 266 / 768, about
    // 0.35 of it, yet 0.75 is expected, so small areas do not shrink the texts in proportion.
    const SizedTexts cases[] = {
        {"Windows, large", TextSizing::fixedPixels, Rect{0, 0, 2048, 1536}, 1},
        {"sized, large", TextSizing::fitsScreen, Rect{0, 0, 2048, 1536}, 2},
        {"sized, the design size", TextSizing::fitsScreen, Rect{0, 0, 1024, 768}, 1},
        {"sized, a settings pane", TextSizing::fitsScreen, Rect{0, 0, 474, 266}, 0.75f},
    };
    for (const SizedTexts& c : cases) {
        SCOPED_TRACE(c.what);
        RenderRig rig;
        // Set before the resources are made, because the fonts are among them and get their height
        // then.
        rig.saver.sizeTexts(c.sizing);
        rig.saver.settings().showFps = 1;
        ASSERT_EQ(rig.createSized(0, c.area), result::ok);
        EXPECT_EQ(rig.table()[slot::infoPanelFont].font()->height(),
                  overlayText::scaledPixels(14, c.scale));
        EXPECT_EQ(rig.table()[slot::frameRateFont].font()->height(),
                  overlayText::scaledPixels(12, c.scale));
        typeInfoLines(rig, 200);
        rig.device().draws.clear();
        rig.saver.renderScene();
        const auto texts = rig.textDraws();
        ASSERT_EQ(texts.size(), 12u);  // five lines and the frame rate, over their shadows
        // The shadow's offset is in whole pixels and at least one: scales 0.75 and 1 give 1, scale
        // 2 gives 2.
        const float shadow = c.scale < 1.5f ? 1 : std::round(c.scale);
        const float x = 0.02f * static_cast<float>(c.area.width());
        // For the sized large screen this is 0.95 x 1536 - 50 = 1409.2. The top line is four steps
        // of 50 higher, at 1209.2.
        const float bottom = 0.95f * static_cast<float>(c.area.height()) - 25 * c.scale;
        const TextPlace lineShadow = placeOf(texts[0]), line = placeOf(texts[1]);
        EXPECT_FLOAT_EQ(line.x, x + shadow);
        EXPECT_FLOAT_EQ(line.y, bottom);
        EXPECT_FLOAT_EQ(lineShadow.x, x);
        EXPECT_FLOAT_EQ(lineShadow.y, bottom + shadow);
        EXPECT_FLOAT_EQ(placeOf(texts[9]).y, bottom - 4 * 25 * c.scale);
        // The frame rate is drawn after the panel's ten texts, so its shadow and text are at 10
        // and 11.
        const TextPlace rateShadow = placeOf(texts[10]), rate = placeOf(texts[11]);
        EXPECT_FLOAT_EQ(rate.x, 2 * c.scale);
        EXPECT_FLOAT_EQ(rate.y, 0);
        EXPECT_FLOAT_EQ(rateShadow.x, 2 * c.scale + shadow);
        EXPECT_FLOAT_EQ(rateShadow.y, shadow);
    }
}

// The preview's title keeps its pixels, whatever the sizing.
TEST(FramePasses, ThePreviewTitleKeepsItsPixelsWhenTextsAreSized) {
    RenderRig rig(RunMode::Preview);
    rig.saver.sizeTexts(TextSizing::fitsScreen);
    ASSERT_EQ(rig.createSized(0, Rect{0, 0, 152, 112}), result::ok);
    EXPECT_EQ(rig.table()[slot::titleFont].font()->height(), 11u);
}

// The host releases and recreates the resources around a reset; the fonts'
// default-pool buffers and state blocks must be gone by then or Reset fails.
TEST(FramePasses, DeviceResetRebuildsTheResourcesWithoutLeaks) {
    RenderRig rig;
    rig.render();
    // Set by hand before drawFrame, so that the host takes the output's resources as present and
    // releases them ahead of the reset.
    rig.saver.probe().outputs()[0].resourcesAcquired = true;
    // Counts from before the reset. Equal counts afterwards mean that what was released was made
    // again and nothing was left over.
    const gfx::LiveResources before = rig.device().live();
    const std::size_t stateBlocks = rig.device().stateBlockCount();
    // The next cooperative-level query answers that the device is lost but ready to be reset,
    // which sends drawFrame down the reset path.
    rig.device().cooperativeLevel.push(result::deviceNotReset);
    rig.saver.probe().drawFrame();
    EXPECT_EQ(rig.device().resetCount(), 1u);
    EXPECT_FALSE(rig.saver.errorPending());
    EXPECT_TRUE(rig.saver.probe().outputs()[0].resourcesAcquired);
    EXPECT_EQ(rig.device().live().textures, before.textures);
    EXPECT_EQ(rig.device().live().vertexBuffers, before.vertexBuffers);
    EXPECT_EQ(rig.device().stateBlockCount(), stateBlocks);
    // The log was not cleared, so one endScene is from the render above and the second from
    // drawFrame.
    EXPECT_EQ(rig.log->count(gfx::CallKind::endScene), 2u) << "the frame is drawn after the reset";
}

}  // namespace
