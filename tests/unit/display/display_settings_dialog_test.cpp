/*
 * Drives DisplaySettingsDialog over a fake control surface, with no real windows, and checks both
 * what the controls show and what reaches the settings. A test builds a DisplayRig, creates the
 * dialog from its target(), takes the controls of the matching template and calls initialise
 * before it sends clicks or selections. The helpers first change the control and then notify the
 * dialog, which reads the new state from the controls. Mode choices, monitor usage and the
 * same-image box take effect at once and are undone by Cancel, while the desktop box is stored
 * only by OK.
 */
#include "display/display_settings_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "display/display_templates.h"
#include "resource_ids.h"

namespace {

using gfx::Format::r5g6b5;
using gfx::Format::x8r8g8b8;

// These four go grey together when a page has no usable adapter or its monitor is left black. The
// desktop setting locks the list alone, so tests of that setting look at the list and not at this
// group.
constexpr int modeControls[] = {IDC_DISPLAY_MODE_LIST, IDC_DISPLAY_MODE_LABEL,
                                IDC_DISPLAY_MODE_GROUP, IDC_AUTOMATIC_NOTE};

// Monitors with the adapter ordinal each is driven by (-1: none); every adapter
// has a usable hardware device with three modes.
struct DisplayRig {
    MonitorList monitors;
    AdapterList adapters;
    // These two settings hold for all monitors, unlike the choices kept in each adapter record.
    // Tests change them directly and read back what the dialog stored.
    bool allScreensSame = false;
    bool desktopMode = false;

    // The position in the vector is the monitor and the value is its adapter: {0, -1, 1} makes
    // three monitors, the middle one without an adapter, and adapter 1 belongs to the monitor with
    // index 2.
    explicit DisplayRig(const std::vector<std::int32_t>& adapterOfMonitor) {
        for (std::int32_t adapter : adapterOfMonitor) {
            MonitorRecord& monitor = monitors.records[monitors.count];
            monitor.adapterIndex = adapter;
            const std::string name = "Display adapter of monitor " + std::to_string(monitors.count + 1);
            // The name is shorter than the field, so strncpy fills the rest with zeros and the
            // text is terminated.
            std::strncpy(monitor.adapterName, name.c_str(), sizeof monitor.adapterName - 1);
            if (adapter >= 0) addAdapter(adapter, static_cast<std::int32_t>(monitors.count));
            // The count goes up last because the lines above use it as the zero-based index of the
            // monitor being filled.
            ++monitors.count;
        }
    }
    // Gives the adapter a single device record with usable hardware and no software rendering.
    // Tests that need another status change the flags afterwards, before they create the dialog.
    void addAdapter(std::int32_t index, std::int32_t monitorIndex) {
        auto record = std::make_unique<AdapterRecord>();
        record->monitorIndex = monitorIndex;
        record->hardwareFound = record->hardwareUsable = true;
        record->deviceCount = 1;
        DeviceRecord& device = record->devices[0];
        // The order matters to the tests: the dialog lists "Automatic" as entry 0, so mode 0 is
        // entry 1 and mode 2 is entry 3. Modes 1 and 2 share a size, so only the format tells them
        // apart.
        device.modes[0] = ModeRecord{640, 480, r5g6b5};
        device.modes[1] = ModeRecord{1024, 768, r5g6b5};
        device.modes[2] = ModeRecord{1024, 768, x8r8g8b8};
        device.modeCount = 3;
        adapters.records[index] = std::move(record);
        // The count is the highest index plus one, so adapters may be added in any order: index 1
        // gives a count of 2 even if index 0 comes later.
        adapters.count = std::max<std::uint32_t>(adapters.count, index + 1);
    }
    // Valid only for an index that was given to the constructor, since the record behind it is
    // dereferenced without a check.
    AdapterRecord& adapter(int index) { return *adapters.records[index]; }
    // The choice is stored as size and format, not as a position in the list, so it can name a
    // mode that the device does not offer. Three zeros stand for Automatic.
    void setChosenMode(int index, std::uint32_t width, std::uint32_t height, std::uint32_t format) {
        adapter(index).chosenWidth = width;
        adapter(index).chosenHeight = height;
        adapter(index).chosenFormat = format;
    }
    // Changes made by the dialog appear in this rig, so the rig must live as long as the dialog
    // does.
    DisplaySettingsTarget target() {
        return DisplaySettingsTarget{monitors, adapters, allScreensSame, desktopMode};
    }
};

// The texts come in list order with "Automatic" first, so an adapter with three modes gives four.
std::vector<std::string> listTexts(const FakeControlSurface& controls) {
    std::vector<std::string> texts;
    for (const auto& entry : controls.control(IDC_DISPLAY_MODE_LIST).list) texts.push_back(entry.text);
    return texts;
}

// True only if all four controls have the wanted state. With a mixture it returns false for either
// value, so a test cannot pass by negating the result.
bool modeControlsEnabled(const FakeControlSurface& controls, bool enabled) {
    for (int id : modeControls) {
        if (controls.control(id).enabled != enabled) return false;
    }
    return true;
}

// The tab is set before the dialog is told, because the notification carries only the control's id
// and the dialog has to read the selected tab itself.
void selectTab(FakeControlSurface& controls, DisplaySettingsDialog& dialog, int tab) {
    controls.control(IDC_MONITOR_TABS).selectedTab = tab;
    dialog.selectionChanged(controls, IDC_MONITOR_TABS);
}

// Entry 0 is Automatic and entry n is mode n - 1 of the adapter's first device. The selection is
// forced even if the list is disabled or empty, which lets tests send events that a user could
// not.
void chooseEntry(FakeControlSurface& controls, DisplaySettingsDialog& dialog, int entry) {
    controls.control(IDC_DISPLAY_MODE_LIST).selection = entry;
    dialog.selectionChanged(controls, IDC_DISPLAY_MODE_LIST);
}

// An automatic radio button checks itself and clears its partner.
void clickUsage(FakeControlSurface& controls, DisplaySettingsDialog& dialog, int id) {
    controls.control(IDC_MONITOR_SHOW).checked = id == IDC_MONITOR_SHOW;
    controls.control(IDC_MONITOR_BLACK).checked = id == IDC_MONITOR_BLACK;
    dialog.clicked(controls, id);
}

// The box is switched before the dialog hears of the click, as an automatic check box does. Each
// call therefore reverses the state, and tests count their clicks to know where the box ends.
void clickCheckBox(FakeControlSurface& controls, DisplaySettingsDialog& dialog, int id) {
    controls.control(id).checked = !controls.control(id).checked;
    dialog.clicked(controls, id);
}

TEST(DisplaySettingsDialog, OneAdapterShowsItsPageWithoutTabs) {
    DisplayRig rig({0});
    rig.setChosenMode(0, 1024, 768, x8r8g8b8);
    DisplaySettingsDialog dialog(rig.target());
    EXPECT_EQ(dialog.templateId(), IDD_DISPLAY_ONE_MONITOR);

    FakeControlSurface controls = oneAdapterTemplate();
    dialog.initialise(controls);
    EXPECT_EQ(controls.control(IDC_ADAPTER_NAME).text, "Display adapter of monitor 1");
    EXPECT_EQ(controls.control(IDC_RENDERING_STATUS).stringId, IDS_RENDERING_HARDWARE);
    // The bit depth in the text comes from the format: R5G6B5 reads as 16 bit and X8R8G8B8 as 32
    // bit.
    EXPECT_EQ(listTexts(controls),
              (std::vector<std::string>{"Automatic", "640 x 480, 16 bit color",
                                        "1024 x 768, 16 bit color", "1024 x 768, 32 bit color"}));
    const auto& list = controls.control(IDC_DISPLAY_MODE_LIST).list;
    // The data of an entry is the index of its mode, with -1 for Automatic. Entry 3 therefore
    // carries 2.
    EXPECT_EQ(list[0].data, -1);
    EXPECT_EQ(list[3].data, 2);
    // Entry 2 has the same size as the stored choice but another format, so selecting entry 3
    // shows that the format takes part in the match.
    EXPECT_EQ(controls.control(IDC_DISPLAY_MODE_LIST).selection, 3);
    EXPECT_TRUE(modeControlsEnabled(controls, true));
    EXPECT_FALSE(controls.control(IDC_USE_DESKTOP).checked);
}

// The number of adapters decides on the template, not the number of monitors: the second monitor
// has no adapter, so no tabs are needed.
TEST(DisplaySettingsDialog, TwoMonitorsWithOneAdapterDescribeTheFirstMonitor) {
    DisplayRig rig({0, -1});
    DisplaySettingsDialog dialog(rig.target());
    EXPECT_EQ(dialog.templateId(), IDD_DISPLAY_ONE_MONITOR);
    FakeControlSurface controls = oneAdapterTemplate();
    dialog.initialise(controls);
    EXPECT_EQ(controls.control(IDC_ADAPTER_NAME).text, "Display adapter of monitor 1");
    EXPECT_EQ(listTexts(controls).size(), 4u);
    // No mode was stored, so the list starts at Automatic.
    EXPECT_EQ(controls.control(IDC_DISPLAY_MODE_LIST).selection, 0);
}

TEST(DisplaySettingsDialog, TwoAdaptersGetATabPerMonitorAndTheTabChoosesThePage) {
    DisplayRig rig({0, 1});
    // The hardware stays usable but is disabled, so the second page has to report software
    // rendering while the first still has hardware.
    rig.adapter(1).hardwareDisabled = true;
    rig.adapter(1).softwareFound = rig.adapter(1).softwareUsable = true;
    DisplaySettingsDialog dialog(rig.target());
    EXPECT_EQ(dialog.templateId(), IDD_DISPLAY_MONITORS);

    FakeControlSurface controls = monitorTabsTemplate();
    dialog.initialise(controls);
    EXPECT_EQ(controls.control(IDC_MONITOR_TABS).tabs,
              (std::vector<std::string>{"Monitor 1", "Monitor 2"}));
    EXPECT_EQ(controls.control(IDC_ADAPTER_NAME).text, "Display adapter of monitor 1");

    selectTab(controls, dialog, 1);
    EXPECT_EQ(controls.control(IDC_ADAPTER_NAME).text, "Display adapter of monitor 2");
    EXPECT_EQ(controls.control(IDC_RENDERING_STATUS).stringId, IDS_RENDERING_SOFTWARE);
    // This template's hidden label says "by" where the other says "x", which shows that the text
    // is built from the label and not from a fixed format.
    EXPECT_EQ(listTexts(controls)[2], "1024 by 768, 16 bit color");
    EXPECT_TRUE(controls.control(IDC_MONITOR_SHOW).checked);

    // Entry 2 is mode 1, 1024 x 768 in R5G6B5. It must reach the adapter of the selected tab
    // without waiting for OK, and leave the other adapter alone.
    chooseEntry(controls, dialog, 2);
    EXPECT_EQ(rig.adapter(1).chosenWidth, 1024u);
    EXPECT_EQ(rig.adapter(1).chosenFormat, r5g6b5);
    EXPECT_EQ(rig.adapter(0).chosenWidth, 0u);
}

TEST(DisplaySettingsDialog, AMonitorWithoutAdapterCanChangeNothing) {
    // Two adapters bring up the tabs, and there is one tab for each monitor, so the monitor
    // without an adapter gets a page too.
    DisplayRig rig({0, -1, 1});
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = monitorTabsTemplate();
    dialog.initialise(controls);
    EXPECT_EQ(controls.control(IDC_MONITOR_TABS).tabs.size(), 3u);

    selectTab(controls, dialog, 1);
    EXPECT_EQ(controls.control(IDC_RENDERING_STATUS).stringId, IDS_RENDERING_NONE);
    // With nothing to render the page shows the monitor as black, although no adapter has
    // leaveBlack set. The buttons are disabled, so this is display only.
    EXPECT_TRUE(controls.control(IDC_MONITOR_BLACK).checked);
    EXPECT_FALSE(controls.control(IDC_MONITOR_SHOW).checked);
    for (int id : {IDC_MONITOR_SHOW, IDC_MONITOR_BLACK, IDC_MONITOR_USAGE_GROUP})
        EXPECT_FALSE(controls.control(id).enabled) << id;
    EXPECT_TRUE(modeControlsEnabled(controls, false));
    EXPECT_TRUE(controls.control(IDC_DISPLAY_MODE_LIST).list.empty());

    // Nothing the page could send changes an adapter.
    chooseEntry(controls, dialog, 0);
    clickUsage(controls, dialog, IDC_MONITOR_SHOW);
    // Both neighbours are checked, since a page without an adapter must not write to the adapter
    // of another tab.
    EXPECT_FALSE(rig.adapter(0).leaveBlack || rig.adapter(1).leaveBlack);
}

// Usable hardware comes first unless it is disabled, then usable software, and otherwise there is
// no rendering. In the last case the usage buttons are disabled and "black" is checked.
TEST(DisplaySettingsDialog, RenderingStatusFollowsTheAdaptersDevices) {
    const struct {
        const char* name;
        bool hardwareUsable, hardwareDisabled, softwareUsable;
        std::uint32_t status;
        bool usageEnabled;
    } rows[] = {
        {"hardware", true, false, false, IDS_RENDERING_HARDWARE, true},
        {"hardware disabled, software", true, true, true, IDS_RENDERING_SOFTWARE, true},
        {"software only", false, false, true, IDS_RENDERING_SOFTWARE, true},
        {"hardware disabled, no software", true, true, false, IDS_RENDERING_NONE, false},
        {"nothing usable", false, false, false, IDS_RENDERING_NONE, false},
    };
    for (const auto& row : rows) {
        // The second adapter is there only to get the template with tabs, as the one with a single
        // page has no usage buttons.
        DisplayRig rig({0, 1});
        AdapterRecord& adapter = rig.adapter(0);
        adapter.hardwareFound = adapter.hardwareUsable = row.hardwareUsable;
        adapter.hardwareDisabled = row.hardwareDisabled;
        adapter.softwareFound = adapter.softwareUsable = row.softwareUsable;
        DisplaySettingsDialog dialog(rig.target());
        FakeControlSurface controls = monitorTabsTemplate();
        dialog.initialise(controls);
        EXPECT_EQ(controls.control(IDC_RENDERING_STATUS).stringId, row.status) << row.name;
        EXPECT_EQ(controls.control(IDC_MONITOR_SHOW).enabled, row.usageEnabled) << row.name;
        EXPECT_EQ(controls.control(IDC_MONITOR_BLACK).checked, !row.usageEnabled) << row.name;
        // The modes of the first device record are listed either way.
        EXPECT_EQ(listTexts(controls).size(), 4u) << row.name;
    }
}

// 1600 x 1200 is not among the three modes, so the list can only fall back to Automatic. That
// fallback must not be written back: opening the dialog and pressing OK would otherwise lose the
// stored choice.
TEST(DisplaySettingsDialog, AChosenModeNoLongerListedShowsAutomaticAndStays) {
    DisplayRig rig({0});
    rig.setChosenMode(0, 1600, 1200, x8r8g8b8);
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = oneAdapterTemplate();
    dialog.initialise(controls);
    EXPECT_EQ(controls.control(IDC_DISPLAY_MODE_LIST).selection, 0);
    dialog.clicked(controls, IDC_OK);
    EXPECT_EQ(rig.adapter(0).chosenWidth, 1600u);
    EXPECT_EQ(rig.adapter(0).chosenHeight, 1200u);
}

TEST(DisplaySettingsDialog, ChoosingAutomaticClearsTheChosenMode) {
    DisplayRig rig({0});
    rig.setChosenMode(0, 640, 480, r5g6b5);
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = oneAdapterTemplate();
    dialog.initialise(controls);
    EXPECT_EQ(controls.control(IDC_DISPLAY_MODE_LIST).selection, 1);
    // Unlike the fallback to Automatic for an unlisted mode, this is a selection made by the user,
    // so width, height and format must all become zero.
    chooseEntry(controls, dialog, 0);
    dialog.clicked(controls, IDC_OK);
    EXPECT_EQ(rig.adapter(0).chosenWidth, 0u);
    EXPECT_EQ(rig.adapter(0).chosenHeight, 0u);
    EXPECT_EQ(rig.adapter(0).chosenFormat, 0u);
    // The dialog ends with the id of the button that closed it.
    EXPECT_EQ(controls.endResult, IDC_OK);
}

TEST(DisplaySettingsDialog, MonitorUsageSetsLeaveBlackAndTheModeControlsFollow) {
    DisplayRig rig({0, 1});
    // Only the second adapter starts black. Its page must open with the mode controls disabled,
    // and later clicks there must not touch the first adapter.
    rig.adapter(1).leaveBlack = true;
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = monitorTabsTemplate();
    dialog.initialise(controls);
    selectTab(controls, dialog, 1);
    EXPECT_TRUE(controls.control(IDC_MONITOR_BLACK).checked);
    EXPECT_TRUE(modeControlsEnabled(controls, false));

    clickUsage(controls, dialog, IDC_MONITOR_SHOW);
    EXPECT_FALSE(rig.adapter(1).leaveBlack);
    EXPECT_TRUE(modeControlsEnabled(controls, true));
    clickUsage(controls, dialog, IDC_MONITOR_BLACK);
    EXPECT_TRUE(rig.adapter(1).leaveBlack);
    EXPECT_TRUE(modeControlsEnabled(controls, false));
    EXPECT_FALSE(rig.adapter(0).leaveBlack);
}

TEST(DisplaySettingsDialog, UseDesktopSettingsLocksTheModeListAndOkStoresIt) {
    DisplayRig rig({0});
    rig.desktopMode = true;
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = oneAdapterTemplate();
    dialog.initialise(controls);
    EXPECT_TRUE(controls.control(IDC_USE_DESKTOP).checked);
    EXPECT_FALSE(controls.control(IDC_DISPLAY_MODE_LIST).enabled);

    // The list follows the box as it stands, while the stored setting waits for OK.
    clickCheckBox(controls, dialog, IDC_USE_DESKTOP);
    EXPECT_TRUE(controls.control(IDC_DISPLAY_MODE_LIST).enabled);
    EXPECT_TRUE(rig.desktopMode);  // only OK takes the box over
    clickCheckBox(controls, dialog, IDC_USE_DESKTOP);
    EXPECT_FALSE(controls.control(IDC_DISPLAY_MODE_LIST).enabled);
    // The box began checked, so the third click leaves it unchecked, and OK then stores false.
    clickCheckBox(controls, dialog, IDC_USE_DESKTOP);
    dialog.clicked(controls, IDC_OK);
    EXPECT_FALSE(rig.desktopMode);
}

// A mode picked would be ignored while "Desktop" wins, so no page offers one.
TEST(DisplaySettingsDialog, TheDesktopSettingLocksTheModeListOnEveryPage) {
    DisplayRig rig({0, 1});
    rig.desktopMode = true;
    rig.adapter(1).leaveBlack = true;
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = monitorTabsTemplate();
    dialog.initialise(controls);
    // The lambda holds a reference to the controls, so each call reads the state of that moment.
    const auto listEnabled = [&] { return controls.control(IDC_DISPLAY_MODE_LIST).enabled; };
    EXPECT_FALSE(listEnabled()) << "first page";

    selectTab(controls, dialog, 1);
    // Leaving black enables the mode controls again, and this step must not unlock the list along
    // with them. The enabled label shows that only the list is held back by the desktop setting.
    clickUsage(controls, dialog, IDC_MONITOR_SHOW);
    EXPECT_FALSE(listEnabled()) << "second page, shown";
    EXPECT_TRUE(controls.control(IDC_DISPLAY_MODE_LABEL).enabled);
    selectTab(controls, dialog, 0);
    EXPECT_FALSE(listEnabled()) << "back on the first page";

    // This template has no desktop box, so the setting is changed in the rig. The dialog reads it
    // again when the next tab is filled, which is why a tab change comes before the check.
    rig.desktopMode = false;
    selectTab(controls, dialog, 1);
    EXPECT_TRUE(listEnabled()) << "without the setting";
}

// Template 201 has no "Use Desktop Settings" box to read.
TEST(DisplaySettingsDialog, OkWithTabsLeavesTheDesktopSettingAsItWas) {
    // Both values are needed: if the absent box were taken as unchecked, OK would store false, and
    // the run that starts with false would not notice.
    for (bool desktop : {false, true}) {
        DisplayRig rig({0, 1});
        rig.desktopMode = desktop;
        DisplaySettingsDialog dialog(rig.target());
        FakeControlSurface controls = monitorTabsTemplate();
        dialog.initialise(controls);
        dialog.clicked(controls, IDC_OK);
        EXPECT_EQ(rig.desktopMode, desktop);
        EXPECT_EQ(controls.endResult, IDC_OK);
    }
}

TEST(DisplaySettingsDialog, SameImageOnAllMonitorsFollowsItsBox) {
    DisplayRig rig({0, 1});
    rig.allScreensSame = true;
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = monitorTabsTemplate();
    dialog.initialise(controls);
    EXPECT_TRUE(controls.control(IDC_ALL_SCREENS_SAME).checked);
    clickCheckBox(controls, dialog, IDC_ALL_SCREENS_SAME);
    // This box is stored by the click itself, before OK, unlike the desktop box. The check after
    // OK shows that closing does not change it back.
    EXPECT_FALSE(rig.allScreensSame);
    dialog.clicked(controls, IDC_OK);
    EXPECT_FALSE(rig.allScreensSame);
}

TEST(DisplaySettingsDialog, CancelAfterChangesOnTwoTabsRestoresEverything) {
    DisplayRig rig({0, 1});
    // The first adapter starts with a stored mode, so Cancel has to bring back 640 x 480 and not
    // merely clear the choice.
    rig.setChosenMode(0, 640, 480, r5g6b5);
    DisplaySettingsDialog dialog(rig.target());
    FakeControlSurface controls = monitorTabsTemplate();
    dialog.initialise(controls);

    // Entry 3 is mode 2, 1024 x 768 in X8R8G8B8, so both size and format differ from the stored
    // mode.
    chooseEntry(controls, dialog, 3);
    clickUsage(controls, dialog, IDC_MONITOR_BLACK);
    selectTab(controls, dialog, 1);
    chooseEntry(controls, dialog, 2);
    clickUsage(controls, dialog, IDC_MONITOR_BLACK);
    clickCheckBox(controls, dialog, IDC_ALL_SCREENS_SAME);
    // These two must hold before Cancel is pressed. If the changes had never reached the adapters,
    // the checks below would pass without anything being restored.
    ASSERT_EQ(rig.adapter(0).chosenWidth, 1024u);
    ASSERT_TRUE(rig.adapter(1).leaveBlack);

    dialog.clicked(controls, IDC_CANCEL);
    EXPECT_EQ(rig.adapter(0).chosenWidth, 640u);
    EXPECT_EQ(rig.adapter(0).chosenFormat, r5g6b5);
    EXPECT_FALSE(rig.adapter(0).leaveBlack);
    // The second adapter had no stored mode, so its state before the dialog was Automatic, with a
    // width of zero.
    EXPECT_EQ(rig.adapter(1).chosenWidth, 0u);
    EXPECT_FALSE(rig.adapter(1).leaveBlack);
    EXPECT_FALSE(rig.allScreensSame);
    EXPECT_EQ(controls.endResult, IDC_CANCEL);
}

}  // namespace
