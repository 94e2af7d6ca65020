#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <string>

#include "picture_checks.h"
#include "x_test_session.h"

namespace {

// Flight 1 at its first-run speed, 60 s in: Venus near and named, its facts
// in the panel.
constexpr const char* moment = "60";
constexpr double momentTimeout = 120;

std::string hex(unsigned long window) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", window);
    return text;
}

// The smallest planet and name of the pictures taken.
struct Expected {
    int planetPixels, labelPixels, panelPixels;
    // How far from 1 the planet's width over height may be: its dark side
    // is not counted, so a half-lit disc is narrower than tall.
    double roundness;
};
// Lower than these pictures show, so that a changed camera path still passes.
constexpr Expected nearVenus{8000, 800, 800, 0.25};

void expectFlight(const Picture& picture, const Expected& expected, const char* what) {
    SCOPED_TRACE(what);
    const FlightMeasures m = measure(picture);
    // A starry sky: stars, neither black nor washed out.
    EXPECT_GT(m.starShare, 0.002);
    EXPECT_LT(m.starShare, 0.3);
    // A planet as a round disc, lit from one side.
    EXPECT_GT(m.planetPixels, expected.planetPixels);
    EXPECT_NEAR(m.planetAspect, 1.0, expected.roundness);
    EXPECT_GT(m.lightSides, 1.1);
    // Its name above it, and its facts typed in the panel.
    EXPECT_GT(m.labelPixels, expected.labelPixels);
    EXPECT_GE(m.panelPixels, expected.panelPixels);
}

TEST(Hack, DrawsTheFlightInTheWindowItIsGiven) {
    VirtualDisplay x(1024, 768);
    ASSERT_TRUE(x.ready());
    const Window window = x.makeWindow(640, 480);
    HackProcess hack(x.name(), {"-window-id", hex(window)}, moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();

    int width = 0, height = 0;
    ASSERT_TRUE(firstChildSize(x.display(), window, width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    const Picture picture = grab(x.display(), window);
    picture.save("given_window.ppm");
    expectFlight(picture, nearVenus, "given window");

    // Input is the daemon's business: the hack keeps drawing.
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.window = window;
    key.xkey.keycode = 38;
    XSendEvent(x.display(), window, True, KeyPressMask, &key);
    XSync(x.display(), False);
    EXPECT_FALSE(hack.waitFor("no such line", 0.5));
    EXPECT_TRUE(hack.running());
}

TEST(Hack, DrawsTheFlightOnTheRoot) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(), {"-root"}, moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const Picture picture = grab(x.display(), x.root());
    picture.save("root.ppm");
    expectFlight(picture, nearVenus, "root");
}

// A device reset makes the scene again, so a resized window flies anew: the
// pinned clock plays the run-up again and stands at the same moment.
TEST(Hack, FollowsItsWindowWhenItIsResized) {
    VirtualDisplay x(1024, 768);
    ASSERT_TRUE(x.ready());
    // From wide to tall: a picture left at the old shape would stretch the planets.
    const Window window = x.makeWindow(900, 500);
    HackProcess hack(x.name(), {"-window-id", hex(window)}, moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const std::size_t beforeResize = hack.output().size();

    XResizeWindow(x.display(), window, 500, 700);
    XSync(x.display(), False);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout, beforeResize))
        << hack.output();
    int width = 0, height = 0;
    ASSERT_TRUE(firstChildSize(x.display(), window, width, height));
    EXPECT_EQ(width, 500);
    EXPECT_EQ(height, 700);
    const Picture picture = grab(x.display(), window);
    picture.save("resized.ppm");
    expectFlight(picture, nearVenus, "resized");
}

TEST(Hack, APreviewSizedWindowGetsThePreview) {
    VirtualDisplay x(1024, 768);
    ASSERT_TRUE(x.ready());
    const Window window = x.makeWindow(320, 240);
    HackProcess hack(x.name(), {"-window-id", hex(window)}, moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const Picture picture = grab(x.display(), window);
    picture.save("preview.ppm");
    int width = 0, height = 0;
    ASSERT_TRUE(firstChildSize(x.display(), window, width, height));
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);
    EXPECT_GT(measure(picture).starShare, 0.002);
    EXPECT_NE(hack.output().find("windowed 320 x 240"), std::string::npos) << hack.output();
}

struct Ending {
    int signal;
    const char* name;
};

class HackEnds : public ::testing::TestWithParam<Ending> {};

TEST_P(HackEnds, WithinASecondWithExitCodeZero) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(), {"-window"}, nullptr);
    // Drawing, with its device and textures made.
    ASSERT_TRUE(hack.waitFor("fps ", 60)) << hack.output();
    double took = 0;
    EXPECT_EQ(hack.endWith(GetParam().signal, 5.0, took), 0) << hack.output();
    EXPECT_LT(took, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Signals, HackEnds,
                         ::testing::Values(Ending{SIGTERM, "SIGTERM"}, Ending{SIGINT, "SIGINT"}),
                         [](const ::testing::TestParamInfo<Ending>& info) {
                             return std::string(info.param.name);
                         });

// The daemon may destroy its window before it signals the hack. A frame drawn
// after that makes Mesa ask the server for the gone window's size (refused,
// with the debug output's line for it) and take garbage for the answer: seconds
// of clearing a frame buffer of gigabytes. The window goes while the hack
// sleeps before a frame, where a window destroyed by chance goes most often.
TEST(Hack, EndsWhenTheWindowItIsGivenIsDestroyed) {
    constexpr const char* sizeOfAGoneWindow = "on request 14.";  // X_GetGeometry
    VirtualDisplay x(1024, 768);
    ASSERT_TRUE(x.ready());
    for (const int size : {320, 640}) {
        SCOPED_TRACE(size);
        const Window window = x.makeWindow(size, size * 3 / 4);
        HackProcess hack(x.name(), {"-window-id", hex(window)}, nullptr);
        ASSERT_TRUE(hack.waitFor("fps ", 60)) << hack.output();
        ASSERT_TRUE(hack.stopBetweenFrames(30)) << hack.output();
        XDestroyWindow(x.display(), window);
        XSync(x.display(), False);
        hack.resume();
        double took = 0;
        EXPECT_EQ(hack.endWith(0, 30.0, took), 0) << hack.output();
        EXPECT_EQ(hack.output().find(sizeOfAGoneWindow), std::string::npos)
            << "no frame is drawn into the gone window\n" << hack.output();
    }
}

TEST(Hack, AWindowThatDoesNotExistIsNamedAndEndsIt) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(), {"-window-id", "0x7ffffff0"}, nullptr);
    double took = 0;
    EXPECT_FALSE(hack.waitFor("fps ", 10));
    EXPECT_EQ(hack.endWith(0, 5.0, took), 1);
    EXPECT_NE(hack.output().find("no window 0x7ffffff0"), std::string::npos) << hack.output();
}

}  // namespace
