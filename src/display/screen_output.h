#pragma once
#include <cstdint>
#include <memory>

#include "gfx/device.h"
#include "gfx/types.h"

// One drawing record per monitor that has a device.
struct ScreenOutput {
    std::uint32_t adapterIndex = 0;
    std::uint32_t monitorIndex = 0;
    std::uint32_t deviceType = 0;
    std::uint32_t behaviour = 0;
    std::unique_ptr<gfx::Device> device;
    gfx::PresentParameters presentation;  // reused unchanged by a device reset
    bool deviceUseBegun = false;
    bool resourcesAcquired = false;
};
