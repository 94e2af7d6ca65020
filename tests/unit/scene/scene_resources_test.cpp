/*
 * Checks what creating and releasing the scene's resources leaves behind, both in each screen's
 * slot table and on its device. Every test builds a FlightRig and fills a table through create or
 * createSized, except where the rig has no device; the recording device, textures and buffers then
 * let the test read back descriptions, bytes, live counts and logged calls. Settings and armed
 * failures have to be in place before creation, since that is when they take effect. A texture is
 * recognised by its width, because the rig gives each image its resource number as width.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "gfx/mip_chain.h"
#include "testing/flight_saver_rig.h"
#include "scene/scene_geometry.h"

namespace {

using gfx::CallKind;
using gfx::RecordingTexture;

// Which resource a slot's texture came from: its width, by the rig's images.
std::uint32_t resourceIn(const SceneResources& table, int slotIndex) {
    // A slot without a texture gives a null pointer, the cast keeps it null, and the result is 0.
    // No expected resource number is 0, so an unfilled slot shows up as a mismatch, not a crash.
    const auto* texture = dynamic_cast<const RecordingTexture*>(table[slotIndex].texture());
    return texture ? texture->description().width : 0;
}

int filledSlots(const SceneResources& table) {
    int filled = 0;
    for (const ResourceSlot& s : table.slots) filled += s.isEmpty() ? 0 : 1;
    return filled;
}

// Checks both directions: a slot that should be filled but is empty fails, and so does one of the
// 22 reserved slots (9 to 28, 40 and 61) that gets something. A new slot inside those ranges means
// changing the condition here.
TEST(SceneResources, CreationFillsEverySlotOfTheTableAndNoOther) {
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    const SceneResources& table = rig.table();
    for (int i = 0; i < slot::count; ++i) {
        const bool neverFilled = (i >= 9 && i <= 28) || i == 40 || i == 61;
        EXPECT_EQ(table[i].isEmpty(), neverFilled) << "slot " << i;
    }
    for (int i = 0; i < 3; ++i) EXPECT_NE(table[i].font(), nullptr) << i;
    for (int i = slot::skyBox; i <= slot::firstSphere + 4; ++i) EXPECT_NE(table[i].buffer(), nullptr) << i;
    const GeometryCounts& counts = rig.saver.geometryCounts();
    EXPECT_EQ(counts.spheres[3], 2112u);
    EXPECT_EQ(counts.saturnRing, 130u);
    EXPECT_EQ(counts.skyBox, 24u);
}

TEST(SceneResources, EveryTextureSlotHoldsItsOwnResource) {
    struct Texture {
        int slot;
        std::uint32_t resource;
        const char* what;
    };
    // A planet's name lies ten slots after its surface: Pluto has 41 and 51, Mercury 49 and 59.
    // Slot 50 names the Sun, and its counterpart 40 stays empty. The name resources do not follow
    // slot order (201, 200, 199, 202 and so on), so each pair is spelled out, not computed.
    const Texture textures[] = {
        {41, 135, "Pluto's surface"},   {42, 138, "Neptune's surface"},
        {43, 144, "Uranus's surface"},  {44, 145, "Saturn's surface"},
        {45, 146, "Jupiter's surface"}, {46, 147, "Mars's surface"},
        {47, 148, "Earth's surface"},   {48, 149, "Venus's surface"},
        {49, 150, "Mercury's surface"}, {50, 201, "\"Sun\""},
        {51, 200, "\"Pluto\""},       {52, 199, "\"Neptune\""},
        {53, 202, "\"Uranus\""},      {54, 203, "\"Saturn\""},
        {55, 196, "\"Jupiter\""},     {56, 197, "\"Mars\""},
        {57, 195, "\"Earth\""},       {58, 194, "\"Venus\""},
        {59, 198, "\"Mercury\""},     {60, 151, "ring"},
        {62, 137, "planet glow"},      {63, 141, "Sun glow"},
        {64, 142, "flare circle"},     {65, 143, "flare star burst"},
        {66, 179, "dust"},
    };
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    for (const Texture& t : textures) EXPECT_EQ(resourceIn(rig.table(), t.slot), t.resource) << t.what;
}

// Ring radii are relative to the planet: the outer and inner edge of each.
TEST(SceneResources, EachRingHasItsOwnRadii) {
    struct Ring {
        int slot;
        float outer, inner;
    };
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    for (const Ring& ring : {Ring{slot::saturnRing, 1.8f, 1.2f}, Ring{slot::uranusRing, 1.24f, 1.1f}}) {
        const auto* buffer =
            dynamic_cast<const gfx::RecordingVertexBuffer*>(rig.table()[ring.slot].buffer());
        ASSERT_NE(buffer, nullptr);
        // The ring's vertices begin with an outer and inner pair lying along z, so z alone is the
        // radius: 1.8 then 1.2 for Saturn. The length is checked before the copy, so a short
        // buffer fails the test without being read past its end.
        LitVertex first[2];
        ASSERT_GE(buffer->description().length, sizeof first);
        std::memcpy(first, buffer->bytes(), sizeof first);
        EXPECT_FLOAT_EQ(first[0].z, ring.outer) << ring.slot;
        EXPECT_FLOAT_EQ(first[1].z, ring.inner) << ring.slot;
    }
}

TEST(SceneResources, TheThreeFontsHaveTheirFacesHeightsAndFlags) {
    struct Font {
        int slot;
        const char* face;
        std::uint32_t height, flags;
    };
    // Slots 1 and 2 share face and flags; only the heights 14 and 11 tell them apart if they are
    // swapped.
    const Font fonts[] = {{0, "Arial", 12, TextFont::bold},
                          {1, "Tahoma", 14, TextFont::bold},
                          {2, "Tahoma", 11, TextFont::bold}};
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    for (const Font& f : fonts) {
        const TextFont* font = rig.table()[f.slot].font();
        ASSERT_NE(font, nullptr) << f.slot;
        EXPECT_STREQ(font->face(), f.face) << f.slot;
        EXPECT_EQ(font->height(), f.height) << f.slot;
        EXPECT_EQ(font->flags(), f.flags) << f.slot;
    }
}

TEST(SceneResources, StarsSettingChoosesTheDenserSkySet) {
    struct Case {
        std::uint8_t stars;
        std::uint32_t faces[6];
    };
    // The two sets are not a fixed distance apart: five faces differ by 47 (112 and 159, for
    // example), but the third goes from 113 to 154, a difference of 41. Each face therefore needs
    // its own entry.
    const Case cases[] = {{0, {112, 111, 113, 109, 110, 108}},
                          {1, {159, 158, 154, 156, 157, 155}}};
    for (const Case& c : cases) {
        FlightRig rig;
        // Must be set before create, which picks the sky images while filling the table. Each case
        // has its own rig, so no faces remain from the other setting.
        rig.saver.settings().moreStars = c.stars;
        ASSERT_EQ(rig.create(), result::ok);
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(resourceIn(rig.table(), slot::firstSkyFace + k), c.faces[k])
                << "stars " << int(c.stars) << " face " << k;
        }
    }
}

// Planets, the ring and names are drawn from far and small to near and large:
// only they get the smaller levels down to 1 x 1.
TEST(SceneResources, TexturesKeepOneLevelButBodiesAndNamesTheirWholeChainInTheManagedPool) {
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    for (int i = 0; i < slot::count; ++i) {
        const auto* texture = dynamic_cast<const RecordingTexture*>(rig.table()[i].texture());
        if (!texture) continue;
        const gfx::TextureDescription& made = texture->description();
        // The surface range leaves out surfaceBase itself, giving nine planets, while the name
        // range includes firstLabel, giving ten with the Sun.
        const bool chained = (i > slot::surfaceBase && i < slot::surfaceBase + 10) ||
                             (i >= slot::firstLabel && i < slot::firstLabel + 10) ||
                             i == slot::ringTexture;
        EXPECT_EQ(texture->levelCount(), chained ? gfx::fullChainLevels(made.width, made.height) : 1u)
            << "slot " << i;
        // Keeps the level check meaningful: for a 1 x 1 image the whole chain is one level, and
        // chained and unchained textures would look alike.
        EXPECT_GT(gfx::fullChainLevels(made.width, made.height), 1u) << "slot " << i;
        EXPECT_EQ(made.pool, gfx::Pool::managed) << "slot " << i;
    }
}

TEST(SceneResources, CreatingTwiceLeavesOneObjectPerSlot) {
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    // Counts taken after the first creation are the baseline. The second runs with no release
    // between, so an old object that was overwritten but not let go would raise the live count.
    const int textures = rig.device().live().textures;
    const int buffers = rig.device().live().vertexBuffers;
    const int filled = filledSlots(rig.table());
    ASSERT_EQ(rig.create(), result::ok);
    EXPECT_EQ(rig.device().live().textures, textures);
    EXPECT_EQ(rig.device().live().vertexBuffers, buffers);
    EXPECT_EQ(filledSlots(rig.table()), filled);
}

TEST(SceneResources, ReleaseEmptiesTheTableAndLeavesTheDeviceResettable) {
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    EXPECT_EQ(rig.release(), result::ok);
    EXPECT_TRUE(rig.table().isEmpty());
    EXPECT_EQ(rig.device().live().textures, 0);
    EXPECT_EQ(rig.device().live().vertexBuffers, 0);
    // Direct3D 9 refuses a reset while state blocks are still held, so they must go along with the
    // textures and buffers.
    EXPECT_EQ(rig.device().stateBlockCount(), 0u);
    gfx::PresentParameters parameters;
    EXPECT_EQ(rig.device().reset(parameters), result::ok);
    EXPECT_EQ(rig.create(), result::ok) << "and is rebuilt after the reset";
    EXPECT_FALSE(rig.table()[slot::skyBox].isEmpty());
}

TEST(SceneResources, ReleasingANeverFilledTableChangesNothing) {
    FlightRig rig(2);
    ASSERT_EQ(rig.create(0), result::ok);
    // Release works on the selected output, here the second screen, whose table was never filled.
    // The calls are counted after the selection so that only the release itself can add to them.
    rig.saver.probe().selectOutput(1);
    const std::size_t calls = rig.log->calls().size();
    EXPECT_EQ(rig.saver.releaseSceneResources(), result::ok);
    EXPECT_EQ(rig.log->calls().size(), calls) << rig.log->summary();
    EXPECT_TRUE(rig.table(1).isEmpty());
    EXPECT_FALSE(rig.table(0).isEmpty());
}

// Whatever step fails, what was made stays in the table until the release.
TEST(SceneResources, FailedCreationThenReleaseLeavesNothingAlive) {
    struct Case {
        const char* what;
        void (*arrange)(FlightRig&);
    };
    // The number given to arm counts creations of that kind, so these entries depend on the order
    // in which create works: the sky box is the first vertex buffer, the largest sphere the ninth,
    // the Uranus ring the eleventh. If that order changes, the numbers must follow, or a case will
    // break a different object from the one it names.
    const Case cases[] = {
        {"sky box buffer", [](FlightRig& r) { r.device().vertexBufferCreation.arm(1); }},
        {"largest sphere", [](FlightRig& r) { r.device().vertexBufferCreation.arm(9); }},
        {"Uranus ring", [](FlightRig& r) { r.device().vertexBufferCreation.arm(11); }},
        {"first sky face", [](FlightRig& r) { r.device().textureCreation.arm(1); }},
        // Onward: a label refused its smaller levels is made again with one.
        {"a label",
         [](FlightRig& r) { r.device().textureCreation.arm(30, result::outOfVideoMemory, true); }},
        {"missing Earth surface", [](FlightRig& r) { r.resources.missing = {148}; }},
    };
    for (const Case& c : cases) {
        FlightRig rig;
        c.arrange(rig);
        // Every cause comes back as plain fail, even the label refused with outOfVideoMemory.
        EXPECT_EQ(rig.create(), result::fail) << c.what;
        // As earlier objects stay in the table after a failure, an empty font slot shows that this
        // font is made only after the buffers and textures.
        EXPECT_EQ(rig.table()[slot::frameRateFont].font(), nullptr) << c.what;
        rig.release();
        EXPECT_EQ(rig.device().live().textures, 0) << c.what;
        EXPECT_EQ(rig.device().live().vertexBuffers, 0) << c.what;
        EXPECT_TRUE(rig.table().isEmpty()) << c.what;
    }
}

TEST(SceneResources, ScreenWithoutDeviceIsANoOp) {
    FlightRig rig(0);
    rig.saver.probe().outputCount() = 1;  // an output whose device is missing
    // The result is ok although nothing was made, so a caller cannot take ok as proof that the
    // table is filled.
    EXPECT_EQ(rig.create(), result::ok);
    EXPECT_TRUE(rig.table().isEmpty());
    EXPECT_TRUE(rig.log->calls().empty());
}

TEST(SceneResources, CreationSetsTheDeviceStateOnceAndLeavesLightZeroOff) {
    FlightRig rig;
    ASSERT_EQ(rig.create(), result::ok);
    gfx::RecordingDevice& device = rig.device();
    const gfx::Matrix* view = device.transform(gfx::TransformType::view);
    ASSERT_NE(view, nullptr);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) EXPECT_FLOAT_EQ(view->m[r][c], r == c ? 1.0f : 0.0f);
    }
    EXPECT_EQ(device.renderState(gfx::RenderState::ditherEnable), 1u);
    EXPECT_EQ(device.renderState(gfx::RenderState::specularEnable), 0u);
    const gfx::Light* light = device.light(0);
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, gfx::LightType::directional);
    EXPECT_FLOAT_EQ(light->direction.x, 0.3f);
    EXPECT_FLOAT_EQ(light->direction.y, 0.1f);
    EXPECT_FLOAT_EQ(light->direction.z, -0.9f);
    EXPECT_FLOAT_EQ(light->diffuse.r, 1);
    EXPECT_FLOAT_EQ(light->diffuse.a, 0);
    // Describing a light and switching it on are separate device calls; creation does only the
    // first, and drawing code that wants light 0 has to enable it.
    EXPECT_FALSE(device.lightEnabled(0));
}

TEST(SceneResources, EachScreenHasItsOwnTableAndOverlaySize) {
    FlightRig rig(2);
    ASSERT_EQ(rig.createSized(0, Rect{0, 0, 1024, 768}), result::ok);
    // This screen starts at x = 1024, so its width is 1664 - 1024 = 640. Taking the right edge as
    // the width would pass for the first screen and fail here.
    ASSERT_EQ(rig.createSized(1, Rect{1024, 0, 1664, 480}), result::ok);
    EXPECT_EQ(rig.table(0).overlayWidth, 1024);
    EXPECT_EQ(rig.table(0).overlayHeight, 768);
    EXPECT_EQ(rig.table(1).overlayWidth, 640);
    EXPECT_EQ(rig.table(1).overlayHeight, 480);
    // Each table holds objects of its own screen's device.
    EXPECT_EQ(dynamic_cast<const gfx::RecordingTexture*>(rig.table(0)[slot::dust].texture())->device(),
              rig.device(0).id());
    EXPECT_EQ(dynamic_cast<const gfx::RecordingTexture*>(rig.table(1)[slot::dust].texture())->device(),
              rig.device(1).id());
    rig.release(0);
    EXPECT_TRUE(rig.table(0).isEmpty());
    EXPECT_FALSE(rig.table(1).isEmpty());
}

}  // namespace
