/*
 * Picks a device kind for an adapter and then a mode index for that device, by linear scans over
 * the records. The scans depend on list order, since ties are mostly settled by which mode comes
 * first. The choosing functions leave the records unchanged; findSmallerMode alone moves
 * currentMode, and can be called again after each failed attempt until it returns false.
 */
#include "display/mode_choice.h"

#include <limits>

#include "gfx/pixel_formats.h"

namespace {

constexpr std::uint32_t excludedSoftwareHeight = 400;

// A zero width means the automatic choice. A stored mode that this device does not list also gives
// noMode, so the caller falls back to an automatic choice.
std::uint32_t storedChoice(const AdapterRecord& adapter, const DeviceRecord& device) {
    if (adapter.chosenWidth == 0) return DeviceRecord::noMode;
    for (std::uint32_t i = 0; i < device.modeCount; ++i) {
        const ModeRecord& m = device.modes[i];
        if (m.width == adapter.chosenWidth && m.height == adapter.chosenHeight &&
            m.format == adapter.chosenFormat)
            return i;
    }
    return DeviceRecord::noMode;
}

// Widened before multiplying, because 65536 x 65536 would wrap to 0 in 32 bits.
std::uint64_t areaOf(const ModeRecord& mode) {
    return static_cast<std::uint64_t>(mode.width) * mode.height;
}

bool is32BitFormat(std::uint32_t format) { return gfx::pixelFormat(format).bitsPerPixel == 32; }

bool is16BitFormat(std::uint32_t format) { return gfx::pixelFormat(format).bitsPerPixel == 16; }

// The hardware kind ends the scan unless it is disabled; a software kind is
// taken where it is met.
std::int32_t firstAllowedDevice(const AdapterRecord& adapter, bool inWindow) {
    for (std::uint32_t i = 0; i < adapter.deviceCount; ++i) {
        const DeviceRecord& device = adapter.devices[i];
        if (inWindow && !device.canRenderWindowed) continue;
        // A kind that is neither hardware nor software is never allowed.
        const bool allowed = device.kind == gfx::DeviceType::hardware
                                 ? !adapter.hardwareDisabled
                                 : device.kind == gfx::DeviceType::software;
        if (allowed) return static_cast<std::int32_t>(i);
    }
    return -1;
}

}  // namespace

std::int32_t chooseFullScreenDevice(const AdapterRecord& adapter) {
    return firstAllowedDevice(adapter, false);
}

std::int32_t chooseWindowedDevice(const AdapterRecord& adapter) {
    return firstAllowedDevice(adapter, true);
}

// The first mode of the right size is kept as a fallback while the scan looks for a 32-bit one.
// Index 0 is also the answer for an empty list, so the result alone does not prove that a mode
// exists.
std::uint32_t desktopMatch(const DeviceRecord& device, const gfx::DisplayMode& desktop) {
    std::uint32_t chosen = 0;
    bool sizeFound = false;
    for (std::uint32_t i = 0; i < device.modeCount; ++i) {
        const ModeRecord& m = device.modes[i];
        if (m.width != desktop.width || m.height != desktop.height) continue;
        if (!sizeFound) {
            chosen = i;
            sizeFound = true;
        }
        if (is32BitFormat(m.format)) return i;
    }
    return chosen;
}

std::uint32_t smallestSoftwareMode(const DeviceRecord& device) {
    std::uint32_t chosen = 0;
    std::uint32_t bestHeight = std::numeric_limits<std::uint32_t>::max();
    bool bestIs16Bit = false;
    for (std::uint32_t i = 0; i < device.modeCount; ++i) {
        const ModeRecord& m = device.modes[i];
        if (m.height == excludedSoftwareHeight) continue;
        // At equal height a later mode replaces the best until a 16-bit one is held: with 480
        // lines in 32 bits and then in 16 bits, the second is chosen and kept.
        if (m.height < bestHeight || (m.height == bestHeight && !bestIs16Bit)) {
            chosen = i;
            bestHeight = m.height;
            bestIs16Bit = is16BitFormat(m.format);
        }
    }
    return chosen;
}

std::uint32_t chooseFullScreenMode(const AdapterRecord& adapter, const DeviceRecord& device,
                                   bool desktopSetting) {
    // The desktop setting is tested first and so overrides a stored choice.
    if (desktopSetting) return desktopMatch(device, adapter.desktopMode);
    const std::uint32_t stored = storedChoice(adapter, device);
    if (stored != DeviceRecord::noMode) return stored;
    if (device.kind == gfx::DeviceType::software) return smallestSoftwareMode(device);
    return desktopMatch(device, adapter.desktopMode);
}

bool findSmallerMode(DeviceRecord& device) {
    if (device.currentMode >= device.modeCount) return false;
    const ModeRecord& current = device.modes[device.currentMode];
    const bool current32 = is32BitFormat(current.format);
    std::uint32_t best = DeviceRecord::noMode;
    std::uint64_t bestArea = 0;
    bool best32 = false;
    for (std::uint32_t k = 0; k < device.modeCount; ++k) {
        if (k == device.currentMode) continue;
        const ModeRecord& m = device.modes[k];
        const bool m32 = is32BitFormat(m.format);
        // Giving up 32-bit colour at the same size is preferred to any smaller mode, so the scan
        // stops here.
        if (current32 && !m32 && m.width == current.width && m.height == current.height) {
            best = k;
            break;
        }
        // Only strictly smaller areas qualify. Together with the one-way step out of 32 bits this
        // keeps repeated calls from returning to a mode already tried.
        if (areaOf(m) >= areaOf(current)) continue;
        // A 32-bit mode can replace a best of another depth without being larger: after 800 x 600
        // in 16 bits, the same size in 32 bits takes over.
        const bool replaces = best32 ? areaOf(m) > bestArea : (areaOf(m) > bestArea || m32);
        if (!replaces) continue;
        best = k;
        bestArea = areaOf(m);
        best32 = m32;
    }
    // On failure currentMode keeps its value.
    if (best == DeviceRecord::noMode) return false;
    device.currentMode = best;
    return true;
}
