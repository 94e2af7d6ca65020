#pragma once
#include <memory>

#include "core/control_surface.h"
#include "display/adapter_records.h"
#include "display/monitors.h"

// What the display-settings dialog edits: the host's adapter records and its
// two display flags.
struct DisplaySettingsTarget {
    const MonitorList& monitors;
    AdapterList& adapters;
    bool& allScreensSame;
    bool& desktopMode;
};

// The rules of the display-settings dialogs: template 200 for one adapter,
// 201 with a tab per monitor for more. Changes go straight into the records;
// Cancel puts back the copies taken when the dialog opened.
class DisplaySettingsDialog {
public:
    explicit DisplaySettingsDialog(const DisplaySettingsTarget& target);

    int templateId() const;
    void initialise(ControlSurface& controls);
    void clicked(ControlSurface& controls, int id);
    void selectionChanged(ControlSurface& controls, int id);
    // Fills every control that describes the current monitor.
    void fillMonitorPage(ControlSurface& controls);

private:
    bool hasTabs() const;
    const MonitorRecord* currentMonitor(ControlSurface& controls) const;
    AdapterRecord* currentAdapter(ControlSurface& controls) const;
    void addMonitorTabs(ControlSurface& controls);
    void saveRecords();
    bool desktopModeSet(ControlSurface& controls) const;
    void enableModeControls(ControlSurface& controls);
    void fillModeList(ControlSurface& controls, const AdapterRecord& adapter);
    void usageClicked(ControlSurface& controls);
    void modeChosen(ControlSurface& controls);
    void confirm(ControlSurface& controls);
    void cancel(ControlSurface& controls);

    DisplaySettingsTarget target_;
    std::unique_ptr<AdapterRecord> saved_[AdapterList::capacity];
    bool savedAllScreensSame_ = false;
};
