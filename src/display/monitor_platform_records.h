#pragma once
#include <cstddef>
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"

// Plain copies of the records the multi-monitor queries fill. Field order and
// sizes match the user interface library's own, so the Win32 binding copies
// them byte for byte.

// MONITORINFOEXA: the short form ends before deviceName.
struct MonitorInfo {
    std::uint32_t cbSize = 0;
    Rect monitorRect;
    Rect workRect;
    std::uint32_t flags = 0;
    char deviceName[32] = {};
};

// DISPLAY_DEVICEA: the short form ends after stateFlags.
struct DisplayDevice {
    std::uint32_t cb = 0;
    char deviceName[32] = {};
    char deviceString[128] = {};
    std::uint32_t stateFlags = 0;
    char deviceId[128] = {};
    char deviceKey[128] = {};
};

// The part of a device's current display settings (DEVMODE) the monitor list uses.
struct DisplaySettings {
    std::int32_t positionX = 0;
    std::int32_t positionY = 0;
    std::uint32_t pelsWidth = 0;
    std::uint32_t pelsHeight = 0;
};

namespace monitorInfo {
constexpr std::uint32_t sizeWithoutName = 40;
constexpr std::uint32_t sizeWithName = 72;
constexpr std::uint32_t primaryFlag = 1;  // MONITORINFOF_PRIMARY
}  // namespace monitorInfo

namespace displayDevice {
constexpr std::uint32_t fullSize = 424;
constexpr std::uint32_t sizeUpToStateFlags = 168;
constexpr std::uint32_t attachedToDesktop = 1;
constexpr std::uint32_t primaryDevice = 4;
constexpr std::uint32_t mirroringDriver = 8;
}  // namespace displayDevice

// Flags of monitorFromRect and monitorFromWindow.
namespace monitorDefault {
constexpr std::uint32_t toNull = 0;
constexpr std::uint32_t toPrimary = 1;
constexpr std::uint32_t toNearest = 2;
}  // namespace monitorDefault

static_assert(sizeof(MonitorInfo) == monitorInfo::sizeWithName, "MONITORINFOEXA layout");
static_assert(offsetof(MonitorInfo, deviceName) == monitorInfo::sizeWithoutName,
              "MONITORINFO layout");
static_assert(sizeof(DisplayDevice) == displayDevice::fullSize, "DISPLAY_DEVICEA layout");
static_assert(offsetof(DisplayDevice, deviceId) == displayDevice::sizeUpToStateFlags,
              "DISPLAY_DEVICEA layout");
