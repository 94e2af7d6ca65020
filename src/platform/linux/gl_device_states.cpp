/*
 * Holds back state changes so that they cost OpenGL calls only when something is drawn. Setters
 * write Direct3D's values into states_; at a draw, applyRenderStates compares them with
 * appliedRender_ and sends those that differ, and applyTextureStage sets up stage 0 from its kept
 * values. The material has a stale flag of its own, and filters are compared with what the texture
 * object last got. setDefaultStates runs on create and reset with the context current, and
 * invalidates the render-state record so that the states are sent in full.
 */
#include "platform/linux/gl_device.h"

#include <GL/glext.h>

#include "core/result.h"
#include "platform/linux/gl_state_tables.h"

// The state half of GlDevice: Direct3D's defaults, the states OpenGL has a
// counterpart for, kept in the shared state shadow with its blocks, and their
// translation into OpenGL when a draw needs them.
namespace {

using namespace gfx;

// One table row; state is a render state in the first table and a stage state type in the second.
// The tables also decide which states the setters accept, and applyRenderStates walks the first,
// so a new render state needs a row as well as a case in applyRenderState.
struct Default {
    std::uint32_t state, value;
};

// Direct3D 8's defaults for a device with an automatic depth buffer.
constexpr Default renderDefaults[] = {
    {RenderState::zEnable, 1},          {RenderState::fillMode, FillMode::solid},
    {RenderState::shadeMode, 2},        {RenderState::zWriteEnable, 1},
    {RenderState::alphaTestEnable, 0},  {RenderState::srcBlend, 2},
    {RenderState::destBlend, 1},        {RenderState::cullMode, Cull::counterClockwise},
    {RenderState::zFunc, 4},            {RenderState::alphaRef, 0},
    {RenderState::alphaFunc, 8},        {RenderState::ditherEnable, 0},
    {RenderState::alphaBlendEnable, 0}, {RenderState::fogEnable, 0},
    {RenderState::specularEnable, 0},   {RenderState::edgeAntialias, 0},
    {RenderState::stencilEnable, 0},    {RenderState::clipping, 1},
    {RenderState::lighting, 1},         {RenderState::ambient, 0},
    {RenderState::normalizeNormals, 0},
    {RenderState::vertexBlend, VertexBlend::disable},
    {RenderState::clipPlaneEnable, 0},  {RenderState::indexedVertexBlendEnable, 0},
};

constexpr Default stageDefaults[] = {
    {TextureStageState::colorOp, TextureOp::modulate},
    {TextureStageState::colorArg1, TextureArg::texture},
    {TextureStageState::colorArg2, TextureArg::current},
    {TextureStageState::alphaOp, TextureOp::selectArg1},
    {TextureStageState::alphaArg1, TextureArg::texture},
    {TextureStageState::alphaArg2, TextureArg::current},
    {TextureStageState::addressU, TextureAddress::wrap},
    {TextureStageState::addressV, TextureAddress::wrap},
    {TextureStageState::magFilter, TextureFilter::point},
    {TextureStageState::minFilter, TextureFilter::point},
    {TextureStageState::mipFilter, TextureFilter::none},
    {TextureStageState::texCoordIndex, 0},
    {TextureStageState::textureTransformFlags, TextureTransformFlags::disable},
};

bool isRenderState(std::uint32_t state) {
    for (const Default& d : renderDefaults)
        if (d.state == state) return true;
    return false;
}

bool isStageState(std::uint32_t type) {
    for (const Default& d : stageDefaults)
        if (d.state == type) return true;
    return false;
}

void enable(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

// One GL_COMBINE function: colour (GL_COMBINE_RGB) or alpha (GL_COMBINE_ALPHA).
void setCombine(bool alpha, std::uint32_t operation, std::uint32_t first, std::uint32_t second) {
    // The starting values pass the primary colour, the vertex or lit one, through unchanged; a
    // disabled operation leaves them as they are.
    glTables::Combine combine{GL_REPLACE, false, false};
    GLint source0 = GL_PRIMARY_COLOR, source1 = GL_PRIMARY_COLOR;
    if (operation == TextureOp::disable) {
        // Only alpha gets here: the diffuse alpha passes.
    } else if (glTables::combine(operation, combine)) {
        // GL_REPLACE reads source 0 alone, so an operation that picks its second argument needs
        // that one in slot 0.
        glTables::combineSource(combine.selectsSecond ? second : first, source0);
        glTables::combineSource(second, source1);
    }
    const GLenum operand = alpha ? GL_SRC_ALPHA : GL_SRC_COLOR;
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_COMBINE_ALPHA : GL_COMBINE_RGB, combine.function);
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_SOURCE0_ALPHA : GL_SOURCE0_RGB, source0);
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_OPERAND0_ALPHA : GL_OPERAND0_RGB, operand);
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_SOURCE1_ALPHA : GL_SOURCE1_RGB, source1);
    glTexEnvi(GL_TEXTURE_ENV, alpha ? GL_OPERAND1_ALPHA : GL_OPERAND1_RGB, operand);
}

// Direct3D packs alpha on top, OpenGL wants red first: 0xFF804000 becomes 0.502, 0.251, 0, 1.
void colourOf(std::uint32_t argb, GLfloat (&out)[4]) {
    out[0] = static_cast<GLfloat>((argb >> 16) & 0xFF) / 255.0f;
    out[1] = static_cast<GLfloat>((argb >> 8) & 0xFF) / 255.0f;
    out[2] = static_cast<GLfloat>(argb & 0xFF) / 255.0f;
    out[3] = static_cast<GLfloat>((argb >> 24) & 0xFF) / 255.0f;
}

}  // namespace

void GlDevice::setDefaultStates() {
    states_.forget();
    for (const Default& d : renderDefaults) states_.setRenderState(d.state, d.value);
    for (std::uint32_t stage = 0; stage < stageCount; ++stage) {
        for (const Default& d : stageDefaults) states_.setStageState(stage, d.state, d.value);
        // Each stage starts with the texture coordinates of its own number: stage 1 with set 1,
        // over the table's 0.
        states_.setStageState(stage, TextureStageState::texCoordIndex, stage);
    }
    for (std::uint32_t stage = 1; stage < stageCount; ++stage) {
        states_.setStageState(stage, TextureStageState::colorOp, TextureOp::disable);
        states_.setStageState(stage, TextureStageState::alphaOp, TextureOp::disable);
    }
    for (std::uint32_t i = 0; i < lightCount; ++i) {
        lightOn_[i] = false;
        glDisable(GL_LIGHT0 + i);
    }
    material_ = Material{};
    // The kept material has just changed, so the next lit draw must send it; OpenGL would
    // otherwise go on with the one from before the reset.
    materialApplied_ = false;
    transformsLoaded_ = false;
    appliedValid_ = false;
    stream_ = nullptr;
    vertexFormat_ = 0;
    // Once for the device: separate specular off, alpha never written.
    glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SINGLE_COLOR);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    applyRenderStates();
}

Result GlDevice::setRenderState(std::uint32_t state, std::uint32_t value) {
    if (!isRenderState(state)) return result::invalidCall;
    return states_.setRenderState(state, value);
}

Result GlDevice::setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                      std::uint32_t value) {
    if (stage >= stageCount || !isStageState(type)) return result::invalidCall;
    return states_.setStageState(stage, type, value);
}

Result GlDevice::setTexture(std::uint32_t stage, Texture* texture) {
    if (stage >= stageCount) return result::invalidCall;
    // The pointer is kept, not the texture, so the texture must live as long as a draw can use it.
    // Null is accepted and, for stage 0, turns texturing off at the draw; what stage 1 holds is
    // kept but not drawn.
    return states_.setTexture(stage, static_cast<GlTexture*>(texture));
}

void GlDevice::applyRenderStates() {
    for (const Default& d : renderDefaults) {
        const std::uint32_t value = states_.renderState(d.state);
        // appliedValid_ is false until a full pass is done, when the zeros in appliedRender_ say
        // nothing about OpenGL's real state; a kept value of 0 would otherwise be skipped.
        if (appliedValid_ && appliedRender_[d.state] == value) continue;
        applyRenderState(d.state, value);
        appliedRender_[d.state] = value;
    }
    appliedValid_ = true;
}

// States without an OpenGL counterpart (clipping, which OpenGL always does,
// edge antialiasing off, vertex blending off) are kept and change nothing; so
// does a value no table has.
void GlDevice::applyRenderState(std::uint32_t state, std::uint32_t value) {
    GLenum glValue = 0;
    switch (state) {
        case RenderState::zEnable: enable(GL_DEPTH_TEST, value != 0); return;
        case RenderState::zWriteEnable: glDepthMask(value ? GL_TRUE : GL_FALSE); return;
        case RenderState::zFunc:
            if (!glTables::compareFunction(value, glValue)) return;
            glDepthFunc(glValue);
            return;
        case RenderState::alphaTestEnable: enable(GL_ALPHA_TEST, value != 0); return;
        case RenderState::alphaRef:
        case RenderState::alphaFunc:
            // glAlphaFunc takes both values together, so a change of either sends the pair, read
            // from states_ and not from value. A reference of 128 becomes 128 / 255, about 0.502.
            if (!glTables::compareFunction(states_.renderState(RenderState::alphaFunc), glValue)) return;
            glAlphaFunc(glValue, static_cast<GLfloat>(states_.renderState(RenderState::alphaRef) & 0xFF) / 255.0f);
            return;
        case RenderState::alphaBlendEnable: enable(GL_BLEND, value != 0); return;
        case RenderState::srcBlend:
        case RenderState::destBlend: {
            // glBlendFunc likewise takes a pair. When both factors change, the first of the two
            // states already sends the final pair and the second repeats it. One factor unknown to
            // the table leaves the blending as it was.
            GLenum source = 0, destination = 0;
            if (!glTables::blendFactor(states_.renderState(RenderState::srcBlend), source) ||
                !glTables::blendFactor(states_.renderState(RenderState::destBlend), destination))
                return;
            glBlendFunc(source, destination);
            return;
        }
        case RenderState::cullMode: {
            glTables::Culling culling{};
            if (!glTables::culling(value, culling)) return;
            enable(GL_CULL_FACE, culling.enabled);
            // Back faces are the ones removed; which winding Direct3D wants culled is expressed by
            // the choice of front face.
            glFrontFace(culling.frontFace);
            glCullFace(GL_BACK);
            return;
        }
        case RenderState::fillMode:
            if (!glTables::fillMode(value, glValue)) return;
            glPolygonMode(GL_FRONT_AND_BACK, glValue);
            return;
        case RenderState::shadeMode:
            if (!glTables::shadeMode(value, glValue)) return;
            glShadeModel(glValue);
            return;
        case RenderState::ditherEnable: enable(GL_DITHER, value != 0); return;
        case RenderState::fogEnable: enable(GL_FOG, value != 0); return;
        case RenderState::stencilEnable: enable(GL_STENCIL_TEST, value != 0); return;
        case RenderState::lighting: enable(GL_LIGHTING, value != 0); return;
        case RenderState::normalizeNormals: enable(GL_NORMALIZE, value != 0); return;
        // No OpenGL switch is set for it: applyMaterial sends a black specular colour when it is
        // off, so the material has to go out again at the next lit draw.
        case RenderState::specularEnable: materialApplied_ = false; return;
        case RenderState::ambient: {
            GLfloat ambient[4];
            colourOf(value, ambient);
            glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
            return;
        }
        case RenderState::clipPlaneEnable:
            for (GLenum plane = 0; plane < 6; ++plane)
                enable(GL_CLIP_PLANE0 + plane, (value >> plane) & 1);
            return;
        default: return;
    }
}

void GlDevice::applyTextureStage() {
    GlTexture* texture = states_.texture(0);
    // Without a texture or a colour operation the primary colour goes out alone, whatever the
    // alpha operation says.
    if (stage0(TextureStageState::colorOp) == TextureOp::disable || texture == nullptr) {
        glDisable(GL_TEXTURE_2D);
        return;
    }
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture->name());
    applyStageFilters(*texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    setCombine(false, stage0(TextureStageState::colorOp), stage0(TextureStageState::colorArg1),
               stage0(TextureStageState::colorArg2));
    setCombine(true, stage0(TextureStageState::alphaOp), stage0(TextureStageState::alphaArg1),
               stage0(TextureStageState::alphaArg2));
}

namespace {
// Gives the bound texture one sampling parameter when it has another.
void setParameter(GLenum name, GLint wanted, GLint& held) {
    // held lives in the GlTexture and must match what OpenGL has; changing a parameter elsewhere
    // without it would make this skip a needed call.
    if (held == wanted) return;
    glTexParameteri(GL_TEXTURE_2D, name, wanted);
    held = wanted;
}
}  // namespace

// OpenGL keeps filters and addressing with the texture, Direct3D with the stage.
void GlDevice::applyStageFilters(GlTexture& texture) {
    GLint minFilter = GL_NEAREST, magFilter = GL_NEAREST, wrapU = GL_REPEAT, wrapV = GL_REPEAT;
    // OpenGL folds Direct3D's minifying and mipmap filters into one setting, as in
    // GL_LINEAR_MIPMAP_NEAREST, so both go into one lookup.
    glTables::minifyingFilter(stage0(TextureStageState::minFilter),
                              stage0(TextureStageState::mipFilter), minFilter);
    glTables::textureFilter(stage0(TextureStageState::magFilter), magFilter);
    glTables::textureAddress(stage0(TextureStageState::addressU), wrapU);
    glTables::textureAddress(stage0(TextureStageState::addressV), wrapV);
    setParameter(GL_TEXTURE_MIN_FILTER, minFilter, texture.minFilter);
    setParameter(GL_TEXTURE_MAG_FILTER, magFilter, texture.magFilter);
    setParameter(GL_TEXTURE_WRAP_S, wrapU, texture.wrapU);
    setParameter(GL_TEXTURE_WRAP_T, wrapV, texture.wrapV);
}

void GlDevice::applyMaterial() {
    // Cleared by setMaterial, by a change of specularEnable and by setDefaultStates; drawPrimitive
    // calls this only with lighting on, so unlit draws leave a stale material waiting.
    if (materialApplied_) return;
    const ColorValue none{0, 0, 0, 0};
    const ColorValue& specular =
        states_.renderState(RenderState::specularEnable) ? material_.specular : none;
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, &material_.diffuse.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, &material_.ambient.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, &specular.r);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, &material_.emissive.r);
    // OpenGL takes a shininess of 0 to 128 and rejects others, which would leave the old one in
    // force: a power of 200 goes out as 128.
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS,
                material_.power < 0 ? 0 : (material_.power > 128 ? 128 : material_.power));
    materialApplied_ = true;
}

// While a block is being recorded, setTransform, setLight, lightEnable and setMaterial answer
// invalidCall, as their values lie outside states_ and no block could carry them.
Result GlDevice::beginStateBlock() { return states_.beginBlock(); }

Result GlDevice::endStateBlock(std::uint32_t& token) { return states_.endBlock(token); }

// Applying a block only changes the kept values; the next draw translates them.
Result GlDevice::applyStateBlock(std::uint32_t token) { return states_.applyBlock(token); }

Result GlDevice::captureStateBlock(std::uint32_t token) { return states_.captureBlock(token); }

Result GlDevice::deleteStateBlock(std::uint32_t token) { return states_.deleteBlock(token); }
