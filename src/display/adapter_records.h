#pragma once
#include <cstdint>
#include <memory>

#include "core/handles.h"
#include "gfx/types.h"

// The display adapters as the 3D layer reports them, with the device kinds that
// work on each and the full-screen modes every kind can render to.

// One full-screen mode, carrying what a device for it is created with.
struct ModeRecord {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t format = 0;
    std::uint32_t behaviour = 0;    // CreateFlags
    std::uint32_t depthFormat = 0;  // the automatic depth-stencil format
};

struct DeviceRecord {
    static constexpr std::uint32_t modeCapacity = 150;
    static constexpr std::uint32_t noMode = 0xffff;

    std::uint32_t kind = 0;  // DeviceType::hardware or DeviceType::software
    gfx::DeviceCaps caps;
    bool canRenderWindowed = false;
    std::uint32_t modeCount = 0;
    ModeRecord modes[modeCapacity];  // width, height, then format number descending
    std::uint32_t currentMode = 0;   // the mode the full-screen set-up chose
};

struct AdapterRecord {
    static constexpr std::uint32_t deviceCapacity = 3;
    static constexpr std::uint32_t noDevice = 0xffff;

    std::int32_t monitorIndex = -1;
    gfx::AdapterIdentifier identifier;
    gfx::DisplayMode desktopMode;
    std::uint32_t deviceCount = 0;
    DeviceRecord devices[deviceCapacity];  // hardware first when it exists
    bool hardwareFound = false;
    bool hardwareUsable = false;
    bool softwareFound = false;
    bool softwareUsable = false;
    // The chosen display mode; all 0 is "Automatic".
    std::uint32_t chosenWidth = 0;
    std::uint32_t chosenHeight = 0;
    std::uint32_t chosenFormat = 0;
    bool leaveBlack = false;
    bool hardwareDisabled = false;
    std::uint32_t currentDevice = 0;  // index into devices of the kind in use
    WindowHandle window = 0;          // the window its device presents to
};

// The adapters by ordinal. A slot's record lives on the heap from the first
// time the slot is used until the list is cleared.
struct AdapterList {
    static constexpr std::uint32_t capacity = 9;
    std::unique_ptr<AdapterRecord> records[capacity];
    std::uint32_t count = 0;

    // The record of an adapter ordinal, or null.
    AdapterRecord* find(std::int32_t index) const {
        if (index < 0 || static_cast<std::uint32_t>(index) >= count) return nullptr;
        return records[index].get();
    }
    void clear() {
        for (auto& record : records) record.reset();
        count = 0;
    }
};
