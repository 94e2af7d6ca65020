/*
 * Plain records and named numbers that travel through the Device and Direct3D interfaces. Record
 * fields start at zero or null, which is not a usable setting for every one of them. The constants
 * are bare 32-bit integers grouped by namespace, so the compiler does not notice one from the
 * wrong group: 2 is a filter, a blend operation or a transform depending on where it is passed.
 * Numbers and field order must stay as they are for the mapping to hold.
 */
#pragma once
#include <cstdint>

#include "core/handles.h"

// Value types of the 3D layer. They carry the same fields, order and numbers as
// their Direct3D 8 counterparts, so the binding maps them one to one.
namespace gfx {

struct Vector3 {
    float x = 0, y = 0, z = 0;
};

// Row-vector convention: a product A x B applies A first.
struct Matrix {
    // Indexed row, then column. The default is all zeros, not the identity.
    float m[4][4] = {};
};

// Alpha starts at 0, so an opaque colour must set it.
struct ColorValue {
    float r = 0, g = 0, b = 0, a = 0;
};

struct Material {
    ColorValue diffuse, ambient, specular, emissive;
    float power = 0;
};

// The type decides which fields count: a directional light uses direction, a point light position,
// range and attenuation, a spot light all of these plus the cone angles theta and phi in radians.
// Brightness at distance d is divided by attenuation0 + attenuation1 x d + attenuation2 x d x d,
// so 1, 0.5, 0 halves it at distance 2. The default type 0 is none of the LightType values.
struct Light {
    std::uint32_t type = 0;  // LightType
    ColorValue diffuse, specular, ambient;
    Vector3 position, direction;
    float range = 0, falloff = 0;
    float attenuation0 = 0, attenuation1 = 0, attenuation2 = 0;
    float theta = 0, phi = 0;
};

namespace LightType {
constexpr std::uint32_t point = 1, spot = 2, directional = 3;
}

struct DisplayMode {
    std::uint32_t width = 0, height = 0, refreshRate = 0, format = 0;
};

// The default windowed = 0 means full screen. In windowed mode Direct3D 8 wants the refresh rate
// at 0 and the presentation interval at its default.
struct PresentParameters {
    std::uint32_t backBufferWidth = 0;
    std::uint32_t backBufferHeight = 0;
    std::uint32_t backBufferFormat = 0;
    std::uint32_t backBufferCount = 0;
    std::uint32_t multiSampleType = 0;
    // Has to be set: 0 is not a SwapEffect value.
    std::uint32_t swapEffect = 0;
    WindowHandle deviceWindow = 0;
    std::int32_t windowed = 0;
    std::int32_t enableAutoDepthStencil = 0;
    // Read only when enableAutoDepthStencil is non-zero.
    std::uint32_t autoDepthStencilFormat = 0;
    std::uint32_t flags = 0;
    std::uint32_t fullScreenRefreshRateInHz = 0;
    std::uint32_t fullScreenPresentationInterval = 0;
};

struct SurfaceDescription {
    std::uint32_t format = 0, type = 0, usage = 0, pool = 0, size = 0;
    std::uint32_t multiSampleType = 0, width = 0, height = 0;
};

// The capabilities the saver looks at.
struct DeviceCaps {
    std::uint32_t deviceType = 0;
    std::uint32_t adapterOrdinal = 0;
    // Bit masks: test caps2 with the Caps2 constants and devCaps with those in DevCaps.
    std::uint32_t caps = 0, caps2 = 0, caps3 = 0;
    std::uint32_t devCaps = 0;
    std::uint32_t maxTextureWidth = 0, maxTextureHeight = 0;
};

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0, data3 = 0;
    std::uint8_t data4[8] = {};
};

struct AdapterIdentifier {
    char driver[512] = {};
    char description[512] = {};
    // Four 16-bit parts packed into one number, the most significant at the top.
    std::int64_t driverVersion = 0;
    std::uint32_t vendorId = 0, deviceId = 0, subSysId = 0, revision = 0;
    Guid deviceIdentifier;
    std::uint32_t whqlLevel = 0;
};

struct LockedRect {
    // Bytes from one row to the next, which can exceed width times pixel size.
    std::int32_t pitch = 0;
    void* bits = nullptr;
};

namespace Format {
constexpr std::uint32_t unknown = 0;
// Names list the channels from the high bits down: a8r8g8b8 is 0xAARRGGBB, which lies in memory as
// blue, green, red, alpha. An x marks unused bits.
constexpr std::uint32_t r8g8b8 = 20, a8r8g8b8 = 21, x8r8g8b8 = 22, r5g6b5 = 23;
constexpr std::uint32_t x1r5g5b5 = 24, a1r5g5b5 = 25, a4r4g4b4 = 26, x4r4g4b4 = 30;
constexpr std::uint32_t d32 = 71, d15s1 = 73, d24s8 = 75, d24x8 = 77, d24x4s4 = 79, d16 = 80;
}  // namespace Format

namespace DevCaps {
constexpr std::uint32_t hardwareTransformAndLight = 0x10000;  // D3DDEVCAPS_HWTRANSFORMANDLIGHT
constexpr std::uint32_t pureDevice = 0x100000;                // D3DDEVCAPS_PUREDEVICE
}  // namespace DevCaps

namespace Caps2 {
constexpr std::uint32_t canRenderWindowed = 0x80000;  // D3DCAPS2_CANRENDERWINDOWED
}

namespace ResourceType {
constexpr std::uint32_t surface = 1;
}

namespace AdapterIdentifierFlags {
// Skips finding the driver's certification level, which can take time.
constexpr std::uint32_t noWhqlLevel = 2;
}

namespace PresentInterval {
constexpr std::uint32_t defaultInterval = 0, one = 1;
}

namespace DeviceType {
constexpr std::uint32_t hardware = 1, reference = 2, software = 3;
}

namespace CreateFlags {
constexpr std::uint32_t softwareVertexProcessing = 0x20;
constexpr std::uint32_t hardwareVertexProcessing = 0x40;
constexpr std::uint32_t mixedVertexProcessing = 0x80;
// Requests a pure device and goes with hardware vertex processing; DevCaps::pureDevice is a
// different number that reports support for it.
constexpr std::uint32_t pureDevice = 0x10;
}  // namespace CreateFlags

namespace SwapEffect {
// After a present with discard the back buffer's contents are undefined, so the next frame must
// redraw all of it.
constexpr std::uint32_t discard = 1, flip = 2, copy = 3;
}

namespace TransformType {
// World matrices start at 256; the numbers after it serve vertex blending.
constexpr std::uint32_t view = 2, projection = 3, world = 256;
}

namespace RenderState {
constexpr std::uint32_t zEnable = 7, fillMode = 8, shadeMode = 9, zWriteEnable = 14;
constexpr std::uint32_t alphaTestEnable = 15, srcBlend = 19, destBlend = 20, cullMode = 22;
constexpr std::uint32_t zFunc = 23, alphaRef = 24, alphaFunc = 25, ditherEnable = 26;
constexpr std::uint32_t alphaBlendEnable = 27, specularEnable = 29, lighting = 137;
constexpr std::uint32_t ambient = 139, normalizeNormals = 143;
constexpr std::uint32_t fogEnable = 28, edgeAntialias = 40, stencilEnable = 52, clipping = 136;
constexpr std::uint32_t vertexBlend = 151, clipPlaneEnable = 152, indexedVertexBlendEnable = 167;
}  // namespace RenderState

namespace TextureStageState {
constexpr std::uint32_t colorOp = 1, colorArg1 = 2, colorArg2 = 3;
constexpr std::uint32_t alphaOp = 4, alphaArg1 = 5, alphaArg2 = 6;
// In Direct3D 8 addressing and filtering belong to the texture stage, not to a separate sampler.
constexpr std::uint32_t addressU = 13, addressV = 14, magFilter = 16, minFilter = 17;
constexpr std::uint32_t mipFilter = 18, maxAnisotropy = 21;
constexpr std::uint32_t texCoordIndex = 11, textureTransformFlags = 24;
}  // namespace TextureStageState

namespace PrimitiveType {
constexpr std::uint32_t pointList = 1, lineList = 2, lineStrip = 3;
constexpr std::uint32_t triangleList = 4, triangleStrip = 5, triangleFan = 6;
}  // namespace PrimitiveType

namespace Pool {
// Managed resources survive a device reset; those in the default pool must be released before it
// and created again.
constexpr std::uint32_t defaultPool = 0, managed = 1, systemMemory = 2;
}

namespace Usage {
constexpr std::uint32_t renderTarget = 1, depthStencil = 2, writeOnly = 8, dynamic = 0x200;
}

namespace LockFlags {
// For dynamic buffers: discard hands out fresh memory, while noOverwrite promises to leave alone
// data that earlier draws may still read.
constexpr std::uint32_t discard = 0x2000, noOverwrite = 0x1000;
}

namespace ClearFlags {
constexpr std::uint32_t target = 1, zBuffer = 2, stencil = 4;
}

namespace Compare {
// Passes when the new value is at least the reference or stored one.
constexpr std::uint32_t greaterEqual = 7;
}

namespace FillMode {
constexpr std::uint32_t solid = 3;
}

// "Off" values of texture transforms and vertex blending.
namespace TextureTransformFlags {
constexpr std::uint32_t disable = 0;
}

namespace VertexBlend {
constexpr std::uint32_t disable = 0;
}

// Flexible vertex formats: 258 = XYZ|TEX1, 274 = XYZ|NORMAL|TEX1, 324 = XYZRHW|DIFFUSE|TEX1.
namespace VertexFormat {
constexpr std::uint32_t xyz = 0x002, xyzrhw = 0x004, normal = 0x010, diffuse = 0x040;
constexpr std::uint32_t tex1 = 0x100;
// Fields lie in memory as position, normal, diffuse, texture coordinates. With two coordinates per
// texture set the strides are 20 bytes for textured, 32 for lit and 28 for screen.
constexpr std::uint32_t textured = xyz | tex1;
constexpr std::uint32_t lit = xyz | normal | tex1;
// Positions are already in pixels, so transforms and lighting are bypassed.
constexpr std::uint32_t screen = xyzrhw | diffuse | tex1;
}  // namespace VertexFormat

namespace StateBlockType {
constexpr std::uint32_t all = 1, pixelState = 2, vertexState = 3;
}

// Values of the render and texture-stage states the frame passes set.
namespace Blend {
// srcAlpha with invSrcAlpha is ordinary transparency: alpha 0.25 gives a quarter new colour and
// three quarters old. destAlpha needs a target that stores alpha.
constexpr std::uint32_t srcAlpha = 5, invSrcAlpha = 6, destAlpha = 7;
}

namespace Cull {
// Names the winding that is dropped, not the one kept.
constexpr std::uint32_t none = 1, clockwise = 2, counterClockwise = 3;
}

namespace TextureOp {
// disable as a stage's colour operation also switches off the stages after it; modulate multiplies
// its arguments, 0.5 x 0.5 = 0.25.
constexpr std::uint32_t disable = 1, selectArg1 = 2, modulate = 4;
}

namespace TextureArg {
// current is the previous stage's result; in stage 0 it equals diffuse.
constexpr std::uint32_t diffuse = 0, current = 1, texture = 2;
}

namespace TextureFilter {
// none as the mipFilter turns mipmapping off, which suits textures with a single level.
constexpr std::uint32_t none = 0, point = 1, linear = 2, anisotropic = 3;
}

namespace TextureAddress {
constexpr std::uint32_t wrap = 1, clamp = 3;
}

}  // namespace gfx
