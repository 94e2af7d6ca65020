/*
 * Declares the entry point to Direct3D 8: callers pick an adapter, test modes and formats against
 * it, then call createDevice to get the object that draws. Adapters are named by number in each of
 * these calls.
 */
#pragma once
#include <d3d8.h>

#include "gfx/device.h"

// The IDirect3D8 object, owning one reference to it.
class Direct3D8Object : public gfx::Direct3D {
public:
    // Takes over one reference without adding another.
    explicit Direct3D8Object(IDirect3D8* direct3D);
    ~Direct3D8Object() override;
    // Copies are ruled out because both would release the single reference.
    Direct3D8Object(const Direct3D8Object&) = delete;
    Direct3D8Object& operator=(const Direct3D8Object&) = delete;

    // Valid adapter numbers run from 0 to one less than this count.
    std::uint32_t getAdapterCount() override;
    Result getAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags,
                                gfx::AdapterIdentifier& identifier) override;
    Result getAdapterDisplayMode(std::uint32_t adapter, gfx::DisplayMode& mode) override;
    MonitorHandle getAdapterMonitor(std::uint32_t adapter) override;
    std::uint32_t getAdapterModeCount(std::uint32_t adapter) override;
    Result enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                            gfx::DisplayMode& mode) override;
    Result getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                         gfx::DeviceCaps& caps) override;
    // Success means the combination is supported; the check methods report a refusal as a failed
    // result.
    Result checkDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                           std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                           bool windowed) override;
    Result checkDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                             std::uint32_t adapterFormat, std::uint32_t usage,
                             std::uint32_t resourceType, std::uint32_t checkFormat) override;
    Result checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                  std::uint32_t adapterFormat, std::uint32_t renderTargetFormat,
                                  std::uint32_t depthStencilFormat) override;
    // The holder receives a device to own, or is left null on failure.
    Result createDevice(std::uint32_t adapter, std::uint32_t deviceType, WindowHandle focusWindow,
                        std::uint32_t behaviour, const gfx::PresentParameters& parameters,
                        std::unique_ptr<gfx::Device>& device) override;

private:
    // Must be non-null from construction on, since the methods use it unchecked.
    IDirect3D8* direct3D_;
};
