#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"
#include "display/monitor_platform_records.h"

// What the user interface library (user32) offers the monitor queries. The
// multi-monitor calls exist only on newer systems, so they are looked up by
// name before use; the remaining calls exist everywhere.
class UserLibrary {
public:
    virtual ~UserLibrary() = default;

    // Whether the library is already loaded into the process.
    virtual bool moduleLoaded() = 0;
    // Whether the loaded library exports the named function. A binding that
    // forwards remembers the address it found.
    virtual bool hasFunction(const char* name) = 0;

    // The multi-monitor calls; only used after every one was found.
    virtual MonitorHandle monitorFromRect(const Rect& rect, std::uint32_t flags) = 0;
    virtual MonitorHandle monitorFromWindow(WindowHandle window, std::uint32_t flags) = 0;
    virtual bool getMonitorInfo(MonitorHandle monitor, MonitorInfo* info) = 0;
    virtual bool enumDisplayDevices(const char* deviceName, std::uint32_t index,
                                    DisplayDevice* device, std::uint32_t flags) = 0;

    // Calls every version of the library has.
    virtual std::int32_t screenWidth() = 0;
    virtual std::int32_t screenHeight() = 0;
    // The window's rectangle; for a minimised window its normal position.
    virtual bool windowRect(WindowHandle window, Rect& rect) = 0;
    virtual bool workArea(Rect& area) = 0;
    // A null deviceName means the display the program runs on.
    virtual bool currentDisplaySettings(const char* deviceName, DisplaySettings& settings) = 0;
};
