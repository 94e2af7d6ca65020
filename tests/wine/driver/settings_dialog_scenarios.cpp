#include "dialog_windows.h"
#include "message_pump.h"
#include "saver_session.h"
#include "scenarios.h"
#include "settings_dialog_template.h"
#include "settings_registry.h"

#include <commctrl.h>

#include <string>
#include <vector>

namespace {

// What the driver changes in the dialog, and the values OK must then store.
constexpr int fastestSpeedPosition = 5;
constexpr char typedSoundPath[] = "C:\\music\\typed.mp3";

struct StoredNumber {
    const char* name;
    DWORD value;
};
const StoredNumber valuesAfterChanges[] = {
    {"Speed of Camera", 5}, {"FPS", 1},  {"Dust", 0},         {"Ambient", 1},
    {"Camera Settings", 4}, {"Audio", 0}, {"Custom Audio", 1}, {"Names", 1},
};

// Every value the dialog may write, to compare before and after.
const char* const settingsValueNames[] = {
    "Default Audio", "Camera Settings", "Names", "FPS", "Engine", "Ambient",
    "Dust", "PlanetInfo", "Stars", "Desktop", "Audio", "Custom Audio",
    "Red val", "Green val", "Blue val", "Audio Path", "Speed of Camera", "AllScreensSame",
};

HWND openSettingsDialog(Report& report, ChildProcess& saver, const std::string& arguments) {
    if (!startSaver(report, saver, arguments)) {
        return nullptr;
    }
    const HWND dialog = waitForDialog(saver, settingsDialogCaption);
    report.expect(dialog != nullptr, "\"%s\" opens for \"%s\"", settingsDialogCaption,
                  arguments.c_str());
    return dialog;
}

// The track bar, three boxes, a radio button, "Custom" and a typed path.
void changeControls(Report& report, HWND dialog) {
    SendDlgItemMessageA(dialog, 1002, TBM_SETPOS, TRUE, fastestSpeedPosition);
    clickButton(dialog, 2228);
    clickButton(dialog, 1038);
    clickButton(dialog, 1023);
    clickButton(dialog, 2223);
    clickButton(dialog, 1033);
    SetDlgItemTextA(dialog, 1015, typedSoundPath);
    report.expect(IsDlgButtonChecked(dialog, 2223) == BST_CHECKED &&
                      IsDlgButtonChecked(dialog, 2220) == BST_UNCHECKED,
                  "\"planet jumping\" is the one camera checked");
    report.expect(IsDlgButtonChecked(dialog, 1014) == BST_UNCHECKED,
                  "\"Custom\" cleared \"Default\"");
    report.expect(IsWindowEnabled(GetDlgItem(dialog, 1015)) && IsWindowEnabled(GetDlgItem(dialog, 1016)),
                  "\"Custom\" enabled the path and its button");
}

std::vector<RegistryValue> readAllSettings() {
    std::vector<RegistryValue> values;
    for (const char* name : settingsValueNames) values.push_back(readSettingsValue(name));
    return values;
}

bool sameValue(const RegistryValue& left, const RegistryValue& right) {
    return left.exists == right.exists && left.type == right.type && left.bytes == right.bytes;
}

HWND openDisplayDialog(Report& report, ChildProcess& saver, HWND settingsDialog) {
    postClick(settingsDialog, 1006);
    const HWND dialog = waitForDialog(saver, displayDialogCaption);
    if (report.expect(dialog != nullptr, "\"&Display Settings...\" opens \"%s\"",
                      displayDialogCaption)) {
        report.expect(GetWindow(dialog, GW_OWNER) == settingsDialog,
                      "it is owned by the settings dialog");
    }
    return dialog;
}

bool waitUntilClosed(HWND dialog) {
    return pollUntil([&] { return !IsWindow(dialog) || !IsWindowVisible(dialog); },
                     exitMilliseconds);
}

}  // namespace

// Opens with no owner and every control of the template at its place.
void settingsDialogLayout(Report& report, const ScenarioArguments& arguments) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, joinedArguments(arguments));
    if (!dialog) {
        return;
    }
    report.expect(GetWindow(dialog, GW_OWNER) == nullptr, "the dialog has no owner");
    const RECT expected = DialogUnits().toPixels(0, 0, settingsDialogWidth, settingsDialogHeight);
    RECT client{};
    GetClientRect(dialog, &client);
    report.expect(client.right == expected.right && client.bottom == expected.bottom,
                  "its client area is %ld x %ld pixels (got %ld x %ld)", expected.right,
                  expected.bottom, client.right, client.bottom);
    // The system keeps WS_EX_TOPMOST to itself; the high bit shows the style was set.
    const DWORD extended = static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE));
    report.expect((extended & 0x80000000u) != 0, "its extended style was set to 0x80000008 (reads 0x%lx)",
                  static_cast<unsigned long>(extended));
    expectTemplateLayout(report, dialog, settingsDialogTemplate());
    postClick(dialog, IDCANCEL);
    expectExitsWithZero(report, saver, "Cancel");
}

void settingsDialogOk(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    changeControls(report, dialog);
    postClick(dialog, IDOK);
    if (!expectExitsWithZero(report, saver, "OK")) {
        return;
    }
    for (const StoredNumber& expected : valuesAfterChanges) {
        const RegistryValue value = readSettingsValue(expected.name);
        report.expect(value.exists && value.type == REG_DWORD && value.number() == expected.value,
                      "\"%s\" holds %lu (got %lu)", expected.name, expected.value, value.number());
    }
    const RegistryValue path = readSettingsValue("Audio Path");
    report.expect(path.text() == typedSoundPath, "\"Audio Path\" holds the typed path (got \"%s\")",
                  path.text().c_str());
}

// Changes in both dialogs, then Cancel: the registry is as the dialog found it.
void settingsDialogCancel(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    const std::vector<RegistryValue> before = readAllSettings();
    report.expect(before[1].exists, "opening the dialog stored the settings");
    changeControls(report, dialog);
    if (const HWND display = openDisplayDialog(report, saver, dialog)) {
        clickButton(display, 1029);
        postClick(display, IDOK);
        report.expect(waitUntilClosed(display), "OK closes \"%s\"", displayDialogCaption);
    }
    postClick(dialog, IDCANCEL);
    if (!expectExitsWithZero(report, saver, "Cancel")) {
        return;
    }
    const std::vector<RegistryValue> after = readAllSettings();
    for (std::size_t index = 0; index < after.size(); ++index) {
        report.expect(sameValue(before[index], after[index]), "\"%s\" is as before (%lu, now %lu)",
                      settingsValueNames[index], before[index].number(), after[index].number());
    }
}

// The control panel's window after /c: owns the dialog.
void settingsDialogOwner(Report& report, const ScenarioArguments&) {
    const HWND owner = CreateWindowExA(0, "STATIC", "control panel", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       0, 0, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr),
                                       nullptr);
    if (!report.expect(owner != nullptr, "the driver made an owner window")) {
        return;
    }
    ChildProcess saver;
    const std::string arguments =
        "/c:" + std::to_string(reinterpret_cast<std::uintptr_t>(owner));
    if (const HWND dialog = openSettingsDialog(report, saver, arguments)) {
        report.expect(GetWindow(dialog, GW_OWNER) == owner, "the dialog is owned by window %p",
                      static_cast<void*>(owner));
        postClick(dialog, IDCANCEL);
        expectExitsWithZero(report, saver, "Cancel");
    }
    DestroyWindow(owner);
}
