/*
 * Answers questions about adapters, display modes and supported formats through IDirect3D8, and
 * creates the device that does the drawing. Query results are received in a zeroed Direct3D record
 * and converted into the caller's gfx record once the call has succeeded, so a failed query leaves
 * that record as it was. The check methods have no record to fill: their answer is the result code
 * itself.
 */
#include "platform/win32/direct3d8_object.h"


#include "platform/win32/direct3d8_device.h"
#include "platform/win32/direct3d8_types.h"
#include "platform/win32/direct3d8_wrapper.h"

using direct3d8::deviceType;
using direct3d8::format;

Direct3D8Object::Direct3D8Object(IDirect3D8* direct3D) : direct3D_(direct3D) {}

// Drops the reference taken over by the constructor; the pointer is not checked for null.
Direct3D8Object::~Direct3D8Object() { direct3D_->Release(); }

std::uint32_t Direct3D8Object::getAdapterCount() { return direct3D_->GetAdapterCount(); }

Result Direct3D8Object::getAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags,
                                             gfx::AdapterIdentifier& identifier) {
    // The whole record is converted as one block of bytes, strings included.
    D3DADAPTER_IDENTIFIER8 d3dIdentifier = {};
    const HRESULT hr = direct3D_->GetAdapterIdentifier(adapter, flags, &d3dIdentifier);
    if (SUCCEEDED(hr)) identifier = direct3d8::fromD3D(d3dIdentifier);
    return hr;
}

Result Direct3D8Object::getAdapterDisplayMode(std::uint32_t adapter, gfx::DisplayMode& mode) {
    D3DDISPLAYMODE d3dMode = {};
    const HRESULT hr = direct3D_->GetAdapterDisplayMode(adapter, &d3dMode);
    if (SUCCEEDED(hr)) mode = direct3d8::fromD3D(d3dMode);
    return hr;
}

MonitorHandle Direct3D8Object::getAdapterMonitor(std::uint32_t adapter) {
    // An adapter number out of range gives a null monitor, which passes through the cast as it is.
    return reinterpret_cast<MonitorHandle>(direct3D_->GetAdapterMonitor(adapter));
}

std::uint32_t Direct3D8Object::getAdapterModeCount(std::uint32_t adapter) {
    // The count bounds the index of enumAdapterModes: with 3 modes the valid indices are 0, 1 and
    // 2. An unknown adapter has 0 modes.
    return direct3D_->GetAdapterModeCount(adapter);
}

Result Direct3D8Object::enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                                         gfx::DisplayMode& mode) {
    D3DDISPLAYMODE d3dMode = {};
    // An index past the last mode comes back as a failure and leaves the caller's mode alone.
    const HRESULT hr = direct3D_->EnumAdapterModes(adapter, index, &d3dMode);
    if (SUCCEEDED(hr)) mode = direct3d8::fromD3D(d3dMode);
    return hr;
}

Result Direct3D8Object::getDeviceCaps(std::uint32_t adapter, std::uint32_t type,
                                      gfx::DeviceCaps& caps) {
    D3DCAPS8 d3dCaps = {};
    // Describes what the adapter can do before any device exists; the adapter and device type
    // should be those later given to createDevice.
    const HRESULT hr = direct3D_->GetDeviceCaps(adapter, deviceType(type), &d3dCaps);
    if (SUCCEEDED(hr)) caps = direct3d8::fromD3D(d3dCaps);
    return hr;
}

Result Direct3D8Object::checkDeviceType(std::uint32_t adapter, std::uint32_t type,
                                        std::uint32_t displayFormat,
                                        std::uint32_t backBufferFormat, bool windowed) {
    // The display format comes before the back buffer format. Both have the same integer type, so
    // swapped arguments would compile and ask a different question.
    return direct3D_->CheckDeviceType(adapter, deviceType(type), format(displayFormat),
                                      format(backBufferFormat), windowed ? TRUE : FALSE);
}

Result Direct3D8Object::checkDeviceFormat(std::uint32_t adapter, std::uint32_t type,
                                          std::uint32_t adapterFormat, std::uint32_t usage,
                                          std::uint32_t resourceType,
                                          std::uint32_t checkFormat) {
    // Usage flags go through unchanged, while the resource type is cast without a range check, so
    // both must carry Direct3D's values.
    return direct3D_->CheckDeviceFormat(adapter, deviceType(type), format(adapterFormat), usage,
                                        static_cast<D3DRESOURCETYPE>(resourceType),
                                        format(checkFormat));
}

Result Direct3D8Object::checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t type,
                                               std::uint32_t adapterFormat,
                                               std::uint32_t renderTargetFormat,
                                               std::uint32_t depthStencilFormat) {
    // Asks whether the depth format works with the render target format in the given display
    // format; the order of the three formats matters.
    return direct3D_->CheckDepthStencilMatch(adapter, deviceType(type), format(adapterFormat),
                                             format(renderTargetFormat),
                                             format(depthStencilFormat));
}

Result Direct3D8Object::createDevice(std::uint32_t adapter, std::uint32_t type,
                                     WindowHandle focusWindow, std::uint32_t behaviour,
                                     const gfx::PresentParameters& parameters,
                                     std::unique_ptr<gfx::Device>& device) {
    // A device already in the holder is destroyed before the new one is made, and a failure leaves
    // the holder empty.
    device.reset();
    // CreateDevice may write into the parameters, for example the size of a windowed back buffer
    // given as 0, so it gets a local copy and the caller's record stays as it was.
    D3DPRESENT_PARAMETERS d3dParameters = direct3d8::toD3D(parameters);
    IDirect3DDevice8* object = nullptr;
    const HRESULT hr =
        direct3D_->CreateDevice(adapter, deviceType(type), reinterpret_cast<HWND>(focusWindow),
                                behaviour, &d3dParameters, &object);
    if (FAILED(hr)) return hr;
    // The new device's reference goes to the wrapper, or is released if the wrapper cannot be
    // allocated.
    return wrapObject<Direct3D8Device>(object, device);
}
