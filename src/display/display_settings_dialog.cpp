/*
 * Fills the display-settings controls from the adapter records and writes the user's choices back
 * as they are made. Every event first resolves the selected tab to a monitor and that monitor to
 * its adapter record, either of which may be null. initialise has to run before the other
 * handlers, because it takes the copies that cancel restores. A tab change refills the page, while
 * usage and mode clicks edit the record directly. The desktop setting is the exception: its box is
 * read into the target only by confirm.
 */
#include "display/display_settings_dialog.h"

#include <cstdio>
#include <new>

#include "core/bounded_text.h"
#include "gfx/pixel_formats.h"
#include "resource_ids.h"

namespace {

// The hidden labels that hold the tab, "Automatic" and mode-entry texts.
constexpr int templateTextCapacity = 100;
// The 40 extra characters hold the numbers put into the template text: three 32-bit ints take at
// most 11 characters each, 33 in all.
constexpr int entryCapacity = templateTextCapacity + 40;
// Negative, so it can never be mistaken for an index into a device's modes.
constexpr std::intptr_t automaticEntryData = -1;

constexpr int modeControls[] = {IDC_DISPLAY_MODE_LIST, IDC_DISPLAY_MODE_LABEL,
                                IDC_DISPLAY_MODE_GROUP, IDC_AUTOMATIC_NOTE};
constexpr int usageControls[] = {IDC_MONITOR_SHOW, IDC_MONITOR_BLACK, IDC_MONITOR_USAGE_GROUP};

template <std::size_t N>
void enableEach(ControlSurface& controls, const int (&ids)[N], bool enabled) {
    for (int id : ids) controls.enable(id, enabled);
}

// Disabled hardware is passed over, so an adapter with both kinds then reports software rendering
// if that is usable. A null adapter reports none.
std::uint32_t statusStringFor(const AdapterRecord* adapter) {
    if (adapter && adapter->hardwareFound && adapter->hardwareUsable && !adapter->hardwareDisabled)
        return IDS_RENDERING_HARDWARE;
    if (adapter && adapter->softwareFound && adapter->softwareUsable) return IDS_RENDERING_SOFTWARE;
    return IDS_RENDERING_NONE;
}

bool canShowSaver(const AdapterRecord* adapter) {
    return adapter && ((adapter->hardwareUsable && !adapter->hardwareDisabled) ||
                       adapter->softwareUsable);
}

// The device whose modes the dialog lists; in the settings mode the first one.
const DeviceRecord* listedDevice(const AdapterRecord& adapter) {
    // Also covers an adapter without devices: with deviceCount 0 even index 0 is rejected, and the
    // list then offers only the automatic entry.
    if (adapter.currentDevice >= adapter.deviceCount) return nullptr;
    return &adapter.devices[adapter.currentDevice];
}

// All three fields must agree, so the same size in another format is a different choice. The
// all-zero automatic choice matches no mode of a real size.
bool isChosen(const AdapterRecord& adapter, const ModeRecord& mode) {
    return mode.width == adapter.chosenWidth && mode.height == adapter.chosenHeight &&
           mode.format == adapter.chosenFormat;
}

}  // namespace

DisplaySettingsDialog::DisplaySettingsDialog(const DisplaySettingsTarget& target)
    : target_(target) {}

// The adapter count decides whether there are tabs, but addMonitorTabs creates one per monitor
// record, so the two counts need not be equal.
bool DisplaySettingsDialog::hasTabs() const { return target_.adapters.count > 1; }

int DisplaySettingsDialog::templateId() const {
    return hasTabs() ? IDD_DISPLAY_MONITORS : IDD_DISPLAY_ONE_MONITOR;
}

// Without tabs the first monitor is used. A negative tab index or one past the list gives null,
// which callers must handle.
const MonitorRecord* DisplaySettingsDialog::currentMonitor(ControlSurface& controls) const {
    const int index = hasTabs() ? controls.selectedTab(IDC_MONITOR_TABS) : 0;
    if (index < 0 || static_cast<std::uint32_t>(index) >= target_.monitors.count) return nullptr;
    return &target_.monitors.records[index];
}

// The link runs from the monitor to its adapter ordinal, so the tab number must not be used as an
// adapter index. find turns an ordinal out of range into null.
AdapterRecord* DisplaySettingsDialog::currentAdapter(ControlSurface& controls) const {
    const MonitorRecord* monitor = currentMonitor(controls);
    return monitor ? target_.adapters.find(monitor->adapterIndex) : nullptr;
}

// The tabs come first because filling the page asks which one is selected. The desktop box is set
// before the page is filled because enableModeControls reads it back.
void DisplaySettingsDialog::initialise(ControlSurface& controls) {
    addMonitorTabs(controls);
    saveRecords();
    controls.setChecked(IDC_ALL_SCREENS_SAME, target_.allScreensSame);
    controls.setChecked(IDC_USE_DESKTOP, target_.desktopMode);
    fillMonitorPage(controls);
}

// Template 201 has no box for the desktop setting; it stays as it was there.
bool DisplaySettingsDialog::desktopModeSet(ControlSurface& controls) const {
    return hasTabs() ? target_.desktopMode : controls.isChecked(IDC_USE_DESKTOP);
}

// The mode controls serve a monitor that shows the saver; the list also stays
// locked on every page while the desktop's mode wins over a listed one.
void DisplaySettingsDialog::enableModeControls(ControlSurface& controls) {
    // This call may enable the list again, so the desktop lock has to follow it; in the opposite
    // order the lock would be lost.
    enableEach(controls, modeControls, !controls.isChecked(IDC_MONITOR_BLACK));
    if (desktopModeSet(controls)) controls.enable(IDC_DISPLAY_MODE_LIST, false);
}

void DisplaySettingsDialog::addMonitorTabs(ControlSurface& controls) {
    if (!hasTabs()) return;
    char format[templateTextCapacity] = {};
    controls.getText(IDC_MONITOR_TAB_FORMAT, format, templateTextCapacity);
    for (std::uint32_t index = 0; index < target_.monitors.count; ++index) {
        char label[entryCapacity];
        // The label text serves as the printf format and receives one int, the monitor number
        // counted from 1.
        std::snprintf(label, sizeof label, format, static_cast<int>(index + 1));
        controls.insertTab(IDC_MONITOR_TABS, static_cast<int>(index), label);
    }
}

// A copy that cannot be made is skipped: Cancel then leaves that adapter as it is.
void DisplaySettingsDialog::saveRecords() {
    for (std::uint32_t index = 0; index < target_.adapters.count; ++index) {
        if (const AdapterRecord* live = target_.adapters.records[index].get())
            saved_[index].reset(new (std::nothrow) AdapterRecord(*live));
    }
    // The desktop flag needs no copy, since nothing writes it before confirm.
    savedAllScreensSame_ = target_.allScreensSame;
}

void DisplaySettingsDialog::fillMonitorPage(ControlSurface& controls) {
    const MonitorRecord* monitor = currentMonitor(controls);
    char name[sizeof MonitorRecord::adapterName + 1] = {};
    if (monitor) bounded::copyField(name, monitor->adapterName);
    controls.setText(IDC_ADAPTER_NAME, name);

    const AdapterRecord* adapter = currentAdapter(controls);
    controls.setStringText(IDC_RENDERING_STATUS, statusStringFor(adapter));

    const bool usable = canShowSaver(adapter);
    // The test of usable comes first and guards the dereference: canShowSaver is false for a null
    // adapter. An adapter that cannot render shows as black without its leaveBlack flag being
    // changed.
    const bool black = !usable || adapter->leaveBlack;
    controls.setChecked(IDC_MONITOR_SHOW, !black);
    controls.setChecked(IDC_MONITOR_BLACK, black);
    enableEach(controls, usageControls, usable);
    // Has to follow the setting of the black box above, whose state it reads from the control.
    enableModeControls(controls);

    controls.clearList(IDC_DISPLAY_MODE_LIST);
    if (adapter) fillModeList(controls, *adapter);
}

void DisplaySettingsDialog::fillModeList(ControlSurface& controls, const AdapterRecord& adapter) {
    char text[templateTextCapacity] = {};
    controls.getText(IDC_AUTOMATIC_TEXT, text, templateTextCapacity);
    controls.addListEntry(IDC_DISPLAY_MODE_LIST, text, automaticEntryData);

    // Entry 0 is the automatic one, so it stays selected when the stored choice is absent from
    // this device's modes.
    int chosenEntry = 0;
    if (const DeviceRecord* device = listedDevice(adapter)) {
        char format[templateTextCapacity] = {};
        controls.getText(IDC_MODE_FORMAT, format, templateTextCapacity);
        for (std::uint32_t index = 0; index < device->modeCount; ++index) {
            const ModeRecord& mode = device->modes[index];
            char entry[entryCapacity];
            const auto bits = static_cast<int>(gfx::pixelFormat(mode.format).listedBits);
            std::snprintf(entry, sizeof entry, format, static_cast<int>(mode.width),
                          static_cast<int>(mode.height), bits);
            // The entry carries its mode index as data, and the position is one higher because of
            // the automatic entry: mode 4 is entry 5.
            controls.addListEntry(IDC_DISPLAY_MODE_LIST, entry, static_cast<std::intptr_t>(index));
            if (isChosen(adapter, mode)) chosenEntry = static_cast<int>(index) + 1;
        }
    }
    controls.selectListEntry(IDC_DISPLAY_MODE_LIST, chosenEntry);
}

void DisplaySettingsDialog::clicked(ControlSurface& controls, int id) {
    switch (id) {
        case IDC_MONITOR_SHOW:
        case IDC_MONITOR_BLACK: usageClicked(controls); break;
        case IDC_ALL_SCREENS_SAME:
            target_.allScreensSame = controls.isChecked(IDC_ALL_SCREENS_SAME);
            break;
        // Only the enabled state changes here; the flag itself waits for OK, so Cancel has nothing
        // to undo.
        case IDC_USE_DESKTOP: enableModeControls(controls); break;
        case IDC_OK: confirm(controls); break;
        case IDC_CANCEL: cancel(controls); break;
        default: break;
    }
}

void DisplaySettingsDialog::selectionChanged(ControlSurface& controls, int id) {
    if (id == IDC_MONITOR_TABS) fillMonitorPage(controls);
    if (id == IDC_DISPLAY_MODE_LIST) modeChosen(controls);
}

void DisplaySettingsDialog::usageClicked(ControlSurface& controls) {
    const bool black = controls.isChecked(IDC_MONITOR_BLACK);
    // The usage is stored per adapter, so monitors that resolve to the same record share it.
    if (AdapterRecord* adapter = currentAdapter(controls)) adapter->leaveBlack = black;
    enableModeControls(controls);
}

void DisplaySettingsDialog::modeChosen(ControlSurface& controls) {
    AdapterRecord* adapter = currentAdapter(controls);
    const int entry = controls.selectedListEntry(IDC_DISPLAY_MODE_LIST);
    if (!adapter || entry == ControlSurface::noSelection) return;
    if (entry == 0) {
        // Zero in all three fields is the stored form of the automatic choice.
        adapter->chosenWidth = adapter->chosenHeight = adapter->chosenFormat = 0;
        return;
    }
    const DeviceRecord* device = listedDevice(*adapter);
    const std::intptr_t index = controls.listEntryData(IDC_DISPLAY_MODE_LIST, entry);
    // The entry's data is checked against the device's modes before it is used as an index.
    if (!device || index < 0 || index >= static_cast<std::intptr_t>(device->modeCount)) return;
    const ModeRecord& mode = device->modes[index];
    adapter->chosenWidth = mode.width;
    adapter->chosenHeight = mode.height;
    adapter->chosenFormat = mode.format;
}

// Template 201 has no "Use Desktop Settings" box: the setting the user cannot
// see there stays as it was.
void DisplaySettingsDialog::confirm(ControlSurface& controls) {
    // The edits are already in the records, so accepting them only means dropping the copies.
    for (auto& copy : saved_) copy.reset();
    if (!hasTabs()) target_.desktopMode = controls.isChecked(IDC_USE_DESKTOP);
    controls.endDialog(IDC_OK);
}

void DisplaySettingsDialog::cancel(ControlSurface& controls) {
    // Runs over the whole capacity rather than the count, so no copy outlives the dialog's end.
    for (std::uint32_t index = 0; index < AdapterList::capacity; ++index) {
        AdapterRecord* live = target_.adapters.records[index].get();
        // Assigns into the existing record instead of swapping the pointer, so its address stays
        // the same for other holders.
        if (live && saved_[index]) *live = *saved_[index];
        saved_[index].reset();
    }
    target_.allScreensSame = savedAllScreensSame_;
    controls.endDialog(IDC_CANCEL);
}
