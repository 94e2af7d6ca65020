/*
 * Runs findMonitors against a fake user library and checks the monitor records it fills. A test
 * first describes the devices and their settings, then calls find() once and reads the list. The
 * library also keeps the queries it received, which lets tests check what was asked and what was
 * left out.
 */
#include "display/monitors.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "testing/fake_user_library.h"

namespace {

using Flags = std::uint32_t;
constexpr Flags attached = displayDevice::attachedToDesktop;
constexpr Flags primary = displayDevice::attachedToDesktop | displayDevice::primaryDevice;
// A mirroring driver counts as attached too, so it has to be left out by its own flag and not for
// being off the desktop.
constexpr Flags mirror = displayDevice::attachedToDesktop | displayDevice::mirroringDriver;

// Each test gets a new fixture, and with it an empty library and list.
class FindMonitors : public ::testing::Test {
protected:
    void find() {
        // Created only here, after the test has set up the library, so functions listed as missing
        // are already missing when it is built.
        MultiMonitor monitors(library);
        findMonitors(monitors, list);
    }

    FakeUserLibrary library;
    MonitorList list;
};

TEST_F(FindMonitors, AMirroringDriverGetsNoRecord) {
    library.addDevice("\\\\.\\DISPLAY1", primary, {0, 0, 1024, 768});
    library.addDevice("\\\\.\\DISPLAYV1", mirror, {0, 0, 1024, 768});
    // The four numbers are left, top, width and height, while a record holds edges: 1024 + 800
    // gives a right edge of 1824.
    library.addDevice("\\\\.\\DISPLAY2", attached, {1024, 0, 800, 600});
    find();

    ASSERT_EQ(2u, list.count);
    EXPECT_STREQ("\\\\.\\DISPLAY1 description", list.records[0].adapterName);
    EXPECT_EQ((Rect{0, 0, 1024, 768}), list.records[0].screenRect);
    EXPECT_EQ(FakeUserLibrary::handleForQuery(0), list.records[0].monitorHandle);
    EXPECT_STREQ("\\\\.\\DISPLAY2 description", list.records[1].adapterName);
    EXPECT_EQ((Rect{1024, 0, 1824, 600}), list.records[1].screenRect);
    // The second record has the handle of query 1, not 2, because no query was made for the
    // mirroring driver between them.
    EXPECT_EQ(FakeUserLibrary::handleForQuery(1), list.records[1].monitorHandle);
    // With this flag a rectangle that meets no monitor gives no handle, instead of the nearest or
    // the primary monitor's.
    for (const auto& query : library.rectQueries)
        EXPECT_EQ(monitorDefault::toNull, query.second);
    EXPECT_EQ(-1, list.records[1].adapterIndex);
}

TEST_F(FindMonitors, ADeviceOffTheDesktopHasNoRectangleAndNoHandle) {
    library.addDevice("\\\\.\\DISPLAY1", primary, {0, 0, 1024, 768});
    // The device has settings, but its flags say it is not attached. It keeps a record with its
    // name, and the counts below show that its settings and handle were never asked for.
    library.addDevice("\\\\.\\DISPLAY2", 0, {1024, 0, 800, 600});
    find();

    ASSERT_EQ(2u, list.count);
    const MonitorRecord& offDesktop = list.records[1];
    EXPECT_STREQ("\\\\.\\DISPLAY2 description", offDesktop.adapterName);
    EXPECT_EQ(Rect{}, offDesktop.screenRect);
    EXPECT_EQ(0u, offDesktop.monitorHandle);
    EXPECT_EQ(-1, offDesktop.adapterIndex);
    EXPECT_EQ(1u, library.settingsAsked.size());
    EXPECT_EQ(1u, library.rectQueries.size());
}

TEST_F(FindMonitors, AnAttachedDeviceWhoseSettingsCannotBeReadIsTreatedAsOffTheDesktop) {
    // Added directly and not through addDevice, so the library has no settings under this name and
    // reading them fails.
    library.devices.push_back({"\\\\.\\DISPLAY3", "unreadable", attached});
    find();

    ASSERT_EQ(1u, list.count);
    EXPECT_STREQ("unreadable", list.records[0].adapterName);
    EXPECT_EQ(Rect{}, list.records[0].screenRect);
    EXPECT_EQ(0u, list.records[0].monitorHandle);
    EXPECT_TRUE(library.rectQueries.empty());
}

TEST_F(FindMonitors, ASecondaryLeftOfThePrimaryHasANegativeLeft) {
    // The primary need not come first, and its own position is not used.
    library.addDevice("\\\\.\\DISPLAY2", attached, {-1280, -200, 1280, 1024});
    library.addDevice("\\\\.\\DISPLAY1", primary, {33, 44, 1024, 768});
    find();

    ASSERT_EQ(2u, list.count);
    // The edges are -1280 + 1280 = 0 and -200 + 1024 = 824.
    EXPECT_EQ((Rect{-1280, -200, 0, 824}), list.records[0].screenRect);
    EXPECT_EQ((Rect{0, 0, 1024, 768}), list.records[1].screenRect);
    // The handle is asked for with the same rectangle that the record keeps, negative edges
    // included.
    EXPECT_EQ(list.records[0].screenRect, library.rectQueries[0].first);
}

TEST_F(FindMonitors, WithoutMultiMonitorFunctionsThereIsOneWholeScreenMonitor) {
    // One missing function is enough to give up the whole set: both devices are ignored and a
    // single monitor is made up.
    library.missingFunctions.push_back("EnumDisplayMonitors");
    library.addDevice("\\\\.\\DISPLAY1", primary, {0, 0, 1600, 1200});
    library.addDevice("\\\\.\\DISPLAY2", attached, {1600, 0, 800, 600});
    // A trap: these settings belong to the text that ends up as the name. Using them would give
    // 320 x 200 and not 800 x 600.
    library.settingsByDevice["DISPLAY"] = {0, 0, 320, 200};
    library.settingsByDevice[FakeUserLibrary::defaultDisplay] = {10, 20, 800, 600};
    find();

    ASSERT_EQ(1u, list.count);
    // Such systems know no device names: the display's own settings are read.
    EXPECT_EQ(std::vector<std::string>{FakeUserLibrary::defaultDisplay}, library.settingsAsked);
    EXPECT_STREQ("DISPLAY", list.records[0].adapterName);
    // The position 10, 20 from the settings is dropped, so the single monitor starts at the
    // origin.
    EXPECT_EQ((Rect{0, 0, 800, 600}), list.records[0].screenRect);
    EXPECT_EQ(MultiMonitor::primaryMonitor, list.records[0].monitorHandle);
    EXPECT_EQ(-1, list.records[0].adapterIndex);
    EXPECT_EQ(0, library.forwardedCalls);
}

TEST_F(FindMonitors, KeepsAtMostNineRecords) {
    for (int i = 0; i < 11; ++i) {
        const std::string name = "\\\\.\\DISPLAY" + std::to_string(i + 1);
        library.addDevice(name, i == 0 ? primary : attached, {i * 100, 0, 100, 100});
    }
    // Eleven devices less this one leave ten candidates for nine records.
    library.devices[4].stateFlags = mirror;  // skipped, so the tenth device is the ninth record
    find();

    ASSERT_EQ(9u, list.count);
    EXPECT_STREQ("\\\\.\\DISPLAY10 description", list.records[8].adapterName);
    // The search stops at nine records, so neither the eleventh device nor the mirroring one has
    // its settings read.
    EXPECT_EQ(9u, library.settingsAsked.size());
    // The ninth record is the device with index 9, and 9 * 100 = 900.
    EXPECT_EQ(900, list.records[8].screenRect.left);
}

TEST_F(FindMonitors, NoDeviceLeavesTheListEmpty) {
    find();
    EXPECT_EQ(0u, list.count);
}

TEST_F(FindMonitors, FullLengthTextsFromTheSystemAreCutToFit) {
    // A description and a device name that fill their fields with no terminator.
    const std::string name(32, 'N');
    // Both texts are exactly as long as their fields, so a copy that waits for a terminator would
    // run on into the next field.
    const std::string description(128, 'D');
    library.devices.push_back({name, description, primary});
    library.settingsByDevice[name] = {0, 0, 640, 480};
    find();

    ASSERT_EQ(1u, list.count);
    // The stored description gives up its last character for a terminator, but the device name
    // must keep all 32, or its settings would not be found.
    EXPECT_EQ(std::string(127, 'D'), list.records[0].adapterName);
    ASSERT_EQ(1u, library.settingsAsked.size());
    EXPECT_EQ(name, library.settingsAsked[0]);
    EXPECT_EQ((Rect{0, 0, 640, 480}), list.records[0].screenRect);
}

TEST_F(FindMonitors, AnImpossibleSizeDoesNotOverflowTheRectangle) {
    // Added to a left edge of 100 this goes far beyond a signed 32-bit value, so right and bottom
    // must stop at the maximum instead of wrapping to a negative edge. Left and top stay as given.
    const std::uint32_t huge = std::numeric_limits<std::uint32_t>::max();
    library.addDevice("\\\\.\\DISPLAY1", attached, {100, -100, huge, huge});
    find();

    ASSERT_EQ(1u, list.count);
    const Rect& rect = list.records[0].screenRect;
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), rect.right);
    EXPECT_EQ(std::numeric_limits<std::int32_t>::max(), rect.bottom);
    EXPECT_EQ(100, rect.left);
    EXPECT_EQ(-100, rect.top);
}

}  // namespace
