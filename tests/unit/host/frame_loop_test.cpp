/*
 * Runs the host's real frame loop on fakes and checks what happens between its start and its end.
 * The loop sleeps before each frame, so the rig hooks the fake sleep and posts the quit message
 * after a set number of sleeps. The sleep count thus tells how many passes ran, and the hook list
 * tells which of them drew. Other tests end the loop differently, with an early quit, a failing
 * set-up or a window that disappears.
 */
#include <gtest/gtest.h>

#include "testing/host_fakes.h"

namespace {

constexpr WindowHandle previewParent = 4242;

struct LoopRig : HostRig {
    // Has to be at least 1 when the loop starts: the quit is posted when the countdown hits
    // exactly zero, so a start at zero would miss it.
    int framesToRun = 3;
    std::vector<std::string> events;

    explicit LoopRig(const std::string& line) : HostRig(line) {
        // Set before prepare(), because the preview takes its size from the parent's client area.
        windows.clientRects[previewParent] = Rect{0, 0, 152, 112};
        host.prepare(1);
        host.hooks.clear();
        // The function keeps a pointer to this rig, so the rig must not be copied or moved
        // afterwards.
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
    // A bare quit message is not a shutdown, so the flag is set on entry and not taken back here.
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
    // Not even the device set-up hooks show up, so a pending error skips the set-up as well as the
    // drawing.
    EXPECT_TRUE(rig.host.hooks.empty());
}

TEST(FrameLoop, ResetsTheMouseMovesWhenTheDevicesAreSetUp) {
    LoopRig rig("s.scr /s");
    // The sixth move ends the saver, so four moves left over from before the set-up would let two
    // more end it.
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
    // The failure is both shown and returned. A single entry in the box list means it is not
    // reported again on the way out.
    EXPECT_EQ(rig.host.probe().runFrameLoop(), result::noHardwareDevice);
    EXPECT_EQ(rig.system.errorBoxes, std::vector<std::string>{"#2105"});
    EXPECT_EQ(rig.calls->count(gfx::CallKind::createDevice), 0u);
    EXPECT_EQ(rig.system.sleeps, 0) << "the loop is not entered";
}

}  // namespace

namespace {

struct VanishingCase {
    const char* name;
    const char* line;
    bool parentVanishes;  // else the saver's own window
};

// The window, or the preview's parent, goes without a message while the loop
// runs: the loop ends as a shutdown ends it, without drawing into nothing.
TEST(FrameLoop, EndsOnceItsWindowOrThePreviewsParentIsGone) {
    const VanishingCase cases[] = {
        {"preview, the control panel killed", "s.scr /p 4242", true},
        {"preview, its own window gone", "s.scr /p 4242", false},
        {"windowed", "s.scr /t", false},
        {"full screen", "s.scr /s", false},
    };
    for (const VanishingCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoopRig rig(c.line);
        rig.framesToRun = 50;  // a bound; the loop should end long before
        int sleeps = 0;
        // This replaces the rig's own sleep function, so the countdown to the quit has to be
        // repeated here.
        rig.system.onSleep = [&] {
            // The first pass draws one frame. The window goes during the second sleep and is
            // missed before that pass draws, which gives two sleeps but only one render0.
            if (++sleeps == 2)
                rig.windows.vanished.insert(c.parentVanishes ? previewParent
                                                             : rig.host.mainWindow());
            if (--rig.framesToRun == 0) rig.windows.postQuitMessage();
        };
        EXPECT_EQ(rig.host.probe().runFrameLoop(), result::ok);
        EXPECT_EQ(rig.system.sleeps, 2);
        EXPECT_EQ(std::count(rig.host.hooks.begin(), rig.host.hooks.end(), "render0"), 1);
        // The post comes from the shutdown itself, since the bound of 50 sleeps was not reached.
        EXPECT_EQ(rig.windows.quitPosts, 1);
        EXPECT_EQ(rig.host.probe().outputCount(), 0u);
        // Keeps end() - 3 below inside the list.
        ASSERT_GE(rig.host.hooks.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(rig.host.hooks.end() - 3, rig.host.hooks.end()),
                  (std::vector<std::string>{"release", "endUse", "cleanUp"}));
    }
}

TEST(FrameLoop, AnErrorBoxEndsTooOnceThePreviewsParentIsGone) {
    LoopRig rig("s.scr /p 4242");
    rig.host.probe().errorPending() = true;
    rig.framesToRun = 50;
    // The parent is gone before the loop starts, so the first pass already notices it, after its
    // one sleep.
    rig.windows.vanished.insert(previewParent);
    rig.host.probe().runFrameLoop();
    EXPECT_EQ(rig.system.sleeps, 1);
    EXPECT_EQ(rig.windows.quitPosts, 1);
}

}  // namespace
