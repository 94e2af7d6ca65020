#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"
#include "display/multi_monitor.h"

// Where the error message box is and how it drifts over one monitor's window.
struct MessageBoxState {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float velocityX = 0;
    float velocityY = 0;
};

// One display device of the desktop. A device that is not part of the desktop
// has a zero screenRect and no monitorHandle.
struct MonitorRecord {
    char adapterName[128] = {};  // the device's description text
    MonitorHandle monitorHandle = 0;
    Rect screenRect;
    std::int32_t adapterIndex = -1;  // the adapter that drives it, once matched
    WindowHandle window = 0;         // the saver window that covers it
    MessageBoxState messageBox;
};

// The monitors in the order the system lists its display devices. A record's
// position is its monitor index.
struct MonitorList {
    static constexpr std::uint32_t capacity = 9;
    MonitorRecord records[capacity];
    std::uint32_t count = 0;
};

// Lists the display devices as monitor records, skipping mirroring drivers and
// keeping at most MonitorList::capacity of them.
void findMonitors(MultiMonitor& monitors, MonitorList& list);
