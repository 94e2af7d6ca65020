#include <algorithm>

#include "display/display_settings_dialog.h"
#include "display/screen_settings.h"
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

// ---------------------------------------------------------------------------
// Adapters
// ---------------------------------------------------------------------------

// False when start-up must end: the list could not be built or no adapter
// has a device kind with a usable mode.
bool SaverHost::listAdapters() {
    const Result listed = enumerateAdapters(*direct3D_, monitors_, adapters_, deviceAcceptance());
    if (failed(listed)) {
        recordError(listed);
        return false;
    }
    for (std::uint32_t a = 0; a < adapters_.count; ++a) {
        const AdapterRecord* adapter = adapters_.find(static_cast<std::int32_t>(a));
        if (adapter && (adapter->hardwareUsable || adapter->softwareUsable)) return true;
    }
    recordError(result::noCompatibleDevices);
    return false;
}

DeviceAcceptance SaverHost::deviceAcceptance() {
    return [this](const gfx::DeviceCaps& caps, std::uint32_t behaviour, std::uint32_t format) {
        return acceptDevice(caps, behaviour, format);
    };
}

// The adapter of the first monitor with a hardware device, else of the last
// one with a software device; -1 for none.
std::int32_t SaverHost::findFirstUsableAdapter() const {
    std::int32_t software = -1;
    for (std::uint32_t i = 0; i < monitors_.count; ++i) {
        const std::int32_t index = monitors_.records[i].adapterIndex;
        const AdapterRecord* adapter = adapters_.find(index);
        if (!adapter) continue;
        if (adapter->hardwareUsable) return index;
        if (adapter->softwareUsable) software = index;
    }
    return software;
}

// ---------------------------------------------------------------------------
// Per-screen display settings
// ---------------------------------------------------------------------------

void SaverHost::readScreenSettings(SettingsStore& store, StoreKey settingsKey) {
    screenSettings::read(store, settingsKey, monitors_, adapters_, allScreensSame_);
}

void SaverHost::writeScreenSettings(SettingsStore& store, StoreKey settingsKey) {
    screenSettings::write(store, settingsKey, monitors_, adapters_, allScreensSame_);
}

void SaverHost::rememberFallbackMode(AdapterRecord& adapter, gfx::DisplayMode mode) {
    if (registryKeyPath_[0] == 0) return;
    screenSettings::rememberFallbackMode(services_.store, registryKeyPath_, adapter, mode);
}

// ---------------------------------------------------------------------------
// Display settings dialog
// ---------------------------------------------------------------------------

// The dialog edits the records in place; they reach the registry only when
// the configuration dialog stores the settings.
void SaverHost::showDisplaySettings(WindowHandle owner) {
    DisplaySettingsDialog dialog(
        DisplaySettingsTarget{monitors_, adapters_, allScreensSame_, desktopMode_});
    services_.dialogs.runDisplaySettingsDialog(owner, dialog);
}
