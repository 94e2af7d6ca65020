/*
 * Converts the two records that are copied by name: presentation parameters going in and device
 * capabilities coming out.
 */
#include "platform/win32/direct3d8_types.h"

namespace direct3d8 {

D3DPRESENT_PARAMETERS toD3D(const gfx::PresentParameters& p) {
    // Zeroed first, so a field not assigned below reaches Direct3D as 0.
    D3DPRESENT_PARAMETERS d = {};
    // A size of 0 is kept; in windowed mode Direct3D then takes the window's size.
    d.BackBufferWidth = p.backBufferWidth;
    d.BackBufferHeight = p.backBufferHeight;
    d.BackBufferFormat = format(p.backBufferFormat);
    d.BackBufferCount = p.backBufferCount;
    d.MultiSampleType = static_cast<D3DMULTISAMPLE_TYPE>(p.multiSampleType);
    d.SwapEffect = static_cast<D3DSWAPEFFECT>(p.swapEffect);
    d.hDeviceWindow = reinterpret_cast<HWND>(p.deviceWindow);
    d.Windowed = p.windowed;
    d.EnableAutoDepthStencil = p.enableAutoDepthStencil;
    d.AutoDepthStencilFormat = format(p.autoDepthStencilFormat);
    d.Flags = p.flags;
    d.FullScreen_RefreshRateInHz = p.fullScreenRefreshRateInHz;
    d.FullScreen_PresentationInterval = p.fullScreenPresentationInterval;
    return d;
}

gfx::DeviceCaps fromD3D(const D3DCAPS8& caps) {
    gfx::DeviceCaps c;
    // Just these eight capabilities are carried over; code needing another must add it here and to
    // gfx::DeviceCaps.
    c.deviceType = caps.DeviceType;
    c.adapterOrdinal = caps.AdapterOrdinal;
    c.caps = caps.Caps;
    c.caps2 = caps.Caps2;
    c.caps3 = caps.Caps3;
    c.devCaps = caps.DevCaps;
    c.maxTextureWidth = caps.MaxTextureWidth;
    c.maxTextureHeight = caps.MaxTextureHeight;
    return c;
}

}  // namespace direct3d8
