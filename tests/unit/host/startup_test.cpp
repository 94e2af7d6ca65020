/*
 * Runs a screen saver host on fakes and checks what start-up leaves behind. A test builds a
 * HostRig from a command line, changes the faked monitors, adapters, messages or strings, and
 * then, apart from the message text tests, calls prepare(1). The changes must come first, because
 * prepare creates the windows, Direct3D and the adapter records in one go. Results are read from
 * the window requests the fake recorded, the host's list of hooks, its pending error and its
 * probe. Tests that go on to execute also check the teardown, the error box or that no frame loop
 * ran.
 */
#include <gtest/gtest.h>

#include "program_strings.h"
#include "testing/host_fakes.h"

namespace {

// The fake hands out window handles counting from 1, so owner 1 of the second request is the
// window made for the first monitor, which is also the main window.
TEST(SaverStartUp, OneTopmostPopupPerMonitorOwnedByTheFirst) {
    HostRig rig("s.scr /s");
    // The second monitor lies left of the first: from -800 to 0 it is 800 wide, so a negative left
    // edge has to reach the window request unchanged.
    rig.setMonitors({Rect{0, 0, 1024, 768}, Rect{-800, 0, 0, 600}});
    rig.host.prepare(1);

    // Has to be an assertion that stops the test, since the references below index both entries.
    ASSERT_EQ(rig.windows.created.size(), 2u);
    const WindowRequest& first = rig.windows.created[0].request;
    const WindowRequest& second = rig.windows.created[1].request;
    EXPECT_EQ(first.extendedStyle, windowStyle::extendedTopmost);
    EXPECT_EQ(first.style, windowStyle::popup | windowStyle::visible);
    EXPECT_EQ(first.rect, (Rect{0, 0, 1024, 768}));
    EXPECT_EQ(first.parentOrOwner, 0u);
    EXPECT_EQ(second.rect, (Rect{-800, 0, 0, 600}));
    EXPECT_EQ(second.parentOrOwner, 1u);
    EXPECT_EQ(rig.host.mainWindow(), 1u);
    EXPECT_EQ(rig.host.probe().monitors().records[1].window, 2u);
}

// A window that can't be made leaves an error pending but does not cut start-up short: both hooks
// still run, unlike after a failing initializeOnce, where loadSettings is skipped.
TEST(SaverStartUp, AFailingWindowIsThePendingErrorAndStartUpGoesOn) {
    struct Case {
        int failing;
        std::size_t made;
        WindowHandle mainWindow;
    } const cases[] = {{1, 0, 0}, {2, 1, 1}};
    // With creation 1 failing, no window exists and the main window stays 0; the second monitor
    // gets none either, though only creation number 1 is set to fail. With creation 2 failing,
    // window 1 remains and is still the main window.
    for (const Case& c : cases) {
        HostRig rig("s.scr /s");
        rig.setMonitors({Rect{0, 0, 1024, 768}, Rect{1024, 0, 1824, 600}});
        rig.windows.failCreationNumber = c.failing;
        rig.host.prepare(1);
        EXPECT_TRUE(rig.host.errorPending()) << "window " << c.failing;
        EXPECT_EQ(rig.host.errorCode(), result::fail) << "window " << c.failing;
        EXPECT_EQ(rig.windows.created.size(), c.made) << "window " << c.failing;
        EXPECT_EQ(rig.host.mainWindow(), c.mainWindow) << "window " << c.failing;
        EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"initializeOnce", "loadSettings"}));
    }
}

// The skipped monitor keeps its place in the records, so the one window belongs to record 1. The
// main window is therefore the first one made, not the window of record 0.
TEST(SaverStartUp, AMonitorWithoutAHandleGetsNoWindow) {
    HostRig rig("s.scr /s");
    rig.setMonitors({Rect{0, 0, 1024, 768}, Rect{1024, 0, 1824, 600}});
    rig.userLibrary.devices[0].stateFlags = 0;  // not part of the desktop
    rig.host.prepare(1);
    EXPECT_EQ(rig.host.probe().monitors().records[0].monitorHandle, 0u);
    ASSERT_EQ(rig.windows.created.size(), 1u);
    EXPECT_EQ(rig.windows.created[0].request.rect, (Rect{1024, 0, 1824, 600}));
    EXPECT_EQ(rig.host.probe().monitors().records[1].window, rig.host.mainWindow());
    EXPECT_FALSE(rig.host.errorPending());
}

// Order matters here: the one window must exist when the Direct3D factory is called, and the
// adapter records must exist when loadSettings runs.
TEST(Prepare, WindowsThenDirect3DThenAdaptersThenSettings) {
    HostRig rig("s.scr /s");
    // Starts at a count the run can't produce, so the check also fails if the factory is never
    // called.
    std::size_t windowsBeforeDirect3D = 99;
    // The rig's own factory is kept and called from the wrapper, so prepare still receives a
    // working Direct3D while the wrapper notes the window count.
    const auto makeDirect3D = rig.system.direct3DFactory;
    rig.system.direct3DFactory = [&] {
        windowsBeforeDirect3D = rig.windows.created.size();
        return makeDirect3D();
    };
    rig.host.prepare(1);
    EXPECT_EQ(windowsBeforeDirect3D, 1u);
    EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"initializeOnce", "loadSettings"}));
    EXPECT_EQ(rig.host.adaptersAtSettings, 1u) << "the settings are read into the adapters";
    EXPECT_EQ(rig.host.probe().monitors().records[0].adapterIndex, 0);
    EXPECT_FALSE(rig.host.errorPending());
}

// The adapter count shows how far start-up came. When initializeOnce fails, its code is passed on
// unchanged and no adapter has been recorded yet. When the adapter has no device kinds, it is
// still counted, so the count is 1, and the missing device is reported after initializeOnce but
// before loadSettings.
TEST(Prepare, AFailureEndsStartUpBeforeTheSettings) {
    struct Case {
        const char* name;
        Result initializeResult;
        bool withDeviceKind;
        Result code;
        std::uint32_t adapters;
    } const cases[] = {
        {"initializeOnce fails", makeResult(0x80070057), true, makeResult(0x80070057), 0},
        {"no usable device", result::ok, false, result::noCompatibleDevices, 1},
    };
    for (const Case& c : cases) {
        HostRig rig("s.scr /t");
        rig.host.initializeResult = c.initializeResult;
        if (!c.withDeviceKind) rig.adapters[0].deviceKinds.clear();
        rig.host.prepare(1);
        EXPECT_TRUE(rig.host.errorPending()) << c.name;
        EXPECT_EQ(rig.host.errorCode(), c.code) << c.name;
        EXPECT_EQ(rig.host.probe().adapters().count, c.adapters) << c.name;
        EXPECT_EQ(rig.host.hooks, std::vector<std::string>{"initializeOnce"}) << c.name;
    }
}

// Either kind alone lets start-up reach loadSettings. In the software only row the hardware entry
// is erased and a software one added, so the adapter is left without hardware and prepare must
// still report no error.
TEST(Prepare, AnAdapterWithEitherDeviceKindIsEnough) {
    gfx::DeviceCaps software;
    software.deviceType = gfx::DeviceType::software;
    const struct {
        const char* name;
        bool hardware, software;
    } rows[] = {
        {"hardware", true, false},
        {"software only", false, true},
        {"both", true, true},
    };
    // A new rig for each row keeps the erased or added device kinds from carrying over to the
    // next.
    for (const auto& row : rows) {
        HostRig rig("s.scr /s");
        gfx::RecordingAdapter& adapter = rig.adapters[0];
        if (!row.hardware) adapter.deviceKinds.erase(gfx::DeviceType::hardware);
        if (row.software) adapter.deviceKinds[gfx::DeviceType::software] = software;
        rig.host.prepare(1);
        EXPECT_FALSE(rig.host.errorPending()) << row.name << ": " << std::hex << rig.host.errorCode();
        EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"initializeOnce", "loadSettings"}))
            << row.name;
    }
}

TEST(Execute, DeletesTheAdapterRecordsAndReleasesDirect3D) {
    HostRig rig("s.scr /c");
    rig.host.prepare(1);
    // Shows that a record existed after prepare; without this the null check after execute would
    // prove nothing.
    ASSERT_NE(rig.host.probe().adapters().records[0], nullptr);
    rig.host.execute();
    EXPECT_EQ(rig.host.probe().adapters().records[0], nullptr);
    EXPECT_EQ(rig.host.probe().adapters().count, 0u);
    EXPECT_EQ(rig.host.probe().direct3D(), nullptr);
    // Counts the releases as well as checking the pointer, so a second release would fail the test
    // too.
    EXPECT_EQ(rig.calls->count(gfx::CallKind::releaseDirect3D), 1u);
}

// The client area of 600 by 400 placed at 50, 50 gives the right edge 50 + 600 = 650 and the
// bottom edge 50 + 400 = 450. The screen and render areas are measured from the client corner
// instead, so they start at 0, 0.
TEST(WindowedStartUp, CaptionedWindowWithA600By400ClientAreaAt50) {
    HostRig rig("s.scr /t");
    rig.host.prepare(1);
    ASSERT_EQ(rig.windows.created.size(), 1u);
    const WindowRequest& request = rig.windows.created[0].request;
    EXPECT_EQ(request.style, 0x10CA0000u);
    EXPECT_EQ(request.extendedStyle, 0u);
    EXPECT_EQ(request.rect, (Rect{50, 50, 650, 450}));  // the fake adds no frame
    EXPECT_EQ(request.parentOrOwner, 0u);
    EXPECT_EQ(rig.host.probe().screenArea(), (Rect{0, 0, 600, 400}));
    EXPECT_EQ(rig.host.probe().renderArea(), rig.host.probe().screenArea());
    EXPECT_EQ(rig.host.probe().monitors().records[0].window, rig.host.mainWindow());
}

// The parent handle is the number on the command line, and the child takes the size of that
// window's client area, which the fake must know before prepare asks for it.
TEST(PreviewStartUp, ChildFillsTheParentAfterAPause) {
    HostRig rig("s.scr /p 4242");
    rig.windows.clientRects[4242] = Rect{0, 0, 152, 112};
    rig.host.prepare(1);

    ASSERT_EQ(rig.windows.created.size(), 1u);
    const WindowRequest& request = rig.windows.created[0].request;
    EXPECT_EQ(request.style, windowStyle::child | windowStyle::visible);
    EXPECT_EQ(request.parentOrOwner, 4242u);
    EXPECT_EQ(request.rect, (Rect{0, 0, 152, 112}));
    // The pause: WM_USER starts timer 1, whose first tick ends it.
    ASSERT_FALSE(rig.windows.posted.empty());
    EXPECT_EQ(rig.windows.posted[0].message, message::user);
    // Timer 1 is set once and killed once, so no timer of the pause is left running when prepare
    // returns.
    EXPECT_EQ(rig.windows.timersSet, std::vector<std::uint32_t>{1});
    EXPECT_EQ(rig.windows.timersKilled, std::vector<std::uint32_t>{1});
}

TEST(PreviewStartUp, QuitDuringThePauseIsPostedAgain) {
    HostRig rig("s.scr /p 4242");
    rig.windows.clientRects[4242] = Rect{0, 0, 152, 112};
    // Queued before prepare so that the pause's own message loop is the one to take it out. A quit
    // message that has been taken out is gone, so unless it is posted again the main loop would
    // never see it.
    rig.windows.queue.push_back({0, message::quit, 0, 0});
    rig.host.prepare(1);
    EXPECT_EQ(rig.windows.quitPosts, 1);
    ASSERT_FALSE(rig.windows.queue.empty());
    EXPECT_EQ(rig.windows.queue.back().message, message::quit);
}

// One line names a window the fake doesn't know, the other gives no handle. Both leave an error
// pending and no main window, yet execute returns ok, and the sleep count of 0 shows that it never
// entered the frame loop.
TEST(PreviewStartUp, WithoutAValidParentTheProcessEndsAtOnce) {
    for (const char* line : {"s.scr /p 12345", "s.scr /p"}) {
        HostRig rig(line);
        rig.host.prepare(1);
        EXPECT_TRUE(rig.host.errorPending()) << line;
        EXPECT_EQ(rig.host.mainWindow(), 0u) << line;
        EXPECT_EQ(rig.host.execute(), result::ok);
        EXPECT_EQ(rig.system.sleeps, 0) << line << ": no frame loop";
    }
}

// The empty hook list shows that Direct3D is created before initializeOnce is called, so a missing
// Direct3D skips both hooks and not just the settings.
TEST(Prepare, WithoutDirect3DRecordsItsCodeAndSkipsTheSettings) {
    HostRig rig("s.scr /t");
    rig.withoutDirect3D();
    rig.host.prepare(1);
    EXPECT_EQ(rig.system.idlePriority, 1);
    EXPECT_TRUE(rig.host.errorPending());
    EXPECT_EQ(rig.host.errorCode(), result::noDirect3D);
    EXPECT_TRUE(rig.host.hooks.empty());
}

// The number after the colon becomes the parent window, and prepare makes no window of its own in
// this mode. The error waits until execute, which shows string 2101 in a single box.
TEST(Settings, APendingErrorShowsItsTextInsteadOfTheDialog) {
    HostRig rig("s.scr /c:77");
    rig.withoutDirect3D();
    rig.system.strings[2101] =
        "Direct3D 8.0 could not be initialized.  Please install the latest version of DirectX.";
    rig.host.prepare(1);
    EXPECT_TRUE(rig.windows.created.empty());
    EXPECT_EQ(rig.host.probe().parentWindow(), 77u);
    rig.host.execute();
    ASSERT_EQ(rig.system.errorBoxes.size(), 1u);
    EXPECT_EQ(rig.system.errorBoxes[0], rig.system.strings[2101]);
    EXPECT_TRUE(rig.host.hooks.empty());
}

// Every code of the error table with the text the user reads, and codes
// without an entry of their own.
TEST(MessageText, EveryCodeShowsItsOwnText) {
    HostRig rig("s.scr");
    // The texts are read from the resource script, so the rows below compare the shipped wording
    // with what the host looks up by id.
    rig.system.strings = programStrings();
    struct Row {
        std::uint32_t code;
        const char* text;
        bool own;
    };
    const Row rows[] = {
        {0x80004005, "There was an unspecified problem with this screen saver.", false},
        {0x82000001,
         "Direct3D 8.0 could not be initialized.  Please install the latest version of DirectX.",
         true},
        {0x82000007, "Could not initialize the screen saver.", true},
        {0x8200000E, "Could not create the Direct3D device.", true},
        {0x82000003, "Could not find any compatible Direct3D devices.", true},
        {0x82000005, "No hardware-accelerated Direct3D devices were found.", true},
        {0x82000006,
         "This screen saver requires functionality that is not available on your Direct3D "
         "hardware accelerator.",
         true},
        {0x82000009,
         "This screen saver requires functionality that is not available on your Direct3D "
         "hardware accelerator with the current desktop display settings.",
         true},
        {0x8200000B, "Could not load required media.", true},
        {0x8200000C, "Could not reset the Direct3D device.", true},
        {0x8007000E, "Not enough memory.", true},
        {0x8876017C, "Not enough video memory.", true},
        {0x8200000F, "No preview available", true},
        {0x8200000D, "There was an unspecified problem with this screen saver.", false},
        {0x80001234, "There was an unspecified problem with this screen saver.", false},
    };
    for (const Row& row : rows) {
        char buffer[400] = {};
        // The return value tells whether the code has a text of its own. Codes without one, such
        // as 0x80001234, still fill the buffer with the general text but return false.
        EXPECT_EQ(rig.host.messageTextFor(makeResult(row.code), buffer, sizeof buffer), row.own)
            << std::hex << row.code;
        EXPECT_STREQ(buffer, row.text) << std::hex << row.code;
    }
}

// Four bytes hold three characters and the terminator. No string is set in this rig, and what
// arrives is the start of a number sign followed by the id, as in string 2101 of the settings
// test.
TEST(MessageText, ALongTextIsCutToTheBuffer) {
    HostRig rig("s.scr");
    char small[4] = {};
    rig.host.messageTextFor(result::noDirect3D, small, sizeof small);
    EXPECT_STREQ(small, "#21");
}

}  // namespace
