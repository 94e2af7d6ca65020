/*
 * Sends window messages to a host built on fakes and checks which of them end it in saver,
 * windowed and preview mode. A test prepares a host from a command line, sends messages to its
 * main window, then reads what the fakes and the probe recorded; a posted quit counts as the end.
 * Mouse moves end the saver through a count of new positions, so they have their own tests, while
 * the single-message rules run from a table.
 */
#include <gtest/gtest.h>

#include "testing/host_fakes.h"

namespace {

// Packs a point as a mouse message carries it, x in the low 16 bits and y in the high 16: (100,
// 200) gives 0x00C80064. The cast to unsigned comes before the shift, which could overflow an int.
std::intptr_t position(int x, int y) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(x & 0xFFFF));
}

struct Rig : HostRig {
    // Prepared here because send() needs the main window. A test that must set up the fakes before
    // prepare() uses HostRig directly.
    explicit Rig(const std::string& line) : HostRig(line) { host.prepare(1); }
    std::intptr_t send(std::uint32_t id, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) {
        return host.handleWindowMessage({host.mainWindow(), id, wParam, lParam});
    }
    bool ended() const { return windows.quitPosts > 0; }
};

TEST(MouseMoves, SixthMoveToANewPositionEndsTheSaver) {
    Rig rig("s.scr /s");
    for (int i = 0; i < 5; ++i) rig.send(message::mouseMove, 0, position(10 + i, 20));
    EXPECT_FALSE(rig.ended());
    rig.send(message::mouseMove, 0, position(100, 200));
    EXPECT_TRUE(rig.ended());
}

TEST(MouseMoves, AMoveAlongOneAxisIsANewPosition) {
    Rig rig("s.scr /s");
    rig.send(message::mouseMove, 0, position(10, 20));
    // Only y changes here and only x in the next move; a comparison needing both to differ would
    // count 1, not 3.
    rig.send(message::mouseMove, 0, position(10, 21));
    rig.send(message::mouseMove, 0, position(11, 21));
    EXPECT_EQ(rig.host.probe().mouseMoves(), 3u);
}

TEST(MouseMoves, RepeatedPositionsDoNotCount) {
    Rig rig("s.scr /s");
    for (int i = 0; i < 20; ++i) rig.send(message::mouseMove, 0, position(5, 5));
    EXPECT_EQ(rig.host.probe().mouseMoves(), 1u);
    EXPECT_FALSE(rig.ended());
}

TEST(MouseMoves, FirstMoveCountsEvenAtTheOrigin) {
    Rig rig("s.scr /s");
    // The position held before the first move is (-1, -1), so the origin differs from it and
    // counts.
    rig.send(message::mouseMove, 0, position(0, 0));
    EXPECT_EQ(rig.host.probe().mouseMoves(), 1u);
}

TEST(MouseMoves, NegativeCoordinatesAreSigned) {
    Rig rig("s.scr /s");
    // Both halves are 0xFFFF, which must be read as signed 16-bit -1; read unsigned they would be
    // 65535 and count as a new position.
    rig.send(message::mouseMove, 0, position(-1, -1));  // the start position: not new
    EXPECT_EQ(rig.host.probe().mouseMoves(), 0u);
    rig.send(message::mouseMove, 0, position(-3, 2));
    EXPECT_EQ(rig.host.probe().mouseMoves(), 1u);
}

TEST(MouseMoves, NotCountedWindowed) {
    Rig windowed("s.scr /t");
    for (int i = 0; i < 10; ++i) windowed.send(message::mouseMove, 0, position(i, i));
    EXPECT_EQ(windowed.host.probe().mouseMoves(), 0u);
    EXPECT_FALSE(windowed.ended());
}

// Which input ends the saver, by mode.
struct InputCase {
    const char* line;
    std::uint32_t message;
    std::uintptr_t wParam;
    bool ends;
};

// For activateApp, wParam 0 means the application is losing activation, and only that ends the
// saver. A suspend request ends both modes. destroy goes the other way from the input rows: it
// ends the windowed host but posts no quit in the saver.
const InputCase inputCases[] = {
    {"s.scr /s", message::keyDown, 'A', true},
    {"s.scr /s", message::leftButtonDown, 0, true},
    {"s.scr /s", message::rightButtonDown, 0, true},
    {"s.scr /s", message::middleButtonDown, 0, true},
    {"s.scr /s", message::activateApp, 0, true},
    {"s.scr /s", message::activateApp, 1, false},
    {"s.scr /s", message::powerBroadcast, powerSuspendRequest, true},
    {"s.scr /s", message::powerBroadcast, 7, false},
    {"s.scr /s", message::destroy, 0, false},
    {"s.scr /t", message::keyDown, 'A', false},
    {"s.scr /t", message::leftButtonDown, 0, false},
    {"s.scr /t", message::activateApp, 0, false},
    {"s.scr /t", message::powerBroadcast, powerSuspendRequest, true},
    {"s.scr /t", message::destroy, 0, true},
};

class InputTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(InputTest, EndsOnlyWhereTheModeSaysSo) {
    const InputCase& c = GetParam();
    Rig rig(c.line);
    rig.send(c.message, c.wParam);
    EXPECT_EQ(rig.ended(), c.ends) << c.line << " message " << c.message;
}

// GoogleTest allows no spaces or punctuation in these names and rejects duplicates. A message
// added to the table needs a case here, or two rows falling to the default with the same mode and
// wParam would clash.
const char* messageName(std::uint32_t id) {
    switch (id) {
        case message::keyDown: return "KeyDown";
        case message::leftButtonDown: return "LeftButtonDown";
        case message::rightButtonDown: return "RightButtonDown";
        case message::middleButtonDown: return "MiddleButtonDown";
        case message::activateApp: return "ActivateApp";
        case message::powerBroadcast: return "PowerBroadcast";
        case message::destroy: return "Destroy";
        default: return "Message";
    }
}

// "Saver_ActivateApp_0": the mode, the message and its wParam.
std::string inputCaseName(const ::testing::TestParamInfo<InputCase>& info) {
    const std::string line = info.param.line;
    const char* mode = line.find("/t") != std::string::npos ? "Windowed" : "Saver";
    return std::string(mode) + "_" + messageName(info.param.message) + "_" +
           std::to_string(info.param.wParam);
}

INSTANTIATE_TEST_SUITE_P(Modes, InputTest, ::testing::ValuesIn(inputCases), inputCaseName);

TEST(PreviewInput, IgnoresInputAndEndsWhenDestroyed) {
    HostRig rig("s.scr /p 500");
    // Planted before prepare(), which Rig's constructor would already have called.
    rig.windows.clientRects[500] = Rect{0, 0, 152, 112};
    rig.host.prepare(1);
    auto send = [&](std::uint32_t id, std::uintptr_t wParam = 0) {
        rig.host.handleWindowMessage({rig.host.mainWindow(), id, wParam, 0});
    };
    send(message::keyDown, 'A');
    send(message::leftButtonDown);
    send(message::activateApp, 0);
    // Eight different positions, more than the six that end a saver.
    for (int i = 0; i < 8; ++i)
        rig.host.handleWindowMessage({rig.host.mainWindow(), message::mouseMove, 0, position(i, 0)});
    EXPECT_EQ(rig.windows.quitPosts, 0);
    send(message::destroy);
    EXPECT_EQ(rig.windows.quitPosts, 1);
}

TEST(SaverInput, InputWhileThePasswordDialogIsOpenIsIgnored) {
    Rig rig("s.scr /s");
    // Raises the flag through the probe's reference, so the host acts as if the dialog were open
    // without running one.
    rig.host.probe().checkingPassword() = true;
    rig.send(message::keyDown, 'A');
    EXPECT_FALSE(rig.ended());
    // The cursor shows over the dialog.
    EXPECT_EQ(rig.send(message::setCursor), 77);
    EXPECT_EQ(rig.windows.cursorHides, 0);
}

TEST(SaverInput, HidesTheCursorAndSwallowsSystemCommands) {
    Rig rig("s.scr /s");
    EXPECT_EQ(rig.send(message::setCursor), 1);
    EXPECT_EQ(rig.windows.cursorHides, 1);
    for (std::uintptr_t command : {systemCommand::close, systemCommand::screenSave,
                                   systemCommand::nextWindow, systemCommand::previousWindow})
        EXPECT_EQ(rig.send(message::sysCommand, command), 0) << command;
    // Compared whole: extra bits make it another command.
    EXPECT_EQ(rig.send(message::sysCommand, systemCommand::close | 1), 77);
    EXPECT_FALSE(rig.ended());
}

TEST(WindowedInput, KeepsTheCursorAndSystemCommands) {
    Rig rig("s.scr /t");
    // The saver gives the same 77 for a command it does not swallow, and 1 or 0 for what it
    // handles itself.
    EXPECT_EQ(rig.send(message::setCursor), 77);
    EXPECT_EQ(rig.send(message::sysCommand, systemCommand::close), 77);
    EXPECT_EQ(rig.windows.cursorHides, 0);
}

TEST(ShutDown, SaverTellsTheSystemAndReleasesEverything) {
    Rig rig("s.scr /s");
    rig.send(message::keyDown, 'A');
    // Must stop the test on an empty list, since back() on the next line would be undefined.
    ASSERT_EQ(rig.system.screenSaverRunning.size(), 1u);
    EXPECT_FALSE(rig.system.screenSaverRunning.back());
    EXPECT_EQ(rig.host.hooks.back(), "cleanUp");
    EXPECT_EQ(rig.host.probe().direct3D(), nullptr);
}

TEST(ShutDown, WindowedDoesNotTouchTheScreenSaverFlag) {
    Rig rig("s.scr /t");
    rig.send(message::destroy);
    EXPECT_TRUE(rig.system.screenSaverRunning.empty());
    EXPECT_TRUE(rig.ended());
}

TEST(Paint, PreviewWithoutErrorIsBlackAndOtherModesPaintTheMessageArea) {
    HostRig rig("s.scr /p 500");
    rig.windows.clientRects[500] = Rect{0, 0, 152, 112};
    rig.host.prepare(1);
    // The black fill is expected only while no error is pending, so the test stops if preparing
    // left one.
    ASSERT_FALSE(rig.host.errorPending());
    EXPECT_EQ(rig.host.handleWindowMessage({rig.host.mainWindow(), message::paint, 0, 0}), 0);
    EXPECT_EQ(rig.windows.blackFills, 1);
    EXPECT_EQ(std::count(rig.host.hooks.begin(), rig.host.hooks.end(), "paintMessage"), 0);

    rig.host.probe().errorPending() = true;
    rig.host.handleWindowMessage({rig.host.mainWindow(), message::paint, 0, 0});
    EXPECT_EQ(rig.host.hooks.back(), "paintMessage");

    HostRig saver("s.scr /s");
    saver.host.prepare(1);
    ASSERT_FALSE(saver.host.errorPending());
    saver.host.handleWindowMessage({saver.host.mainWindow(), message::paint, 0, 0});
    EXPECT_EQ(saver.host.hooks.back(), "paintMessage");
}

}  // namespace
