/*
 * Operates the saver's display dialog from another process and checks what reaches the registry.
 * Each scenario opens the settings dialog, opens the display dialog from it, compares what is
 * shown, makes one choice, and confirms the display dialog first and the settings dialog second.
 * The stored values are read after the saver has exited. Simple controls are read through window
 * messages, while the tab control needs buffers inside the saver's process, which RemoteMemory
 * supplies.
 */
#include "dialog_windows.h"
#include "direct3d_facts.h"
#include "message_pump.h"
#include "remote_memory.h"
#include "saver_session.h"
#include "scenarios.h"
#include "settings_dialog_session.h"
#include "settings_dialog_template.h"
#include "settings_registry.h"
#include "resource_ids.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

constexpr char hardwareStatus[] = "The screen saver can use hardware 3D rendering on this monitor.";
constexpr char noAdapterStatus[] = "The screen saver cannot be displayed on this monitor.";
constexpr char automaticEntry[] = "Automatic";
constexpr char desktopModeEntry[] = "1024 x 768, 32 bit color";

struct StoredMode {
    const char* name;
    DWORD value;
};

// Compares whole strings and gives the first match, or -1 if there is none. The -1 matters to
// chooseEntry, because CB_SETCURSEL takes it as a request to clear the selection.
int indexOf(const std::vector<std::string>& entries, const std::string& wanted) {
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (entries[index] == wanted) return static_cast<int>(index);
    }
    return -1;
}

// As the user's pick does: the selection moves and the dialog is told.
void chooseEntry(HWND dialog, int id, int index) {
    const HWND list = GetDlgItem(dialog, id);
    SendMessageA(list, CB_SETCURSEL, index, 0);
    // CB_SETCURSEL moves the selection without raising CBN_SELCHANGE, so the notification is made
    // by hand. It is posted, so this returns before the dialog has handled it.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Gives an empty string if no device is marked primary, which is why the caller also requires a
// name that is not empty.
std::string primaryDeviceDescription() {
    DISPLAY_DEVICEA device{};
    // The system reads the structure's size from this member, so it has to be set before the first
    // call.
    device.cb = sizeof device;
    for (DWORD index = 0; EnumDisplayDevicesA(nullptr, index, &device, 0); ++index) {
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) return device.DeviceString;
    }
    return {};
}

// Windows does not carry the structure of TCM_GETITEMA across processes, so both the item and its
// text buffer must lie in the saver's memory. One block holds them: the TCITEMA first, then 64
// bytes for the text. The item contains pointers, so both processes need the same pointer size.
// The result is empty if a step fails.
std::string tabLabel(DWORD processId, HWND tabs, int index) {
    constexpr int capacity = 64;
    RemoteMemory memory(processId, sizeof(TCITEMA) + capacity);
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    // This address is valid in the saver's process only; the tab control writes there, and this
    // program must not dereference it.
    item.pszText = static_cast<char*>(memory.address()) + sizeof item;
    item.cchTextMax = capacity;
    char text[capacity] = {};
    if (memory.write(&item, sizeof item) &&
        SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(memory.address()))) {
        // At most 63 bytes are copied, from just behind the item, so the last byte of the zeroed
        // local buffer still ends the string.
        memory.read(text, capacity - 1, sizeof item);
    }
    return text;
}

// A click in the middle of the tab, which the tab control answers by
// selecting it and telling the dialog.
bool clickTab(DWORD processId, HWND tabs, int index) {
    // The tab control fills the rectangle in its own process, so it is fetched from there like the
    // label in tabLabel.
    RemoteMemory memory(processId, sizeof(RECT));
    RECT rect{};
    if (!SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(memory.address())) ||
        !memory.read(&rect, sizeof rect)) {
        return false;
    }
    // The point is in the tab control's client coordinates: a tab from (2,2) to (62,20) is clicked
    // at (32,11).
    const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    // Both messages are sent, not posted, so the control has handled them before it is asked for
    // its selection below.
    SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageA(tabs, WM_LBUTTONUP, 0, point);
    return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == index;
}

}  // namespace

// One screen, one adapter: template 200 with the adapter's name, status and modes;
// the mode picked reaches "Screen 1" when both dialogs are confirmed.
void displayDialogOneAdapter(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND settingsDialog = openSettingsDialog(report, saver, "/c");
    // The display dialog is reached through the settings dialog, so a null from either one ends
    // the scenario.
    const HWND dialog = settingsDialog ? openDisplayDialog(report, saver, settingsDialog) : nullptr;
    if (!dialog) {
        return;
    }
    expectTemplateLayout(report, dialog, oneAdapterDialogTemplate());
    const std::string name = windowText(GetDlgItem(dialog, IDC_ADAPTER_NAME));
    // Without the test for an empty name, an unnamed adapter would pass whenever no primary device
    // is found, as two empty strings are equal.
    report.expect(!name.empty() && name == primaryDeviceDescription(),
                  "the adapter's name is the display device's \"%s\" (got \"%s\")",
                  primaryDeviceDescription().c_str(), name.c_str());
    const std::string status = windowText(GetDlgItem(dialog, IDC_RENDERING_STATUS));
    report.expect(status == hardwareStatus, "the status reads \"%s\" (got \"%s\")", hardwareStatus,
                  status.c_str());
    const std::vector<std::string> modes = comboEntries(GetDlgItem(dialog, IDC_DISPLAY_MODE_LIST));
    report.expect(!modes.empty() && modes.front() == automaticEntry,
                  "the mode list starts with \"%s\"", automaticEntry);
    report.expect(indexOf(modes, desktopModeEntry) >= 0,
                  "the mode list holds \"%s\" among %u entries", desktopModeEntry,
                  static_cast<unsigned>(modes.size()));
    // Index 0 is the entry compared with "Automatic" above; a list without a selection would
    // answer -1 and fail.
    report.expect(SendDlgItemMessageA(dialog, IDC_DISPLAY_MODE_LIST, CB_GETCURSEL, 0, 0) == 0,
                  "\"%s\" is selected", automaticEntry);
    chooseEntry(dialog, IDC_DISPLAY_MODE_LIST, indexOf(modes, desktopModeEntry));
    postClick(dialog, IDOK);
    report.expect(waitUntilClosed(dialog), "OK closes \"%s\"", displayDialogCaption);
    // The settings dialog is confirmed only after the wait for the display dialog, so the two
    // clicks are not handled in the wrong order.
    postClick(settingsDialog, IDOK);
    if (!expectExitsWithZero(report, saver, "OK in both dialogs")) {
        return;
    }
    // The 32 bit entry is expected as format 22, which is D3DFMT_X8R8G8B8.
    const StoredMode stored[] = {{"Width", 1024}, {"Height", 768}, {"Format", 22}};
    for (const StoredMode& expected : stored) {
        const RegistryValue value = readSettingsValue(expected.name, "Screen 1");
        report.expect(value.exists && value.number() == expected.value,
                      "\"Screen 1\" holds \"%s\" %lu (got %lu)", expected.name, expected.value,
                      value.number());
    }
}

namespace {

bool modeListEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDC_DISPLAY_MODE_LIST)) != FALSE; }

// Stored before the dialog opens: the desktop's mode and nothing on monitor 2.
bool plantDesktopAndSecondMonitorBlack() {
    // The writes stop at the first failure, and the caller reports all three as one check.
    return plantSettingsNumber("Camera Settings", 1) && plantSettingsNumber("Desktop", 1) &&
           plantSettingsNumber("Leave Black", 1, "Screen 2");
}

// The second monitor drives an adapter: its page shows the stored "Leave Black",
// and showing the saver there reaches "Screen 2". The desktop's mode keeps the
// mode list locked on every page.
void showSaverOnSecondMonitor(Report& report, HWND dialog) {
    // Both buttons are read, so a page with neither or both of them checked fails.
    report.expect(IsDlgButtonChecked(dialog, IDC_MONITOR_BLACK) == BST_CHECKED &&
                      IsDlgButtonChecked(dialog, IDC_MONITOR_SHOW) == BST_UNCHECKED,
                  "the second page shows its stored \"Display &nothing on this monitor\"");
    clickButton(dialog, IDC_MONITOR_SHOW);
    // The label follows the page's own choice while the list also obeys "Desktop", so one is
    // expected enabled and the other disabled.
    report.expect(IsWindowEnabled(GetDlgItem(dialog, IDC_DISPLAY_MODE_LABEL)) && !modeListEnabled(dialog),
                  "showing the saver enables the mode label, and \"Desktop\" keeps the list locked");
}

// "Screen 2" was planted with 1, so its 0 proves that the click on the second page was stored.
// "Screen 1" had nothing planted, yet its value has to exist as well.
void expectSecondMonitorShown(Report& report) {
    for (const char* screen : {"Screen 1", "Screen 2"}) {
        const RegistryValue black = readSettingsValue("Leave Black", screen);
        report.expect(black.exists && black.number() == 0, "\"%s\" holds \"Leave Black\" 0",
                      screen);
    }
    const RegistryValue desktop = readSettingsValue("Desktop");
    report.expect(desktop.exists && desktop.number() == 1, "\"Desktop\" stays 1 (got %lu)",
                  desktop.number());
}

// The second monitor has no adapter: its page changes nothing, and the one
// choice it offers is the general one.
void chooseSameImageOnLockedPage(Report& report, HWND dialog) {
    report.expect(windowText(GetDlgItem(dialog, IDC_RENDERING_STATUS)) == noAdapterStatus,
                  "the page says \"%s\"", noAdapterStatus);
    report.expect(!IsWindowEnabled(GetDlgItem(dialog, IDC_MONITOR_SHOW)) && !modeListEnabled(dialog) &&
                      comboEntries(GetDlgItem(dialog, IDC_DISPLAY_MODE_LIST)).empty(),
                  "its usage buttons are disabled and its mode list is empty and disabled");
    clickButton(dialog, IDC_ALL_SCREENS_SAME);
}

void expectSameImageOnly(Report& report) {
    const RegistryValue same = readSettingsValue("AllScreensSame");
    report.expect(same.exists && same.number() == 1, "\"AllScreensSame\" holds 1");
    // The scenario planted this value before the saver started, so the check passes only if it is
    // gone after the saver has run.
    report.expect(!readSettingsValue("Leave Black", "Screen 2").exists,
                  "no \"Screen 2\" is written for a monitor without an adapter");
}

}  // namespace

// Two monitors: template 201 with a tab per monitor; the page of the second tab
// shows that monitor's stored values, and a choice made there reaches the
// registry when both dialogs are confirmed. Which choice depends on whether the
// second monitor drives an adapter of its own.
void displayDialogMonitors(Report& report, const ScenarioArguments&) {
    // Any adapter count other than two takes the branch for a second monitor without an adapter.
    const bool secondHasAdapter = listAdapters().size() == 2;
    report.note("the second monitor %s an adapter", secondHasAdapter ? "has" : "has no");
    // The values have to be in place before the saver starts, because the pages are checked
    // against them.
    report.expect(plantDesktopAndSecondMonitorBlack(),
                  "planted \"Desktop\" 1 and \"Leave Black\" 1 in \"Screen 2\"");
    ChildProcess saver;
    const HWND settingsDialog = openSettingsDialog(report, saver, "/c");
    const HWND dialog = settingsDialog ? openDisplayDialog(report, saver, settingsDialog) : nullptr;
    if (!dialog) {
        return;
    }
    const HWND tabs = GetDlgItem(dialog, IDC_MONITOR_TABS);
    // The two controls tell the templates apart: this one has the tabs and lacks the "Use Desktop
    // Settings" box. Everything below needs the tabs, so a mismatch ends the scenario.
    if (!report.expect(tabs != nullptr && GetDlgItem(dialog, IDC_USE_DESKTOP) == nullptr,
                       "it is the dialog with monitor tabs and no \"Use Desktop Settings\"")) {
        return;
    }
    const LRESULT count = SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0);
    report.expect(count == 2, "it has two tabs (got %ld)", static_cast<long>(count));
    for (int index = 0; index < 2; ++index) {
        // Labels count from 1 and tab indexes from 0, so index 1 must read "Monitor 2".
        const std::string wanted = "Monitor " + std::to_string(index + 1);
        const std::string label = tabLabel(saver.id(), tabs, index);
        report.expect(label == wanted, "tab %d reads \"%s\" (got \"%s\")", index + 1, wanted.c_str(),
                      label.c_str());
    }
    report.expect(IsDlgButtonChecked(dialog, IDC_MONITOR_SHOW) == BST_CHECKED && !modeListEnabled(dialog),
                  "the first page shows the saver, its mode list locked by \"Desktop\"");
    // If the click fails, the first page is still showing, and the checks below would read the
    // wrong monitor's values.
    if (!report.expect(clickTab(saver.id(), tabs, 1), "a click selects the second tab")) {
        return;
    }
    report.note("the second page names \"%s\": \"%s\"", windowText(GetDlgItem(dialog, IDC_ADAPTER_NAME)).c_str(),
                windowText(GetDlgItem(dialog, IDC_RENDERING_STATUS)).c_str());
    if (secondHasAdapter) {
        showSaverOnSecondMonitor(report, dialog);
        // Leaving the second page before OK also tests that its choice survives the change of tab,
        // since expectSecondMonitorShown looks for it afterwards.
        report.expect(clickTab(saver.id(), tabs, 0) && !modeListEnabled(dialog),
                      "back on the first tab the mode list is still locked");
    } else {
        chooseSameImageOnLockedPage(report, dialog);
    }
    postClick(dialog, IDOK);
    report.expect(waitUntilClosed(dialog), "OK closes \"%s\"", displayDialogCaption);
    postClick(settingsDialog, IDOK);
    if (!expectExitsWithZero(report, saver, "OK in both dialogs")) {
        return;
    }
    if (secondHasAdapter) {
        expectSecondMonitorShown(report);
    } else {
        expectSameImageOnly(report);
    }
}
