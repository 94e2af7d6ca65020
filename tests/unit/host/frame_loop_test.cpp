#include <gtest/gtest.h>

#include "testing/host_fakes.h"

namespace {

struct LoopRig : HostRig {
    int framesToRun = 3;
    std::vector<std::string> events;

    explicit LoopRig(const std::string& line) : HostRig(line) {
        host.prepare(1);
        host.hooks.clear();
        system.onSleep = [this] {
            events.push_back("sleep");
            if (--framesToRun == 0) windows.postQuitMessage();
        };
    }
};

TEST(FrameLoop, MessagesGoFirstAndASleepComesBeforeEveryFrame) {
    LoopRig rig("s.scr /s");
    rig.windows.queue.push_back({rig.host.mainWindow(), message::paint, 0, 0});
    rig.windows.queue.push_back({rig.host.mainWindow(), message::paint, 0, 0});
    EXPECT_EQ(rig.host.probe().runFrameLoop(), result::ok);

    EXPECT_EQ(rig.windows.dispatched.size(), 2u);
    EXPECT_EQ(rig.system.sleeps, 3);
    // The quit comes in the third sleep, before that frame is drawn; it is
    // taken only once the queue is looked at again.
    EXPECT_EQ(rig.host.hooks,
              (std::vector<std::string>{"beforeSetUp", "deviceCreated", "beginUse", "create",
                                        "paintMessage", "paintMessage", "advance", "render0",
                                        "advance", "render0", "advance", "render0"}));
    EXPECT_EQ(rig.system.screenSaverRunning, std::vector<bool>{true});
}

TEST(FrameLoop, WindowedModesDoNotSetTheScreenSaverFlag) {
    LoopRig rig("s.scr /t");
    rig.host.probe().runFrameLoop();
    EXPECT_TRUE(rig.system.screenSaverRunning.empty());
}

TEST(FrameLoop, APendingErrorDrawsNoFrames) {
    LoopRig rig("s.scr /s");
    rig.host.probe().errorPending() = true;
    rig.host.probe().runFrameLoop();
    EXPECT_EQ(rig.system.sleeps, 3);
    EXPECT_TRUE(rig.host.hooks.empty());
}

TEST(FrameLoop, ResetsTheMouseMovesWhenTheDevicesAreSetUp) {
    LoopRig rig("s.scr /s");
    rig.host.probe().mouseMoves() = 4;
    rig.framesToRun = 1;
    rig.host.probe().runFrameLoop();
    EXPECT_EQ(rig.host.probe().mouseMoves(), 0u);
}

TEST(FrameLoop, AQuitMessageEndsTheLoopBeforeAnyFrame) {
    LoopRig rig("s.scr /t");
    rig.windows.postQuitMessage();
    rig.host.probe().runFrameLoop();
    EXPECT_EQ(rig.system.sleeps, 0);
}

}  // namespace

namespace {

TEST(FrameLoop, AFailingBeforeDeviceSetUpIsShownOnceAndNoDeviceIsMade) {
    LoopRig rig("s.scr /s");
    rig.host.beforeSetUpResult = result::noHardwareDevice;
    EXPECT_EQ(rig.host.probe().runFrameLoop(), result::noHardwareDevice);
    EXPECT_EQ(rig.system.errorBoxes, std::vector<std::string>{"#2105"});
    EXPECT_EQ(rig.calls->count(gfx::CallKind::createDevice), 0u);
    EXPECT_EQ(rig.system.sleeps, 0) << "the loop is not entered";
}

}  // namespace
