/*
 * Compares the project's graphics constants with those of the Direct3D 8 header while compiling.
 * It defines nothing to call and does nothing at run time. The assertions are grouped by the
 * enumeration or flag set they cover, and a new constant is guarded only once it is added to its
 * group.
 */
#include <d3d8.h>

#include "core/result.h"
#include "gfx/image.h"
#include "gfx/types.h"

// Our numbers for formats, states and flags are Direct3D 8's own; the binding
// passes them through unchanged, so any drift must stop the build.
namespace {

using namespace gfx;

static_assert(LightType::point == D3DLIGHT_POINT && LightType::spot == D3DLIGHT_SPOT &&
              LightType::directional == D3DLIGHT_DIRECTIONAL);
// The letters run from the highest bits down, so a8r8g8b8 has alpha in the top byte. An x marks
// bits that are present but unused.
static_assert(Format::r8g8b8 == D3DFMT_R8G8B8 && Format::a8r8g8b8 == D3DFMT_A8R8G8B8 &&
              Format::x8r8g8b8 == D3DFMT_X8R8G8B8 && Format::r5g6b5 == D3DFMT_R5G6B5 &&
              Format::x1r5g5b5 == D3DFMT_X1R5G5B5 && Format::a1r5g5b5 == D3DFMT_A1R5G5B5 &&
              Format::a4r4g4b4 == D3DFMT_A4R4G4B4 && Format::x4r4g4b4 == D3DFMT_X4R4G4B4);
// Formats of equal size differ in stencil bits: d24s8 has 8, d24x4s4 has 4 and d24x8 none, so a
// mix-up could pass unnoticed until stencil is used.
static_assert(Format::d32 == D3DFMT_D32 && Format::d15s1 == D3DFMT_D15S1 &&
              Format::d24s8 == D3DFMT_D24S8 && Format::d24x8 == D3DFMT_D24X8 &&
              Format::d24x4s4 == D3DFMT_D24X4S4 && Format::d16 == D3DFMT_D16);
// These are bits of the DevCaps word, while the next assertion's bit belongs to Caps2; the same
// bit means something else in each.
static_assert(DevCaps::hardwareTransformAndLight == D3DDEVCAPS_HWTRANSFORMANDLIGHT &&
              DevCaps::pureDevice == D3DDEVCAPS_PUREDEVICE);
static_assert(Caps2::canRenderWindowed == D3DCAPS2_CANRENDERWINDOWED);
static_assert(ResourceType::surface == D3DRTYPE_SURFACE);
static_assert(AdapterIdentifierFlags::noWhqlLevel == D3DENUM_NO_WHQL_LEVEL);
// The default interval is 0, so zero-filled present parameters ask for it. Direct3D 8 accepts no
// other for a windowed device.
static_assert(PresentInterval::defaultInterval == D3DPRESENT_INTERVAL_DEFAULT &&
              PresentInterval::one == D3DPRESENT_INTERVAL_ONE);
static_assert(DeviceType::hardware == D3DDEVTYPE_HAL && DeviceType::reference == D3DDEVTYPE_REF &&
              DeviceType::software == D3DDEVTYPE_SW);
// A device takes exactly one of the three vertex processing flags; pureDevice is added to the
// hardware one.
static_assert(CreateFlags::softwareVertexProcessing == D3DCREATE_SOFTWARE_VERTEXPROCESSING &&
              CreateFlags::hardwareVertexProcessing == D3DCREATE_HARDWARE_VERTEXPROCESSING &&
              CreateFlags::mixedVertexProcessing == D3DCREATE_MIXED_VERTEXPROCESSING &&
              CreateFlags::pureDevice == D3DCREATE_PUREDEVICE);
// After a present, discard leaves the back buffer undefined, while copy preserves it and permits
// just one back buffer.
static_assert(SwapEffect::discard == D3DSWAPEFFECT_DISCARD &&
              SwapEffect::flip == D3DSWAPEFFECT_FLIP && SwapEffect::copy == D3DSWAPEFFECT_COPY);
// World is the first of 256 blending matrices, which Direct3D numbers from 256, far from view and
// projection.
static_assert(TransformType::view == D3DTS_VIEW && TransformType::projection == D3DTS_PROJECTION &&
              TransformType::world == D3DTS_WORLD);
// A state number selects what SetRenderState changes, so a wrong one would quietly alter a
// different state.
static_assert(RenderState::zEnable == D3DRS_ZENABLE && RenderState::fillMode == D3DRS_FILLMODE &&
              RenderState::shadeMode == D3DRS_SHADEMODE &&
              RenderState::zWriteEnable == D3DRS_ZWRITEENABLE &&
              RenderState::alphaTestEnable == D3DRS_ALPHATESTENABLE &&
              RenderState::srcBlend == D3DRS_SRCBLEND &&
              RenderState::destBlend == D3DRS_DESTBLEND &&
              RenderState::cullMode == D3DRS_CULLMODE && RenderState::zFunc == D3DRS_ZFUNC &&
              RenderState::alphaRef == D3DRS_ALPHAREF &&
              RenderState::alphaFunc == D3DRS_ALPHAFUNC &&
              RenderState::ditherEnable == D3DRS_DITHERENABLE &&
              RenderState::alphaBlendEnable == D3DRS_ALPHABLENDENABLE &&
              RenderState::specularEnable == D3DRS_SPECULARENABLE &&
              RenderState::lighting == D3DRS_LIGHTING && RenderState::ambient == D3DRS_AMBIENT &&
              RenderState::normalizeNormals == D3DRS_NORMALIZENORMALS);
// Edge antialiasing is a Direct3D 8 state that version 9 removed, so this group needs the version
// 8 header.
static_assert(RenderState::fogEnable == D3DRS_FOGENABLE &&
              RenderState::edgeAntialias == D3DRS_EDGEANTIALIAS &&
              RenderState::stencilEnable == D3DRS_STENCILENABLE &&
              RenderState::clipping == D3DRS_CLIPPING &&
              RenderState::vertexBlend == D3DRS_VERTEXBLEND &&
              RenderState::clipPlaneEnable == D3DRS_CLIPPLANEENABLE &&
              RenderState::indexedVertexBlendEnable == D3DRS_INDEXEDVERTEXBLENDENABLE);
// In Direct3D 8 addressing and filtering are texture stage states like the colour operations;
// version 9 moved them to samplers.
static_assert(TextureStageState::colorOp == D3DTSS_COLOROP &&
              TextureStageState::colorArg1 == D3DTSS_COLORARG1 &&
              TextureStageState::colorArg2 == D3DTSS_COLORARG2 &&
              TextureStageState::alphaOp == D3DTSS_ALPHAOP &&
              TextureStageState::alphaArg1 == D3DTSS_ALPHAARG1 &&
              TextureStageState::alphaArg2 == D3DTSS_ALPHAARG2 &&
              TextureStageState::addressU == D3DTSS_ADDRESSU &&
              TextureStageState::addressV == D3DTSS_ADDRESSV &&
              TextureStageState::magFilter == D3DTSS_MAGFILTER &&
              TextureStageState::minFilter == D3DTSS_MINFILTER &&
              TextureStageState::mipFilter == D3DTSS_MIPFILTER &&
              TextureStageState::maxAnisotropy == D3DTSS_MAXANISOTROPY &&
              TextureStageState::texCoordIndex == D3DTSS_TEXCOORDINDEX &&
              TextureStageState::textureTransformFlags == D3DTSS_TEXTURETRANSFORMFLAGS);
// The type decides how a vertex count is read: two triangles take 6 vertices as a list but 4 as a
// strip or fan.
static_assert(PrimitiveType::pointList == D3DPT_POINTLIST &&
              PrimitiveType::lineList == D3DPT_LINELIST &&
              PrimitiveType::lineStrip == D3DPT_LINESTRIP &&
              PrimitiveType::triangleList == D3DPT_TRIANGLELIST &&
              PrimitiveType::triangleStrip == D3DPT_TRIANGLESTRIP &&
              PrimitiveType::triangleFan == D3DPT_TRIANGLEFAN);
// Default-pool resources must be released before a device reset, while managed and system memory
// ones survive it.
static_assert(Pool::defaultPool == D3DPOOL_DEFAULT && Pool::managed == D3DPOOL_MANAGED &&
              Pool::systemMemory == D3DPOOL_SYSTEMMEM);
// Render targets, depth stencils and dynamic resources cannot live in the managed pool.
static_assert(Usage::renderTarget == D3DUSAGE_RENDERTARGET &&
              Usage::depthStencil == D3DUSAGE_DEPTHSTENCIL &&
              Usage::writeOnly == D3DUSAGE_WRITEONLY && Usage::dynamic == D3DUSAGE_DYNAMIC);
// Both flags are meant for buffers created with dynamic usage.
static_assert(LockFlags::discard == D3DLOCK_DISCARD &&
              LockFlags::noOverwrite == D3DLOCK_NOOVERWRITE);
static_assert(ClearFlags::target == D3DCLEAR_TARGET && ClearFlags::zBuffer == D3DCLEAR_ZBUFFER &&
              ClearFlags::stencil == D3DCLEAR_STENCIL);
// The bits add up to a vertex layout in fixed order: xyz, normal and tex1 take 12 + 12 + 8 = 32
// bytes with two texture coordinates. xyz and xyzrhw exclude each other.
static_assert(VertexFormat::xyz == D3DFVF_XYZ && VertexFormat::xyzrhw == D3DFVF_XYZRHW &&
              VertexFormat::normal == D3DFVF_NORMAL && VertexFormat::diffuse == D3DFVF_DIFFUSE &&
              VertexFormat::tex1 == D3DFVF_TEX1);
static_assert(StateBlockType::all == D3DSBT_ALL &&
              StateBlockType::pixelState == D3DSBT_PIXELSTATE &&
              StateBlockType::vertexState == D3DSBT_VERTEXSTATE);
// The two disable values are 0; the comparison and the fill mode are not, so zero is no valid
// default for them.
static_assert(Compare::greaterEqual == D3DCMP_GREATEREQUAL && FillMode::solid == D3DFILL_SOLID &&
              TextureTransformFlags::disable == D3DTTFF_DISABLE &&
              VertexBlend::disable == D3DVBF_DISABLE);
// With source alpha 0.25, srcAlpha and invSrcAlpha weigh the new colour by 0.25 and the old one by
// 0.75.
static_assert(Blend::srcAlpha == D3DBLEND_SRCALPHA && Blend::invSrcAlpha == D3DBLEND_INVSRCALPHA &&
              Blend::destAlpha == D3DBLEND_DESTALPHA);
// The name gives the winding that is removed, not the one that is drawn.
static_assert(Cull::none == D3DCULL_NONE && Cull::clockwise == D3DCULL_CW &&
              Cull::counterClockwise == D3DCULL_CCW);
// Disable ends the chain: later stages are not evaluated either.
static_assert(TextureOp::disable == D3DTOP_DISABLE && TextureOp::selectArg1 == D3DTOP_SELECTARG1 &&
              TextureOp::modulate == D3DTOP_MODULATE);
// In stage 0, where no earlier result exists, current means the diffuse colour.
static_assert(TextureArg::diffuse == D3DTA_DIFFUSE && TextureArg::current == D3DTA_CURRENT &&
              TextureArg::texture == D3DTA_TEXTURE);
static_assert(TextureFilter::none == D3DTEXF_NONE && TextureFilter::point == D3DTEXF_POINT &&
              TextureFilter::linear == D3DTEXF_LINEAR &&
              TextureFilter::anisotropic == D3DTEXF_ANISOTROPIC);
// A coordinate of 1.25 samples at 0.25 when wrapped and at the edge, 1.0, when clamped.
static_assert(TextureAddress::wrap == D3DTADDRESS_WRAP && TextureAddress::clamp == D3DTADDRESS_CLAMP);
// deviceLost means a reset cannot work yet; deviceNotReset means the device is back and waits for
// one. Exchanging them would break recovery.
static_assert(result::deviceLost == D3DERR_DEVICELOST &&
              result::deviceNotReset == D3DERR_DEVICENOTRESET &&
              result::outOfVideoMemory == D3DERR_OUTOFVIDEOMEMORY &&
              result::fail == E_FAIL && result::outOfMemory == E_OUTOFMEMORY);
static_assert(result::invalidCall == D3DERR_INVALIDCALL &&
              result::notAvailable == D3DERR_NOTAVAILABLE);
// D3DXERR_INVALIDDATA: D3DX 8 has no header here, its codes follow Direct3D's scheme.
static_assert(invalidImageData == MAKE_D3DHRESULT(2905));

}  // namespace
