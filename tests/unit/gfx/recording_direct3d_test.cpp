/*
 * Checks the fake Direct3D object, which answers adapter and format queries from a list of
 * adapters the test fills in. The fixture describes two adapters that differ in device kinds,
 * windowed rendering and depth formats, so that each query has a case that passes and one that
 * fails. Device creation returns recording devices that write to the log of the object that made
 * them, which lets a test follow a creation and the calls after it in one sequence.
 */
#include "testing/recording_direct3d.h"

#include <gtest/gtest.h>

#include <cstring>

namespace gfx {
namespace {

using result::invalidCall;
using result::notAvailable;

// Adapter 0 offers only the hardware kind and adapter 1 only the reference kind. Fields that are
// not set here keep the defaults of RecordingAdapter, and some tests depend on those.
class RecordingDirect3DTest : public ::testing::Test {
protected:
    void SetUp() override {
        RecordingAdapter primary;
        std::strcpy(primary.identifier.description, "Primary");
        primary.identifier.deviceIdentifier.data1 = 0x1234;
        primary.monitor = 0x10;
        primary.modes = {{640, 480, 60, Format::x8r8g8b8}, {800, 600, 60, Format::r5g6b5}};
        DeviceCaps hardware;
        hardware.deviceType = DeviceType::hardware;
        hardware.maxTextureWidth = 2048;
        primary.deviceKinds[DeviceType::hardware] = hardware;

        RecordingAdapter secondary;
        secondary.monitor = 0x20;
        // Default capabilities are enough, as it is the entry for this kind that makes it count as
        // offered.
        secondary.deviceKinds[DeviceType::reference] = DeviceCaps{};
        secondary.rendersWindowed = false;
        secondary.depthFormats = {Format::d16};

        // Filled last, because the list takes copies and later changes to the two locals would not
        // reach it.
        direct3D.adapters = {primary, secondary};
    }

    RecordingDirect3D direct3D;
};

TEST_F(RecordingDirect3DTest, ReportsTheAdaptersItWasGiven) {
    EXPECT_EQ(direct3D.getAdapterCount(), 2u);
    AdapterIdentifier identifier;
    ASSERT_EQ(direct3D.getAdapterIdentifier(0, 2, identifier), result::ok);
    EXPECT_STREQ(identifier.description, "Primary");
    EXPECT_EQ(identifier.deviceIdentifier.data1, 0x1234u);
    EXPECT_EQ(direct3D.getAdapterMonitor(1), 0x20u);
    DisplayMode mode;
    ASSERT_EQ(direct3D.getAdapterDisplayMode(0, mode), result::ok);
    // The current display mode is kept apart from the mode list: 1024 is a default, while the
    // listed modes are 640 and 800 wide.
    EXPECT_EQ(mode.width, 1024u);
    ASSERT_EQ(direct3D.getAdapterModeCount(0), 2u);
    // Modes count from 0, so index 1 is the 800x600 one.
    ASSERT_EQ(direct3D.enumAdapterModes(0, 1, mode), result::ok);
    EXPECT_EQ(mode.format, Format::r5g6b5);
    DeviceCaps caps;
    ASSERT_EQ(direct3D.getDeviceCaps(0, DeviceType::hardware, caps), result::ok);
    EXPECT_EQ(caps.maxTextureWidth, 2048u);
}

TEST_F(RecordingDirect3DTest, OutOfRangeQueriesFailWithoutTouchingTheOutput) {
    AdapterIdentifier identifier;
    DisplayMode mode;
    // A marker value: if it is still 5 after the failed calls, they did not write to the output.
    mode.width = 5;
    DeviceCaps caps;
    EXPECT_EQ(direct3D.getAdapterIdentifier(2, 2, identifier), invalidCall);
    EXPECT_EQ(direct3D.getAdapterDisplayMode(9, mode), invalidCall);
    EXPECT_EQ(direct3D.enumAdapterModes(0, 2, mode), invalidCall);
    EXPECT_EQ(mode.width, 5u);
    // These two calls have no result code, so an unknown adapter shows up as 0.
    EXPECT_EQ(direct3D.getAdapterMonitor(2), 0u);
    EXPECT_EQ(direct3D.getAdapterModeCount(2), 0u);
    // The adapter exists but lacks this kind, which gives notAvailable; invalidCall is for an
    // adapter index out of range.
    EXPECT_EQ(direct3D.getDeviceCaps(0, DeviceType::software, caps), notAvailable);
}

// One query and its expected result; the name is printed when the case fails.
struct CheckCase {
    const char* name;
    std::uint32_t adapter, kind, display, backBuffer;
    bool windowed;
    Result expected;
};

// Rows differ from a passing one in the property they are named after. The windowed row shows that
// the back buffer format may differ from the display format. The row on adapter 1 uses the
// reference kind, which that adapter does offer, so the refusal comes from its lack of windowed
// rendering.
TEST_F(RecordingDirect3DTest, CheckDeviceTypeFollowsKindsFormatsAndWindowing) {
    const CheckCase cases[] = {
        {"full screen", 0, DeviceType::hardware, Format::x8r8g8b8, Format::x8r8g8b8, false,
         result::ok},
        {"windowed", 0, DeviceType::hardware, Format::x8r8g8b8, Format::r5g6b5, true, result::ok},
        {"kind not offered", 0, DeviceType::reference, Format::x8r8g8b8, Format::x8r8g8b8, false,
         notAvailable},
        {"format not rendered", 0, DeviceType::hardware, Format::a1r5g5b5, Format::a1r5g5b5,
         false, notAvailable},
        {"no windowed rendering", 1, DeviceType::reference, Format::x8r8g8b8, Format::x8r8g8b8,
         true, notAvailable},
        {"no such adapter", 5, DeviceType::hardware, Format::x8r8g8b8, Format::x8r8g8b8, false,
         invalidCall},
    };
    for (const CheckCase& c : cases) {
        EXPECT_EQ(direct3D.checkDeviceType(c.adapter, c.kind, c.display, c.backBuffer,
                                           c.windowed),
                  c.expected)
            << c.name;
    }
}

// Adapter 1 lists d16 alone, so d24s8 and d32 fail there, while adapter 0 accepts d24s8 from its
// default list.
TEST_F(RecordingDirect3DTest, DepthChecksPassOnlyTheListedFormats) {
    const auto hardware = DeviceType::hardware, reference = DeviceType::reference;
    const auto desk = Format::x8r8g8b8;
    EXPECT_EQ(direct3D.checkDeviceFormat(0, hardware, desk, Usage::depthStencil, 1, Format::d24s8),
              result::ok);
    EXPECT_EQ(direct3D.checkDeviceFormat(1, reference, desk, Usage::depthStencil, 1,
                                         Format::d24s8),
              notAvailable);
    EXPECT_EQ(direct3D.checkDepthStencilMatch(1, reference, desk, desk, Format::d16), result::ok);
    EXPECT_EQ(direct3D.checkDepthStencilMatch(1, reference, desk, desk, Format::d32),
              notAvailable);
    // The format is not the cause here: adapter 0 does not offer the reference kind.
    EXPECT_EQ(direct3D.checkDepthStencilMatch(0, reference, desk, desk, Format::d16),
              notAvailable);
}

TEST_F(RecordingDirect3DTest, CreatesConfiguredRecordingDevicesOnItsLog) {
    // The hook runs during createDevice, so a result can be scripted before the caller sees the
    // device. The first cooperative level test below already gets it.
    direct3D.configureDevice = [](RecordingDevice& device) {
        device.cooperativeLevel.push(result::deviceLost);
    };
    PresentParameters parameters;
    parameters.backBufferWidth = 640;
    parameters.windowed = 1;
    std::unique_ptr<Device> device;
    ASSERT_EQ(direct3D.createDevice(0, DeviceType::hardware, 1,
                                    CreateFlags::softwareVertexProcessing, parameters, device),
              result::ok);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->testCooperativeLevel(), result::deviceLost);

    auto& recording = static_cast<RecordingDevice&>(*device);
    EXPECT_EQ(recording.presentParameters().backBufferWidth, 640u);
    // Comparing addresses proves that it is the same log and not an equal copy.
    EXPECT_EQ(&recording.log(), &direct3D.log());
    const Call& created = direct3D.log().calls().front();
    EXPECT_EQ(created.kind, CallKind::createDevice);
    EXPECT_EQ(created.device, recording.id());
    EXPECT_EQ(created.args[2], CreateFlags::softwareVertexProcessing);
    EXPECT_EQ(created.args[3], 1u);
}

// The cue is spent on the first call, so the next two failures come from the kind and the adapter
// index.
TEST_F(RecordingDirect3DTest, DeviceCreationFailsOnCueAndForUnknownKinds) {
    PresentParameters parameters;
    std::unique_ptr<Device> device;
    direct3D.deviceCreation.arm(1, result::fail);
    EXPECT_EQ(direct3D.createDevice(0, DeviceType::hardware, 1, 0, parameters, device),
              result::fail);
    EXPECT_EQ(device, nullptr);
    EXPECT_EQ(direct3D.createDevice(0, DeviceType::software, 1, 0, parameters, device),
              notAvailable);
    EXPECT_EQ(direct3D.createDevice(3, DeviceType::hardware, 1, 0, parameters, device),
              invalidCall);
    // Failed creations have no device to belong to and are logged under -1.
    EXPECT_EQ(direct3D.log().count(CallKind::createDevice, -1), 3u);
    EXPECT_EQ(direct3D.createDevice(0, DeviceType::hardware, 1, 0, parameters, device),
              result::ok);
    EXPECT_EQ(direct3D.log().liveDevices(), 1);
}

}  // namespace
}  // namespace gfx
