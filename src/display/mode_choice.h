#pragma once
#include <cstdint>

#include "display/adapter_records.h"

// Which device kind and which of its modes a monitor's device is made with.

// Index of the device record a full-screen device uses: the hardware kind
// unless it is disabled, else the software kind; -1 for none.
std::int32_t chooseFullScreenDevice(const AdapterRecord& adapter);
// The same for a device in a window, among the kinds that can render there.
std::int32_t chooseWindowedDevice(const AdapterRecord& adapter);

// The mode a full-screen device starts with: the stored choice when the
// device has it, the desktop's mode with the "Desktop" setting, and otherwise
// the automatic choice of the kind.
std::uint32_t chooseFullScreenMode(const AdapterRecord& adapter, const DeviceRecord& device,
                                   bool desktopSetting);

// The first mode of the desktop's size, a 32-bit one if there is; the first
// mode of the list when none has that size.
std::uint32_t desktopMatch(const DeviceRecord& device, const gfx::DisplayMode& desktop);
// The smallest height that is not 400 lines, a 16-bit format first.
std::uint32_t smallestSoftwareMode(const DeviceRecord& device);

// Moves currentMode to the mode to try after a failed creation: the same size
// outside the 32-bit formats, else a smaller area. False when none is left.
bool findSmallerMode(DeviceRecord& device);
