/*
 * Records the font's render and texture stage states into a device state block and hands back its
 * token. Between beginStateBlock and endStateBlock a Direct3D device stores the states it is given
 * instead of applying them, so the current drawing state is left alone. The fixed values come from
 * two constant tables; the atlas and the depth test come from the caller.
 */
#include "text/font_state_block.h"

namespace {

using namespace gfx;

struct RenderStateValue {
    std::uint32_t state, value;
};

struct StageStateValue {
    std::uint32_t stage, type, value;
};

// After D3DRS_ZENABLE, which depends on the font.
constexpr RenderStateValue renderStates[] = {
    {RenderState::alphaBlendEnable, 1},
    {RenderState::srcBlend, Blend::srcAlpha},
    {RenderState::destBlend, Blend::invSrcAlpha},
    {RenderState::alphaTestEnable, 1},
    {RenderState::alphaRef, 8},
    {RenderState::alphaFunc, Compare::greaterEqual},
    {RenderState::fillMode, FillMode::solid},
    {RenderState::cullMode, Cull::counterClockwise},
    {RenderState::stencilEnable, 0},
    {RenderState::clipping, 1},
    {RenderState::edgeAntialias, 0},
    {RenderState::clipPlaneEnable, 0},
    {RenderState::vertexBlend, VertexBlend::disable},
    {RenderState::indexedVertexBlendEnable, 0},
    {RenderState::fogEnable, 0},
};

// The atlas is white with the coverage in its alpha, so modulating by the vertex colour gives text
// in that colour, with its alpha scaled by the coverage. Disabling stage 1 ends the blending
// there, whatever the caller had set up.
constexpr StageStateValue stageStates[] = {
    {0, TextureStageState::colorOp, TextureOp::modulate},
    {0, TextureStageState::colorArg1, TextureArg::texture},
    {0, TextureStageState::colorArg2, TextureArg::diffuse},
    {0, TextureStageState::alphaOp, TextureOp::modulate},
    {0, TextureStageState::alphaArg1, TextureArg::texture},
    {0, TextureStageState::alphaArg2, TextureArg::diffuse},
    {0, TextureStageState::minFilter, TextureFilter::point},
    {0, TextureStageState::magFilter, TextureFilter::point},
    {0, TextureStageState::mipFilter, TextureFilter::none},
    {0, TextureStageState::texCoordIndex, 0},
    {0, TextureStageState::textureTransformFlags, TextureTransformFlags::disable},
    {1, TextureStageState::colorOp, TextureOp::disable},
    {1, TextureStageState::alphaOp, TextureOp::disable},
};

}  // namespace

Result recordFontStateBlock(gfx::Device& device, gfx::Texture* atlas, bool depthTested,
                            std::uint32_t& token) {
    const Result r = device.beginStateBlock();
    // After a failed begin nothing is being recorded, so there is no block to end.
    if (failed(r)) return r;
    // The block refers to this very texture, so a new atlas needs a new block.
    device.setTexture(0, atlas);
    device.setRenderState(RenderState::zEnable, depthTested ? 1 : 0);
    for (const RenderStateValue& s : renderStates) device.setRenderState(s.state, s.value);
    for (const StageStateValue& s : stageStates) {
        device.setTextureStageState(s.stage, s.type, s.value);
    }
    return device.endStateBlock(token);
}
