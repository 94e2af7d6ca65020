/*
 * Declares the device the renderer draws through when Direct3D 8 is the backend. Its interface
 * uses gfx types and plain integers, while the constructor and the one field speak Direct3D.
 * Drawing runs from beginScene through state, stream and draw calls to endScene, then present.
 * When testCooperativeLevel reports that a lost device can be restored, reset brings it back.
 */
#pragma once
#include <d3d8.h>

#include "gfx/device.h"

// One IDirect3DDevice8, owning one reference to it.
class Direct3D8Device : public gfx::Device {
public:
    // Takes over the caller's reference; the caller must not release it afterwards.
    explicit Direct3D8Device(IDirect3DDevice8* device);
    ~Direct3D8Device() override;
    // A copy would hold the same pointer without a reference of its own, and the second destructor
    // would release a device already gone.
    Direct3D8Device(const Direct3D8Device&) = delete;
    Direct3D8Device& operator=(const Direct3D8Device&) = delete;

    Result testCooperativeLevel() override;
    Result reset(const gfx::PresentParameters& parameters) override;
    Result present() override;
    Result getBackBufferDescription(gfx::SurfaceDescription& description) override;
    Result getDeviceCaps(gfx::DeviceCaps& caps) override;

    Result setTransform(std::uint32_t type, const gfx::Matrix& matrix) override;
    Result setRenderState(std::uint32_t state, std::uint32_t value) override;
    Result setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                std::uint32_t value) override;
    Result setLight(std::uint32_t index, const gfx::Light& light) override;
    Result lightEnable(std::uint32_t index, bool enable) override;
    Result setMaterial(const gfx::Material& material) override;
    Result setTexture(std::uint32_t stage, gfx::Texture* texture) override;
    Result setPixelShader(std::uint32_t handle) override;

    Result beginStateBlock() override;
    // The token is written on success only, and stays valid until deleteStateBlock.
    Result endStateBlock(std::uint32_t& token) override;
    Result applyStateBlock(std::uint32_t token) override;
    Result captureStateBlock(std::uint32_t token) override;
    Result deleteStateBlock(std::uint32_t token) override;

    Result clear(std::uint32_t flags, std::uint32_t colour, float z,
                 std::uint32_t stencil) override;
    Result beginScene() override;
    Result endScene() override;
    Result setStreamSource(std::uint32_t stream, gfx::VertexBuffer* buffer,
                           std::uint32_t stride) override;
    Result setVertexShader(std::uint32_t vertexFormat) override;
    Result drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                         std::uint32_t primitiveCount) override;

    // On any failure the holder comes back empty, whatever it held before; createTexture does the
    // same.
    Result createVertexBuffer(std::uint32_t length, std::uint32_t usage,
                              std::uint32_t vertexFormat, std::uint32_t pool,
                              std::unique_ptr<gfx::VertexBuffer>& buffer) override;
    Result createTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                         std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                         std::unique_ptr<gfx::Texture>& texture) override;

private:
    // Set once by the constructor and used without a null check; the destructor releases it.
    IDirect3DDevice8* device_;
};
