#pragma once
#include <cstdint>

#include "core/handles.h"
#include "core/rect.h"
#include "display/monitor_platform_records.h"
#include "display/user_library.h"

// The multi-monitor queries. They forward to the user interface library when
// it has all of its multi-monitor functions and otherwise behave as if the
// desktop had exactly one monitor covering the screen. Which of the two is
// decided on the first query and kept for the life of the object (one per
// process in the program).
class MultiMonitor {
public:
    static constexpr MonitorHandle primaryMonitor = 0x12340042;
    static constexpr char singleDeviceName[] = "DISPLAY";
    // Looked up in this order; the look-up stops at the first missing one.
    static constexpr int functionCount = 7;
    static const char* const functionNames[functionCount];

    explicit MultiMonitor(UserLibrary& library) : library_(library) {}

    MonitorHandle monitorFromRect(const Rect& rect, std::uint32_t flags);
    MonitorHandle monitorFromWindow(WindowHandle window, std::uint32_t flags);
    // The caller sets info->cbSize.
    bool getMonitorInfo(MonitorHandle monitor, MonitorInfo* info);
    // The caller sets device->cb.
    bool enumDisplayDevices(const char* deviceName, std::uint32_t index, DisplayDevice* device,
                            std::uint32_t flags);

    // Current display settings of a device this object listed; in the
    // one-monitor case those of the display.
    bool currentDisplaySettings(const char* deviceName, DisplaySettings& settings);

    // True when the queries forward to the library (looks the functions up if
    // no query has done so yet).
    bool forwardsToLibrary();

private:
    enum class Lookup { notDone, forward, singleMonitor };

    bool libraryHasAllFunctions();
    MonitorHandle singleMonitorFromRect(const Rect& rect, std::uint32_t flags);
    MonitorHandle singleMonitorFromWindow(WindowHandle window, std::uint32_t flags);
    bool singleMonitorInfo(MonitorHandle monitor, MonitorInfo* info);
    bool singleDisplayDevice(const char* deviceName, std::uint32_t index, DisplayDevice* device);

    UserLibrary& library_;
    Lookup lookup_ = Lookup::notDone;
};
