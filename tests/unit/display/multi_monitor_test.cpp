/*
 * Checks that MultiMonitor either passes every query to a user library or, when that library lacks
 * something, answers as if there were one screen. The first query looks up seven function names
 * and the outcome is remembered, so a test has to set up FakeUserLibrary before that query. The
 * fake plays both roles: its fields script what the library offers, and lookedUp and
 * forwardedCalls record what reached it. The SingleMonitor tests run with the library not loaded
 * and pin down the answers of the fall-back.
 */
#include "display/multi_monitor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "testing/fake_user_library.h"

namespace {

// The order is part of the check: the names actually asked for are compared with a prefix of this
// list, so a changed lookup order fails even when the same names are found.
const std::vector<std::string> allFunctions = {
    "GetSystemMetrics",    "MonitorFromWindow", "MonitorFromRect",     "MonitorFromPoint",
    "EnumDisplayMonitors", "GetMonitorInfoA",   "EnumDisplayDevicesA",
};

struct LookupCase {
    const char* label;
    bool moduleLoaded;
    const char* missing;
    // Length of the expected prefix of allFunctions. The missing name itself is asked for and
    // counted: MonitorFromPoint stands fourth, so that case expects 4.
    std::size_t namesAsked;
    bool forwards;
};

TEST(MultiMonitorLookup, AsksInOrderAndStopsAtTheFirstMissingName) {
    const LookupCase cases[] = {
        {"all present", true, nullptr, 7, true},
        {"first missing", true, "GetSystemMetrics", 1, false},
        {"middle missing", true, "MonitorFromPoint", 4, false},
        {"last missing", true, "EnumDisplayDevicesA", 7, false},
        {"module not loaded", false, nullptr, 0, false},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.label);
        FakeUserLibrary library;
        library.loaded = c.moduleLoaded;
        if (c.missing)
            library.missingFunctions.push_back(c.missing);
        MultiMonitor monitors(library);

        // This call triggers the lookup, so it has to come before lookedUp is inspected.
        EXPECT_EQ(c.forwards, monitors.forwardsToLibrary());
        // With namesAsked at 0 the range is empty, which means that no name may be asked for when
        // the module is not loaded.
        const std::vector<std::string> expected(allFunctions.begin(),
                                                allFunctions.begin() + c.namesAsked);
        EXPECT_EQ(expected, library.lookedUp);
    }
}

TEST(MultiMonitorLookup, IsDoneOnceOnTheFirstQueryAndRemembered) {
    FakeUserLibrary library;
    library.missingFunctions.push_back("GetMonitorInfoA");
    MultiMonitor monitors(library);
    // Construction alone asks for nothing; the lookup waits for the first query.
    EXPECT_TRUE(library.lookedUp.empty());

    monitors.monitorFromRect(Rect{0, 0, 10, 10}, monitorDefault::toNull);
    const std::size_t askedAfterFirstQuery = library.lookedUp.size();
    // GetMonitorInfoA is the sixth name, so the lookup ends there and EnumDisplayDevicesA is not
    // asked for.
    EXPECT_EQ(6u, askedAfterFirstQuery);

    MonitorInfo info;
    info.cbSize = monitorInfo::sizeWithName;
    DisplayDevice device;
    device.cb = displayDevice::fullSize;
    // The results of these three queries are ignored. They only show that no other kind of query
    // starts a second lookup.
    monitors.monitorFromWindow(1, monitorDefault::toNull);
    monitors.getMonitorInfo(MultiMonitor::primaryMonitor, &info);
    monitors.enumDisplayDevices(nullptr, 0, &device, 0);
    EXPECT_FALSE(monitors.forwardsToLibrary());

    EXPECT_EQ(askedAfterFirstQuery, library.lookedUp.size());
    EXPECT_EQ(0, library.forwardedCalls);
}

TEST(MultiMonitorLookup, EachObjectDecidesForItself) {
    FakeUserLibrary library;
    MultiMonitor first(library);
    EXPECT_TRUE(first.forwardsToLibrary());
    // Added after first has decided, so only second meets the missing name. A decision shared
    // between objects would break one of the two checks below.
    library.missingFunctions.push_back("MonitorFromRect");
    MultiMonitor second(library);
    EXPECT_FALSE(second.forwardsToLibrary());
    EXPECT_TRUE(first.forwardsToLibrary());
}

TEST(MultiMonitorForwarding, EveryQueryReachesTheLibrary) {
    FakeUserLibrary library;
    library.addDevice("\\\\.\\DISPLAY1", displayDevice::attachedToDesktop, {});
    MultiMonitor monitors(library);

    // The fall-back answers 0 for this same rectangle and flag, since the rectangle only touches
    // the screen's edge.
    EXPECT_EQ(FakeUserLibrary::handleForQuery(0),
              monitors.monitorFromRect(Rect{-100, -100, 0, 50}, monitorDefault::toNull));
    EXPECT_EQ(8u, monitors.monitorFromWindow(7, monitorDefault::toNull));
    MonitorInfo info;
    info.cbSize = 1;  // the library, not the fall-back, judges the record
    EXPECT_TRUE(monitors.getMonitorInfo(0x99, &info));
    DisplayDevice device;
    device.cb = displayDevice::fullSize;
    EXPECT_TRUE(monitors.enumDisplayDevices(nullptr, 0, &device, 0));
    EXPECT_STREQ("\\\\.\\DISPLAY1", device.deviceName);
    // One forwarded call for each of the four queries; the name lookups do not add to this count.
    EXPECT_EQ(4, library.forwardedCalls);
}

class SingleMonitor : public ::testing::Test {
protected:
    // Runs after monitors has been built, which still works because the constructor looks nothing
    // up. The first query then finds no library.
    SingleMonitor() { library.loaded = false; }
    // Declared before monitors, which is constructed from it, so that it is built first and
    // destroyed last.
    FakeUserLibrary library;
    MultiMonitor monitors{library};
};

TEST_F(SingleMonitor, MonitorFromRectIsThePrimaryWhenTheRectOverlapsTheScreenOrFlagsAskForOne) {
    struct Case {
        Rect rect;
        std::uint32_t flags;
        MonitorHandle expected;
    };
    const MonitorHandle primary = MultiMonitor::primaryMonitor;
    // The fake's screen is 1024 x 768 unless a test changes it. Right and bottom edges are
    // exclusive: a rectangle ending at x = 0 misses the screen, one ending at (1, 1) covers a
    // single pixel, and one starting at x = 1024 is already outside while (1023, 767) is the last
    // pixel inside.
    const Case cases[] = {
        {{-100, -100, 0, 50}, monitorDefault::toNull, 0},
        {{-100, -100, 0, 50}, monitorDefault::toNearest, primary},
        {{-100, -100, 0, 50}, monitorDefault::toPrimary, primary},
        {{-100, -100, 1, 1}, monitorDefault::toNull, primary},
        {{0, 0, 1024, 768}, monitorDefault::toNull, primary},
        {{1023, 767, 2000, 2000}, monitorDefault::toNull, primary},
        {{1024, 0, 2000, 100}, monitorDefault::toNull, 0},
        {{0, 768, 100, 900}, monitorDefault::toNull, 0},
        {{0, -50, 100, 0}, monitorDefault::toNull, 0},
        {{5000, 5000, 6000, 6000}, 4, 0},  // an unknown flag alone does not default
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << ","
                                        << c.rect.right << "," << c.rect.bottom
                                        << " flags " << c.flags);
        EXPECT_EQ(c.expected, monitors.monitorFromRect(c.rect, c.flags));
    }
}

TEST_F(SingleMonitor, MonitorFromWindowUsesTheWindowRectangle) {
    library.windowRectangle = Rect{100, 100, 300, 300};
    EXPECT_EQ(MultiMonitor::primaryMonitor, monitors.monitorFromWindow(1, monitorDefault::toNull));

    // Wholly off screen, so the flag alone decides between no monitor and the primary one.
    library.windowRectangle = Rect{-500, -500, -10, -10};
    EXPECT_EQ(0u, monitors.monitorFromWindow(1, monitorDefault::toNull));
    EXPECT_EQ(MultiMonitor::primaryMonitor,
              monitors.monitorFromWindow(1, monitorDefault::toNearest));
}

TEST_F(SingleMonitor, MonitorFromWindowIsNullWhenTheRectangleCannotBeRead) {
    library.windowRectangle = Rect{100, 100, 300, 300};
    // The rectangle left in the fake lies on the screen, so a result of 0 can only come from the
    // failed read. The flag is still honoured after that failure.
    library.windowRectFound = false;
    EXPECT_EQ(0u, monitors.monitorFromWindow(1, monitorDefault::toNull));
    EXPECT_EQ(MultiMonitor::primaryMonitor,
              monitors.monitorFromWindow(1, monitorDefault::toPrimary));
}

TEST_F(SingleMonitor, MonitorInfoDescribesTheWholeScreen) {
    library.width = 800;
    library.height = 600;
    // The work area starts 30 pixels down, so it differs from the full screen and a mix-up of the
    // two rectangles shows.
    library.workRectangle = Rect{0, 30, 800, 600};
    MonitorInfo info;
    info.cbSize = monitorInfo::sizeWithName;

    ASSERT_TRUE(monitors.getMonitorInfo(MultiMonitor::primaryMonitor, &info));
    EXPECT_EQ((Rect{0, 0, 800, 600}), info.monitorRect);
    EXPECT_EQ((Rect{0, 30, 800, 600}), info.workRect);
    EXPECT_EQ(monitorInfo::primaryFlag, info.flags);
    EXPECT_STREQ("DISPLAY", info.deviceName);
}

TEST_F(SingleMonitor, MonitorInfoOfTheShortFormLeavesTheNameAlone) {
    MonitorInfo info;
    // Fills the whole name buffer with a marker, so even a lone terminator written there is
    // noticed.
    std::memset(info.deviceName, 'x', sizeof(info.deviceName));
    info.cbSize = monitorInfo::sizeWithoutName;

    ASSERT_TRUE(monitors.getMonitorInfo(MultiMonitor::primaryMonitor, &info));
    EXPECT_EQ((Rect{0, 0, 1024, 768}), info.monitorRect);
    for (char c : info.deviceName)
        EXPECT_EQ('x', c);
}

TEST_F(SingleMonitor, MonitorInfoFails) {
    MonitorInfo info;
    info.cbSize = monitorInfo::sizeWithName;
    // Only the primary handle is known to the fall-back; its neighbour and 0 are both refused.
    EXPECT_FALSE(monitors.getMonitorInfo(MultiMonitor::primaryMonitor + 1, &info));
    EXPECT_FALSE(monitors.getMonitorInfo(0, &info));
    EXPECT_FALSE(monitors.getMonitorInfo(MultiMonitor::primaryMonitor, nullptr));

    // One byte short of the smallest accepted record.
    info.cbSize = monitorInfo::sizeWithoutName - 1;
    EXPECT_FALSE(monitors.getMonitorInfo(MultiMonitor::primaryMonitor, &info));

    // Restores a good size, so that the unreadable work area is the only cause left for the
    // failure.
    info.cbSize = monitorInfo::sizeWithName;
    library.workAreaFound = false;
    EXPECT_FALSE(monitors.getMonitorInfo(MultiMonitor::primaryMonitor, &info));
}

TEST_F(SingleMonitor, ListsExactlyOneDisplayDevice) {
    struct Case {
        const char* deviceName;
        std::uint32_t index;
        std::uint32_t cb;
        bool found;
    };
    // A device is found only for a null name, index 0 and a record that reaches at least to the
    // end of the state flags. One byte less is refused.
    const Case cases[] = {
        {nullptr, 0, displayDevice::fullSize, true},
        {nullptr, 0, displayDevice::sizeUpToStateFlags, true},
        {nullptr, 0, displayDevice::sizeUpToStateFlags - 1, false},
        {nullptr, 1, displayDevice::fullSize, false},
        {"DISPLAY", 0, displayDevice::fullSize, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " cb " << c.cb);
        DisplayDevice device;
        device.cb = c.cb;
        std::memset(device.deviceId, 'x', sizeof(device.deviceId));
        ASSERT_EQ(c.found, monitors.enumDisplayDevices(c.deviceName, c.index, &device, 0));
        // After a refused call the contents of the record are not checked.
        if (!c.found)
            continue;
        EXPECT_STREQ("DISPLAY", device.deviceName);
        EXPECT_STREQ("DISPLAY", device.deviceString);
        EXPECT_EQ(displayDevice::attachedToDesktop | displayDevice::primaryDevice,
                  device.stateFlags);
        EXPECT_EQ('x', device.deviceId[0]);  // past the part the fall-back fills
    }
    EXPECT_FALSE(monitors.enumDisplayDevices(nullptr, 0, nullptr, 0));
}

}  // namespace
