/*
 * Checks how a pending error is shown: as a box drifting over each window, by what a paint message
 * draws, or in a system error box when there is no window. The rig starts the host without
 * Direct3D; tests then move a millisecond clock, step the box with animateMessageBox() and send
 * paint messages. Stepping and painting meet in the monitor records: the step writes the box's
 * place and size there and invalidates rectangles, and painting reads them back. A box therefore
 * has to be stepped once before it can be painted.
 */
#include <gtest/gtest.h>

#include "testing/recording_device.h"
#include "host/message_box_motion.h"
#include "testing/host_fakes.h"

namespace {

constexpr const char* noDirect3DText =
    "Direct3D 8.0 could not be initialized.  Please install the latest version of DirectX.";

// A host started without Direct3D, so the error of 2101 is pending.
struct ErrorRig : HostRig {
    explicit ErrorRig(const std::string& line, const std::vector<Rect>& screens = {{0, 0, 1024, 768}})
        : HostRig(line) {
        // All of these settings have to be in place before prepare(), which starts the host on
        // them and leaves the error pending.
        withoutDirect3D();
        setMonitors(screens);
        // 4242 is the parent window named by the preview command line. The preview takes its size
        // from this area.
        windows.clientRects[4242] = Rect{0, 0, 152, 112};
        system.strings[2101] = noDirect3DText;
        clock.millisecondCount = 5000;
        host.prepare(1);
    }
    MessageBoxState& box(std::uint32_t monitor = 0) {
        return host.probe().monitors().records[monitor].messageBox;
    }
    // The clock moves before the step, so the step sees the whole span since the one before it.
    void stepAfter(std::uint32_t milliseconds) {
        clock.millisecondCount += milliseconds;
        host.probe().animateMessageBox();
    }
    void paint(WindowHandle window) {
        host.handleWindowMessage({window, message::paint, 0, 0});
    }
};

TEST(MessageBoxStep, TheFirstStepReleasesTheDevicesAndPlacesTheBoxUnpainted) {
    ErrorRig rig("s.scr /s");
    // Without Direct3D the host has no device of its own, so one is put in by hand to give the
    // step something to release.
    rig.host.probe().outputs()[0].device = std::make_unique<gfx::RecordingDevice>();
    rig.host.probe().outputs()[0].resourcesAcquired = true;
    rig.host.probe().outputCount() = 1;

    rig.host.probe().animateMessageBox();
    EXPECT_EQ(rig.host.probe().outputCount(), 0u);
    EXPECT_EQ(rig.host.probe().outputs()[0].device, nullptr);
    EXPECT_EQ(rig.host.hooks, std::vector<std::string>{"release"});
    // The box is 300 by 150 and starts in the centre: (1024 - 300) / 2 = 362 and (768 - 150) / 2 =
    // 309. The clock already stands at 5 s, but the first step does not turn that into movement.
    EXPECT_EQ(rig.box().x, 362);
    EXPECT_EQ(rig.box().y, 309);
    EXPECT_TRUE(rig.windows.invalidated.empty());
    EXPECT_TRUE(rig.windows.updated.empty());
    EXPECT_STREQ(rig.host.probe().errorText(), noDirect3DText);
}

TEST(MessageBoxStep, AMoveByWholePixelsRepaintsWhatTheBoxLeftAndEntered) {
    ErrorRig rig("s.scr /s");
    rig.host.probe().animateMessageBox();
    rig.stepAfter(1);  // 0.1 pixel across, 0.04 down: the same pixels
    EXPECT_TRUE(rig.windows.invalidated.empty());

    // The position keeps its fractions between steps. After 101 ms it is 362 + 10.34 and 309 +
    // 3.88, and the pixel rectangle cuts these down to 372 and 312.
    rig.stepAfter(100);  // 10.24 across, 3.84 down
    const WindowHandle window = rig.host.mainWindow();
    ASSERT_EQ(rig.windows.invalidated.size(), 2u);
    // The place the box left comes first and the place it entered second. Without the first, the
    // old box would stay on the screen.
    EXPECT_EQ(rig.windows.invalidated[0], std::make_pair(window, Rect{362, 309, 662, 459}));
    EXPECT_EQ(rig.windows.invalidated[1], std::make_pair(window, Rect{372, 312, 672, 462}));
    EXPECT_EQ(rig.windows.updated, std::vector<WindowHandle>{window});
}

TEST(MessageBoxStep, EveryMonitorHasItsOwnBoxInItsWindowsCoordinates) {
    ErrorRig rig("s.scr /s", {{0, 0, 1024, 768}, {1024, 0, 1824, 600}});
    rig.host.probe().animateMessageBox();
    EXPECT_EQ(rig.box(0).x, 362);
    // Counted from the corner of its own window, so the monitor's desktop offset of 1024 does not
    // enter: (800 - 300) / 2 = 250.
    EXPECT_EQ(rig.box(1).x, 250);
    EXPECT_EQ(rig.box(1).y, 225);
    // The speed across is a tenth of the width per second: 80 for this monitor and 102.4 for the
    // first one.
    EXPECT_FLOAT_EQ(rig.box(1).velocityX, 80);

    rig.stepAfter(500);  // one time step for both
    // Both boxes move by the same half second, 51.2 and 40 pixels. If the time were taken anew for
    // each box, the second would hardly move.
    EXPECT_FLOAT_EQ(rig.box(0).x, 362 + 51.2f);
    EXPECT_FLOAT_EQ(rig.box(1).x, 250 + 40);
    ASSERT_EQ(rig.windows.updated.size(), 2u);
    // Each moved box adds two rectangles, so entry 2 is the first one of the second monitor.
    EXPECT_EQ(rig.windows.invalidated[2].first, rig.host.probe().monitors().records[1].window);
}

TEST(MessageBoxStep, TheWindowedBoxMovesInTheClientArea) {
    ErrorRig rig("s.scr /t");
    rig.host.probe().animateMessageBox();
    EXPECT_EQ(rig.box().x, 150);  // (600 - 300) / 2
    EXPECT_EQ(rig.box().y, 125);
    rig.stepAfter(1000);
    // One second moves the box by a tenth of the client width, 60, and a twentieth of the client
    // height, 20.
    EXPECT_FLOAT_EQ(rig.box().x, 210);
    EXPECT_FLOAT_EQ(rig.box().y, 145);
}

TEST(MessageBoxStep, ThePreviewBoxFillsTheWindowAtOnceAndStays) {
    ErrorRig rig("s.scr /p 4242");
    rig.host.probe().animateMessageBox();
    const WindowHandle window = rig.host.mainWindow();
    // A box of 300 by 150 would not fit in this window, so the preview's box takes the whole
    // client area. It has nowhere to move, and the later step repaints nothing.
    EXPECT_EQ(messageBox::pixelRect(rig.box()), (Rect{0, 0, 152, 112}));
    EXPECT_EQ(rig.windows.invalidated, (std::vector<std::pair<WindowHandle, Rect>>{{window, Rect{}}}));
    EXPECT_EQ(rig.windows.updated, std::vector<WindowHandle>{window});
    rig.stepAfter(1000);
    EXPECT_EQ(rig.box().x, 0);
    EXPECT_EQ(rig.windows.updated.size(), 1u);
}

// The text is fetched by the first step and kept. An error code that changes later does not
// replace the message already on the screen.
TEST(MessageBoxStep, TheFirstTextStaysWhenTheCodeChanges) {
    ErrorRig rig("s.scr /s");
    rig.host.probe().animateMessageBox();
    rig.host.probe().errorCode() = result::resetFailed;
    rig.stepAfter(10);
    EXPECT_STREQ(rig.host.probe().errorText(), noDirect3DText);
}

TEST(MessageBoxStep, TheFrameLoopRunsItWhileTheErrorIsPending) {
    ErrorRig rig("s.scr /s");
    // The quit is posted in the first sleep, but that pass still goes on to step the box, which is
    // how it gets its width.
    rig.system.onSleep = [&] { rig.windows.postQuitMessage(); };
    rig.host.probe().runFrameLoop();
    EXPECT_EQ(rig.box().width, 300);
    EXPECT_TRUE(rig.host.hooks.empty()) << "no frame is drawn";
}

TEST(MessageArea, PaintsTheBoxWithItsTextCentredOnBlack) {
    ErrorRig rig("s.scr /s", {{0, 0, 1024, 768}, {1024, 0, 1824, 600}});
    rig.host.probe().animateMessageBox();
    const WindowHandle second = rig.host.probe().monitors().records[1].window;
    rig.paint(second);

    using Step = FakeWindowSystem::PaintStep;
    const Rect box{250, 225, 550, 375};
    const std::vector<Step> expected = {
        {second, "window", box, ""},
        {second, "frame", box, ""},
        {second, "text", Rect{250, (225 + 375 - 16) / 2, 550, 375}, noDirect3DText},
        {second, "exclude", box, ""},
        {second, "black", Rect{0, 0, 800, 600}, ""},
    };
    // The loop below indexes both lists, so their sizes must agree first.
    ASSERT_EQ(rig.windows.painted.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rig.windows.painted[i].window, expected[i].window) << i;
        EXPECT_EQ(rig.windows.painted[i].what, expected[i].what) << i;
        EXPECT_EQ(rig.windows.painted[i].rect, expected[i].rect) << i;
        EXPECT_EQ(rig.windows.painted[i].text, expected[i].text) << i;
    }
}

// The error is pending, but no step has placed a box yet, so only the black fill is left.
TEST(MessageArea, WithoutABoxTheWindowIsBlack) {
    ErrorRig rig("s.scr /s");
    rig.paint(rig.host.mainWindow());
    ASSERT_EQ(rig.windows.painted.size(), 1u);
    EXPECT_EQ(rig.windows.painted[0].what, "black");
    EXPECT_EQ(rig.windows.painted[0].rect, (Rect{0, 0, 1024, 768}));
}

// The windowed modes keep the box in the first record, whichever monitor the
// window was moved to.
TEST(MessageArea, TheWindowedBoxIsPaintedOnAnyMonitor) {
    ErrorRig rig("s.scr /t", {{0, 0, 1024, 768}, {1024, 0, 1824, 600}});
    rig.host.probe().animateMessageBox();
    const WindowHandle window = rig.host.mainWindow();
    // The fake desktop puts window w on the monitor with handle w + 1.
    rig.host.probe().monitors().records[1].monitorHandle = window + 1;
    rig.paint(window);

    const Rect box{150, 125, 450, 275};
    // The same five steps as in the full screen test: window, frame, text, exclude and black. That
    // is why the text is entry 2 and the fill entry 4.
    ASSERT_EQ(rig.windows.painted.size(), 5u);
    EXPECT_EQ(rig.windows.painted[0].what, "window");
    EXPECT_EQ(rig.windows.painted[0].rect, box);
    EXPECT_EQ(rig.windows.painted[2].text, noDirect3DText);
    EXPECT_EQ(rig.windows.painted[4].what, "black");
    EXPECT_EQ(rig.windows.painted[4].rect, (Rect{0, 0, 600, 400})) << "the client area";
}

// A full screen window is matched with the monitor records by its handle. One that matches none
// gets nothing at all, not even the black fill.
TEST(MessageArea, AWindowOfNoMonitorRecordIsNotPainted) {
    ErrorRig rig("s.scr /s");
    rig.host.probe().animateMessageBox();
    rig.paint(rig.host.mainWindow() + 7);
    EXPECT_TRUE(rig.windows.painted.empty());
}

TEST(MessageArea, ThePreviewIsBlackUntilAnErrorIsPending) {
    ErrorRig rig("s.scr /p 4242");
    // The rig starts with the error pending, so it is taken back to see the preview without one.
    rig.host.probe().errorPending() = false;
    rig.paint(rig.host.mainWindow());
    ASSERT_EQ(rig.windows.painted.size(), 1u);
    EXPECT_EQ(rig.windows.painted[0].what, "black");
    EXPECT_EQ(rig.windows.painted[0].rect, (Rect{0, 0, 152, 112}));

    rig.host.probe().errorPending() = true;
    rig.host.probe().animateMessageBox();
    // Drops the black fill of the first paint, so that entry 0 below belongs to the second.
    rig.windows.painted.clear();
    rig.paint(rig.host.mainWindow());
    ASSERT_FALSE(rig.windows.painted.empty());
    EXPECT_EQ(rig.windows.painted[0].what, "window");
    EXPECT_EQ(rig.windows.painted[0].rect, (Rect{0, 0, 152, 112}));
}

TEST(ErrorBox, AStartWithoutWindowsShowsItsPendingErrorThenEnds) {
    for (const char* line : {"s.scr /s", "s.scr /t"}) {
        HostRig rig(line);
        rig.withoutDirect3D();
        // The first window creation fails, which leaves the host without a window to move a box
        // in. The error then goes to the system's error box, and execute() still returns ok.
        rig.windows.failCreationNumber = 1;
        rig.host.prepare(1);
        ASSERT_EQ(rig.host.mainWindow(), 0u);
        EXPECT_EQ(rig.host.execute(), result::ok);
        // The missing Direct3D is recorded after the failed window.
        EXPECT_EQ(rig.system.errorBoxes, std::vector<std::string>{"#2101"}) << line;
        EXPECT_EQ(rig.system.sleeps, 0) << line << ": no frame loop";
    }
}

}  // namespace
