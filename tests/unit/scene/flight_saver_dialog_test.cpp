/*
 * Plays the user's part in the settings dialog and the display dialog it opens, then checks what
 * reaches the store. A test builds a SaverRig from a command line, calls prepare, and where a
 * dialog needs driving hangs a callback on rig.dialogs. The callbacks must be in place before
 * execute, since the dialogs open and close inside that call. OK writes the edits to the store;
 * Cancel leaves the store alone and also restores the record in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_templates.h"
#include "testing/saver_rig.h"
#include "settings/settings_template.h"
#include "settings/settings_key.h"

namespace {

constexpr const char* keyPath = settingsKey::path;

TEST(FlightSaverDialog, SettingsModeOpensTheDialogOwnedByTheCommandLinesWindow) {
    // The number after /c: is the owner's window handle, so "/c:4567" gives 4567. With no number,
    // or no switch at all, the dialog still opens, with owner 0.
    const struct {
        const char* line;
        WindowHandle owner;
    } rows[] = {{"s.scr /c:4567", 4567}, {"s.scr /c", 0}, {"s.scr", 0}};
    for (const auto& row : rows) {
        SaverRig rig(row.line);
        rig.saver.prepare(1);
        rig.saver.execute();
        EXPECT_EQ(rig.dialogs.settingsOwners, std::vector<WindowHandle>{row.owner}) << row.line;
    }
}

TEST(FlightSaverDialog, OkStoresWhatTheControlsSay) {
    SaverRig rig("s.scr /c");
    rig.saver.prepare(1);
    rig.dialogs.whileSettingsOpen = [](SettingsDialog& dialog) {
        FakeControlSurface controls = settingsTemplate();
        // The edits follow initialise, so that nothing it writes into the controls can overwrite
        // them.
        dialog.initialise(controls);
        controls.control(IDC_CAMERA_SPEED).trackPosition = 5;
        controls.control(IDC_SHOW_FPS).checked = true;
        controls.control(IDC_SHOW_DUST).checked = false;
        // The camera choice arrives as a command, not as a control's state, and is stored as 4.
        dialog.command(controls, IDC_CAMERA_PLANET_JUMPING);
        dialog.command(controls, IDC_OK);
    };
    rig.saver.execute();
    EXPECT_EQ(rig.store.number(keyPath, "Speed of Camera"), 5u);
    EXPECT_EQ(rig.store.number(keyPath, "FPS"), 1u);
    EXPECT_EQ(rig.store.number(keyPath, "Dust"), 0u);
    EXPECT_EQ(rig.store.number(keyPath, "Camera Settings"), 4u);
}

// The first run's values are stored by the start-up; the dialog starts from them.
TEST(FlightSaverDialog, CancelPutsBackTheStoredColourAndDisplayChoices) {
    SaverRig rig("s.scr /c");
    rig.saver.prepare(1);
    rig.dialogs.confirmColour = true;
    rig.dialogs.colourToChoose = {1, 2, 3};
    // Taken while the dialog is open, because Cancel has put the old colour back by the time
    // execute returns.
    bool colourChangedWhileOpen = false;
    rig.dialogs.whileDisplayOpen = [&](DisplaySettingsDialog& dialog) {
        FakeControlSurface controls = oneAdapterTemplate();
        dialog.initialise(controls);
        controls.control(IDC_USE_DESKTOP).checked = true;
        dialog.clicked(controls, IDC_OK);
    };
    rig.dialogs.whileSettingsOpen = [&](SettingsDialog& dialog) {
        FakeControlSurface controls = settingsTemplate();
        dialog.initialise(controls);
        dialog.command(controls, IDC_FONT_COLOUR);
        dialog.command(controls, IDC_DISPLAY_SETTINGS);
        colourChangedWhileOpen = rig.saver.settings().fontColour.red == 1;
        dialog.command(controls, IDC_CANCEL);
    };
    rig.saver.execute();
    ASSERT_TRUE(colourChangedWhileOpen) << "the colour changed while the dialog was open";
    EXPECT_EQ(rig.dialogs.displayTemplates, std::vector<int>{IDD_DISPLAY_ONE_MONITOR});
    // The display dialog belongs to the settings dialog's surface. Comparing with a new, empty
    // surface relies on the fakes sharing one handle value.
    EXPECT_EQ(rig.dialogs.displayOwners, std::vector<WindowHandle>{FakeControlSurface({}).handle});
    const FontColour colour = rig.saver.settings().fontColour;
    EXPECT_EQ(colour.red, 255);
    EXPECT_EQ(colour.green, 255);
    EXPECT_EQ(colour.blue, 0);
    EXPECT_EQ(rig.store.number(keyPath, "Red val"), 255u);
    EXPECT_EQ(rig.store.number(keyPath, "Desktop"), 0u);

    // A second pass over the record stores the restored "Desktop" too.
    rig.saver.storeSettings();
    EXPECT_EQ(rig.store.number(keyPath, "Desktop"), 0u);
}

const std::string screen1 = std::string(keyPath) + "\\Screen 1";
const std::string screen2 = std::string(keyPath) + "\\Screen 2";

// On two monitors with an adapter each: the second tab's page is told to show
// nothing, both dialogs are confirmed or the settings dialog is cancelled.
void leaveSecondMonitorBlack(SaverRig& rig, int settingsButton) {
    rig.dialogs.whileDisplayOpen = [](DisplaySettingsDialog& dialog) {
        FakeControlSurface controls = monitorTabsTemplate();
        dialog.initialise(controls);
        // The tab is set before selectionChanged, which is passed just the control's id and so has
        // to find the new tab in the surface.
        controls.control(IDC_MONITOR_TABS).selectedTab = 1;
        dialog.selectionChanged(controls, IDC_MONITOR_TABS);
        controls.control(IDC_MONITOR_SHOW).checked = false;
        controls.control(IDC_MONITOR_BLACK).checked = true;
        dialog.clicked(controls, IDC_MONITOR_BLACK);
        dialog.clicked(controls, IDC_OK);
    };
    // The button is captured by value because the callback runs in execute, after this helper has
    // returned and its parameter is gone.
    rig.dialogs.whileSettingsOpen = [settingsButton](SettingsDialog& dialog) {
        FakeControlSurface controls = settingsTemplate();
        dialog.initialise(controls);
        dialog.command(controls, IDC_DISPLAY_SETTINGS);
        dialog.command(controls, settingsButton);
    };
}

TEST(FlightSaverDialog, AChoiceOnTheSecondTabReachesScreen2OnOk) {
    SaverRig rig("s.scr /c");
    rig.setMonitors({Rect{0, 0, 1024, 768}, Rect{1024, 0, 1824, 600}});
    rig.saver.prepare(1);
    leaveSecondMonitorBlack(rig, IDC_OK);
    rig.saver.execute();
    EXPECT_EQ(rig.dialogs.displayTemplates, std::vector<int>{IDD_DISPLAY_MONITORS});
    EXPECT_EQ(rig.store.number(screen2, "Leave Black"), 1u);
    // Screen 1 keeps 0, which shows that the edit went to the selected tab's monitor and did not
    // spread to its neighbour.
    EXPECT_EQ(rig.store.number(screen1, "Leave Black"), 0u);
}

TEST(FlightSaverDialog, CancelDiscardsTheSecondTabsChoice) {
    SaverRig rig("s.scr /c");
    rig.setMonitors({Rect{0, 0, 1024, 768}, Rect{1024, 0, 1824, 600}});
    rig.saver.prepare(1);
    leaveSecondMonitorBlack(rig, IDC_CANCEL);
    rig.saver.execute();
    // The display dialog itself was confirmed with OK, yet the settings dialog's Cancel outranks
    // it.
    EXPECT_EQ(rig.store.number(screen2, "Leave Black"), 0u);
    rig.saver.storeSettings();  // the record, too, is as it was stored
    EXPECT_EQ(rig.store.number(screen2, "Leave Black"), 0u);
}

}  // namespace
