#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "picture_checks.h"
#include "x_test_session.h"

namespace {

// Flight 1 at its first-run speed, 388 s in: Saturn near and named, its facts
// in the panel.
constexpr const char* moment = "388";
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
constexpr Expected nearSaturn{8000, 800, 800, 0.25};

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
    expectFlight(picture, nearSaturn, "given window");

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

int childCount(Display* display, Window window) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return -1;
    if (children) XFree(children);
    return static_cast<int>(count);
}

// On the root itself, as the desktop's background: a window of the desktop
// stays in front, untouched.
TEST(Hack, DrawsTheFlightOnTheRootBehindTheOtherWindows) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    constexpr int left = 470, top = 350, width = 160, height = 120;
    constexpr unsigned long white = 0xffffff;
    x.makeWindow(width, height, left, top, white);
    HackProcess hack(x.name(), {"-root"}, moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const Picture picture = grab(x.display(), x.root());
    picture.save("root.ppm");
    expectFlight(picture, nearSaturn, "root");
    EXPECT_EQ(childCount(x.display(), x.root()), 1) << "the hack made a window of its own";
    int covered = 0;
    for (int y = top; y < top + height; ++y)
        for (int x0 = left; x0 < left + width; ++x0) covered += picture.at(x0, y) != white;
    EXPECT_EQ(covered, 0);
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
    // The scene is made again, but the panel is not typed anew: the ticker keeps
    // its clock across a reset, and the run-up replays times it has passed.
    Expected again = nearSaturn;
    again.panelPixels = 0;
    expectFlight(picture, again, "resized");
}

TEST(Hack, APreviewSizedWindowGetsThePreview) {
    VirtualDisplay x(1024, 768);
    ASSERT_TRUE(x.ready());
    const Window window = x.makeWindow(304, 224);
    HackProcess hack(x.name(), {"-window-id", hex(window), "--fps", "1"}, moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const Picture picture = grab(x.display(), window);
    picture.save("preview.ppm");
    int width = 0, height = 0;
    ASSERT_TRUE(firstChildSize(x.display(), window, width, height));
    EXPECT_EQ(width, 304);
    EXPECT_EQ(height, 224);
    EXPECT_GT(measure(picture).starShare, 0.002);
    // The title alone: no frame rate, names or panel.
    EXPECT_EQ(measureTexts(picture).frameRatePixels, 0);
    EXPECT_EQ(measure(picture).panelPixels, 0);
    EXPECT_NE(hack.output().find("windowed 304 x 224"), std::string::npos) << hack.output();
}

// A settings pane is no preview: the flight as it is set, its texts inside the
// pane. The names shown, the frame rate asked for and the panel typed.
TEST(Hack, ASettingsPaneShowsTheFlightAsItIsSet) {
    VirtualDisplay x(1024, 768);
    ASSERT_TRUE(x.ready());
    const Window window = x.makeWindow(474, 266);
    HackProcess hack(x.name(),
                     {"-window-id", hex(window), "--fps", "1", "--red-val", "0", "--blue-val",
                      "255", "--mute"},
                     moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const Picture picture = grab(x.display(), window);
    picture.save("settings_pane.ppm");
    // A fifth of the near-Saturn picture's area, and its texts at three quarters.
    expectFlight(picture, Expected{1500, 120, 0, 0.3}, "settings pane");
    const TextMeasures texts = measureTexts(picture);
    EXPECT_GT(texts.frameRatePixels, 20);
    EXPECT_GE(texts.panelLeft, 474 * 2 / 100);
    EXPECT_LT(texts.panelRight, 474 - 4);
    EXPECT_LT(texts.panelBottom, 266 - 4);
}

// On a 4K screen the texts are as large against it as on 1024 x 768.
TEST(Hack, SizesItsTextsToALargeScreen) {
    constexpr int width = 3840, height = 2160;
    constexpr double scale = height / 768.0;
    VirtualDisplay x(width, height);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(),
                     {"-root", "--fps", "1", "--red-val", "0", "--blue-val", "255", "--mute"},
                     moment);
    ASSERT_TRUE(hack.waitFor("pinned moment drawn", momentTimeout)) << hack.output();
    const Picture picture = grab(x.display(), x.root());
    picture.save("large_screen.ppm");
    const TextMeasures texts = measureTexts(picture);
    // Five lines 25 pixels apart at 768 lines, from the top of the first to
    // the foot of the last; the frame rate's 12-pixel font.
    EXPECT_GT(texts.panelBottom - texts.panelTop, 0.8 * 4 * 25 * scale);
    EXPECT_LT(texts.panelBottom, 0.95 * height);
    EXPECT_LT(texts.panelRight, width / 2);
    EXPECT_GT(texts.panelRight - texts.panelLeft, 0.8 * 440 * scale);
    EXPECT_GT(texts.frameRateBottom, 0.6 * 12 * scale);
    EXPECT_GT(texts.frameRatePixels, 200);
}

struct Ending {
    int signal;
    const char* name;
};

// The usage for asking, and for an option it does not know, as XScreenSaver's hacks do.
struct UsageCase {
    std::vector<std::string> arguments;
    int status;
    const char* inOut;  // text stdout shows
    const char* inErr;  // text stderr shows
};

TEST(Hack, AnswersForItsUsageAndRefusesWhatItDoesNotKnow) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    const UsageCase cases[] = {
        {{"--help"}, 0, "--window-id <id>", ""},
        {{"-h"}, 0, "--speed-of-camera <0..5>", ""},
        {{"--version"}, 0, "Orbivane 1.0.0", ""},
        {{"---root"}, 1, "", "unknown option \"---root\"\nOrbivane:"},
        {{"--speed", "5"}, 1, "", "unknown option \"--speed\"\n"},
        {{"--root", "--camera-settings", "2", "sideways"}, 1, "", "unknown option \"sideways\""},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const Finished finished = runHack(x.name(), c.arguments, 30);
        EXPECT_EQ(finished.status, c.status) << finished.err;
        EXPECT_NE(finished.out.find(c.inOut), std::string::npos) << finished.out;
        EXPECT_NE(finished.err.find(c.inErr), std::string::npos) << finished.err;
        // A refusal lists the options too, and draws nothing anywhere.
        if (c.status != 0) {
            EXPECT_NE(finished.err.find("--planet-info"), std::string::npos);
        }
        EXPECT_EQ(childCount(x.display(), x.root()), 0);
    }
    // Asking needs no display.
    EXPECT_EQ(runHack("", {"--help"}, 30).status, 0);
}

struct ClosingKey {
    KeySym key;
    const char* name;
};

class HackWindowCloses : public ::testing::TestWithParam<ClosingKey> {};

// Its own window, the only one on the screen, as a window manager would give it the key.
TEST_P(HackWindowCloses, OnItsKey) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(), {"--window", "--mute"}, nullptr);
    ASSERT_TRUE(hack.waitFor("fps ", 60)) << hack.output();
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ASSERT_TRUE(XQueryTree(x.display(), x.root(), &root, &parent, &children, &count));
    ASSERT_EQ(count, 1u);
    const Window window = children[0];
    XFree(children);
    XEvent key{};
    key.xkey.type = KeyPress;
    key.xkey.display = x.display();
    key.xkey.window = window;
    key.xkey.root = x.root();
    key.xkey.same_screen = True;
    key.xkey.keycode = XKeysymToKeycode(x.display(), GetParam().key);
    XSendEvent(x.display(), window, False, KeyPressMask, &key);
    XSync(x.display(), False);
    EXPECT_EQ(hack.endWith(0, 5.0), 0) << hack.output();
}

INSTANTIATE_TEST_SUITE_P(Keys, HackWindowCloses,
                         ::testing::Values(ClosingKey{XK_q, "q"}, ClosingKey{XK_Escape, "Esc"}),
                         [](const ::testing::TestParamInfo<ClosingKey>& info) {
                             return std::string(info.param.name);
                         });

// XScreenSaver's standard options: -display in place of $DISPLAY, and
// -geometry for the size and place of a window of its own.
TEST(Hack, TakesTheDisplayAndTheGeometryItIsGiven) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(":9999", {"--window", "--display", x.name(), "--geometry", "300x200+10+20",
                               "--mute"},
                     nullptr);
    ASSERT_TRUE(hack.waitFor("fps ", 60)) << hack.output();
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ASSERT_TRUE(XQueryTree(x.display(), x.root(), &root, &parent, &children, &count));
    ASSERT_EQ(count, 1u);
    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(x.display(), children[0], &attributes));
    XFree(children);
    EXPECT_EQ(attributes.width, 300);
    EXPECT_EQ(attributes.height, 200);
    EXPECT_EQ(attributes.x, 10);
    EXPECT_EQ(attributes.y, 20);
}

// Whether the process has its handler for the signal in place.
bool catches(pid_t pid, int signal) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) != 0) continue;
        const unsigned long long mask = std::stoull(line.substr(7), nullptr, 16);
        return (mask >> (signal - 1)) & 1;
    }
    return false;
}

// The daemon may end a hack that is still reaching its display: a server
// that does not answer yet holds the hack in its start.
TEST(Hack, EndsWithExitCodeZeroWhenSignalledBeforeItsDisplayAnswers) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    x.pause();
    HackProcess hack(x.name(), {"--window"}, nullptr);
    bool caught = false;
    for (int tries = 0; tries < 500 && !caught && hack.running(); ++tries) {
        caught = catches(hack.pid(), SIGTERM);
        if (!caught) usleep(10000);
    }
    kill(hack.pid(), SIGTERM);
    x.resume();
    ASSERT_TRUE(caught) << "no SIGTERM handler while the display is unanswered";
    EXPECT_EQ(hack.endWith(0, 10.0), 0) << hack.output();
}

class HackEnds : public ::testing::TestWithParam<Ending> {};

// The hack ends by itself on the signal, with exit code 0. How fast is for bench/:
// the bound is far past what a busy machine takes, so only a hang breaks it.
TEST_P(HackEnds, ByItselfWithExitCodeZero) {
    constexpr double hangBound = 60;
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(), {"-window"}, nullptr);
    // Drawing, with its device and textures made.
    ASSERT_TRUE(hack.waitFor("fps ", 60)) << hack.output();
    EXPECT_EQ(hack.endWith(GetParam().signal, hangBound), 0) << hack.output();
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
        EXPECT_EQ(hack.endWith(0, 30.0), 0) << hack.output();
        EXPECT_EQ(hack.output().find(sizeOfAGoneWindow), std::string::npos)
            << "no frame is drawn into the gone window\n" << hack.output();
    }
}

TEST(Hack, AWindowThatDoesNotExistIsNamedAndEndsIt) {
    VirtualDisplay x(640, 480);
    ASSERT_TRUE(x.ready());
    HackProcess hack(x.name(), {"-window-id", "0x7ffffff0"}, nullptr);
    EXPECT_FALSE(hack.waitFor("fps ", 10));
    EXPECT_EQ(hack.endWith(0, 5.0), 1);
    EXPECT_NE(hack.output().find("no window 0x7ffffff0"), std::string::npos) << hack.output();
}

}  // namespace
