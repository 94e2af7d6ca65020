/*
 * Builds and releases the device objects of one screen at a time, along with the light, the
 * scene's start and the soundtrack. selectScreenResources picks the slot table, and the functions
 * below it work on whatever current() returns. Creation goes from screen size and text scale
 * through geometry and textures to scene, light, fonts and sound, and stops at the first geometry
 * or texture failure. Array positions are turned into slot numbers by adding a base, so array
 * order and slot order must change together.
 */
#include <utility>

#include "gfx/d3dx.h"
#include "gfx/texture_loader.h"
#include "resource_ids.h"
#include "scene/flight_saver.h"
#include "scene/scene_geometry.h"

namespace {

constexpr const char* textureResourceType = "DDS";

// Sky faces +X, -X, +Y, -Y, +Z, -Z: the normal set and the denser "Stars" set.
constexpr int skyFaces[6] = {IDR_SKY_POS_X, IDR_SKY_NEG_X, IDR_SKY_POS_Y,
                             IDR_SKY_NEG_Y, IDR_SKY_POS_Z, IDR_SKY_NEG_Z};
// Same face order as skyFaces, since loadTextures puts element k of either array in slot
// firstSkyFace + k.
constexpr int starFaces[6] = {IDR_STARS_POS_X, IDR_STARS_NEG_X, IDR_STARS_POS_Y,
                              IDR_STARS_NEG_Y, IDR_STARS_POS_Z, IDR_STARS_NEG_Z};
// Catalogue records 1 to 9.
constexpr int surfaces[9] = {IDR_SURFACE_PLUTO,  IDR_SURFACE_NEPTUNE, IDR_SURFACE_URANUS,
                             IDR_SURFACE_SATURN, IDR_SURFACE_JUPITER, IDR_SURFACE_MARS,
                             IDR_SURFACE_EARTH,  IDR_SURFACE_VENUS,   IDR_SURFACE_MERCURY};
// Slots 62 to 66.
constexpr int sprites[5] = {IDR_PLANET_GLOW, IDR_SUN_GLOW, IDR_FLARE_CIRCLE, IDR_FLARE_BURST,
                            IDR_DUST};
// Catalogue records 0 to 9.
constexpr int labels[10] = {IDR_LABEL_SUN,     IDR_LABEL_PLUTO, IDR_LABEL_NEPTUNE,
                            IDR_LABEL_URANUS,  IDR_LABEL_SATURN, IDR_LABEL_JUPITER,
                            IDR_LABEL_MARS,    IDR_LABEL_EARTH, IDR_LABEL_VENUS,
                            IDR_LABEL_MERCURY};

struct RingShape {
    int slotIndex;
    float outerRadius, innerRadius;
};
// Radii in planet radii: the ring pass scales by the planet.
constexpr RingShape saturnRing{slot::saturnRing, 1.8f, 1.2f};
constexpr RingShape uranusRing{slot::uranusRing, 1.24f, 1.1f};

struct FontEntry {
    const char* face;
    std::uint32_t height, flags;
};
// Slots 0, 1, 2: frame rate, information panel, preview title; all bold.
constexpr FontEntry fonts[3] = {{"Arial", 12, 1}, {"Tahoma", 14, 1}, {"Tahoma", 11, 1}};

gfx::Light makeLight0() {
    gfx::Light light;
    light.type = gfx::LightType::directional;
    light.diffuse = gfx::ColorValue{1, 1, 1, 0};
    light.direction = lightDirection;
    return light;
}

}  // namespace

// An index past the tables is ignored and the earlier choice stays in force.
void FlightSaver::selectScreenResources(std::uint32_t outputIndex) {
    if (outputIndex < tables_.size()) current_ = &tables_[outputIndex];
}

Result FlightSaver::createSceneResources() {
    // Without a device there is nothing to build, and that counts as success.
    if (!currentDevice()) return result::ok;
    gfx::Device& device = *currentDevice();
    // The size comes first because scaleFor reads it, and createFonts later needs the resulting
    // textScale.
    current().overlayWidth = renderArea().width();
    current().overlayHeight = renderArea().height();
    // The preview's title keeps its pixels.
    current().textScale =
        runMode() == RunMode::Preview
            ? 1
            : overlayText::scaleFor(textSizing_, current().overlayWidth, current().overlayHeight);

    gfx::Matrix view;
    gfx::matrixLookAtLH(view, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    device.setTransform(gfx::TransformType::view, view);
    device.setRenderState(gfx::RenderState::ditherEnable, 1);
    device.setRenderState(gfx::RenderState::specularEnable, 0);

    // On failure the slots filled so far stay filled until a release or a later build empties
    // them.
    if (failed(buildStaticGeometry())) return result::fail;
    if (failed(loadTextures())) return result::fail;
    scene_.initScene(settings_, resources_, appTime());
    light0_ = makeLight0();
    device.setLight(0, light0_);
    createFonts();
    if (audioActive()) startSoundtrack();
    return result::ok;
}

Result FlightSaver::releaseSceneResources() {
    releaseFonts();
    SceneResources& table = current();
    table.emptyRange(slot::skyBox, slot::uranusRing);
    table.emptyRange(slot::firstSkyFace, slot::firstSkyFace + 5);
    table.emptyRange(slot::firstSphere, slot::firstSphere + 4);
    // One range covers slots 40 to 59, surfaces and labels together; slot 40 gets no surface and
    // is simply empty.
    table.emptyRange(slot::surfaceBase, slot::firstLabel + 9);
    table.emptyRange(slot::ringTexture, slot::ringTexture);
    table.emptyRange(slot::planetGlow, slot::dust);
    if (audioActive()) releaseSoundtrack();
    return result::ok;
}

// Their results are not looked at: a font that cannot draw draws nothing.
void FlightSaver::createFonts() {
    for (int i = 0; i < 3; ++i) {
        current()[i].empty();
        // At scale 0.75 the heights 12, 14 and 11 become 9, 11 and 8, as halves round up.
        const std::uint32_t height = overlayText::scaledPixels(fonts[i].height, current().textScale);
        current()[i].hold(std::make_unique<TextFont>(fonts[i].face, height, fonts[i].flags, glyphs_));
        TextFont& font = *current()[i].font();
        font.attachDevice(*currentDevice());
        font.createDrawingState();
    }
}

void FlightSaver::releaseFonts() {
    // font() is null in a slot that was never filled, as after a failed texture load, and then
    // there is nothing to undo.
    if (TextFont* font = current()[slot::frameRateFont].font()) {
        font->releaseDrawingState();
        font->detachDevice();
    }
    current().emptyRange(slot::frameRateFont, slot::titleFont);
}

// Each group of slots is emptied before it is filled, so building again never leaks.
Result FlightSaver::buildStaticGeometry() {
    gfx::Device& device = *currentDevice();
    SceneResources& table = current();
    table.emptyRange(slot::skyBox, slot::uranusRing);
    // One row per buffer of known size: its slot, its builder, its vertex count and the member
    // that keeps that count.
    struct Fixed {
        int slotIndex;
        std::unique_ptr<gfx::VertexBuffer> (*build)(gfx::Device&);
        std::uint32_t vertices;
        std::uint32_t* count;
    };
    const Fixed fixed[] = {
        {slot::skyBox, buildSkyBox, geometry::skyBoxVertices, &counts_.skyBox},
        {slot::spriteQuad, buildSpriteQuad, geometry::quadVertices, &counts_.spriteQuad},
        {slot::labelQuad, buildLabelQuad, geometry::quadVertices, &counts_.labelQuad},
        {slot::litSpriteQuad, buildLitSpriteQuad, geometry::quadVertices, &counts_.litSpriteQuad},
    };
    for (const Fixed& f : fixed) {
        *f.count = f.vertices;
        // A builder reports failure with a null pointer, which leaves the slot without a buffer
        // for the check below to catch.
        table[f.slotIndex].hold(f.build(device));
        if (!table[f.slotIndex].buffer()) return result::fail;
    }

    table.emptyRange(slot::firstSphere, slot::firstSphere + 4);
    for (std::uint32_t level = 0; level < geometry::sphereLevels; ++level) {
        // Doubles per level: 4, 8, 16, 32, 64 stacks and slices. By buildSphere's formula level 0
        // has 2 x 4 x 5 = 40 vertices and level 4 has 2 x 64 x 65 = 8320.
        const std::uint32_t detail = 4u << level;
        const int index = slot::firstSphere + static_cast<int>(level);
        table[index].hold(buildSphere(device, detail, detail, counts_.spheres[level]));
        if (!table[index].buffer()) return result::fail;
    }

    // Each ring has 2 x (64 + 1) = 130 vertices. The count travels as a pointer so that the copied
    // pair still writes into counts_.
    for (const auto& [ring, count] : {std::pair{saturnRing, &counts_.saturnRing},
                                      std::pair{uranusRing, &counts_.uranusRing}}) {
        table[ring.slotIndex].hold(buildRing(device, ring.outerRadius, ring.innerRadius,
                                             geometry::ringSegments, *count));
        if (!table[ring.slotIndex].buffer()) return result::fail;
    }
    return result::ok;
}

Result FlightSaver::loadTextures() {
    SceneResources& table = current();
    table.emptyRange(slot::firstSkyFace, slot::firstSkyFace + 5);
    table.emptyRange(slot::surfaceBase, slot::surfaceBase + 9);
    table.emptyRange(slot::planetGlow, slot::dust);

    // The setting is read at load time, so a change shows only once the textures are loaded again.
    const int* faces = settings_.moreStars ? starFaces : skyFaces;
    for (int k = 0; k < 6; ++k) {
        const Result r = loadTextureResource(faces[k], slot::firstSkyFace + k);
        if (failed(r)) return r;
    }
    // Record 0, the Sun, has no surface here, hence the + 1: Pluto goes to slot 41 and Mercury to
    // slot 49.
    for (int k = 0; k < 9; ++k) {
        const Result r = loadTextureResource(surfaces[k], slot::surfaceBase + 1 + k,
                                             TextureLevels::fullChain);
        if (failed(r)) return r;
    }
    for (int k = 0; k < 5; ++k) {
        const Result r = loadTextureResource(sprites[k], slot::planetGlow + k);
        if (failed(r)) return r;
    }
    table[slot::ringTexture].empty();
    const Result ring = loadTextureResource(IDR_RING, slot::ringTexture, TextureLevels::fullChain);
    if (failed(ring)) return ring;
    table.emptyRange(slot::firstLabel, slot::firstLabel + 9);
    // The labels do include the Sun, so k is the record number itself: slot 50 for the Sun, 59 for
    // Mercury.
    for (int k = 0; k < 10; ++k) {
        const Result r =
            loadTextureResource(labels[k], slot::firstLabel + k, TextureLevels::fullChain);
        if (failed(r)) return r;
    }
    return result::ok;
}

// A missing or empty resource leaves the slot empty, which reads as E_FAIL.
Result FlightSaver::loadTextureResource(int resourceId, int slotIndex, TextureLevels levels) {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    // The byte count is passed on as 32 bits, so a larger resource is treated like a missing one
    // rather than cut short by the cast.
    if (resources_.find(textureResourceType, resourceId, data, size) && size > 0 &&
        size <= UINT32_MAX) {
        std::unique_ptr<gfx::Texture> texture;
        const auto bytes = static_cast<std::uint32_t>(size);
        const Result r =
            levels == TextureLevels::fullChain
                ? gfx::createMipmappedTextureFromFileInMemory(*currentDevice(), data, bytes, texture)
                : gfx::createTextureFromFileInMemory(*currentDevice(), data, bytes, texture);
        if (failed(r)) return r;
        current()[slotIndex].hold(std::move(texture));
    }
    // Callers empty the slot beforehand; otherwise an old texture would turn a missing resource
    // into success.
    return current()[slotIndex].texture() ? result::ok : result::fail;
}
