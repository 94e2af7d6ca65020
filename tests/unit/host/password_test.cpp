/*
 * Follows the password from the loading of its library to the dialog and back. The frame loop's
 * start-up decides whether the hook is loaded; with it loaded, input that would end the saver
 * gives up the devices and asks first, then either ends or builds the devices again. The rig runs
 * that start-up with the loop cut short, after which tests send input and read the logs of hooks,
 * windows and password calls. The last tests cover the separate command line that changes the
 * password.
 */
#include <gtest/gtest.h>

#include "testing/recording_direct3d.h"
#include "testing/host_fakes.h"

namespace {

using gfx::CallKind;

constexpr std::uint32_t legacyPlatform = versionPlatform::legacyPasswordFamily;
constexpr std::uint32_t currentPlatform = versionPlatform::systemLocksTheScreen;
const std::string desktopKey = "Control Panel\\Desktop";

std::intptr_t position(int x, int y) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) |
                                      static_cast<std::uint32_t>(x & 0xFFFF));
}

// A full-screen saver on two monitors, the system asking for the password.
// The frame loop's start-up gives each monitor an output with a device.
struct PasswordRig : HostRig {
    // Starts with every condition for the hook met, so a test needs to change just the one it is
    // about.
    explicit PasswordRig(const std::string& line = "s.scr /s", std::uint32_t platform = legacyPlatform)
        : HostRig(line) {
        system.platform = platform;
        setMonitors({Rect{0, 0, 1024, 768}, Rect{1024, 0, 1824, 600}});
        store.plantNumber(desktopKey, "ScreenSaveUsePassword", 1);
        host.prepare(1);
    }

    // The frame loop's start-up, without its loop.
    void startFrameLoop() {
        // A quit already waiting lets runFrameLoop() do its start-up and then return at once.
        windows.queue.push_back({0, message::quit, 0, 0});
        host.probe().runFrameLoop();
        // Forgets the start-up's traces, so ended() and the hook log speak only of the test's own
        // input. The password calls are kept, because PasswordHook checks them.
        windows.quitPosts = 0;
        host.hooks.clear();
    }
    std::intptr_t send(std::uint32_t id, std::uintptr_t wParam = 0, std::intptr_t lParam = 0) {
        return host.handleWindowMessage({host.mainWindow(), id, wParam, lParam});
    }
    bool ended() const { return windows.quitPosts > 0; }
    // One window is recorded for each time the password is asked for.
    std::size_t checks() const { return password.checkWindows.size(); }
};

struct HookCase {
    const char* name;
    std::string line;
    std::uint32_t platform;
    // False empties the whole store, since the rig's constructor has already planted the value;
    // the value field is then unused.
    bool hasValue;
    std::uint32_t value;
    bool libraryPresent;
    bool checkPresent;
    std::vector<std::string> calls;
    bool asksForPassword;
};

class PasswordHook : public ::testing::TestWithParam<HookCase> {};

TEST_P(PasswordHook, LoadsOnlyWhenEverythingAsksForIt) {
    const HookCase& c = GetParam();
    PasswordRig rig(c.line, c.platform);
    if (c.hasValue)
        rig.store.plantNumber(desktopKey, "ScreenSaveUsePassword", c.value);
    else
        rig.store = MemoryStore();
    // Set before the start-up, which is when the library is looked for.
    rig.password.libraryPresent = c.libraryPresent;
    rig.password.checkPresent = c.checkPresent;
    rig.startFrameLoop();
    EXPECT_EQ(rig.password.calls, c.calls);

    rig.send(message::keyDown);
    EXPECT_EQ(rig.checks(), c.asksForPassword ? 1u : 0u);
}

// After the first row, each changes one condition. An empty call list means the library is not
// even tried. A missing library stops the sequence before findCheck, while a missing entry is
// noticed only by findCheck; in both cases a key then asks for nothing.
const HookCase hookCases[] = {
    {"AskedFor", "s.scr /s", legacyPlatform, true, 1, true, true, {"loadPassword", "findCheck"}, true},
    {"OtherSystems", "s.scr /s", currentPlatform, true, 1, true, true, {}, false},
    {"WindowedMode", "s.scr /t", legacyPlatform, true, 1, true, true, {}, false},
    {"PreviewMode", "s.scr /p 77", legacyPlatform, true, 1, true, true, {}, false},
    {"ValueZero", "s.scr /s", legacyPlatform, true, 0, true, true, {}, false},
    {"ValueMissing", "s.scr /s", legacyPlatform, false, 0, true, true, {}, false},
    {"LibraryMissing", "s.scr /s", legacyPlatform, true, 1, false, true, {"loadPassword"}, false},
    {"EntryMissing", "s.scr /s", legacyPlatform, true, 1, true, false,
     {"loadPassword", "findCheck"}, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, PasswordHook, ::testing::ValuesIn(hookCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PasswordCheck, WithoutTheHookAKeyEndsTheSaverAtOnce) {
    PasswordRig rig("s.scr /s", currentPlatform);
    rig.startFrameLoop();
    rig.send(message::keyDown);
    EXPECT_TRUE(rig.ended());
}

TEST(PasswordCheck, TheHookMakesTheSaverIgnoreASuspendRequest) {
    PasswordRig rig;
    rig.startFrameLoop();
    // Without the hook, the same request ends the saver.
    rig.send(message::powerBroadcast, powerSuspendRequest);
    EXPECT_FALSE(rig.ended());
    EXPECT_EQ(rig.checks(), 0u);
}

TEST(PasswordCheck, AcceptedPasswordEndsWithoutAnotherFrame) {
    PasswordRig rig;
    rig.startFrameLoop();
    // Tests that leave answers empty get a rejection.
    rig.password.answers = {true};
    rig.send(message::keyDown);

    EXPECT_EQ(rig.password.checkWindows, (std::vector<WindowHandle>{rig.host.mainWindow()}));
    EXPECT_TRUE(rig.ended());
    EXPECT_EQ(rig.host.probe().outputCount(), 0u);
    EXPECT_FALSE(rig.host.probe().outputs()[0].device);
    EXPECT_EQ(rig.password.calls.back(), "unloadPassword");
    // rfind from position 0 matches only at the start, so this rules out hooks whose names begin
    // with "render".
    for (const std::string& hook : rig.host.hooks) EXPECT_EQ(hook.rfind("render", 0), std::string::npos);
}

// The device hooks, the windows shown and the dialog in one log, in order.
TEST(PasswordCheck, DevicesAreGivenUpThenWindowsRestoredBeforeTheDialog) {
    PasswordRig rig;
    rig.startFrameLoop();
    // Window calls now go to the same list as the hooks, which makes their relative order visible.
    rig.windows.journal = &rig.host.hooks;
    rig.password.duringCheck = [&] {
        EXPECT_FALSE(rig.host.probe().outputs()[0].device);
        EXPECT_FALSE(rig.host.probe().outputs()[1].device);
        EXPECT_TRUE(rig.host.probe().checkingPassword());
        rig.host.hooks.push_back("dialog");
    };
    rig.send(message::keyDown);

    const std::string restore = std::to_string(showCommand::restore);
    const std::string maximise = std::to_string(showCommand::showMaximized);
    // Both outputs are released before the first window is touched, and each window is restored
    // and then maximised. No answer was given, so the password is rejected and the devices come
    // back after the dialog, beginUse before create, the reverse of the release.
    EXPECT_EQ(rig.host.hooks,
              (std::vector<std::string>{"release", "endUse", "release", "endUse",
                                        "show 1 " + restore, "show 1 " + maximise,
                                        "show 2 " + restore, "show 2 " + maximise, "dialog",
                                        "beginUse", "create", "beginUse", "create"}));
    EXPECT_FALSE(rig.host.probe().checkingPassword());
}

TEST(PasswordCheck, RejectedPasswordDrawsAgainAndTheSixthNewPositionAsksAgain) {
    PasswordRig rig;
    rig.startFrameLoop();
    const std::size_t devicesBefore = rig.calls->count(CallKind::createDevice);
    for (int i = 0; i < 6; ++i) rig.send(message::mouseMove, 0, position(i, 1));
    ASSERT_EQ(rig.checks(), 1u);

    EXPECT_FALSE(rig.ended());
    // One new device for each of the two outputs.
    EXPECT_EQ(rig.calls->count(CallKind::createDevice), devicesBefore + 2);
    for (std::uint32_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(rig.host.probe().outputs()[i].device);
        EXPECT_TRUE(rig.host.probe().outputs()[i].deviceUseBegun);
        EXPECT_TRUE(rig.host.probe().outputs()[i].resourcesAcquired);
    }
    EXPECT_EQ(rig.host.probe().outputCount(), 2u);
    // The count starts again from zero after a rejection; otherwise the first of the next five
    // moves would already ask again.
    EXPECT_EQ(rig.host.probe().mouseMoves(), 0u);
    EXPECT_GE(rig.windows.cursorHides, 1);
    EXPECT_FALSE(rig.host.probe().errorPending());

    for (int i = 0; i < 5; ++i) rig.send(message::mouseMove, 0, position(10 + i, 20));
    EXPECT_EQ(rig.checks(), 1u);
    rig.send(message::mouseMove, 0, position(300, 301));
    EXPECT_EQ(rig.checks(), 2u);
}

TEST(PasswordCheck, InputDuringTheDialogNeitherEndsNorAsksAgain) {
    PasswordRig rig;
    rig.startFrameLoop();
    // Runs inside the check, so these messages re-enter the host while its first key is still
    // being handled. If the host did not ignore them, the nested key would open another check,
    // which would run this again.
    rig.password.duringCheck = [&] {
        rig.send(message::keyDown);
        rig.send(message::leftButtonDown);
        rig.send(message::activateApp, 0);
    };
    rig.send(message::keyDown);
    EXPECT_EQ(rig.checks(), 1u);
    EXPECT_FALSE(rig.ended());
}

TEST(PasswordCheck, FailedDeviceCreationAfterRejectionIsThePendingError) {
    PasswordRig rig;
    rig.startFrameLoop();
    // Armed after the start-up, which creates devices too. It fails the next creation, the first
    // output's; the second output is still built, and the error stays pending.
    rig.direct3D->deviceCreation.arm(1);
    rig.send(message::keyDown);
    EXPECT_TRUE(rig.host.probe().errorPending());
    EXPECT_EQ(rig.host.probe().errorCode(), result::deviceNotCreated);
    EXPECT_FALSE(rig.host.probe().outputs()[0].device);
    EXPECT_TRUE(rig.host.probe().outputs()[1].resourcesAcquired);
}

TEST(PasswordCheck, FailedSceneResourcesAfterRejectionAreThePendingError) {
    PasswordRig rig;
    rig.startFrameLoop();
    // Changed only now, so the start-up's resources succeed and just the rebuilding after the
    // dialog fails.
    rig.host.createResult = result::fail;
    rig.send(message::keyDown);
    EXPECT_TRUE(rig.host.probe().errorPending());
    EXPECT_EQ(rig.host.probe().errorCode(), result::sceneResourcesFailed);
    EXPECT_FALSE(rig.host.probe().outputs()[0].resourcesAcquired);
}

struct ChangeCase {
    const char* name;
    std::string line;
    bool libraryPresent;
    bool entryPresent;
    std::vector<std::string> calls;
    std::vector<WindowHandle> owners;
};

class PasswordChange : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(PasswordChange, OpensTheSystemDialogOwnedByTheGivenWindow) {
    const ChangeCase& c = GetParam();
    HostRig rig(c.line);
    rig.password.changeLibraryPresent = c.libraryPresent;
    rig.password.changePresent = c.entryPresent;
    rig.host.prepare(1);
    rig.host.execute();
    EXPECT_EQ(rig.password.calls, c.calls);
    EXPECT_EQ(rig.password.changeOwners, c.owners);
    EXPECT_TRUE(rig.windows.created.empty());
}

// The number after /a: is the owner window, 0 when there is none. A missing library ends it after
// loadChange. A missing entry shows up only inside the change call, so the owner is still recorded
// and the library is unloaded.
const ChangeCase changeCases[] = {
    {"WithOwner", "s.scr /a:99", true, true, {"loadChange", "change", "unloadChange"}, {99}},
    {"WithoutOwner", "s.scr /a", true, true, {"loadChange", "change", "unloadChange"}, {0}},
    {"LibraryMissing", "s.scr /a:99", false, true, {"loadChange"}, {}},
    {"EntryMissing", "s.scr /a:99", true, false, {"loadChange", "change", "unloadChange"}, {99}},
};

INSTANTIATE_TEST_SUITE_P(Cases, PasswordChange, ::testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
