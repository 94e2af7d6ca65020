/*
 * Checks what one drawFrame call does with several outputs, and when the frame rate is measured. A
 * frame advances the scene once, then tests and renders output by output, and presents only after
 * the last of them; a lost device ends it before any present. The rig puts three recording devices
 * straight into the host's outputs, and tests queue cooperative-level results on them to steer
 * single frames. The statistics tests need no device and move the clock by hand.
 */
#include <gtest/gtest.h>

#include "testing/recording_device.h"
#include "testing/host_fakes.h"

namespace {

using gfx::CallKind;
using gfx::RecordingDevice;

// A windowed host with three outputs whose devices write to one log.
struct ThreeOutputRig : HostRig {
    // One log for all three devices gives their calls a common order, so positions of calls on
    // different devices can be compared.
    std::shared_ptr<gfx::CallLog> log = std::make_shared<gfx::CallLog>();
    // Borrowed pointers: the host's outputs own the devices, and an entry dangles once its output
    // lets go of its device.
    RecordingDevice* devices[3] = {};

    ThreeOutputRig() : HostRig("s.scr /t") {
        host.prepare(1);
        host.hooks.clear();
        for (int i = 0; i < 3; ++i) {
            auto device = std::make_unique<RecordingDevice>(log);
            devices[i] = device.get();
            host.probe().outputs()[i].device = std::move(device);
            // Marks the scene resources as made although no create hook ran, so that a reset has
            // something to release.
            host.probe().outputs()[i].resourcesAcquired = true;
        }
        host.probe().outputCount() = 3;
        // Starting without an error means that an error seen after drawFrame was raised by it.
        host.probe().errorPending() = false;
        host.probe().errorCode() = result::ok;
    }
    // Reads all three devices, so it may be used only while each output still owns its own.
    std::uint32_t presents() const {
        return devices[0]->presentCount() + devices[1]->presentCount() +
               devices[2]->presentCount();
    }
};

TEST(DrawFrame, AllOutputsAreDrawnBeforeAnyIsPresented) {
    ThreeOutputRig rig;
    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.host.hooks,
              (std::vector<std::string>{"advance", "render0", "render1", "render2"}));
    // The third device's test is the last one before rendering ends, so if it comes before the
    // first present, no output was shown early.
    const std::size_t lastTest = rig.log->find(CallKind::testCooperativeLevel, rig.devices[2]->id());
    const std::size_t firstPresent = rig.log->find(CallKind::present);
    ASSERT_NE(firstPresent, gfx::CallLog::notFound);
    EXPECT_LT(lastTest, firstPresent) << rig.log->summary();
    EXPECT_EQ(rig.presents(), 3u);
}

TEST(DrawFrame, LostDeviceOnTheSecondOutputSkipsTheRestAndPresentsNothing) {
    ThreeOutputRig rig;
    // The result is queued once, so it affects only the next frame; the frame after it finds the
    // device usable again.
    rig.devices[1]->cooperativeLevel.push(result::deviceLost);
    rig.host.probe().drawFrame();
    // The first output has been rendered by the time the loss is found, but it is not presented
    // either, so the monitors do not show different frames.
    EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"advance", "render0"}));
    EXPECT_EQ(rig.log->count(CallKind::testCooperativeLevel, rig.devices[2]->id()), 0u);
    EXPECT_EQ(rig.presents(), 0u);

    // The next frame draws again once the device says it can.
    rig.host.hooks.clear();
    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.presents(), 3u);
}

TEST(DrawFrame, ResetReleasesAndRecreatesTheSceneResources) {
    ThreeOutputRig rig;
    rig.devices[0]->cooperativeLevel.push(result::deviceNotReset);
    rig.host.probe().drawFrame();
    // The reset takes place within the frame: release, reset, create, and then the same output is
    // rendered and presented with the others.
    EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"advance", "release", "create",
                                                        "render0", "render1", "render2"}));
    EXPECT_EQ(rig.devices[0]->resetCount(), 1u);
    EXPECT_TRUE(rig.host.probe().outputs()[0].resourcesAcquired);
    EXPECT_FALSE(rig.host.errorPending());
    EXPECT_EQ(rig.presents(), 3u);
}

// A window that changed size gets a reset; the scene is made again at the new size.
TEST(DrawFrame, AWindowsResetTakesItsNewSize) {
    ThreeOutputRig rig;
    // The rig does not run setUpDevices, so the windowed flag is set by hand here.
    rig.host.probe().windowed() = true;
    rig.windows.clientRects[rig.host.mainWindow()] = Rect{0, 0, 800, 500};
    rig.devices[0]->cooperativeLevel.push(result::deviceNotReset);
    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.host.probe().screenArea(), (Rect{0, 0, 800, 500}));
    EXPECT_EQ(rig.host.probe().renderArea(), (Rect{0, 0, 800, 500}));
}

TEST(DrawFrame, FailedResetMakesTheErrorPendingAndStillRenders) {
    ThreeOutputRig rig;
    // An earlier code is put in place to show that the failed reset raises the pending flag
    // without replacing it.
    rig.host.probe().errorCode() = result::fail;
    rig.devices[0]->cooperativeLevel.push(result::deviceNotReset);
    rig.devices[0]->resetResults.push(makeResult(0x8876086C));
    rig.host.probe().drawFrame();
    EXPECT_TRUE(rig.host.errorPending());
    EXPECT_EQ(rig.host.errorCode(), result::fail);  // the code is kept
    EXPECT_FALSE(rig.host.probe().outputs()[0].resourcesAcquired);
    // release runs before the reset is tried. After the failure there is no create, so the output
    // stays without resources while rendering goes on.
    EXPECT_EQ(rig.host.hooks,
              (std::vector<std::string>{"advance", "release", "render0", "render1", "render2"}));
}

TEST(DrawFrame, FailedRecreationAfterResetMakesTheErrorPending) {
    ThreeOutputRig rig;
    // Here the reset itself succeeds and the create hook after it fails, which also leaves the
    // output without resources.
    rig.devices[2]->cooperativeLevel.push(result::deviceNotReset);
    rig.host.createResult = result::fail;
    rig.host.probe().drawFrame();
    EXPECT_TRUE(rig.host.errorPending());
    EXPECT_FALSE(rig.host.probe().outputs()[2].resourcesAcquired);
}

TEST(DrawFrame, ResetWithoutAcquiredResourcesReleasesNothing) {
    ThreeOutputRig rig;
    rig.host.probe().outputs()[0].resourcesAcquired = false;
    rig.devices[0]->cooperativeLevel.push(result::deviceNotReset);
    rig.host.probe().drawFrame();
    // Entry 0 is advance. With create straight after it, release was skipped, but the resources
    // are still made.
    EXPECT_EQ(rig.host.hooks[1], "create");
}

TEST(DrawFrame, OtherCooperativeFailuresAreNotActedOn) {
    ThreeOutputRig rig;
    // Only a lost device and one that needs a reset change the frame; a general failure is passed
    // over and the output is drawn.
    rig.devices[1]->cooperativeLevel.push(result::fail);
    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.presents(), 3u);
    EXPECT_EQ(rig.devices[1]->resetCount(), 0u);
}

TEST(DrawFrame, AnOutputWithoutADeviceIsNeitherTestedNorDrawn) {
    ThreeOutputRig rig;
    rig.host.probe().outputs()[1].device.reset();
    rig.host.probe().drawFrame();
    EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"advance", "render0", "render2"}));
    // devices[1] went with its output, so presents() cannot be used and the two remaining counts
    // are added directly.
    EXPECT_EQ(rig.devices[0]->presentCount() + rig.devices[2]->presentCount(), 2u);
}

TEST(DrawFrame, TakesTheTimesBeforeTheScene) {
    ThreeOutputRig rig;
    rig.timer(FrameTimer::Command::Start);
    rig.clock.advance(0.004);
    rig.host.probe().drawFrame();
    // The application time runs on while the elapsed time covers one frame: 0.004 and 0.016 add up
    // to 0.02, but the second frame reports 0.016.
    EXPECT_FLOAT_EQ(rig.host.probe().appTime(), 0.004f);
    EXPECT_FLOAT_EQ(rig.host.probe().elapsedTime(), 0.004f);
    rig.clock.advance(0.016);
    rig.host.probe().drawFrame();
    EXPECT_FLOAT_EQ(rig.host.probe().appTime(), 0.02f);
    EXPECT_FLOAT_EQ(rig.host.probe().elapsedTime(), 0.016f);
}

TEST(FrameStatistics, FirstFrameMeasuresAndThenOnlyAfterMoreThanASecond) {
    HostRig rig("s.scr /t");
    rig.clock.ticksPerSecond = 1000;
    // The first measurement counts from zero, so one frame over 100 s gives 0.01 frames per
    // second.
    rig.clock.counter = 100000;  // 100 s since the system started
    rig.host.refreshFrameStatistics();
    EXPECT_NEAR(rig.host.probe().framesPerSecond(), 0.01f, 1e-6);
    EXPECT_EQ(rig.host.probe().frameCount(), 0u);

    // 50 steps of 20 ticks make 1000 ticks, which is exactly one second, so no measurement is due.
    // The next frame brings it to 1.02 s, and 51 / 1.02 = 50 frames per second.
    for (int i = 0; i < 50; ++i) {
        rig.clock.counter += 20;  // 50 frames over exactly one second
        rig.host.refreshFrameStatistics();
    }
    EXPECT_EQ(rig.host.probe().frameCount(), 50u) << "exactly one second is not more than one";
    rig.clock.counter += 20;
    rig.host.refreshFrameStatistics();
    EXPECT_NEAR(rig.host.probe().framesPerSecond(), 51.0f / 1.02f, 0.01f);
    EXPECT_EQ(rig.host.probe().frameCount(), 0u);
}

TEST(FrameStatistics, EveryMeasurementGoesToTheDebuggerOutput) {
    HostRig rig("s.scr /t");
    rig.clock.ticksPerSecond = 1000;
    rig.clock.counter = 100000;
    rig.host.refreshFrameStatistics();
    for (int i = 0; i < 51; ++i) {
        rig.clock.counter += 20;
        rig.host.refreshFrameStatistics();
    }
    // 52 calls give two lines, one for each measurement: the first call and the one that passes
    // one second.
    EXPECT_EQ(rig.system.debugLines, (std::vector<std::string>{"fps 0.01\n", "fps 50.00\n"}));
}

}  // namespace
