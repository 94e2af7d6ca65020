#include <algorithm>

#include "host/saver_host.h"

namespace {

// Like UnionRect: an empty rectangle adds nothing.
Rect unionOf(const Rect& a, const Rect& b) {
    const bool aEmpty = a.width() <= 0 || a.height() <= 0;
    const bool bEmpty = b.width() <= 0 || b.height() <= 0;
    if (aEmpty) return bEmpty ? Rect{} : b;
    if (bEmpty) return a;
    return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
}

}  // namespace

// Failures are recorded as the pending error; the result is always ok.
Result SaverHost::setUpDevices() {
    if (runMode_ == RunMode::Saver)
        setUpFullScreenOutputs();
    else
        setUpWindowedOutput();
    placeMonitors();
    beginOutputs();
    mouseMoves_ = 0;
    return result::ok;
}

// One exclusive device per monitor that shows the flight.
void SaverHost::setUpFullScreenOutputs() {
    windowed_ = false;
    for (std::uint32_t i = 0; i < monitors_.count && outputCount_ < maxOutputs; ++i) {
        const MonitorRecord& monitor = monitors_.records[i];
        AdapterRecord* adapter = adapters_.find(monitor.adapterIndex);
        if (!adapter) continue;
        if (adapter->hardwareDisabled && !adapter->softwareUsable) adapter->leaveBlack = true;
        if (adapter->leaveBlack || adapter->deviceCount == 0) continue;

        adapter->window = monitor.window;
        ScreenOutput& output = outputs_[outputCount_++];
        output = ScreenOutput{};
        output.adapterIndex = static_cast<std::uint32_t>(monitor.adapterIndex);
        if (failed(createFullScreenDevice(output))) {
            recordError(result::deviceNotCreated);
            output = ScreenOutput{};
            --outputCount_;
        }
    }
}

// One device drawing into the saver's window.
void SaverHost::setUpWindowedOutput() {
    windowed_ = true;
    services_.windows.getClientRect(mainWindow_, screenArea_);
    renderArea_ = screenArea_;
    const std::int32_t index = findFirstUsableAdapter();
    AdapterRecord* adapter = adapters_.find(index);
    if (!adapter) {
        recordError(result::deviceNotCreated);
        return;
    }
    adapter->window = mainWindow_;

    ScreenOutput& output = outputs_[0];
    output = ScreenOutput{};
    output.adapterIndex = static_cast<std::uint32_t>(index);
    outputCount_ = 1;
    if (failed(createWindowedDevice(output))) {
        output = ScreenOutput{};
        outputCount_ = 0;
        recordError(runMode_ == RunMode::Preview ? result::previewDeviceNotCreated
                                                 : result::deviceNotCreated);
    }
}

// The monitors' rectangles as the system reports them now; the saver windows
// follow them.
void SaverHost::placeMonitors() {
    for (std::uint32_t i = 0; i < monitors_.count; ++i) {
        MonitorRecord& monitor = monitors_.records[i];
        MonitorInfo info;
        info.cbSize = monitorInfo::sizeWithoutName;
        if (!services_.monitors.getMonitorInfo(monitor.monitorHandle, &info)) continue;
        monitor.screenRect = info.monitorRect;
        if (runMode_ == RunMode::Saver && monitor.window != 0)
            services_.windows.moveTopmost(monitor.window, monitor.screenRect);
    }
    if (runMode_ != RunMode::Saver) return;
    screenArea_ = Rect{};
    for (std::uint32_t i = 0; i < outputCount_; ++i) {
        const std::uint32_t monitor = outputs_[i].monitorIndex;
        if (monitor < monitors_.count)
            screenArea_ = unionOf(screenArea_, monitors_.records[monitor].screenRect);
    }
}

// The application's resources for every output; a failure does not stop the others.
void SaverHost::beginOutputs() {
    if (errorPending_) return;
    for (std::uint32_t i = 0; i < outputCount_; ++i) beginOutput(i);
}

void SaverHost::beginOutput(std::uint32_t index) {
    selectOutput(index);
    ScreenOutput& output = outputs_[index];
    if (failed(beginDeviceUse())) {
        recordError(result::sceneResourcesFailed);
        return;
    }
    output.deviceUseBegun = true;
    if (failed(createSceneResources())) {
        recordError(result::sceneResourcesFailed);
        return;
    }
    output.resourcesAcquired = true;
}
