/*
 * Tests how a device and a full-screen mode are chosen and how a failed mode is replaced by a
 * smaller one, all on records built in memory. The choosing functions return an index into the
 * adapter's devices or the device's modes, with -1 when no device fits. findSmallerMode instead
 * moves the device's currentMode and reports whether it found one, so it can be called again from
 * the new position.
 */
#include <gtest/gtest.h>

#include <vector>

#include "display/mode_choice.h"

namespace {

using namespace gfx::Format;

// An empty initialiser makes all three zero, which the cases use for "no stored choice".
struct Size {
    std::uint32_t width, height, format;
};

// A device record with the modes in list order (the tests give them sorted).
DeviceRecord deviceWith(std::uint32_t kind, const std::vector<Size>& modes) {
    // The loop below appends at modeCount, so it relies on a new record starting with no modes,
    // and the list must not be longer than the record's mode array.
    DeviceRecord device;
    device.kind = kind;
    for (const Size& m : modes)
        device.modes[device.modeCount++] = {m.width, m.height, m.format, 0, 0};
    return device;
}

// The desktop format is the same in all cases, so they differ only in the desktop size.
AdapterRecord adapterAt(std::uint32_t width, std::uint32_t height) {
    AdapterRecord adapter;
    adapter.desktopMode = gfx::DisplayMode{width, height, 60, x8r8g8b8};
    return adapter;
}

// Indices 2 to 4 share one size in three formats. Choosing 3 therefore shows that X8R8G8B8 is
// looked for, and not just the first or last mode of that size.
const std::vector<Size> desktopSizes = {
    {640, 400, r5g6b5}, {1024, 768, x8r8g8b8}, {1280, 1024, r5g6b5},
    {1280, 1024, x8r8g8b8}, {1280, 1024, a8r8g8b8}};

// The desktop setting comes before the stored choice, and the stored choice before the rule for
// the kind of device. Without a valid choice, kind 1 looks for the desktop size, while kind 3
// takes the smallest height other than 400 and prefers 16 bit there.
TEST(ChooseFullScreenMode, TheRulesInTheirOrder) {
    struct Case {
        const char* name;
        std::uint32_t kind;
        std::uint32_t desktopWidth, desktopHeight;
        Size stored;  // width 0: Automatic
        bool desktopSetting;
        std::vector<Size> modes;
        // An index into modes, so adding or reordering modes in a case changes the expected value.
        std::uint32_t chosen;
    } const cases[] = {
        {"hardware takes the desktop size in X8R8G8B8", 1, 1280, 1024, {}, false, desktopSizes, 3},
        {"no mode of the desktop size: the first", 1, 1600, 1200, {}, false, desktopSizes, 0},
        {"desktop size only in 16 bit", 1, 640, 400, {}, false, desktopSizes, 0},
        {"stored choice", 1, 1280, 1024, {1024, 768, x8r8g8b8}, false, desktopSizes, 1},
        {"stored choice that no longer exists", 1, 1280, 1024, {800, 600, x8r8g8b8}, false,
         desktopSizes, 3},
        {"Desktop wins over the stored choice", 1, 1280, 1024, {1024, 768, x8r8g8b8}, true,
         desktopSizes, 3},
        {"software: smallest height but 400, 16 bit first", 3, 1280, 1024, {}, false,
         {{640, 400, r5g6b5}, {640, 480, r5g6b5}, {640, 480, x8r8g8b8}, {800, 600, r5g6b5}}, 1},
        {"software: a later 16-bit mode of the same height", 3, 1280, 1024, {}, false,
         {{640, 400, r5g6b5}, {640, 480, x8r8g8b8}, {800, 480, r5g6b5}, {800, 600, r5g6b5}}, 2},
        {"software: a 32-bit mode when no 16-bit one has that height", 3, 1280, 1024, {}, false,
         {{640, 400, r5g6b5}, {640, 480, x8r8g8b8}, {800, 600, r5g6b5}}, 1},
        {"software: only 400 lines", 3, 1280, 1024, {}, false,
         {{640, 400, r5g6b5}, {720, 400, r5g6b5}}, 0},
        {"software with the stored choice", 3, 1280, 1024, {800, 600, r5g6b5}, false,
         {{640, 480, r5g6b5}, {800, 600, r5g6b5}}, 1},
    };
    for (const Case& c : cases) {
        AdapterRecord adapter = adapterAt(c.desktopWidth, c.desktopHeight);
        adapter.chosenWidth = c.stored.width;
        adapter.chosenHeight = c.stored.height;
        adapter.chosenFormat = c.stored.format;
        const DeviceRecord device = deviceWith(c.kind, c.modes);
        EXPECT_EQ(chooseFullScreenMode(adapter, device, c.desktopSetting), c.chosen) << c.name;
    }
}

// From index 4 the other modes of 1024 x 768 are passed over, because a 16-bit mode has no
// same-size step left. The next area is 800 x 600 = 480000, ahead of 640 x 480 = 307200.
TEST(FindSmallerMode, SameSizeOutsideThirtyTwoBitFirstThenTheLargestSmallerArea) {
    const std::vector<Size> modes = {{640, 480, r5g6b5},    {640, 480, x8r8g8b8},
                                     {800, 600, r5g6b5},    {800, 600, x8r8g8b8},
                                     {1024, 768, x1r5g5b5}, {1024, 768, r5g6b5},
                                     {1024, 768, x8r8g8b8}};
    struct Case {
        std::uint32_t from;
        bool found;
        std::uint32_t to;
    } const cases[] = {
        {6, true, 4},   // 1024 x 768 X8R8G8B8 -> the same size in X1R5G5B5
        {4, true, 3},   // a 16-bit mode -> 800 x 600, its 32-bit variant at equal area
        {3, true, 2},   // 800 x 600 X8R8G8B8 -> 800 x 600 R5G6B5
        {2, true, 1},   // -> 640 x 480 X8R8G8B8
        {1, true, 0},   // -> 640 x 480 R5G6B5
        {0, false, 0},  // nothing smaller
    };
    for (const Case& c : cases) {
        DeviceRecord device = deviceWith(gfx::DeviceType::hardware, modes);
        device.currentMode = c.from;
        // The result and the position are checked together: when nothing smaller exists, as from
        // index 0, currentMode must stay where it was.
        EXPECT_EQ(findSmallerMode(device), c.found) << "from " << c.from;
        EXPECT_EQ(device.currentMode, c.to) << "from " << c.from;
    }
}

TEST(FindSmallerMode, ASmallerThirtyTwoBitModeDoesNotReplaceALargerOne) {
    DeviceRecord device = deviceWith(gfx::DeviceType::hardware,
                                     {{640, 480, r5g6b5}, {800, 600, x8r8g8b8},
                                      {1024, 400, x8r8g8b8}, {1280, 1024, r5g6b5}});
    // From 1280 x 1024 both 32-bit modes are smaller: 800 x 600 = 480000 and 1024 x 400 = 409600.
    // The smaller area stands later in the list, so taking the last match would give the wrong
    // index.
    device.currentMode = 3;
    ASSERT_TRUE(findSmallerMode(device));
    EXPECT_EQ(device.currentMode, 1u) << "800 x 600 has the larger area";
}

TEST(FindSmallerMode, AChainVisitsEachSizeOnceAndEnds) {
    DeviceRecord device = deviceWith(gfx::DeviceType::hardware,
                                     {{640, 480, r5g6b5}, {640, 480, x8r8g8b8},
                                      {1024, 768, r5g6b5}, {1024, 768, a8r8g8b8},
                                      {1024, 768, x8r8g8b8}});
    // The chain goes from 4 to the 16-bit mode of the same size at 2, then to 640 x 480 in 32 bit
    // at 1 and in 16 bit at 0. The limit of ten visits ends the test even if the steps ran in a
    // circle.
    device.currentMode = 4;
    std::vector<std::uint32_t> visited;
    while (findSmallerMode(device) && visited.size() < 10) visited.push_back(device.currentMode);
    // 1024 x 768 A8R8G8B8 has the failed mode's area and is never tried.
    EXPECT_EQ(visited, (std::vector<std::uint32_t>{2, 1, 0}));
}

TEST(ChooseDevice, HardwareUnlessDisabledElseSoftware) {
    AdapterRecord adapter;
    adapter.deviceCount = 2;
    adapter.devices[0].kind = gfx::DeviceType::hardware;
    adapter.devices[1].kind = gfx::DeviceType::software;
    // Only the windowed choice looks at this flag. The hardware device lacks it at first, so the
    // two functions give different answers for the same adapter.
    adapter.devices[1].canRenderWindowed = true;
    EXPECT_EQ(chooseFullScreenDevice(adapter), 0);
    EXPECT_EQ(chooseWindowedDevice(adapter), 1) << "hardware cannot render in a window";
    adapter.devices[0].canRenderWindowed = true;
    EXPECT_EQ(chooseWindowedDevice(adapter), 0);

    adapter.hardwareDisabled = true;
    EXPECT_EQ(chooseFullScreenDevice(adapter), 1);
    EXPECT_EQ(chooseWindowedDevice(adapter), 1);
    // The software record is still in the array but now lies beyond the count, so it must not be
    // found. With the hardware disabled as well, no device is left.
    adapter.deviceCount = 1;
    EXPECT_EQ(chooseFullScreenDevice(adapter), -1);
    EXPECT_EQ(chooseWindowedDevice(adapter), -1);
}

}  // namespace
