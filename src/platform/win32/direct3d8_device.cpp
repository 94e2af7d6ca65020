/*
 * Carries out the gfx device interface on one IDirect3DDevice8. Integers and gfx records are
 * turned into Direct3D types on the way in, and what Direct3D reports is turned back and stored
 * when the call succeeded. Its HRESULT goes to the caller as it came. Textures and vertex buffers
 * leave the create methods inside wrappers that own them, and setTexture and setStreamSource later
 * take the interface back out of those wrappers. The device does not keep track of the wrappers or
 * state block tokens it hands out, so their lifetime is the caller's business.
 */
#include "platform/win32/direct3d8_device.h"


#include "platform/win32/direct3d8_resources.h"
#include "platform/win32/direct3d8_types.h"
#include "platform/win32/direct3d8_wrapper.h"

using direct3d8::toD3D;

Direct3D8Device::Direct3D8Device(IDirect3DDevice8* device) : device_(device) {}

// Gives up the reference the constructor took over without an AddRef. There is no null check, so
// the pointer passed in must be a live device.
Direct3D8Device::~Direct3D8Device() { device_->Release(); }

Result Direct3D8Device::testCooperativeLevel() { return device_->TestCooperativeLevel(); }

// Direct3D writes what it chose into its copy (a windowed back buffer's size,
// for one); the caller's record keeps 0 there, so every reset takes the window's
// size again.
Result Direct3D8Device::reset(const gfx::PresentParameters& parameters) {
    D3DPRESENT_PARAMETERS d3dParameters = toD3D(parameters);
    // Direct3D refuses the reset while resources in D3DPOOL_DEFAULT still exist, so their wrappers
    // have to be destroyed first and the resources created again afterwards.
    return device_->Reset(&d3dParameters);
}

// The four nulls mean the whole back buffer, the whole client area, the device's own window and no
// dirty region.
Result Direct3D8Device::present() { return device_->Present(nullptr, nullptr, nullptr, nullptr); }

Result Direct3D8Device::getBackBufferDescription(gfx::SurfaceDescription& description) {
    IDirect3DSurface8* surface = nullptr;
    // GetBackBuffer adds a reference to the surface. It is dropped before the result of GetDesc is
    // looked at, so both outcomes release it; a surface still held would make a later reset fail.
    HRESULT hr = device_->GetBackBuffer(0, D3DBACKBUFFER_TYPE_MONO, &surface);
    if (FAILED(hr)) return hr;
    D3DSURFACE_DESC desc = {};
    hr = surface->GetDesc(&desc);
    surface->Release();
    if (SUCCEEDED(hr)) description = direct3d8::fromD3D(desc);
    return hr;
}

Result Direct3D8Device::getDeviceCaps(gfx::DeviceCaps& caps) {
    D3DCAPS8 d3dCaps = {};
    const HRESULT hr = device_->GetDeviceCaps(&d3dCaps);
    if (SUCCEEDED(hr)) caps = direct3d8::fromD3D(d3dCaps);
    return hr;
}

Result Direct3D8Device::setTransform(std::uint32_t type, const gfx::Matrix& matrix) {
    const D3DMATRIX d3dMatrix = toD3D(matrix);
    // The state number is cast without a check, so callers must use Direct3D's own numbering; the
    // same holds for render states, texture stage states and primitive types.
    return device_->SetTransform(static_cast<D3DTRANSFORMSTATETYPE>(type), &d3dMatrix);
}

Result Direct3D8Device::setRenderState(std::uint32_t state, std::uint32_t value) {
    return device_->SetRenderState(static_cast<D3DRENDERSTATETYPE>(state), value);
}

Result Direct3D8Device::setTextureStageState(std::uint32_t stage, std::uint32_t type,
                                             std::uint32_t value) {
    return device_->SetTextureStageState(stage, static_cast<D3DTEXTURESTAGESTATETYPE>(type),
                                         value);
}

Result Direct3D8Device::setLight(std::uint32_t index, const gfx::Light& light) {
    const D3DLIGHT8 d3dLight = toD3D(light);
    return device_->SetLight(index, &d3dLight);
}

Result Direct3D8Device::lightEnable(std::uint32_t index, bool enable) {
    return device_->LightEnable(index, enable ? TRUE : FALSE);
}

Result Direct3D8Device::setMaterial(const gfx::Material& material) {
    const D3DMATERIAL8 d3dMaterial = toD3D(material);
    return device_->SetMaterial(&d3dMaterial);
}

Result Direct3D8Device::setTexture(std::uint32_t stage, gfx::Texture* texture) {
    IDirect3DTexture8* object = nullptr;
    // A null texture skips the cast and clears the stage. A texture of another gfx implementation
    // has no Direct3D object to bind, so the cast gives null and the call is refused before the
    // device is touched.
    if (texture) {
        const auto* ours = dynamic_cast<Direct3D8Texture*>(texture);
        if (!ours) return D3DERR_INVALIDCALL;
        object = ours->object();
    }
    return device_->SetTexture(stage, object);
}

Result Direct3D8Device::setPixelShader(std::uint32_t handle) {
    // Handle 0 turns the pixel shader off and brings back the fixed-function texture stages.
    return device_->SetPixelShader(handle);
}

// State set from here to endStateBlock is recorded into the block instead of taking effect.
Result Direct3D8Device::beginStateBlock() { return device_->BeginStateBlock(); }

Result Direct3D8Device::endStateBlock(std::uint32_t& token) {
    // EndStateBlock writes through a DWORD pointer, and DWORD is a different type from
    // std::uint32_t though equally wide, hence the local. On failure the caller's token keeps its
    // old value.
    DWORD handed = 0;
    const HRESULT hr = device_->EndStateBlock(&handed);
    if (SUCCEEDED(hr)) token = handed;
    return hr;
}

Result Direct3D8Device::applyStateBlock(std::uint32_t token) {
    return device_->ApplyStateBlock(token);
}

Result Direct3D8Device::captureStateBlock(std::uint32_t token) {
    // Refreshes the values of the states already recorded in the block from the device's current
    // ones; it adds no new states to it.
    return device_->CaptureStateBlock(token);
}

Result Direct3D8Device::deleteStateBlock(std::uint32_t token) {
    return device_->DeleteStateBlock(token);
}

Result Direct3D8Device::clear(std::uint32_t flags, std::uint32_t colour, float z,
                              std::uint32_t stencil) {
    // A count of 0 with no rectangles clears the whole viewport.
    return device_->Clear(0, nullptr, flags, colour, z, stencil);
}

Result Direct3D8Device::beginScene() { return device_->BeginScene(); }

Result Direct3D8Device::endScene() { return device_->EndScene(); }

Result Direct3D8Device::setStreamSource(std::uint32_t stream, gfx::VertexBuffer* buffer,
                                        std::uint32_t stride) {
    IDirect3DVertexBuffer8* object = nullptr;
    // Same rule as in setTexture: null unbinds the stream, a foreign buffer is refused.
    if (buffer) {
        const auto* ours = dynamic_cast<Direct3D8VertexBuffer*>(buffer);
        if (!ours) return D3DERR_INVALIDCALL;
        object = ours->object();
    }
    return device_->SetStreamSource(stream, object, stride);
}

Result Direct3D8Device::setVertexShader(std::uint32_t vertexFormat) {
    // Direct3D 8 accepts either a shader handle or a flexible vertex format code here; a format
    // code selects fixed-function vertex processing.
    return device_->SetVertexShader(vertexFormat);
}

Result Direct3D8Device::drawPrimitive(std::uint32_t primitiveType, std::uint32_t startVertex,
                                      std::uint32_t primitiveCount) {
    // The last argument counts primitives, not vertices: a triangle list with startVertex 6 and
    // primitiveCount 2 reads vertices 6 to 11, a strip only 6 to 9.
    return device_->DrawPrimitive(static_cast<D3DPRIMITIVETYPE>(primitiveType), startVertex,
                                  primitiveCount);
}

Result Direct3D8Device::createVertexBuffer(std::uint32_t length, std::uint32_t usage,
                                           std::uint32_t vertexFormat, std::uint32_t pool,
                                           std::unique_ptr<gfx::VertexBuffer>& buffer) {
    // Emptied first, so a failure leaves the caller with null rather than the previous buffer,
    // which is already released when the new one is created.
    buffer.reset();
    IDirect3DVertexBuffer8* object = nullptr;
    const HRESULT hr =
        device_->CreateVertexBuffer(length, usage, vertexFormat, direct3d8::pool(pool), &object);
    if (FAILED(hr)) return hr;
    return wrapObject<Direct3D8VertexBuffer>(object, buffer);
}

Result Direct3D8Device::createTexture(std::uint32_t width, std::uint32_t height,
                                      std::uint32_t levels, std::uint32_t usage,
                                      std::uint32_t format, std::uint32_t pool,
                                      std::unique_ptr<gfx::Texture>& texture) {
    texture.reset();
    IDirect3DTexture8* object = nullptr;
    // A level count of 0 asks for the full mipmap chain: 256 by 64 gives 9 levels, from 256 down
    // to 1.
    const HRESULT hr = device_->CreateTexture(width, height, levels, usage,
                                              direct3d8::format(format), direct3d8::pool(pool),
                                              &object);
    if (FAILED(hr)) return hr;
    // The reference from CreateTexture passes straight to the wrapper, so there is no AddRef or
    // Release here.
    return wrapObject<Direct3D8Texture>(object, texture);
}
