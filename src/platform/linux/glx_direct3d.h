#pragma once
#include "gfx/device.h"
#include "platform/linux/drawable_sizes.h"
#include "platform/linux/x_connection.h"

// The 3D layer's Direct3D object over GLX: one adapter, the X screen, whose
// one mode is the screen's size in X8R8G8B8; a hardware device that renders
// in windows with hardware vertex processing, a D24X8 depth buffer, and
// devices that are OpenGL contexts on the GLX visual of XConnection.
class GlxDirect3D : public gfx::Direct3D {
public:
    GlxDirect3D(XConnection& connection, DrawableSizes& sizes)
        : connection_(connection), sizes_(sizes) {}

    std::uint32_t getAdapterCount() override { return 1; }
    Result getAdapterIdentifier(std::uint32_t adapter, std::uint32_t flags,
                                gfx::AdapterIdentifier& identifier) override;
    Result getAdapterDisplayMode(std::uint32_t adapter, gfx::DisplayMode& mode) override;
    MonitorHandle getAdapterMonitor(std::uint32_t adapter) override;
    std::uint32_t getAdapterModeCount(std::uint32_t adapter) override;
    Result enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                            gfx::DisplayMode& mode) override;
    Result getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                         gfx::DeviceCaps& caps) override;
    Result checkDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                           std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                           bool windowed) override;
    Result checkDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                             std::uint32_t adapterFormat, std::uint32_t usage,
                             std::uint32_t resourceType, std::uint32_t checkFormat) override;
    Result checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                  std::uint32_t adapterFormat, std::uint32_t renderTargetFormat,
                                  std::uint32_t depthStencilFormat) override;
    Result createDevice(std::uint32_t adapter, std::uint32_t deviceType, WindowHandle focusWindow,
                        std::uint32_t behaviour, const gfx::PresentParameters& parameters,
                        std::unique_ptr<gfx::Device>& device) override;

private:
    XConnection& connection_;
    DrawableSizes& sizes_;
};
