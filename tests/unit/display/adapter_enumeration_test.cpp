/*
 * Runs the adapter enumeration against a recording Direct3D and checks the records it fills:
 * adapters linked to monitors, device kinds under each adapter, and display modes under each kind.
 * EnumerationRig describes one working adapter; a test changes that description through source(),
 * calls run(), and reads the result through adapter() and device(). A mode is kept when its size
 * is large enough, a vertex processing behaviour is accepted and a depth format fits. The last
 * test covers the separate check of a back buffer format for rendering in a window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/adapter_enumeration.h"
#include "testing/recording_direct3d.h"

namespace {

using gfx::DisplayMode;
using namespace gfx::Format;

constexpr MonitorHandle firstMonitor = 0x501;

// By default the caps allow rendering in a window; passing 0 for caps2 takes that away.
gfx::DeviceCaps capsWith(std::uint32_t devCaps,
                         std::uint32_t caps2 = gfx::Caps2::canRenderWindowed) {
    gfx::DeviceCaps caps;
    caps.devCaps = devCaps;
    caps.caps2 = caps2;
    return caps;
}

// One adapter driving the first of two monitors, with a hardware kind.
struct EnumerationRig {
    gfx::RecordingDirect3D direct3D;
    MonitorList monitors;
    AdapterList adapters;
    std::vector<std::uint32_t> rejected;  // behaviours acceptDevice turns down
    // Reads rejected at the time of the call, so a test can fill the list after the rig is built.
    // It captures this rig, so a copied rig would go on asking the original's list.
    DeviceAcceptance accept = [this](const gfx::DeviceCaps&, std::uint32_t behaviour,
                                     std::uint32_t) {
        // The whole combination of flags is compared: refusing hardware processing does not refuse
        // hardware processing with the pure device flag, which has to be listed too.
        for (std::uint32_t r : rejected)
            if (r == behaviour) return result::fail;
        return result::ok;
    };

    EnumerationRig() {
        monitors.count = 2;
        monitors.records[0].monitorHandle = firstMonitor;
        monitors.records[1].monitorHandle = 0x502;
        gfx::RecordingAdapter adapter;
        adapter.monitor = firstMonitor;
        adapter.desktopMode = DisplayMode{1024, 768, 60, x8r8g8b8};
        adapter.renderFormats = {x8r8g8b8, a8r8g8b8, r5g6b5, x1r5g5b5, a1r5g5b5};
        adapter.modes = {{1024, 768, 60, x8r8g8b8}};
        adapter.deviceKinds[gfx::DeviceType::hardware] =
            capsWith(gfx::DevCaps::hardwareTransformAndLight);
        direct3D.adapters.push_back(adapter);
    }
    // Refers into the vector of adapters, so the reference must not be kept across a change of
    // that vector's size.
    gfx::RecordingAdapter& source() { return direct3D.adapters[0]; }
    Result run() { return enumerateAdapters(direct3D, monitors, adapters, accept); }
    // Valid after a run that recorded an adapter; before that there is no record to refer to.
    const AdapterRecord& adapter() { return *adapters.records[0]; }
    const DeviceRecord& device(int i = 0) { return adapter().devices[i]; }
};

// Writes the modes in stored order as width, height and format number, with a space after each, so
// one comparison covers the selection and the sorting.
std::string modeList(const DeviceRecord& device) {
    std::string text;
    for (std::uint32_t i = 0; i < device.modeCount; ++i) {
        const ModeRecord& m = device.modes[i];
        text += std::to_string(m.width) + "x" + std::to_string(m.height) + "/" +
                std::to_string(m.format) + " ";
    }
    return text;
}

TEST(EnumerateAdapters, KeepsEachSizeAndFormatOnceAtLeast640By400Sorted) {
    EnumerationRig rig;
    rig.source().modes = {{800, 600, 60, x8r8g8b8}, {640, 480, 60, x8r8g8b8},
                          {640, 480, 85, x8r8g8b8}, {640, 480, 60, r5g6b5},
                          {640, 400, 60, r5g6b5},   {512, 384, 60, r5g6b5},
                          {1024, 300, 60, r5g6b5}};
    ASSERT_EQ(rig.run(), result::ok);
    // Seven modes come down to four. 512x384 is too small, 1024x300 fails on its height alone, and
    // the 60 and 85 Hz entries of 640x480 in format 22 become one. Sizes rise, while at 640x480
    // format 23 comes before 22.
    EXPECT_EQ(modeList(rig.device()), "640x400/23 640x480/23 640x480/22 800x600/22 ");
    for (std::uint32_t i = 0; i < rig.device().modeCount; ++i)
        EXPECT_EQ(rig.device().modes[i].behaviour, gfx::CreateFlags::hardwareVertexProcessing);
}

TEST(EnumerateAdapters, AtEqualSizeTheHigherFormatNumberComesFirst) {
    EnumerationRig rig;
    rig.source().modes = {{800, 600, 60, x8r8g8b8}, {800, 600, 60, a8r8g8b8},
                          {800, 600, 60, r5g6b5},   {800, 600, 60, a1r5g5b5},
                          {800, 600, 60, x1r5g5b5}};
    rig.run();
    EXPECT_EQ(modeList(rig.device()), "800x600/25 800x600/24 800x600/23 800x600/22 800x600/21 ");
}

TEST(EnumerateAdapters, TheBehaviourFollowsTheCapabilitiesAndTheApplicationsSay) {
    using namespace gfx::CreateFlags;
    const std::uint32_t tnl = gfx::DevCaps::hardwareTransformAndLight;
    struct Case {
        const char* name;
        std::uint32_t devCaps;
        std::vector<std::uint32_t> rejected;
        std::uint32_t behaviour;
    } const cases[] = {
        {"pure device", tnl | gfx::DevCaps::pureDevice, {}, hardwareVertexProcessing | pureDevice},
        {"transform and lighting", tnl, {}, hardwareVertexProcessing},
        {"no transform and lighting", 0, {}, softwareVertexProcessing},
        {"pure device without pure", gfx::DevCaps::pureDevice, {}, softwareVertexProcessing},
        {"hardware rejected", tnl | gfx::DevCaps::pureDevice,
         {hardwareVertexProcessing | pureDevice, hardwareVertexProcessing}, mixedVertexProcessing},
    };
    for (const Case& c : cases) {
        EnumerationRig rig;
        rig.source().deviceKinds[gfx::DeviceType::hardware] = capsWith(c.devCaps);
        rig.rejected = c.rejected;
        rig.run();
        ASSERT_EQ(rig.device().modeCount, 1u) << c.name;
        EXPECT_EQ(rig.device().modes[0].behaviour, c.behaviour) << c.name;
    }
}

TEST(EnumerateAdapters, AFormatEveryBehaviourIsRefusedForHasNoModes) {
    EnumerationRig rig;
    // The rig's device has no pure device capability, so these three are enough to refuse
    // everything tried.
    rig.rejected = {gfx::CreateFlags::hardwareVertexProcessing,
                    gfx::CreateFlags::mixedVertexProcessing,
                    gfx::CreateFlags::softwareVertexProcessing};
    ASSERT_EQ(rig.run(), result::ok);
    EXPECT_EQ(rig.adapter().deviceCount, 0u);
    // Found says that the adapter offers the kind, usable that the kind kept a mode. Losing them
    // all is not an error: the run still returns ok.
    EXPECT_TRUE(rig.adapter().hardwareFound);
    EXPECT_FALSE(rig.adapter().hardwareUsable);
}

TEST(EnumerateAdapters, TheFirstDepthFormatThatPassesBothChecksIsTaken) {
    struct Case {
        const char* name;
        std::vector<std::uint32_t> supported;
        std::vector<std::uint32_t> unmatched;
        std::uint32_t chosen;  // unknown: the format's modes are dropped
    } const cases[] = {
        {"D16", {d16, d24x8}, {}, d16},
        {"no D16", {d24x8, d24s8}, {}, d24x8},
        {"D16 does not match", {d16, d24s8}, {d16}, d24s8},
        {"D15S1 is never tried", {d15s1, d32}, {}, d32},
        {"only D24X4S4", {d24x4s4}, {}, d24x4s4},
        {"none", {d15s1}, {}, unknown},
    };
    for (const Case& c : cases) {
        EnumerationRig rig;
        rig.source().modes = {{800, 600, 60, x8r8g8b8}, {800, 600, 60, r5g6b5}};
        // The 16-bit format keeps a depth format in all cases, so the device stays recorded even
        // when the 32-bit mode is dropped.
        rig.source().depthFormatsFor[r5g6b5] = {d16, d32};
        rig.source().depthFormatsFor[x8r8g8b8] = c.supported;
        rig.source().unmatchedDepthFormats = c.unmatched;
        rig.run();
        const DeviceRecord& device = rig.device();
        if (c.chosen == unknown) {
            EXPECT_EQ(modeList(device), "800x600/23 ") << c.name << ": 32-bit mode dropped";
            EXPECT_FALSE(device.canRenderWindowed) << c.name << ": the desktop format fails";
            continue;
        }
        ASSERT_EQ(device.modeCount, 2u) << c.name;
        // At equal size format 23 sorts before 22, so the 32-bit mode under test is the second
        // one. The first takes D16, or D32 in the case where D16 does not match.
        EXPECT_EQ(device.modes[1].depthFormat, c.chosen) << c.name;
        EXPECT_EQ(device.modes[0].depthFormat, c.unmatched.empty() ? d16 : d32) << c.name;
    }
}

TEST(EnumerateAdapters, HardwareComesBeforeSoftwareAndEachKindSetsItsFlags) {
    EnumerationRig rig;
    rig.source().deviceKinds[gfx::DeviceType::software] = capsWith(0, 0);
    rig.run();
    const AdapterRecord& a = rig.adapter();
    ASSERT_EQ(a.deviceCount, 2u);
    EXPECT_EQ(a.devices[0].kind, gfx::DeviceType::hardware);
    EXPECT_EQ(a.devices[1].kind, gfx::DeviceType::software);
    EXPECT_TRUE(a.hardwareFound && a.hardwareUsable && a.softwareFound && a.softwareUsable);
    EXPECT_TRUE(a.devices[0].canRenderWindowed);
    EXPECT_FALSE(a.devices[1].canRenderWindowed) << "its caps do not allow a window";
    EXPECT_EQ(a.devices[1].modes[0].behaviour, gfx::CreateFlags::softwareVertexProcessing);
}

TEST(EnumerateAdapters, AKindWithoutModesLeavesItsSlotToTheNext) {
    EnumerationRig rig;
    // The single mode is below the smallest size, so both kinds end up without modes and neither
    // takes a place in the device list.
    rig.source().modes = {{512, 384, 60, x8r8g8b8}};
    rig.source().deviceKinds[gfx::DeviceType::software] = capsWith(0);
    rig.run();
    const AdapterRecord& a = rig.adapter();
    EXPECT_EQ(a.deviceCount, 0u);
    EXPECT_TRUE(a.hardwareFound);
    EXPECT_FALSE(a.hardwareUsable || a.softwareUsable);
}

TEST(EnumerateAdapters, ASixteenBitDesktopDecidesRenderingInAWindow) {
    EnumerationRig rig;
    rig.source().desktopMode = DisplayMode{1024, 768, 60, r5g6b5};
    rig.source().renderFormats = {x8r8g8b8};  // the desktop's own format does not work
    rig.run();
    // The full-screen mode depends on its own format and survives; rendering in a window depends
    // on the desktop's format, which cannot be rendered to here.
    EXPECT_EQ(modeList(rig.device()), "1024x768/22 ");
    EXPECT_FALSE(rig.device().canRenderWindowed);
}

TEST(EnumerateAdapters, LinksTheAdapterToTheFirstMonitorWithItsHandle) {
    EnumerationRig rig;
    rig.monitors.records[1].monitorHandle = firstMonitor;  // the same handle twice
    gfx::RecordingAdapter unlinked = rig.source();
    // A monitor handle of 0 matches no record, so this second adapter stays unlinked.
    unlinked.monitor = 0;
    rig.direct3D.adapters.push_back(unlinked);
    rig.run();
    ASSERT_EQ(rig.adapters.count, 2u);
    EXPECT_EQ(rig.adapter().monitorIndex, 0);
    EXPECT_EQ(rig.monitors.records[0].adapterIndex, 0);
    // -1 stands for no link, on either side. The second monitor keeps it although its handle
    // matches, because the first match takes the adapter.
    EXPECT_EQ(rig.monitors.records[1].adapterIndex, -1);
    EXPECT_EQ(rig.adapters.records[1]->monitorIndex, -1);
}

TEST(EnumerateAdapters, KeepsTheIdentifierAndDesktopModeAndAtMostNineAdapters) {
    EnumerationRig rig;
    rig.source().identifier.deviceIdentifier.data1 = 0xFEED;
    // Twelve equal adapters are more than the list can hold; the surplus is left out and the run
    // still succeeds.
    rig.direct3D.adapters.resize(12, rig.source());
    ASSERT_EQ(rig.run(), result::ok);
    EXPECT_EQ(rig.adapters.count, AdapterList::capacity);
    EXPECT_EQ(rig.adapter().identifier.deviceIdentifier.data1, 0xFEEDu);
    EXPECT_EQ(rig.adapter().desktopMode.width, 1024u);
    EXPECT_EQ(rig.adapter().currentDevice, 0u);
}

TEST(CheckWindowedFormat, ChecksTheBackBufferAgainstTheDesktopInAWindow) {
    EnumerationRig rig;
    // The desktop format is missing from this list, so a back buffer of that format is refused
    // before the matching one is tried.
    rig.source().windowedBackBuffers = {a8r8g8b8};
    rig.source().depthFormatsFor[a8r8g8b8] = {d24s8};
    rig.run();
    WindowedChoice choice;
    choice.backBufferFormat = x8r8g8b8;
    EXPECT_EQ(checkWindowedFormat(rig.direct3D, 0, rig.adapter(), choice, rig.accept),
              result::notAvailable);
    choice.backBufferFormat = a8r8g8b8;
    EXPECT_EQ(checkWindowedFormat(rig.direct3D, 0, rig.adapter(), choice, rig.accept), result::ok);
    // On success the check also fills in the behaviour and the depth format of the choice it was
    // given.
    EXPECT_EQ(choice.behaviour, gfx::CreateFlags::hardwareVertexProcessing);
    EXPECT_EQ(choice.depthFormat, d24s8);

    // An empty list means that no depth format is supported, unlike a missing entry, with which
    // the other tests still get their modes. The back buffer passes, so the result is fail and not
    // notAvailable.
    rig.source().depthFormatsFor[a8r8g8b8] = {};
    EXPECT_EQ(checkWindowedFormat(rig.direct3D, 0, rig.adapter(), choice, rig.accept),
              result::fail);
}

}  // namespace
