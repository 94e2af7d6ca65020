/*
 * Takes a snapshot of what Direct3D 8 reports for each adapter. listAdapters creates the
 * interface, fills one AdapterFacts per adapter and releases the interface before returning;
 * describeMode and listsMode need only the copied values, with no Direct3D object alive.
 */
#include "direct3d_facts.h"

#include <cstdio>

#include "gfx/pixel_formats.h"

namespace {

// Looks up the entry point at run time, so a missing d3d8.dll or export gives null. The library
// stays loaded because the returned object's code lives in it.
IDirect3D8* createDirect3D() {
    HMODULE module = LoadLibraryA("d3d8.dll");
    if (!module) return nullptr;
    using Create = IDirect3D8*(WINAPI*)(UINT);
    auto create = reinterpret_cast<Create>(
        reinterpret_cast<void*>(GetProcAddress(module, "Direct3DCreate8")));
    return create ? create(D3D_SDK_VERSION) : nullptr;
}

AdapterFacts factsOf(IDirect3D8* direct3D, UINT adapter) {
    AdapterFacts facts;
    direct3D->GetAdapterIdentifier(adapter, D3DENUM_NO_WHQL_LEVEL, &facts.identifier);
    direct3D->GetAdapterDisplayMode(adapter, &facts.desktop);
    facts.monitor = direct3D->GetAdapterMonitor(adapter);
    MONITORINFO info{};
    // GetMonitorInfoA fails unless the size is set first; monitorRect would then stay all zero.
    info.cbSize = sizeof info;
    if (facts.monitor && GetMonitorInfoA(facts.monitor, &info)) facts.monitorRect = info.rcMonitor;
    const UINT count = direct3D->GetAdapterModeCount(adapter);
    for (UINT i = 0; i < count; ++i) {
        D3DDISPLAYMODE mode{};
        // A mode that cannot be read is skipped, so modes may hold fewer than count entries.
        if (SUCCEEDED(direct3D->EnumAdapterModes(adapter, i, &mode))) facts.modes.push_back(mode);
    }
    D3DCAPS8 caps{};
    facts.hardware = SUCCEEDED(direct3D->GetDeviceCaps(adapter, D3DDEVTYPE_HAL, &caps));
    facts.software = SUCCEEDED(direct3D->GetDeviceCaps(adapter, D3DDEVTYPE_SW, &caps));
    return facts;
}

}  // namespace

std::vector<AdapterFacts> listAdapters() {
    std::vector<AdapterFacts> adapters;
    IDirect3D8* direct3D = createDirect3D();
    if (!direct3D) return adapters;
    const UINT count = direct3D->GetAdapterCount();
    for (UINT a = 0; a < count; ++a) adapters.push_back(factsOf(direct3D, a));
    direct3D->Release();
    return adapters;
}

std::string describeMode(const D3DDISPLAYMODE& mode) {
    char text[64];
    std::snprintf(text, sizeof text, "%u x %u %s (%d)", mode.Width, mode.Height,
                  gfx::pixelFormat(static_cast<std::uint32_t>(mode.Format)).name,
                  static_cast<int>(mode.Format));
    return text;
}

bool listsMode(const AdapterFacts& adapter, UINT width, UINT height, D3DFORMAT format) {
    for (const D3DDISPLAYMODE& mode : adapter.modes) {
        // The refresh rate is not compared: 1024 x 768 at 60 Hz and at 75 Hz match alike.
        if (mode.Width == width && mode.Height == height && mode.Format == format) return true;
    }
    return false;
}
