/*
 * Abstract interfaces between the drawing code and the graphics system. A Direct3D object answers
 * questions about the adapters and creates a Device, which takes state and draw calls and creates
 * textures and vertex buffers. Failures come back as Result codes, while new objects arrive
 * through a unique_ptr argument. Resource contents are written between a lock and its unlock,
 * drawing goes between beginScene and endScene, and present then shows the frame.
 */
#pragma once
#include <cstdint>
#include <memory>

#include "core/handles.h"
#include "core/result.h"
#include "gfx/types.h"

// The 3D layer: what the saver needs of Direct3D 8. One binding talks to the
// real d3d8.dll, a recording double stands in for it in the unit tests.
// Objects are owned through std::unique_ptr; destroying one releases it.
namespace gfx {

// The address and pitch a lock hands out hold until the same level is unlocked, so each successful
// lockRect needs its unlockRect. Level 0 is the full-size image.
class Texture {
public:
    virtual ~Texture() = default;
    virtual Result lockRect(std::uint32_t level, LockedRect& locked, std::uint32_t flags) = 0;
    virtual Result unlockRect(std::uint32_t level) = 0;
};

// Offset and size count bytes, not vertices; in Direct3D 8 zero for both locks the whole buffer.
class VertexBuffer {
public:
    virtual ~VertexBuffer() = default;
    virtual Result lock(std::uint32_t offset, std::uint32_t size, void** data,
                        std::uint32_t flags) = 0;
    virtual Result unlock() = 0;
};

// State set here stays in force for later draws until it is changed or the device is reset.
class Device {
public:
    virtual ~Device() = default;

    // Life of the device.
    virtual Result testCooperativeLevel() = 0;
    // The parameters are the caller's record and stay as they are.
    virtual Result reset(const PresentParameters& parameters) = 0;
    virtual Result present() = 0;
    // As reset and createDevice leave the parameters unchanged, the size and format really in use
    // are read here.
    virtual Result getBackBufferDescription(SurfaceDescription& description) = 0;
    virtual Result getDeviceCaps(DeviceCaps& caps) = 0;

    // State.
    virtual Result setTransform(std::uint32_t type, const Matrix& matrix) = 0;
    virtual Result setRenderState(std::uint32_t state, std::uint32_t value) = 0;
    virtual Result setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                        std::uint32_t value) = 0;
    virtual Result setLight(std::uint32_t index, const Light& light) = 0;
    // setLight stores the description only; the light does not shine until it is enabled here and
    // the lighting render state is on.
    virtual Result lightEnable(std::uint32_t index, bool enable) = 0;
    virtual Result setMaterial(const Material& material) = 0;
    // A plain pointer: ownership stays with the caller. Null empties the stage.
    virtual Result setTexture(std::uint32_t stage, Texture* texture) = 0;
    // 0 selects the fixed-function pipeline.
    virtual Result setPixelShader(std::uint32_t handle) = 0;

    // State blocks, named by the token the device hands out.
    virtual Result beginStateBlock() = 0;
    // State calls made since beginStateBlock are recorded into the block, not applied. The token
    // is a bare number with no owner object, so it must be given to deleteStateBlock explicitly.
    virtual Result endStateBlock(std::uint32_t& token) = 0;
    virtual Result applyStateBlock(std::uint32_t token) = 0;
    // Refreshes the block with the current values of the states it already holds; it does not add
    // new ones.
    virtual Result captureStateBlock(std::uint32_t token) = 0;
    virtual Result deleteStateBlock(std::uint32_t token) = 0;

    // Drawing.
    virtual Result clear(std::uint32_t flags, std::uint32_t colour, float z,
                         std::uint32_t stencil) = 0;
    virtual Result beginScene() = 0;
    virtual Result endScene() = 0;
    // Stride is the bytes from one vertex to the next and must match the format given to
    // setVertexShader.
    virtual Result setStreamSource(std::uint32_t stream, VertexBuffer* buffer,
                                   std::uint32_t stride) = 0;
    // Direct3D 8 takes a flexible vertex format code here in place of a shader handle, which
    // selects fixed-function vertex processing.
    virtual Result setVertexShader(std::uint32_t vertexFormat) = 0;
    // Counts primitives, not vertices: two triangles read six vertices as a list but four as a
    // strip.
    virtual Result drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                                 std::uint32_t primitiveCount) = 0;

    // Resources.
    virtual Result createVertexBuffer(std::uint32_t length, std::uint32_t usage,
                                      std::uint32_t vertexFormat, std::uint32_t pool,
                                      std::unique_ptr<VertexBuffer>& buffer) = 0;
    // One level makes just the full-size image; zero asks Direct3D for the whole mipmap chain.
    virtual Result createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                 std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                                 std::unique_ptr<Texture>& texture) = 0;
};

// The Direct3D object: adapters, their modes and capabilities, device creation.
class Direct3D {
public:
    virtual ~Direct3D() = default;
    // Adapters are numbered from 0 to this count less one.
    virtual std::uint32_t getAdapterCount() = 0;
    virtual Result getAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags,
                                        AdapterIdentifier& identifier) = 0;
    virtual Result getAdapterDisplayMode(std::uint32_t adapter, DisplayMode& mode) = 0;
    virtual MonitorHandle getAdapterMonitor(std::uint32_t adapter) = 0;
    virtual std::uint32_t getAdapterModeCount(std::uint32_t adapter) = 0;
    virtual Result enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                                    DisplayMode& mode) = 0;
    virtual Result getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                                 DeviceCaps& caps) = 0;
    virtual Result checkDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                                   std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                                   bool windowed) = 0;
    virtual Result checkDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                                     std::uint32_t adapterFormat, std::uint32_t usage,
                                     std::uint32_t resourceType, std::uint32_t checkFormat) = 0;
    // Complements checkDeviceFormat: a depth format the adapter supports may still not work with a
    // given render target format.
    virtual Result checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                          std::uint32_t adapterFormat,
                                          std::uint32_t renderTargetFormat,
                                          std::uint32_t depthStencilFormat) = 0;
    // The behaviour flags need exactly one of the software, hardware and mixed vertex processing
    // choices from CreateFlags.
    virtual Result createDevice(std::uint32_t adapter, std::uint32_t deviceType,
                                WindowHandle focusWindow, std::uint32_t behaviour,
                                const PresentParameters& parameters,
                                std::unique_ptr<Device>& device) = 0;
};

}  // namespace gfx
