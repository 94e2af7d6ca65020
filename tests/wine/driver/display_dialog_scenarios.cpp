#include "dialog_windows.h"
#include "message_pump.h"
#include "saver_session.h"
#include "scenarios.h"
#include "settings_dialog_template.h"

#include <string>
#include <vector>

namespace {

constexpr char hardwareStatus[] = "The screen saver can use hardware 3D rendering on this monitor.";
constexpr char automaticEntry[] = "Automatic";

// Asked in Unicode: across processes Wine hands list texts back unconverted.
std::vector<std::string> listEntries(HWND dialog, int id) {
    std::vector<std::string> entries;
    const HWND list = GetDlgItem(dialog, id);
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        WCHAR wide[256] = {};
        char text[256] = {};
        if (SendMessageW(list, CB_GETLBTEXTLEN, index, 0) < 255) {
            SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(wide));
            WideCharToMultiByte(CP_ACP, 0, wide, -1, text, sizeof text, nullptr, nullptr);
        }
        entries.push_back(text);
    }
    return entries;
}

bool contains(const std::vector<std::string>& entries, const std::string& wanted) {
    for (const std::string& entry : entries) {
        if (entry == wanted) return true;
    }
    return false;
}

std::string primaryDeviceDescription() {
    DISPLAY_DEVICEA device{};
    device.cb = sizeof device;
    for (DWORD index = 0; EnumDisplayDevicesA(nullptr, index, &device, 0); ++index) {
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) return device.DeviceString;
    }
    return {};
}

HWND openFromSettings(Report& report, ChildProcess& saver, HWND& settingsDialog) {
    if (!startSaver(report, saver, "/c")) {
        return nullptr;
    }
    settingsDialog = waitForDialog(saver, settingsDialogCaption);
    if (!report.expect(settingsDialog != nullptr, "\"%s\" opens", settingsDialogCaption)) {
        return nullptr;
    }
    postClick(settingsDialog, 1006);
    const HWND dialog = waitForDialog(saver, displayDialogCaption);
    if (report.expect(dialog != nullptr, "\"&Display Settings...\" opens \"%s\"",
                      displayDialogCaption)) {
        report.expect(GetWindow(dialog, GW_OWNER) == settingsDialog,
                      "it is owned by the settings dialog");
    }
    return dialog;
}

}  // namespace

// One screen, one adapter: template 200 with the adapter's name, status and modes.
void displayDialogOneAdapter(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND settingsDialog = nullptr;
    const HWND dialog = openFromSettings(report, saver, settingsDialog);
    if (!dialog) {
        return;
    }
    expectTemplateLayout(report, dialog, oneAdapterDialogTemplate());
    const std::string name = windowText(GetDlgItem(dialog, 2002));
    report.expect(!name.empty() && name == primaryDeviceDescription(),
                  "the adapter's name is the display device's \"%s\" (got \"%s\")",
                  primaryDeviceDescription().c_str(), name.c_str());
    const std::string status = windowText(GetDlgItem(dialog, 2003));
    report.expect(status == hardwareStatus, "the status reads \"%s\" (got \"%s\")", hardwareStatus,
                  status.c_str());
    const std::vector<std::string> modes = listEntries(dialog, 2011);
    report.expect(!modes.empty() && modes.front() == automaticEntry,
                  "the mode list starts with \"%s\"", automaticEntry);
    report.expect(contains(modes, "1024 x 768, 32 bit color"),
                  "the mode list holds \"1024 x 768, 32 bit color\" among %u entries",
                  static_cast<unsigned>(modes.size()));
    report.expect(SendDlgItemMessageA(dialog, 2011, CB_GETCURSEL, 0, 0) == 0,
                  "\"%s\" is selected", automaticEntry);
    postClick(dialog, IDCANCEL);
    postClick(settingsDialog, IDCANCEL);
    expectExitsWithZero(report, saver, "Cancel in both dialogs");
}
