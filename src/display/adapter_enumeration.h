#pragma once
#include <cstdint>
#include <functional>

#include "core/result.h"
#include "display/adapter_records.h"
#include "display/monitors.h"
#include "gfx/device.h"

// Lists every adapter with the device kinds that work on it and the modes each
// kind can render to full screen, and links adapters to monitors.

// The application's say on a kind's capabilities, a behaviour (CreateFlags)
// and a format; a negative result rejects the combination.
using DeviceAcceptance =
    std::function<Result(const gfx::DeviceCaps& caps, std::uint32_t behaviour,
                         std::uint32_t format)>;

// What a device in a window is created with.
struct WindowedChoice {
    std::uint32_t backBufferFormat = 0;  // in
    std::uint32_t behaviour = 0;         // out
    std::uint32_t depthFormat = 0;       // out
};

// ok, or E_OUTOFMEMORY when a record cannot be allocated (those built stay).
Result enumerateAdapters(gfx::Direct3D& direct3D, MonitorList& monitors, AdapterList& adapters,
                         const DeviceAcceptance& accept);

// The first behaviour the capabilities allow that is accepted; false for none.
bool chooseBehaviour(const gfx::DeviceCaps& caps, std::uint32_t format,
                     const DeviceAcceptance& accept, std::uint32_t& behaviour);

// The first depth-stencil format with at least 16 depth bits that the kind
// supports with `format`; false for none.
bool chooseDepthFormat(gfx::Direct3D& direct3D, std::uint32_t adapter, std::uint32_t kind,
                       std::uint32_t format, std::uint32_t& depthFormat);

// Whether the adapter's current kind can draw into a window on the desktop
// with the choice's back-buffer format; fills in behaviour and depth format.
Result checkWindowedFormat(gfx::Direct3D& direct3D, std::uint32_t adapterIndex,
                           const AdapterRecord& adapter, WindowedChoice& choice,
                           const DeviceAcceptance& accept);

// Width ascending, then height ascending, then format number descending.
int compareModes(const ModeRecord& a, const ModeRecord& b);
