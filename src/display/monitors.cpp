#include "display/monitors.h"

#include <algorithm>
#include <limits>

#include "core/bounded_text.h"

namespace {

// Keeps a corrupt size from overflowing the rectangle.
std::int32_t edgeAfter(std::int32_t start, std::uint32_t extent) {
    const std::int64_t edge = static_cast<std::int64_t>(start) + extent;
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(edge, std::numeric_limits<std::int32_t>::max()));
}

// Rectangle and handle of a device attached to the desktop. When its settings
// cannot be read the record keeps a zero rectangle and no handle, as for a
// device that is not part of the desktop.
void placeOnDesktop(MultiMonitor& monitors, const DisplayDevice& device, MonitorRecord& record) {
    char deviceName[sizeof(device.deviceName) + 1];
    bounded::copyField(deviceName, device.deviceName);
    DisplaySettings settings;
    if (!monitors.currentDisplaySettings(deviceName, settings))
        return;
    Rect rect;
    if ((device.stateFlags & displayDevice::primaryDevice) == 0) {
        rect.left = settings.positionX;
        rect.top = settings.positionY;
    }
    rect.right = edgeAfter(rect.left, settings.pelsWidth);
    rect.bottom = edgeAfter(rect.top, settings.pelsHeight);
    record.screenRect = rect;
    record.monitorHandle = monitors.monitorFromRect(rect, monitorDefault::toNull);
}

}  // namespace

void findMonitors(MultiMonitor& monitors, MonitorList& list) {
    list.count = 0;
    DisplayDevice device;
    device.cb = displayDevice::fullSize;
    for (std::uint32_t index = 0; list.count < MonitorList::capacity &&
                                  monitors.enumDisplayDevices(nullptr, index, &device, 0);
         ++index) {
        if (device.stateFlags & displayDevice::mirroringDriver)
            continue;
        MonitorRecord& record = list.records[list.count];
        record = MonitorRecord{};
        bounded::copyField(record.adapterName, device.deviceString);
        if (device.stateFlags & displayDevice::attachedToDesktop)
            placeOnDesktop(monitors, device, record);
        ++list.count;
    }
}
