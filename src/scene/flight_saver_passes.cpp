/*
 * Draws the textured 3D layers of a frame, from the sky to the dust, through small groups of
 * device states that the passes apply at their start and end. Bodies, flare, dust and camera come
 * from scene_, buffers and textures from the current screen's slots, and the sprites share one
 * quad drawer and the inverse view matrix that renderScene takes beforehand. The passes lean on
 * each other's leftovers: from the glows on they end with blending, lighting and depth testing
 * off, so skipping the optional labels or dust leaves those states the same.
 */
#include "gfx/d3dx.h"
#include "scene/flight_saver.h"
#include "scene/pass_states.h"
#include "scene/scene_geometry.h"
#include "scene/sprite_placement.h"

namespace RenderState = gfx::RenderState;
namespace TextureStageState = gfx::TextureStageState;

namespace {

constexpr std::uint32_t on = 1, off = 0;
// Grey ambient light that also reaches a body's dark side, before the material's ambient colour
// scales it: 0x99 is 153 of 255, or 0.6 of full strength, and 0x44 is 68, about 0.27.
constexpr std::uint32_t ambientBright = 0x00999999, ambientDim = 0x00444444;
// drawRings uses these two angles instead of the record's own tilt, which drawPlanets gives the
// body, so changing one does not move the other.
constexpr float saturnRingTilt = 0.7853982f;  // pi / 4
constexpr float uranusRingTilt = 1.5707964f;  // pi / 2
constexpr float skyDrop = -0.3f;              // the sky sits this much lower in view space

// The groups the passes apply at their start and end. A state no pass names
// keeps what the pass before left.
constexpr StateGroup lightOn = states({{StateKind::render, RenderState::lighting, on},
                                       {StateKind::lightEnable, 0, on}});
// Light 0 goes off together with the lighting state, so a later lit pass must enable both again.
constexpr StateGroup lightOff = states({{StateKind::render, RenderState::lighting, off},
                                        {StateKind::lightEnable, 0, off}});
constexpr StateGroup light0On = states({{StateKind::lightEnable, 0, on}});
// A body's world matrix scales its unit normals by its radius; left so, light 0
// would reach each body at a radius'th of its strength and leave the giants dark.
constexpr StateGroup normalsNormalised =
    states({{StateKind::render, RenderState::normalizeNormals, on}});
constexpr StateGroup normalsAsGiven =
    states({{StateKind::render, RenderState::normalizeNormals, off}});
// The result is source x alpha + destination x (1 - alpha): at alpha 0.25 a texel gives a quarter
// of its colour and keeps three quarters of what is there, so whatever lies behind must be drawn
// first.
constexpr StateGroup blendOver =
    states({{StateKind::render, RenderState::alphaBlendEnable, on},
            {StateKind::render, RenderState::srcBlend, gfx::Blend::srcAlpha},
            {StateKind::render, RenderState::destBlend, gfx::Blend::invSrcAlpha}});
// The destination keeps its own weight: flares and labels add light.
constexpr StateGroup blendAdd =
    states({{StateKind::render, RenderState::alphaBlendEnable, on},
            {StateKind::render, RenderState::srcBlend, gfx::Blend::srcAlpha},
            {StateKind::render, RenderState::destBlend, gfx::Blend::destAlpha}});
constexpr StateGroup blendOff = states({{StateKind::render, RenderState::alphaBlendEnable, off}});
constexpr StateGroup depthOn = states({{StateKind::render, RenderState::zEnable, on}});
// With zEnable off Direct3D neither compares nor writes depth, so a draw lands on top of what is
// there, however far away it is.
constexpr StateGroup depthOff = states({{StateKind::render, RenderState::zEnable, off}});
// The passes after the sky do not name this state: the depthWriteOn that ends drawSkyBox is what
// lets planets and rings hide later draws behind them.
constexpr StateGroup depthWriteOn = states({{StateKind::render, RenderState::zWriteEnable, on}});
constexpr StateGroup depthWriteOff = states({{StateKind::render, RenderState::zWriteEnable, off}});
// drawSkyBox applies this and no group here undoes it, so the passes after the sky rely on these
// two filters as well.
constexpr StateGroup anisotropic =
    states({{StateKind::stage0, TextureStageState::minFilter, gfx::TextureFilter::anisotropic},
            {StateKind::stage0, TextureStageState::magFilter, gfx::TextureFilter::anisotropic}});
// A face's edge texels would otherwise be filtered with the opposite edge's,
// drawing a line where two faces meet.
constexpr StateGroup clampedAddressing =
    states({{StateKind::stage0, TextureStageState::addressU, gfx::TextureAddress::clamp},
            {StateKind::stage0, TextureStageState::addressV, gfx::TextureAddress::clamp}});
constexpr StateGroup wrappedAddressing =
    states({{StateKind::stage0, TextureStageState::addressU, gfx::TextureAddress::wrap},
            {StateKind::stage0, TextureStageState::addressV, gfx::TextureAddress::wrap}});
// Planets, rings and names are drawn from far and small to near and large:
// blending their two nearest levels keeps a far one smooth (a soft small word,
// a ring without broken bands) and a near one crisp.
constexpr StateGroup mipmapsBlended =
    states({{StateKind::stage0, TextureStageState::mipFilter, gfx::TextureFilter::linear}});
constexpr StateGroup mipmapsOff =
    states({{StateKind::stage0, TextureStageState::mipFilter, gfx::TextureFilter::none}});
// The diffuse colour tints the texture: a texel of 0.8 under a diffuse of 0.5 gives 0.4.
constexpr StateGroup colourTimesDiffuse =
    states({{StateKind::stage0, TextureStageState::colorOp, gfx::TextureOp::modulate},
            {StateKind::stage0, TextureStageState::colorArg1, gfx::TextureArg::texture},
            {StateKind::stage0, TextureStageState::colorArg2, gfx::TextureArg::diffuse}});
constexpr StateGroup alphaTimesDiffuse =
    states({{StateKind::stage0, TextureStageState::alphaOp, gfx::TextureOp::modulate},
            {StateKind::stage0, TextureStageState::alphaArg1, gfx::TextureArg::texture},
            {StateKind::stage0, TextureStageState::alphaArg2, gfx::TextureArg::diffuse}});
// Names just the operation, so alpha comes from whatever alphaArg1 holds; after alphaTimesDiffuse
// that is the texture.
constexpr StateGroup textureAlpha =
    states({{StateKind::stage0, TextureStageState::alphaOp, gfx::TextureOp::selectArg1}});
// Stays in force after the flares until drawPlanets sets its own ambient, so dust, and the glows
// of the next frame, get no ambient light either.
constexpr StateGroup noAmbient = states({{StateKind::render, RenderState::ambient, 0}});
constexpr StateGroup cullNone = states({{StateKind::render, RenderState::cullMode, gfx::Cull::none}});
constexpr StateGroup cullBack =
    states({{StateKind::render, RenderState::cullMode, gfx::Cull::counterClockwise}});

gfx::Material uniformMaterial(float value) {
    const gfx::ColorValue c{value, value, value, value};
    return gfx::Material{c, c, c, c, 0};
}

// Emissive repeats the diffuse colour so that a flare shows its colour whatever angle light 0
// makes with the quad. The diffuse alpha of 0 works while stage 0 takes its alpha from the
// texture; multiplied by diffuse, the source weight would be 0 and the flare would disappear.
gfx::Material flareMaterial(const ColourRgb& colour) {
    gfx::Material material;
    material.diffuse = gfx::ColorValue{colour.r, colour.g, colour.b, 0};
    material.emissive = material.diffuse;
    return material;
}

// Scaling x RotationY(spin) x RotationZ(tilt) x Translation(position).
gfx::Matrix spinningBody(float radius, float spin, float tilt, const gfx::Vector3& position) {
    // Row vectors meet the leftmost factor first, so a body spins about its own axis before that
    // axis is tilted, and is moved last; translating earlier would swing it round the origin. step
    // is scratch space for each factor, and world is both input and result, so matrixMultiply must
    // accept the same matrix in both places.
    gfx::Matrix world, step;
    gfx::matrixScaling(world, radius, radius, radius);
    gfx::matrixMultiply(world, world, gfx::matrixRotationY(step, spin));
    gfx::matrixMultiply(world, world, gfx::matrixRotationZ(step, tilt));
    gfx::matrixMultiply(world, world,
                        gfx::matrixTranslation(step, position.x, position.y, position.z));
    return world;
}

}  // namespace

// Rests on inverseView_, which renderScene refreshes before the first pass; called earlier, it
// would turn sprites towards the previous frame's camera.
gfx::Matrix FlightSaver::cameraFacing(const gfx::Vector3& scale,
                                      const gfx::Vector3& position) const {
    return cameraFacingWorld(inverseView_, scale, position);
}

// Draws four strip vertices as two triangles. The caller sets the world matrix, material and
// states first, and stride must be the size of the vertex type that vertexFormat describes, or the
// device reads the vertices at wrong offsets.
void FlightSaver::drawSpriteQuad(int quadSlot, std::uint32_t vertexFormat, std::uint32_t stride,
                                 int textureSlot) {
    gfx::Device& device = *currentDevice();
    device.setStreamSource(0, current()[quadSlot].buffer(), stride);
    device.setTexture(0, current()[textureSlot].texture());
    device.setVertexShader(vertexFormat);
    device.drawPrimitive(gfx::PrimitiveType::triangleStrip, 0, 2);
}

// Draws the six faces first and with depth off, so the cleared depth buffer stays untouched and
// the later bodies cover the sky whatever the size of the box.
void FlightSaver::drawSkyBox() {
    gfx::Device& device = *currentDevice();
    applyStates(device, {anisotropic, clampedAddressing, depthOff, depthWriteOff});
    gfx::Matrix identity;
    device.setTransform(gfx::TransformType::world, gfx::matrixIdentity(identity));
    device.setVertexShader(gfx::VertexFormat::textured);
    device.setStreamSource(0, current()[slot::skyBox].buffer(), sizeof(TexturedVertex));
    device.setMaterial(uniformMaterial(1));

    // The sky turns with the camera but never moves with it.
    const gfx::Matrix& view = scene_.flight().viewMatrix();
    gfx::Matrix skyView = view;
    // Row 3 holds the view's translation; clearing it keeps the camera at the middle of the sky
    // wherever the flight goes, apart from the drop along y.
    skyView.m[3][0] = 0;
    skyView.m[3][1] = skyDrop;
    skyView.m[3][2] = 0;
    device.setTransform(gfx::TransformType::view, skyView);
    for (int face = 0; face < 6; ++face) {
        device.setTexture(0, current()[slot::firstSkyFace + face].texture());
        // The faces lie one after another in a single buffer, four vertices each: face 2 starts at
        // vertex 8.
        device.drawPrimitive(gfx::PrimitiveType::triangleStrip, 4 * static_cast<std::uint32_t>(face), 2);
    }
    // Later passes need the real view; with the sky's they would lose the camera's position.
    device.setTransform(gfx::TransformType::view, view);
    applyStates(device, {depthOn, depthWriteOn, wrappedAddressing});
}

// Draws the glows as blended sprites beneath the bodies: depth is off and the planets come later,
// so a planet covers the middle of its own glow. Glows overlap one another in record order, not by
// distance.
void FlightSaver::drawGlows() {
    gfx::Device& device = *currentDevice();
    applyStates(device, {blendOver, colourTimesDiffuse, depthOff, lightOn});
    const auto& planets = scene_.planets();
    for (int k = 0; k < body::count; ++k) {
        const PlanetRecord& record = planets[k];
        if (!record.glowShown) continue;
        const float size = record.glowSize;
        device.setTransform(gfx::TransformType::world,
                            cameraFacing({size, size, size}, record.position));
        device.setMaterial(record.glowMaterial);
        drawSpriteQuad(slot::spriteQuad, gfx::VertexFormat::textured, sizeof(TexturedVertex),
                       k == body::sun ? slot::sunGlow : slot::planetGlow);
    }
    applyStates(device, {blendOff, lightOff});
}

// Draws opaque lit spheres, blending being off since the glow pass. The depth test lets a nearer
// planet hide a farther one whatever the record order.
void FlightSaver::drawPlanets() {
    gfx::Device& device = *currentDevice();
    // Lighting itself is switched on again before each planet.
    const StateGroup ambient = states({{StateKind::render, RenderState::ambient,
                                        settings_.moreAmbient ? ambientBright : ambientDim}});
    applyStates(device, {depthOn, light0On, ambient, normalsNormalised, mipmapsBlended});
    // In radians: one turn takes 2 pi x 6, about 37.7 units of application time. The planets share
    // this angle, and drawRings uses the same formula so that a ring turns with its planet.
    const float spin = appTime() / 6;
    const auto& planets = scene_.planets();
    // Record 0, the Sun, gets no sphere; its glow sprite stands in for one.
    for (int k = 1; k < body::count; ++k) {
        const PlanetRecord& record = planets[k];
        // Picks both the buffer slot and the vertex count, so it must stay within 0 to 4 and the
        // sphere slots must be consecutive.
        const auto level = static_cast<std::size_t>(record.detailLevel);
        device.setRenderState(RenderState::lighting, on);
        device.setTransform(gfx::TransformType::world,
                            spinningBody(record.radius, spin, record.tilt, record.position));
        device.setVertexShader(gfx::VertexFormat::lit);
        device.setStreamSource(0, current()[slot::firstSphere + static_cast<int>(level)].buffer(),
                               sizeof(LitVertex));
        device.setMaterial(record.bodyMaterial);
        device.setTexture(0, current()[slot::surfaceBase + k].texture());
        // A strip of n vertices makes n - 2 triangles: 100 vertices make 98. The count is unsigned
        // and 0 would wrap to a huge number, so the geometry must be built first.
        device.drawPrimitive(gfx::PrimitiveType::triangleStrip, 0, counts_.spheres[level] - 2);
    }
    applyStates(device, {depthOff, lightOff, normalsAsGiven, mipmapsOff});
}

// Draws the rings after the spheres, so that the depth test hides the part behind a planet and
// blending lets the planet show through the part in front.
void FlightSaver::drawRings() {
    gfx::Device& device = *currentDevice();
    // Rings are seen from both sides.
    applyStates(device, {cullNone, blendOver, depthOn, lightOn, normalsNormalised, mipmapsBlended});
    struct Ring {
        int record, ringSlot;
        float tilt;
        std::uint32_t vertices;
    };
    const Ring rings[] = {{body::saturn, slot::saturnRing, saturnRingTilt, counts_.saturnRing},
                          {body::uranus, slot::uranusRing, uranusRingTilt, counts_.uranusRing}};
    const float spin = appTime() / 6;
    for (const Ring& ring : rings) {
        const PlanetRecord& planet = scene_.planets()[ring.record];
        // Scaling by the planet's radius means the ring's vertices are measured in planet radii.
        device.setTransform(gfx::TransformType::world,
                            spinningBody(planet.radius, spin, ring.tilt, planet.position));
        device.setVertexShader(gfx::VertexFormat::lit);
        device.setStreamSource(0, current()[ring.ringSlot].buffer(), sizeof(LitVertex));
        device.setMaterial(planet.bodyMaterial);
        device.setTexture(0, current()[slot::ringTexture].texture());
        device.drawPrimitive(gfx::PrimitiveType::triangleStrip, 0, ring.vertices - 2);
    }
    applyStates(device, {blendOff, depthOff, lightOff, cullBack, normalsAsGiven, mipmapsOff});
}

// Draws the flare over everything so far, without a depth test. The placed fields are fresh just
// while the flare is visible, so a hidden flare must not be drawn from them.
void FlightSaver::drawFlares() {
    gfx::Device& device = *currentDevice();
    applyStates(device, {noAmbient, blendAdd, colourTimesDiffuse, depthOff, lightOn});
    if (scene_.flareVisible()) {
        for (const FlareElement& element : scene_.flare()) {
            const float size = element.placedSize;
            device.setTransform(gfx::TransformType::world,
                                cameraFacing({size, size, size}, element.placedPosition));
            device.setMaterial(flareMaterial(element.colour));
            drawSpriteQuad(slot::litSpriteQuad, gfx::VertexFormat::lit, sizeof(LitVertex),
                           slot::firstFlare + element.textureKind);
        }
    }
    // Applied even when the flare is hidden, because drawLabels counts on the lighting being off.
    applyStates(device, {blendOff, lightOff});
}

// Draws names from the farthest body to the nearest, so that a near one blends over those behind
// it, while the depth test lets planets hide names.
void FlightSaver::drawLabels() {
    gfx::Device& device = *currentDevice();
    // Labels are unlit: the light stays off from the flare pass.
    applyStates(device, {blendAdd, depthOn, mipmapsBlended});
    const auto& planets = scene_.planets();
    for (const PlanetDistance& entry : scene_.drawOrder()) {
        const int k = entry.index;
        const PlanetRecord& record = planets[k];
        if (!record.glowShown) continue;
        const float r = record.radius;
        // Halving the height scale gives the label its proportions: a radius of 2 makes it 8 wide
        // and 2 high.
        device.setTransform(gfx::TransformType::world,
                            cameraFacing({r, r / 2, r / 2}, labelCentre(record, k)));
        device.setMaterial(scene_.labelMaterial());
        drawSpriteQuad(slot::labelQuad, gfx::VertexFormat::textured, sizeof(TexturedVertex),
                       slot::firstLabel + k);
    }
    applyStates(device, {depthOff, blendOff, mipmapsOff});
}

void FlightSaver::drawDust() {
    gfx::Device& device = *currentDevice();
    // Dust fades through its material's alpha, so alpha is modulated too.
    applyStates(device, {blendOver, alphaTimesDiffuse, colourTimesDiffuse, depthOn, lightOn});
    for (const DustParticle& particle : scene_.dust().particles()) {
        if (!particle.alive) continue;
        const float size = particle.size;
        device.setTransform(gfx::TransformType::world,
                            cameraFacing({size, size, size}, particle.position));
        device.setMaterial(particle.material);
        drawSpriteQuad(slot::spriteQuad, gfx::VertexFormat::textured, sizeof(TexturedVertex),
                       slot::dust);
    }
    // textureAlpha matters beyond this pass: flare materials have a diffuse alpha of 0, so with
    // alpha still modulated the next frame's flares would vanish.
    applyStates(device, {blendOff, lightOff, depthOff, textureAlpha});
}
