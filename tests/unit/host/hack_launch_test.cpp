/*
 * Follows the start of the saver on X from its arguments to the window it draws in. chooseWindow
 * picks the target, runModeFor turns the target and its size into a run mode, and commandLineFor
 * writes that as a Windows-style line which parseCommandLine reads back. placeWindow and
 * geometryRect then settle the parent and rectangle of each window the host asks for. The
 * functions get what they need as parameters, so no X display is used.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "host/command_line.h"
#include "host/hack_launch.h"
#include "host/window_messages.h"

namespace {

using hack::Target;

struct WindowCase {
    std::vector<const char*> arguments;  // after the program name
    const char* environment;             // $XSCREENSAVER_WINDOW, null when unset
    Target target;
    WindowHandle window;
    // The text expected to be reported: a bad id, or the option itself when its id is missing.
    // Null when nothing is wrong.
    const char* bad;
};

const WindowCase windowCases[] = {
    {{}, nullptr, Target::ownWindow, 0, nullptr},
    {{"-window"}, nullptr, Target::ownWindow, 0, nullptr},
    {{"-root"}, nullptr, Target::rootWindow, 0, nullptr},
    {{"--root"}, nullptr, Target::rootWindow, 0, nullptr},
    {{"-window-id", "4242"}, nullptr, Target::givenWindow, 4242, nullptr},
    {{"--window-id", "0x1e00007"}, nullptr, Target::givenWindow, 0x1e00007, nullptr},
    // The daemon's window without options, and as the virtual root.
    {{}, "0x400001", Target::givenWindow, 0x400001, nullptr},
    {{"-root"}, "0x400001", Target::givenWindow, 0x400001, nullptr},
    // By hand, -window wins over the daemon's window.
    {{"-window"}, "0x400001", Target::ownWindow, 0, nullptr},
    // The last choice counts.
    {{"-root", "-window-id", "77"}, nullptr, Target::givenWindow, 77, nullptr},
    {{"-window-id", "77", "-window"}, nullptr, Target::ownWindow, 0, nullptr},
    // Settings options are not ours.
    {{"--speed-of-camera", "3", "-root"}, nullptr, Target::rootWindow, 0, nullptr},
    // Bad ids are named and leave the choice as it was.
    {{"-window-id", "12ab"}, nullptr, Target::ownWindow, 0, "12ab"},
    {{"-window-id", "0"}, nullptr, Target::ownWindow, 0, "0"},
    {{"-root", "-window-id", "-1"}, nullptr, Target::rootWindow, 0, "-1"},
    {{"-window-id"}, nullptr, Target::ownWindow, 0, "-window-id"},
    {{}, "none", Target::ownWindow, 0, "none"},
    {{"-window-id", "99999999999999999999999"}, nullptr, Target::ownWindow, 0,
     "99999999999999999999999"},
};

TEST(HackWindowChoice, FollowsTheOptionsAndTheDaemonsWindow) {
    for (const WindowCase& c : windowCases) {
        std::vector<const char*> argv{"orbivane"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        // The variable's value is passed in, so the test does not depend on the environment it
        // runs in.
        const hack::WindowChoice choice =
            hack::chooseWindow(static_cast<int>(argv.size()), argv.data(), c.environment);
        SCOPED_TRACE(argv.size() > 1 ? argv[1] : (c.environment ? c.environment : "none"));
        EXPECT_EQ(choice.target, c.target);
        EXPECT_EQ(choice.window, c.window);
        if (c.bad)
            EXPECT_STREQ(choice.badArgument, c.bad);
        else
            EXPECT_EQ(choice.badArgument, nullptr);
    }
}

struct ModeCase {
    Target target;
    std::int32_t width, height;
    RunMode mode;
};

// A window is a preview when it is under 320 wide or under 240 high; one short side is enough, as
// 319 x 600 and 800 x 239 show. 320 x 240 is the smallest size that is not. The root follows the
// same limits.
const ModeCase modeCases[] = {
    // The Windows control panel's preview, and twice it.
    {Target::givenWindow, 152, 112, RunMode::Preview},
    {Target::givenWindow, 304, 224, RunMode::Preview},
    {Target::givenWindow, 319, 600, RunMode::Preview},
    {Target::givenWindow, 800, 239, RunMode::Preview},
    // XScreenSaver's settings panes show the flight as it is set.
    {Target::givenWindow, 320, 240, RunMode::Windowed},
    {Target::givenWindow, 474, 266, RunMode::Windowed},
    {Target::givenWindow, 636, 357, RunMode::Windowed},
    {Target::givenWindow, 1024, 768, RunMode::Windowed},
    {Target::rootWindow, 1920, 1080, RunMode::Windowed},
    {Target::rootWindow, 300, 200, RunMode::Preview},
    // A window of our own is never a preview, however small.
    {Target::ownWindow, 200, 100, RunMode::Windowed},
};

TEST(HackRunMode, SmallWindowsArePreviewsAndTheRestIgnoreInput) {
    for (const ModeCase& c : modeCases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(hack::runModeFor(c.target, c.width, c.height), c.mode);
    }
}

// The host reads the mode back from the line as it does on Windows.
TEST(HackCommandLine, ReadsBackAsTheModeAndWindow) {
    char line[hack::commandLineCapacity];
    hack::commandLineFor(RunMode::Preview, 0x1e00007, line);
    CommandLineChoice preview = parseCommandLine(line);
    EXPECT_EQ(preview.mode, RunMode::Preview);
    EXPECT_EQ(preview.parentWindow, WindowHandle{0x1e00007});

    // Only the mode is checked here, unlike the preview, whose line also has to carry the parent
    // window.
    hack::commandLineFor(RunMode::Windowed, 0x1e00007, line);
    EXPECT_EQ(parseCommandLine(line).mode, RunMode::Windowed);

    // The largest X id still fits.
    hack::commandLineFor(RunMode::Preview, 0xffffffff, line);
    // The id has all 32 bits set and must come back as the same positive value, neither cut short
    // nor taken as negative.
    EXPECT_EQ(parseCommandLine(line).parentWindow, WindowHandle{0xffffffff});
}

TEST(HackPlacement, PutsTheWindowInsideTheTargetOrOnItsOwn) {
    const Rect targetClient{0, 0, 1024, 768};

    // A child window keeps the rectangle it asked for inside its parent.
    WindowRequest child;
    child.style = windowStyle::child | windowStyle::visible;
    child.parentOrOwner = 55;
    child.rect = Rect{0, 0, 320, 240};
    hack::Placement p = hack::placeWindow(child, Target::givenWindow, 55, targetClient);
    EXPECT_EQ(p.parent, WindowHandle{55});
    EXPECT_EQ(p.rect, (Rect{0, 0, 320, 240}));
    EXPECT_TRUE(p.followsParent);

    WindowRequest windowed;
    windowed.style = windowStyle::windowed;
    windowed.rect = Rect{50, 50, 650, 450};
    // A top-level request put into a given window fills it. The client area 10,10 to 810,610
    // becomes 0,0 to 800,600, because a child's place counts from its parent's corner.
    p = hack::placeWindow(windowed, Target::givenWindow, 66, Rect{10, 10, 810, 610});
    EXPECT_EQ(p.parent, WindowHandle{66});
    EXPECT_EQ(p.rect, (Rect{0, 0, 800, 600}));
    EXPECT_TRUE(p.followsParent);

    // With a window of its own there is no parent to follow, and the requested rectangle stands.
    p = hack::placeWindow(windowed, Target::ownWindow, 0, targetClient);
    EXPECT_EQ(p.parent, WindowHandle{0});
    EXPECT_EQ(p.rect, (Rect{50, 50, 650, 450}));
    EXPECT_FALSE(p.followsParent);
    EXPECT_FALSE(p.isTarget);

    const Rect geometry{10, 20, 330, 260};
    // A geometry, when given, replaces the requested rectangle for a window of its own.
    p = hack::placeWindow(windowed, Target::ownWindow, 0, targetClient, &geometry);
    EXPECT_EQ(p.rect, geometry);
}

// No window over the root: the root itself is drawn on, under the others.
TEST(HackPlacement, DrawsOnTheRootItself) {
    WindowRequest windowed;
    windowed.style = windowStyle::windowed;
    windowed.rect = Rect{50, 50, 650, 450};
    const hack::Placement p =
        hack::placeWindow(windowed, Target::rootWindow, 0x4ef, Rect{0, 0, 1920, 1080});
    // isTarget tells the caller to draw on the given window itself, so there is no new window that
    // would have to follow a parent.
    EXPECT_TRUE(p.isTarget);
    EXPECT_EQ(p.parent, WindowHandle{0x4ef});
    EXPECT_EQ(p.rect, (Rect{0, 0, 1920, 1080}));
    EXPECT_FALSE(p.followsParent);
}

struct GeometryCase {
    const char* what;
    hack::Geometry geometry;
    Rect expected;
};

TEST(HackGeometry, GivesTheWindowOfItsOwnItsSizeAndPlace) {
    const Rect requested{100, 100, 740, 580};
    // The first flag says that a size is given, the next two that a place is, and the last two
    // that x counts from the right and y from the bottom; then come x, y, width and height. For
    // -10+20 at 400 wide, the left edge is 1920 - 10 - 400 = 1510 and the top is 20. A part that
    // is not given stays as requested, and a width or height of 0 is raised to 1.
    const GeometryCase cases[] = {
        {"nothing", {}, requested},
        {"a size", {true, false, false, false, false, 0, 0, 320, 200}, Rect{100, 100, 420, 300}},
        {"a place", {false, true, true, false, false, 5, 7, 0, 0}, Rect{5, 7, 645, 487}},
        // -0-0: the bottom right corner.
        {"from the far edges", {true, true, true, true, true, 0, 0, 400, 300},
         Rect{1520, 780, 1920, 1080}},
        {"-10+20", {true, true, true, true, false, -10, 20, 400, 300},
         Rect{1510, 20, 1910, 320}},
        {"no width", {true, false, false, false, false, 0, 0, 0, 0}, Rect{100, 100, 101, 101}},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hack::geometryRect(c.geometry, requested, 1920, 1080), c.expected);
    }
}

TEST(HackKeys, QAndEscapeCloseAWindowOfItsOwn) {
    // Both cases of the letter count, and \x1b is the character that Escape types.
    for (const char typed : {'q', 'Q', '\x1b'}) EXPECT_TRUE(hack::closesOwnWindow(typed));
    for (const char typed : {'a', ' ', '\r', 'w'}) EXPECT_FALSE(hack::closesOwnWindow(typed));
}

}  // namespace
