/*
 * Answers a game's questions about adapters, modes and formats, and creates the rendering device.
 * Screen facts are read from the X connection, while the capabilities and accepted formats are
 * fixed in the code. The checks share a few small predicates, so device queries and device
 * creation agree on which adapter and device type exist. Creation builds the device in two steps
 * and hands it over only once both have succeeded.
 */
#include "platform/linux/glx_direct3d.h"

#include <cstdio>
#include <new>

#include "core/result.h"
#include "display/multi_monitor.h"
#include "platform/linux/gl_device.h"

namespace {

// Reported as the limit for both width and height. A 4096 texel side halves down to 1 in 13
// levels, which fits the 16 that GlTexture can hold.
constexpr std::uint32_t maxTextureSize = 4096;

// Index 0 is the sole valid one, in step with getAdapterCount answering 1; raising that count
// means revisiting this test.
bool isOurAdapter(std::uint32_t adapter) { return adapter == 0; }

bool isOurDevice(std::uint32_t adapter, std::uint32_t deviceType) {
    return isOurAdapter(adapter) && deviceType == gfx::DeviceType::hardware;
}

// Alpha is allowed in a back buffer, though the display mode itself is always reported as
// x8r8g8b8.
bool isBackBufferFormat(std::uint32_t format) {
    return format == gfx::Format::x8r8g8b8 || format == gfx::Format::a8r8g8b8;
}

}  // namespace

Result GlxDirect3D::getAdapterIdentifier(std::uint32_t adapter, std::uint32_t,
                                         gfx::AdapterIdentifier& identifier) {
    if (!isOurAdapter(adapter)) return result::invalidCall;
    // Resets the whole structure first, so fields not written below hold their defaults and
    // nothing of the caller's old contents.
    identifier = gfx::AdapterIdentifier{};
    std::snprintf(identifier.driver, sizeof identifier.driver, "libGL.so.1");
    std::snprintf(identifier.description, sizeof identifier.description, "OpenGL on X screen %d",
                  DefaultScreen(connection_.display()));
    return result::ok;
}

Result GlxDirect3D::getAdapterDisplayMode(std::uint32_t adapter, gfx::DisplayMode& mode) {
    if (!isOurAdapter(adapter)) return result::invalidCall;
    // The size is asked of the connection on each call; nothing is cached in this object.
    mode = gfx::DisplayMode{static_cast<std::uint32_t>(connection_.screenWidth()),
                            static_cast<std::uint32_t>(connection_.screenHeight()), 0,
                            gfx::Format::x8r8g8b8};
    return result::ok;
}

// The one monitor of the single-monitor queries.
MonitorHandle GlxDirect3D::getAdapterMonitor(std::uint32_t adapter) {
    return isOurAdapter(adapter) ? MultiMonitor::primaryMonitor : 0;
}

std::uint32_t GlxDirect3D::getAdapterModeCount(std::uint32_t adapter) {
    return isOurAdapter(adapter) ? 1 : 0;
}

Result GlxDirect3D::enumAdapterModes(std::uint32_t adapter, std::uint32_t index,
                                     gfx::DisplayMode& mode) {
    // Only the index is tested here; a wrong adapter is refused by the call below with the same
    // code.
    if (index != 0) return result::invalidCall;
    return getAdapterDisplayMode(adapter, mode);
}

Result GlxDirect3D::getDeviceCaps(std::uint32_t adapter, std::uint32_t deviceType,
                                  gfx::DeviceCaps& caps) {
    // A wrong adapter or device type gives notAvailable here and in the check methods, whereas
    // createDevice answers invalidCall for the same mismatch. The caller's caps stay untouched on
    // that path.
    if (!isOurDevice(adapter, deviceType)) return result::notAvailable;
    caps = gfx::DeviceCaps{};
    caps.deviceType = deviceType;
    caps.adapterOrdinal = adapter;
    caps.caps2 = gfx::Caps2::canRenderWindowed;
    caps.devCaps = gfx::DevCaps::hardwareTransformAndLight;
    caps.maxTextureWidth = maxTextureSize;
    caps.maxTextureHeight = maxTextureSize;
    return result::ok;
}

Result GlxDirect3D::checkDeviceType(std::uint32_t adapter, std::uint32_t deviceType,
                                    std::uint32_t displayFormat, std::uint32_t backBufferFormat,
                                    bool) {
    if (!isOurDevice(adapter, deviceType)) return result::notAvailable;
    // The two formats follow different rules: a8r8g8b8 passes as a back buffer over an x8r8g8b8
    // display, but is refused as the display format.
    if (displayFormat != gfx::Format::x8r8g8b8 || !isBackBufferFormat(backBufferFormat))
        return result::notAvailable;
    return result::ok;
}

Result GlxDirect3D::checkDeviceFormat(std::uint32_t adapter, std::uint32_t deviceType,
                                      std::uint32_t, std::uint32_t usage, std::uint32_t,
                                      std::uint32_t checkFormat) {
    if (!isOurDevice(adapter, deviceType)) return result::notAvailable;
    // Depth-stencil usage is the one case in which the format is examined, and d24x8 is the one
    // format it accepts.
    if (usage == gfx::Usage::depthStencil)
        return checkFormat == gfx::Format::d24x8 ? result::ok : result::notAvailable;
    return result::ok;
}

Result GlxDirect3D::checkDepthStencilMatch(std::uint32_t adapter, std::uint32_t deviceType,
                                           std::uint32_t, std::uint32_t renderTargetFormat,
                                           std::uint32_t depthStencilFormat) {
    if (!isOurDevice(adapter, deviceType)) return result::notAvailable;
    // Both halves must hold, using the same back buffer test as checkDeviceType and the same depth
    // format as checkDeviceFormat.
    return isBackBufferFormat(renderTargetFormat) && depthStencilFormat == gfx::Format::d24x8
               ? result::ok
               : result::notAvailable;
}

Result GlxDirect3D::createDevice(std::uint32_t adapter, std::uint32_t deviceType,
                                 WindowHandle focusWindow, std::uint32_t,
                                 const gfx::PresentParameters& parameters,
                                 std::unique_ptr<gfx::Device>& device) {
    if (!isOurDevice(adapter, deviceType)) return result::invalidCall;
    // A window named in the parameters wins; the focus window is used only when that field is
    // zero.
    const WindowHandle window = parameters.deviceWindow ? parameters.deviceWindow : focusWindow;
    std::unique_ptr<GlDevice> made(new (std::nothrow) GlDevice(connection_, sizes_, window));
    if (!made) return result::outOfMemory;
    // Construction cannot return a Result, so the set-up that may fail is a separate call and must
    // succeed before the device is handed out.
    const Result r = made->create(parameters);
    // Returning here destroys the half-made device through its unique_ptr, and the caller's
    // pointer keeps what it held before.
    if (failed(r)) return r;
    device = std::move(made);
    return result::ok;
}
