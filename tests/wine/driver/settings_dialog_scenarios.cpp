/*
 * Drives the saver's settings dialog from outside its process and checks its layout, its owner,
 * what OK stores and what Cancel leaves alone. Each scenario starts its own saver, works the
 * controls, closes the dialog and expects the process to exit with zero. What OK stored is read
 * from the registry only after that exit. Several scenarios expect first-run values, such as an
 * empty path or a yellow text colour, so they depend on the settings that exist when they start.
 */
#include "dialog_windows.h"
#include "message_pump.h"
#include "saver_input.h"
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

// What the driver changes in the dialog, and the values OK must then store.
constexpr int fastestSpeedPosition = 5;
constexpr char typedSoundPath[] = "C:\\music\\typed.mp3";

// The name of a registry value and the number a scenario expects to find under it.
struct StoredNumber {
    const char* name;
    DWORD value;
};
// Must be kept in step with changeControls. A click on a box toggles it, so these numbers also
// depend on the state in which the dialog opened.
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

// The track bar, three boxes, a radio button, "Custom" and a typed path.
void changeControls(Report& report, HWND dialog) {
    // TBM_SETPOS moves the slider without the scroll message that a drag would send to the dialog.
    // TRUE redraws it.
    SendDlgItemMessageA(dialog, IDC_CAMERA_SPEED, TBM_SETPOS, TRUE, fastestSpeedPosition);
    clickButton(dialog, IDC_SHOW_FPS);
    clickButton(dialog, IDC_SHOW_DUST);
    clickButton(dialog, IDC_MORE_AMBIENT);
    clickButton(dialog, IDC_CAMERA_PLANET_JUMPING);
    // "Custom" comes before the path because it is what enables the path box.
    clickButton(dialog, IDC_AUDIO_CUSTOM);
    SetDlgItemTextA(dialog, IDC_AUDIO_PATH, typedSoundPath);
    // Checks the old choice as well as the new one: choosing a radio button must clear the one
    // chosen before.
    report.expect(IsDlgButtonChecked(dialog, IDC_CAMERA_PLANET_JUMPING) == BST_CHECKED &&
                      IsDlgButtonChecked(dialog, IDC_CAMERA_SLOW_ACROSS) == BST_UNCHECKED,
                  "\"planet jumping\" is the one camera checked");
    report.expect(IsDlgButtonChecked(dialog, IDC_AUDIO_DEFAULT) == BST_UNCHECKED,
                  "\"Custom\" cleared \"Default\"");
    report.expect(IsWindowEnabled(GetDlgItem(dialog, IDC_AUDIO_PATH)) && IsWindowEnabled(GetDlgItem(dialog, IDC_AUDIO_BROWSE)),
                  "\"Custom\" enabled the path and its button");
}

// The result is in the order of settingsValueNames, so two readings can be compared index by
// index.
std::vector<RegistryValue> readAllSettings() {
    std::vector<RegistryValue> values;
    for (const char* name : settingsValueNames) values.push_back(readSettingsValue(name));
    return values;
}

// Existence is compared too, so a value that was created or removed counts as a change. Comparing
// raw bytes serves numbers and strings alike.
bool sameValue(const RegistryValue& left, const RegistryValue& right) {
    return left.exists == right.exists && left.type == right.type && left.bytes == right.bytes;
}

}  // namespace

// Opens with no owner and every control of the template at its place.
void settingsDialogLayout(Report& report, const ScenarioArguments& arguments) {
    ChildProcess saver;
    // The command line comes from the scenario's arguments, so the same checks can be run for
    // different ways of starting the dialog.
    const HWND dialog = openSettingsDialog(report, saver, joinedArguments(arguments));
    if (!dialog) {
        return;
    }
    report.expect(GetWindow(dialog, GW_OWNER) == nullptr, "the dialog has no owner");
    // The template gives its size in dialog units, and without caption and border; hence the
    // conversion to pixels and the comparison with the client area.
    const RECT expected = DialogUnits().toPixels(0, 0, settingsDialogWidth, settingsDialogHeight);
    RECT client{};
    GetClientRect(dialog, &client);
    // A client rectangle starts at (0, 0), so right and bottom are its width and height.
    report.expect(client.right == expected.right && client.bottom == expected.bottom,
                  "its client area is %ld x %ld pixels (got %ld x %ld)", expected.right,
                  expected.bottom, client.right, client.bottom);
    // The system keeps WS_EX_TOPMOST to itself; the high bit shows the style was set.
    const DWORD extended = static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE));
    // 0x80000008 is the high bit together with WS_EX_TOPMOST, which is 8; only the high bit is
    // tested.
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
    // The exit is also the point at which the stored values are final. If it fails, the registry
    // checks would say nothing about OK, so they are skipped.
    if (!expectExitsWithZero(report, saver, "OK")) {
        return;
    }
    for (const StoredNumber& expected : valuesAfterChanges) {
        const RegistryValue value = readSettingsValue(expected.name);
        // Existence and type are checked beside the number, so that "Dust", expected as 0, must
        // really be stored as 0 and cannot pass by being absent.
        report.expect(value.exists && value.type == REG_DWORD && value.number() == expected.value,
                      "\"%s\" holds %lu (got %lu)", expected.name, expected.value, value.number());
    }
    const RegistryValue path = readSettingsValue("Audio Path");
    report.expect(path.text() == typedSoundPath, "\"Audio Path\" holds the typed path (got \"%s\")",
                  path.text().c_str());
}

// As a person enters a path on a first run: "Custom", a click in the path box,
// the path typed at the caret, OK.
void settingsDialogTypedPath(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    const HWND edit = GetDlgItem(dialog, IDC_AUDIO_PATH);
    report.expect(editText(edit).empty(), "the path box of a first run is empty (got \"%s\")",
                  editText(edit).c_str());
    clickButton(dialog, IDC_AUDIO_CUSTOM);
    RECT box{};
    GetWindowRect(edit, &box);
    // Typed keys go to the window with the focus, so the box is clicked first, at its middle.
    // GetWindowRect already gives screen coordinates.
    sendRealClickAt(POINT{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    sendRealTyping(typedSoundPath);
    // Real input arrives some time after it is sent, so the text is polled until it is long
    // enough. sizeof includes the closing zero: the array has 19 bytes, the path 18 characters.
    const bool typed = pollUntil([&] { return editText(edit).size() >= sizeof typedSoundPath - 1; },
                                 exitMilliseconds);
    // The wait looked at the length only; the characters themselves are compared here.
    report.expect(typed && editText(edit) == typedSoundPath, "the box reads \"%s\" (got \"%s\")",
                  typedSoundPath, editText(edit).c_str());
    postClick(dialog, IDOK);
    if (!expectExitsWithZero(report, saver, "OK")) {
        return;
    }
    const RegistryValue path = readSettingsValue("Audio Path");
    report.expect(path.text() == typedSoundPath, "\"Audio Path\" holds \"%s\" (got \"%s\")",
                  typedSoundPath, path.text().c_str());
}

// Changes in both dialogs, then Cancel: the registry is as the dialog found it.
void settingsDialogCancel(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    // Taken once the dialog is open, because opening it already stores settings. An earlier
    // snapshot would blame Cancel for those values.
    const std::vector<RegistryValue> before = readAllSettings();
    // Index 1 is "Camera Settings", so this check depends on the order of settingsValueNames.
    report.expect(before[1].exists, "opening the dialog stored the settings");
    changeControls(report, dialog);
    // The inner dialog is left with OK on purpose: the change it accepted must still be dropped by
    // Cancel in the outer one.
    if (const HWND display = openDisplayDialog(report, saver, dialog)) {
        clickButton(display, IDC_USE_DESKTOP);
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
    // The owner belongs to the driver's process and the dialog to the saver's, as with a real
    // control panel. "STATIC" is a class the system provides, so none has to be registered.
    const HWND owner = CreateWindowExA(0, "STATIC", "control panel", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       0, 0, 300, 200, nullptr, nullptr, GetModuleHandleA(nullptr),
                                       nullptr);
    if (!report.expect(owner != nullptr, "the driver made an owner window")) {
        return;
    }
    ChildProcess saver;
    // The handle is passed in decimal after "/c:": a window 0x1002A gives "/c:65578".
    const std::string arguments =
        "/c:" + std::to_string(reinterpret_cast<std::uintptr_t>(owner));
    if (const HWND dialog = openSettingsDialog(report, saver, arguments)) {
        report.expect(GetWindow(dialog, GW_OWNER) == owner, "the dialog is owned by window %p",
                      static_cast<void*>(owner));
        postClick(dialog, IDCANCEL);
        expectExitsWithZero(report, saver, "Cancel");
    }
    // Destroying a window also destroys the windows it owns, so the owner has to stay until the
    // dialog has been checked and closed. This line is also reached when no dialog opened.
    DestroyWindow(owner);
}

// At the system's DPI (the tests raise it), no text of either dialog is cut off.
void settingsDialogsFit(Report& report, const ScenarioArguments&) {
    // Measured as the saver draws: its manifest declares it DPI-aware.
    SetProcessDPIAware();
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    expectTextsFit(report, dialog, settingsDialogTemplate());
    if (const HWND display = openDisplayDialog(report, saver, dialog)) {
        expectTextsFit(report, display, oneAdapterDialogTemplate());
        postClick(display, IDCANCEL);
        report.expect(waitUntilClosed(display), "Cancel closes \"%s\"", displayDialogCaption);
    }
    postClick(dialog, IDCANCEL);
    expectExitsWithZero(report, saver, "Cancel");
}

namespace {

// Reads what is really visible at that point of the screen, so a window lying over the dialog
// would change the answer. The result has the layout of RGB(), not the 0x00RRGGBB of the
// screenshots.
COLORREF screenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Waits until the swatch's middle and its left edge show the colours; the
// dialog paints when it gets to it.
bool swatchShows(HWND dialog, COLORREF fill, COLORREF frame) {
    // The position is taken once, before the polling, so the dialog must not move while this
    // waits.
    RECT swatch{};
    GetWindowRect(GetDlgItem(dialog, IDC_COLOUR_SWATCH), &swatch);
    const int middleY = (swatch.top + swatch.bottom) / 2;
    return pollUntil(
        [&] {
            // The left side of a window rectangle belongs to the window, so swatch.left is the
            // first column, where the frame is. Both colours must show in the same round.
            return screenPixel((swatch.left + swatch.right) / 2, middleY) == fill &&
                   screenPixel(swatch.left, middleY) == frame;
        },
        exitMilliseconds);
}

}  // namespace

namespace {

constexpr int fileTypeList = 0x470;  // cmb1 of the system's file dialog
constexpr int fileNameBox = 0x47c;  // cmb13, an extended combo box with an edit inside

BOOL CALLBACK findFileNameEdit(HWND window, LPARAM context) {
    // The ID alone is not enough, since the combo box around the edit carries it too; the class
    // name tells them apart.
    if (GetDlgCtrlID(window) != fileNameBox || windowClass(window) != "Edit") {
        return TRUE;
    }
    *reinterpret_cast<HWND*>(context) = window;
    // FALSE ends the enumeration, so the first match is the one kept.
    return FALSE;
}

HWND fileNameEdit(HWND files) {
    HWND edit = nullptr;
    // EnumChildWindows also visits children of children. GetDlgItem looks only at direct children
    // and would not get to the edit inside the combo box. The result stays null if nothing
    // matches.
    EnumChildWindows(files, findFileNameEdit, reinterpret_cast<LPARAM>(&edit));
    return edit;
}
constexpr char missingFileName[] = "no-such-track.mp3";

// Null means that the dialog did not appear. A wrong owner is reported, but the dialog is still
// returned so that the caller can go on and close it.
HWND openOwnedDialog(Report& report, ChildProcess& saver, HWND owner, int button,
                     const char* caption) {
    postClick(owner, button);
    const HWND dialog = waitForDialog(saver, caption);
    if (report.expect(dialog != nullptr, "button %d opens \"%s\"", button, caption)) {
        report.expect(GetWindow(dialog, GW_OWNER) == owner, "\"%s\" is owned by the settings dialog",
                      caption);
    }
    return dialog;
}

void cancelDialog(Report& report, HWND dialog, const char* caption) {
    postClick(dialog, IDCANCEL);
    // Waiting here keeps the caller's next step from running while the dialog is still closing.
    report.expect(waitUntilClosed(dialog), "Cancel closes \"%s\"", caption);
}

// Only a file that exists can be chosen: the name of none is answered with a
// message, and the file dialog stays open.
void expectMissingFileRefused(Report& report, HWND files) {
    SetWindowTextA(fileNameEdit(files), missingFileName);
    postClick(files, IDOK);
    // The message is found through its owner, the file dialog, so its caption need not be known.
    const HWND message = waitForOwnedDialog(files);
    report.expect(message != nullptr && IsWindow(files),
                  "\"%s\", which does not exist, is refused with a message", missingFileName);
    // The message has to be gone before the caller cancels the file dialog that owns it.
    if (message) {
        postClick(message, IDOK);
        report.expect(waitUntilClosed(message), "OK closes the message");
    }
}

}  // namespace

// "..." opens the file dialog with the sound filters, "Font color..." the colour
// dialog; a missing file cannot be chosen, and cancelling either changes nothing.
void settingsDialogChoosers(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    // The browse button is usable only with "Custom" chosen. The path is read after this click, so
    // the later comparison covers the file dialog alone.
    clickButton(dialog, IDC_AUDIO_CUSTOM);
    const std::string pathBefore = editText(GetDlgItem(dialog, IDC_AUDIO_PATH));
    if (const HWND files = openOwnedDialog(report, saver, dialog, IDC_AUDIO_BROWSE, "Open")) {
        const std::vector<std::string> filters = comboEntries(GetDlgItem(files, fileTypeList));
        // Comparing whole vectors checks the order as well, which the next check needs: index 0
        // has to be the mp3 filter.
        report.expect(filters == std::vector<std::string>{"mp3 file (*.mp3)", "All files (*.*)"},
                      "its file types are the mp3 and all-files filters (%u entries)",
                      static_cast<unsigned>(filters.size()));
        report.expect(SendDlgItemMessageW(files, fileTypeList, CB_GETCURSEL, 0, 0) == 0,
                      "the mp3 filter is selected");
        expectMissingFileRefused(report, files);
        cancelDialog(report, files, "Open");
        report.expect(editText(GetDlgItem(dialog, IDC_AUDIO_PATH)) == pathBefore,
                      "the path shows what it showed before");
    }
    if (const HWND colours = openOwnedDialog(report, saver, dialog, IDC_FONT_COLOUR, "Color")) {
        cancelDialog(report, colours, "Color");
        report.expect(swatchShows(dialog, RGB(255, 255, 0), RGB(0, 0, 0)),
                      "the swatch still shows the first run's yellow");
    }
    // Closed with OK, not Cancel, so that the dialog writes what it holds. Only then can the
    // registry show that the cancelled colour dialog left the colour alone.
    postClick(dialog, IDOK);
    if (!expectExitsWithZero(report, saver, "OK")) {
        return;
    }
    // The first run's yellow, RGB(255, 255, 0), one channel to a value.
    const StoredNumber colour[] = {{"Red val", 255}, {"Green val", 255}, {"Blue val", 0}};
    for (const StoredNumber& expected : colour) {
        const RegistryValue value = readSettingsValue(expected.name);
        report.expect(value.exists && value.number() == expected.value,
                      "\"%s\" still holds %lu (got %lu)", expected.name, expected.value,
                      value.number());
    }
}

// The swatch beside "Font color..." shows the text colour in a black frame while
// the planet infos are on, and an empty grey frame when they are off.
void settingsDialogSwatch(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    const HWND dialog = openSettingsDialog(report, saver, "/c");
    if (!dialog) {
        return;
    }
    report.expect(swatchShows(dialog, RGB(255, 255, 0), RGB(0, 0, 0)),
                  "the swatch shows the first run's yellow in a black frame");
    // The infos are on in a first run, as the check above relies on, so one click turns them off.
    clickButton(dialog, IDC_SHOW_PLANET_INFO);
    // The empty swatch takes the system's window colour, so the expected fill is asked for at run
    // time and not fixed like the grey of the frame.
    report.expect(swatchShows(dialog, GetSysColor(COLOR_WINDOW), RGB(100, 100, 100)),
                  "without planet infos it is an empty grey frame");
    postClick(dialog, IDCANCEL);
    expectExitsWithZero(report, saver, "Cancel");
}
