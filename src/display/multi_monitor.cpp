/*
 * Answers each monitor query either through the user interface library or from a built-in picture
 * of one monitor. Every public query asks forwardsToLibrary first, and its answer, kept in
 * lookup_, picks the library call or the private counterpart. Because that answer never changes, a
 * handle or device name obtained from one query is understood by the later ones. The one-monitor
 * answers are built from the screen size, work area and window rectangle that library_ reports.
 */
#include "display/multi_monitor.h"

#include "core/bounded_text.h"

// All of these must be present before anything is forwarded, even MonitorFromPoint and
// EnumDisplayMonitors, for which the class has no query.
const char* const MultiMonitor::functionNames[functionCount] = {
    "GetSystemMetrics", "MonitorFromWindow",   "MonitorFromRect",    "MonitorFromPoint",
    "EnumDisplayMonitors", "GetMonitorInfoA", "EnumDisplayDevicesA",
};

namespace {

bool defaultsToAMonitor(std::uint32_t flags) {
    // toNull is 0 and has no bit to test, so it is what remains when neither of these is set.
    return (flags & (monitorDefault::toPrimary | monitorDefault::toNearest)) != 0;
}

}  // namespace

bool MultiMonitor::forwardsToLibrary() {
    // Decided once. If it could change later, primaryMonitor, which is made up here, might be
    // handed to the library as a real handle.
    if (lookup_ == Lookup::notDone)
        lookup_ = libraryHasAllFunctions() ? Lookup::forward : Lookup::singleMonitor;
    return lookup_ == Lookup::forward;
}

bool MultiMonitor::libraryHasAllFunctions() {
    if (!library_.moduleLoaded())
        return false;
    // One missing name is enough to give up forwarding altogether; the two ways are not mixed
    // function by function.
    for (const char* name : functionNames) {
        if (!library_.hasFunction(name))
            return false;
    }
    return true;
}

MonitorHandle MultiMonitor::monitorFromRect(const Rect& rect, std::uint32_t flags) {
    if (forwardsToLibrary())
        return library_.monitorFromRect(rect, flags);
    return singleMonitorFromRect(rect, flags);
}

MonitorHandle MultiMonitor::monitorFromWindow(WindowHandle window, std::uint32_t flags) {
    if (forwardsToLibrary())
        return library_.monitorFromWindow(window, flags);
    return singleMonitorFromWindow(window, flags);
}

bool MultiMonitor::getMonitorInfo(MonitorHandle monitor, MonitorInfo* info) {
    if (forwardsToLibrary())
        return library_.getMonitorInfo(monitor, info);
    return singleMonitorInfo(monitor, info);
}

bool MultiMonitor::enumDisplayDevices(const char* deviceName, std::uint32_t index,
                                      DisplayDevice* device, std::uint32_t flags) {
    if (forwardsToLibrary())
        return library_.enumDisplayDevices(deviceName, index, device, flags);
    return singleDisplayDevice(deviceName, index, device);
}

bool MultiMonitor::currentDisplaySettings(const char* deviceName, DisplaySettings& settings) {
    // Systems without the multi-monitor functions know no device names (the
    // one-monitor name is ours), so ask for the settings of the display itself.
    return library_.currentDisplaySettings(forwardsToLibrary() ? deviceName : nullptr, settings);
}

MonitorHandle MultiMonitor::singleMonitorFromRect(const Rect& rect, std::uint32_t flags) {
    if (defaultsToAMonitor(flags))
        return primaryMonitor;
    // Right and bottom edges are exclusive. On a screen 800 wide, a rectangle starting at 799
    // overlaps and one starting at 800 does not, nor does one whose right edge is 0.
    const bool overlapsScreen = rect.right > 0 && rect.bottom > 0 &&
                                rect.left < library_.screenWidth() &&
                                rect.top < library_.screenHeight();
    return overlapsScreen ? primaryMonitor : 0;
}

MonitorHandle MultiMonitor::singleMonitorFromWindow(WindowHandle window, std::uint32_t flags) {
    // Answered before the window is looked at, so the handle does not matter when a default
    // monitor is asked for.
    if (defaultsToAMonitor(flags))
        return primaryMonitor;
    Rect rect;
    if (!library_.windowRect(window, rect))
        return 0;
    // The flags hold no default bit at this point, so the overlap test decides.
    return singleMonitorFromRect(rect, flags);
}

bool MultiMonitor::singleMonitorInfo(MonitorHandle monitor, MonitorInfo* info) {
    // The null test has to come before cbSize is read. A cbSize of 40 is accepted, 39 is refused.
    if (monitor != primaryMonitor || info == nullptr ||
        info->cbSize < monitorInfo::sizeWithoutName)
        return false;
    // Fetched into a local first, so that a failure returns with the caller's record untouched.
    Rect workArea;
    if (!library_.workArea(workArea))
        return false;
    info->monitorRect = Rect{0, 0, library_.screenWidth(), library_.screenHeight()};
    info->workRect = workArea;
    info->flags = monitorInfo::primaryFlag;
    // The short form of the record has no room for the name.
    if (info->cbSize >= monitorInfo::sizeWithName)
        bounded::copyField(info->deviceName, singleDeviceName);
    return true;
}

bool MultiMonitor::singleDisplayDevice(const char* deviceName, std::uint32_t index,
                                       DisplayDevice* device) {
    // There is one device, at index 0. The refusal of index 1 is what ends an enumeration loop
    // such as the one in findMonitors. A cb under 168 is refused because stateFlags would lie
    // outside the caller's record.
    if (deviceName != nullptr || index != 0 || device == nullptr ||
        device->cb < displayDevice::sizeUpToStateFlags)
        return false;
    // Nothing past stateFlags is written, which keeps the short form within its size; deviceId and
    // deviceKey keep what the caller had in them.
    bounded::copyField(device->deviceName, singleDeviceName);
    bounded::copyField(device->deviceString, singleDeviceName);
    device->stateFlags = displayDevice::attachedToDesktop | displayDevice::primaryDevice;
    return true;
}
