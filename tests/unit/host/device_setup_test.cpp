/*
 * Drives setUpDevices on a host built over recording adapters, windows, registry store and
 * debugger output, then checks the devices it made and what became of them. DeviceRig brings the
 * host to the point just before that call; a test then edits adapter records, options or armed
 * failures and reads back outputs, hook names, the call log and stored values. Such edits have to
 * come before setUpDevices, since that call settles each output's adapter, mode and presentation
 * record. The later tests carry on from finished devices into a reset, the shut-down and the
 * projection.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/d3dx.h"
#include "testing/recording_device.h"
#include "testing/host_fakes.h"
#include "settings/settings_key.h"

namespace {

using gfx::CallKind;
using namespace gfx::Format;

// The two rectangles share the edge x = 1024, and right and bottom are exclusive, so each is 1024
// by 768 and together they span 0 to 2048 without a gap or overlap.
const Rect leftMonitor{0, 0, 1024, 768};
const Rect rightMonitor{1024, 0, 2048, 768};
const std::string keyPath = settingsKey::path;

// A host started in a mode, on the given monitors, just before its devices
// are set up; `adjust` changes the adapters first.
struct DeviceRig : HostRig {
    DeviceRig(const std::string& line, const std::vector<Rect>& rects,
              const std::function<void(std::vector<gfx::RecordingAdapter>&)>& adjust = {})
        : HostRig(line) {
        // The monitors come first because adjust indexes the adapters they bring, such as
        // adapters[1]. prepare comes last so that the host's own records are built from the
        // adjusted adapters.
        setMonitors(rects);
        if (adjust) adjust(adapters);
        host.prepare(1);
        // Tests compare the hook list from its first entry and index into the marks, so whatever
        // prepare recorded has to go.
        host.hooks.clear();
        host.marks.clear();
    }
    // This is the host's own record, made by prepare. The rig's adapters vector is what the
    // recording Direct3D reports, so a test that changes a choice edits the record, and one that
    // changes the hardware edits the vector.
    AdapterRecord& adapter(int i) { return *host.probe().adapters().records[i]; }
    const ScreenOutput& output(int i) { return host.probe().outputs()[i]; }
    // The cast is unchecked and the device is dereferenced, so call this only for an output whose
    // device has been made by the recording Direct3D.
    gfx::RecordingDevice& device(int i) {
        return static_cast<gfx::RecordingDevice&>(*host.probe().outputs()[i].device);
    }
    // Counts attempts, not successes: a creation that was armed to fail is in the log too.
    std::size_t creations() const { return calls->count(CallKind::createDevice); }
};

gfx::DeviceCaps softwareCaps() {
    gfx::DeviceCaps caps;
    caps.deviceType = gfx::DeviceType::software;
    return caps;
}

// With nothing stored and nothing failing, each monitor gets the adapter of the same index, and
// the back buffer takes the size and format of the desktop.
TEST(SaverDevices, OneFullScreenDevicePerMonitorAtTheDesktopMode) {
    DeviceRig rig("s.scr /s", {leftMonitor, rightMonitor});
    rig.host.probe().setUpDevices();

    // These two stop the test early, because the loop below reads two outputs and would otherwise
    // work on slots that were not filled.
    ASSERT_FALSE(rig.host.errorPending());
    ASSERT_EQ(rig.host.probe().outputCount(), 2u);
    for (int i = 0; i < 2; ++i) {
        const ScreenOutput& output = rig.output(i);
        const WindowHandle window = rig.host.probe().monitors().records[i].window;
        EXPECT_EQ(output.adapterIndex, static_cast<std::uint32_t>(i));
        EXPECT_EQ(output.monitorIndex, static_cast<std::uint32_t>(i));
        EXPECT_EQ(output.deviceType, gfx::DeviceType::hardware);
        EXPECT_EQ(output.behaviour, gfx::CreateFlags::hardwareVertexProcessing);
        EXPECT_EQ(rig.adapter(i).window, window);
        const gfx::PresentParameters& p = output.presentation;
        EXPECT_EQ(p.backBufferWidth, 1024u);
        EXPECT_EQ(p.backBufferHeight, 768u);
        EXPECT_EQ(p.backBufferFormat, x8r8g8b8);
        EXPECT_EQ(p.backBufferCount, 1u);
        EXPECT_EQ(p.swapEffect, gfx::SwapEffect::discard);
        EXPECT_EQ(p.deviceWindow, window);
        EXPECT_EQ(p.windowed, 0);
        EXPECT_EQ(p.enableAutoDepthStencil, 1);
        EXPECT_EQ(p.autoDepthStencilFormat, d16);
        EXPECT_EQ(p.fullScreenPresentationInterval, gfx::PresentInterval::one);
        EXPECT_TRUE(output.deviceUseBegun && output.resourcesAcquired);
    }
    // The screen area is the union of both monitors: 0 to 1024 joined with 1024 to 2048.
    EXPECT_EQ(rig.host.probe().screenArea(), (Rect{0, 0, 2048, 768}));
    ASSERT_EQ(rig.windows.moves.size(), 2u);
    EXPECT_EQ(rig.windows.moves[1].second, rightMonitor);
    // Both devices exist before either output gets scene resources. The sequence is two passes
    // over the outputs, not one pass that finishes an output at a time.
    EXPECT_EQ(rig.host.hooks,
              (std::vector<std::string>{"deviceCreated", "deviceCreated", "beginUse", "create",
                                        "beginUse", "create"}));
    // Counted along the hook list above, positions 3 and 5 are the two create calls, so each one
    // must have run with its own output selected.
    EXPECT_EQ(rig.host.marks[3].output, 0u);
    EXPECT_EQ(rig.host.marks[5].output, 1u);
    ASSERT_EQ(rig.system.debugLines.size(), 2u);
    // The text numbers monitors from one and adapters from zero, so the second output reads as
    // monitor 2 on adapter 1.
    EXPECT_NE(rig.system.debugLines[1].find("monitor 2"), std::string::npos);
    EXPECT_NE(rig.system.debugLines[1].find("adapter 1"), std::string::npos);
    EXPECT_NE(rig.system.debugLines[1].find("HAL, full screen 1024 x 768, X8R8G8B8 (22)"),
              std::string::npos)
        << rig.system.debugLines[1];
}

TEST(SaverDevices, TheSecondMonitorsChoiceDecidesWhatItGets) {
    // With outputs at 1 the second monitor gets no device, and the kind, size and format columns
    // are not looked at. A software device is used only when hardware is disabled, and it gets 640
    // x 480 in 16 bit where hardware gets the desktop mode.
    struct Case {
        const char* name;
        bool leaveBlack, disableHardware, software;
        std::uint32_t outputs;
        bool leftBlack;
        std::uint32_t kind, width, height, format;
    } const cases[] = {
        {"Leave Black", true, false, false, 1, true, 0, 0, 0, 0},
        {"hardware disabled, no software", false, true, false, 1, true, 0, 0, 0, 0},
        {"hardware disabled, software kind", false, true, true, 2, false,
         gfx::DeviceType::software, 640, 480, r5g6b5},
        {"software kind beside hardware", false, false, true, 2, false,
         gfx::DeviceType::hardware, 1024, 768, x8r8g8b8},
    };
    for (const Case& c : cases) {
        DeviceRig rig("s.scr /s", {leftMonitor, rightMonitor},
                      [&](std::vector<gfx::RecordingAdapter>& adapters) {
                          // The software kind has to be there before prepare runs, while the two
                          // switches below belong to the record and can only be set afterwards.
                          if (c.software)
                              adapters[1].deviceKinds[gfx::DeviceType::software] = softwareCaps();
                      });
        rig.adapter(1).leaveBlack = c.leaveBlack;
        rig.adapter(1).hardwareDisabled = c.disableHardware;
        rig.host.probe().setUpDevices();
        EXPECT_FALSE(rig.host.errorPending()) << c.name;
        ASSERT_EQ(rig.host.probe().outputCount(), c.outputs) << c.name;
        // An adapter with no usable device kind is turned into a black one by the set-up itself:
        // the second case starts with leaveBlack false and ends with it true, and no error is
        // raised.
        EXPECT_EQ(rig.adapter(1).leaveBlack, c.leftBlack) << c.name;
        // A black monitor drops out of the screen area as well, which shrinks to the left monitor.
        // There is no second output to read, so the case ends here.
        if (c.outputs == 1) {
            EXPECT_EQ(rig.host.probe().screenArea(), leftMonitor) << c.name;
            continue;
        }
        const ScreenOutput& output = rig.output(1);
        EXPECT_EQ(output.deviceType, c.kind) << c.name;
        EXPECT_EQ(output.presentation.backBufferWidth, c.width) << c.name;
        EXPECT_EQ(output.presentation.backBufferHeight, c.height) << c.name;
        EXPECT_EQ(output.presentation.backBufferFormat, c.format) << c.name;
    }
}

TEST(SaverDevices, TheStoredModeWhenItExistsAndTheDesktopWithTheDesktopSetting) {
    // The stored mode is used only if the adapter lists it: 640 x 480 in r5g6b5 is found, 800 x
    // 600 is not and gives way to the desktop's 1024. The desktop setting overrides even a listed
    // mode, and zeros mean that no mode was chosen.
    struct Case {
        const char* name;
        std::uint32_t width, height, format;
        bool desktop;
        std::uint32_t usedWidth, usedFormat;
    } const cases[] = {
        {"stored mode", 640, 480, r5g6b5, false, 640, r5g6b5},
        {"stored mode no longer listed", 800, 600, x8r8g8b8, false, 1024, x8r8g8b8},
        {"Desktop wins", 640, 480, r5g6b5, true, 1024, x8r8g8b8},
        {"Automatic", 0, 0, 0, false, 1024, x8r8g8b8},
    };
    for (const Case& c : cases) {
        DeviceRig rig("s.scr /s", {leftMonitor});
        rig.adapter(0).chosenWidth = c.width;
        rig.adapter(0).chosenHeight = c.height;
        rig.adapter(0).chosenFormat = c.format;
        rig.host.probe().desktopMode() = c.desktop;
        rig.host.probe().setUpDevices();
        ASSERT_EQ(rig.host.probe().outputCount(), 1u) << c.name;
        EXPECT_EQ(rig.output(0).presentation.backBufferWidth, c.usedWidth) << c.name;
        EXPECT_EQ(rig.output(0).presentation.backBufferFormat, c.usedFormat) << c.name;
        // Using the desktop in place of an unlisted mode leaves the stored choice alone, so 800
        // stays in the record although 1024 was used.
        EXPECT_EQ(rig.adapter(0).chosenWidth, c.width) << c.name << ": nothing fell back";
    }
}

TEST(SaverDevices, AFailedModeFallsToASmallerOneAndIsRememberedAtOnce) {
    // The first creation, 1024 x 768 in 32 bit, is armed to fail and the second succeeds, which
    // makes two attempts. The loop runs this with and without a registry path because the path
    // decides whether the result is kept.
    for (const bool withKeyPath : {true, false}) {
        DeviceRig rig("s.scr /s", {leftMonitor});
        if (withKeyPath) std::strcpy(rig.host.probe().registryKeyPath(), keyPath.c_str());
        rig.direct3D->deviceCreation.arm(1);
        rig.host.probe().setUpDevices();

        EXPECT_FALSE(rig.host.errorPending());
        EXPECT_EQ(rig.creations(), 2u);
        ASSERT_EQ(rig.host.probe().outputCount(), 1u);
        const gfx::PresentParameters& p = rig.output(0).presentation;
        EXPECT_EQ(p.backBufferWidth, 1024u);
        EXPECT_EQ(p.backBufferFormat, r5g6b5) << "the same size outside 32 bit";
        const std::string screen = keyPath + "\\Screen 1";
        // Without a path neither the store nor the record changes: the chosen width stays 0, so
        // the record never claims a choice that was not saved.
        if (!withKeyPath) {
            EXPECT_EQ(rig.adapter(0).chosenWidth, 0u);
            EXPECT_FALSE(rig.store.hasKey(keyPath));
            continue;
        }
        EXPECT_EQ(rig.adapter(0).chosenFormat, r5g6b5);
        EXPECT_EQ(rig.store.number(screen, "Width"), 1024u);
        EXPECT_EQ(rig.store.number(screen, "Height"), 768u);
        // The format is stored as its Direct3D number, 23 for r5g6b5.
        EXPECT_EQ(rig.store.number(screen, "Format"), 23u);
        const MemoryStore::Value* id = rig.store.find(screen, "Adapter ID");
        ASSERT_NE(id, nullptr);
        // The identifier's 16 bytes are stored beside the mode, which ties the remembered mode to
        // the adapter it was found on.
        EXPECT_EQ(std::memcmp(id->bytes.data(), &rig.adapter(0).identifier.deviceIdentifier, 16),
                  0);
    }
}

// Only a fall-back is remembered: a user's "Automatic" or chosen mode stays.
TEST(SaverDevices, ADeviceMadeAtOnceWritesNothingToTheScreensKey) {
    for (const std::uint32_t width : {0u, 640u}) {
        DeviceRig rig("s.scr /s", {leftMonitor, rightMonitor});
        // The path must be set here. Without one nothing is written in any case, as the test above
        // shows, and the empty write lists below would prove nothing.
        std::strcpy(rig.host.probe().registryKeyPath(), keyPath.c_str());
        rig.adapter(0).chosenWidth = width;
        rig.adapter(0).chosenHeight = width ? 480 : 0;
        rig.adapter(0).chosenFormat = width ? r5g6b5 : 0;
        rig.host.probe().setUpDevices();
        ASSERT_EQ(rig.host.probe().outputCount(), 2u);
        EXPECT_EQ(rig.adapter(0).chosenWidth, width);
        EXPECT_EQ(rig.adapter(1).chosenWidth, 0u);
        for (const char* screen : {"\\Screen 1", "\\Screen 2"})
            EXPECT_TRUE(rig.store.writeOrder(keyPath + screen).empty()) << screen << " " << width;
    }
}

TEST(SaverDevices, ARefusingApplicationHookAlsoFallsBack) {
    DeviceRig rig("s.scr /s", {leftMonitor});
    // One refusal is queued for the first device. The set-up treats it like a failed creation: it
    // destroys that device and moves on to the next mode, the same size in r5g6b5.
    rig.host.deviceCreatedResults.push(result::fail);
    rig.host.probe().setUpDevices();
    EXPECT_FALSE(rig.host.errorPending());
    EXPECT_EQ(rig.creations(), 2u);
    EXPECT_EQ(rig.calls->count(CallKind::destroyDevice), 1u) << "the refused device is released";
    EXPECT_EQ(rig.output(0).presentation.backBufferFormat, r5g6b5);
}

TEST(SaverDevices, AMonitorWhoseDeviceCannotBeMadeIsTheDeviceError) {
    // The first monitor's device is made; every mode of the second fails.
    DeviceRig rig("s.scr /s", {leftMonitor, rightMonitor});
    // The first creation succeeds; the second and all later ones fail. That gives 1 + 4 = 5
    // attempts before the set-up gives up.
    rig.direct3D->deviceCreation.arm(2, result::invalidCall, true);
    rig.host.probe().setUpDevices();
    EXPECT_TRUE(rig.host.errorPending());
    EXPECT_EQ(rig.host.errorCode(), result::deviceNotCreated);
    EXPECT_EQ(rig.creations(), 5u) << "the second monitor tried its four modes";
    ASSERT_EQ(rig.host.probe().outputCount(), 1u) << "the failed output is given back";
    EXPECT_EQ(rig.output(0).monitorIndex, 0u);
    // Slot 1 lies past outputCount but can still be read, and it must hold no device that a later
    // step could pick up.
    EXPECT_EQ(rig.output(1).device, nullptr);
    EXPECT_EQ(rig.host.hooks, std::vector<std::string>{"deviceCreated"})
        << "no resources while an error is pending";
}

TEST(SaverDevices, FailingResourcesAreTheSceneErrorAndTheOtherOutputsGoOn) {
    // A failed beginUse skips create for that output; a failed create leaves the use begun. The
    // flags keep the two steps apart, so a clean-up can tell which of them has to be undone. The
    // second output is tried in both cases.
    struct Case {
        const char* name;
        Result beginUse, create;
        std::vector<std::string> hooks;
        bool begun, acquired;
    } const cases[] = {
        {"beginDeviceUse fails", result::fail, result::ok,
         {"beginUse", "beginUse"}, false, false},
        {"createSceneResources fails", result::ok, result::fail,
         {"beginUse", "create", "beginUse", "create"}, true, false},
    };
    for (const Case& c : cases) {
        DeviceRig rig("s.scr /s", {leftMonitor, rightMonitor});
        rig.host.beginUseResult = c.beginUse;
        rig.host.createResult = c.create;
        rig.host.probe().setUpDevices();
        EXPECT_TRUE(rig.host.errorPending()) << c.name;
        EXPECT_EQ(rig.host.errorCode(), result::sceneResourcesFailed) << c.name;
        std::vector<std::string> hooks = rig.host.hooks;
        // The devices themselves are made without trouble, so their deviceCreated entries come
        // first in the list and are removed to leave just the resource hooks.
        hooks.erase(std::remove(hooks.begin(), hooks.end(), "deviceCreated"), hooks.end());
        EXPECT_EQ(hooks, c.hooks) << c.name;
        EXPECT_EQ(rig.output(1).deviceUseBegun, c.begun) << c.name;
        EXPECT_EQ(rig.output(1).resourcesAcquired, c.acquired) << c.name;
    }
}

// In a window the screen area is the client area, here 600 x 400, and the adapter record takes the
// host's main window instead of one made for a monitor.
TEST(WindowedDevices, OneDeviceDrawsIntoTheWindow) {
    DeviceRig rig("s.scr /t", {leftMonitor});
    rig.host.probe().setUpDevices();
    ASSERT_FALSE(rig.host.errorPending());
    ASSERT_EQ(rig.host.probe().outputCount(), 1u);
    EXPECT_TRUE(rig.host.probe().windowed());
    EXPECT_EQ(rig.host.probe().screenArea(), (Rect{0, 0, 600, 400}));
    EXPECT_EQ(rig.host.probe().renderArea(), rig.host.probe().screenArea());
    EXPECT_EQ(rig.adapter(0).window, rig.host.mainWindow());
    EXPECT_EQ(rig.adapter(0).currentDevice, 0u);
    const gfx::PresentParameters& p = rig.output(0).presentation;
    // Zero sizes make Direct3D take the back buffer's size from the client area of the device
    // window, so the record need not change when the window does.
    EXPECT_EQ(p.backBufferWidth, 0u);
    EXPECT_EQ(p.backBufferHeight, 0u);
    EXPECT_EQ(p.backBufferFormat, x8r8g8b8);
    EXPECT_EQ(p.swapEffect, gfx::SwapEffect::copy);
    EXPECT_EQ(p.windowed, 1);
    EXPECT_EQ(p.deviceWindow, rig.host.mainWindow());
    EXPECT_EQ(p.enableAutoDepthStencil, 1);
    EXPECT_EQ(p.autoDepthStencilFormat, d16);
    EXPECT_EQ(p.fullScreenPresentationInterval, gfx::PresentInterval::defaultInterval);
    EXPECT_EQ(rig.host.hooks, (std::vector<std::string>{"beginUse", "create"}))
        << "no onDeviceCreated for a window";
    ASSERT_EQ(rig.system.debugLines.size(), 1u);
    EXPECT_NE(rig.system.debugLines[0].find("HAL, windowed"), std::string::npos);
}

TEST(WindowedDevices, TheBackBufferFallsBackFromTheDesktopFormat) {
    // The cases pin the order of the tries: the desktop's x8r8g8b8, then a8r8g8b8, a1r5g5b5 and
    // r5g6b5. An adapter that takes just x1r5g5b5 in a window gets no device, since that format is
    // not tried.
    struct Case {
        std::vector<std::uint32_t> takes;
        std::uint32_t format;  // unknown: none works
    } const cases[] = {
        {{x8r8g8b8}, x8r8g8b8},
        {{a8r8g8b8, r5g6b5}, a8r8g8b8},
        {{a1r5g5b5, r5g6b5}, a1r5g5b5},
        {{r5g6b5}, r5g6b5},
        {{x1r5g5b5}, unknown},
    };
    for (const Case& c : cases) {
        DeviceRig rig("s.scr /t", {leftMonitor}, [&](std::vector<gfx::RecordingAdapter>& adapters) {
            // All five formats can be rendered to, so what separates the cases is only which back
            // buffers are accepted in a window.
            adapters[0].renderFormats = {x8r8g8b8, a8r8g8b8, r5g6b5, a1r5g5b5, x1r5g5b5};
            adapters[0].windowedBackBuffers = c.takes;
        });
        rig.host.probe().setUpDevices();
        if (c.format == unknown) {
            EXPECT_EQ(rig.host.errorCode(), result::deviceNotCreated);
            EXPECT_EQ(rig.host.probe().outputCount(), 0u);
            continue;
        }
        ASSERT_EQ(rig.host.probe().outputCount(), 1u) << c.format;
        EXPECT_EQ(rig.output(0).presentation.backBufferFormat, c.format);
    }
}

TEST(WindowedDevices, FailuresGiveTheirModesCodes) {
    // The preview has its own code for a creation that fails, but a window for which no adapter is
    // found gives the general code even in a preview.
    struct Case {
        const char* name;
        const char* line;
        bool adapterOnAMonitor;
        bool creationFails;
        bool hardwareDisabled;
        Result code;
    } const cases[] = {
        {"preview, no adapter for the window", "s.scr /p 4242", false, false, false,
         result::deviceNotCreated},
        {"preview, creation fails", "s.scr /p 4242", true, true, false,
         result::previewDeviceNotCreated},
        {"windowed, creation fails", "s.scr /t", true, true, false, result::deviceNotCreated},
        {"windowed, hardware disabled and no software", "s.scr /t", true, false, true,
         result::deviceNotCreated},
    };
    for (const Case& c : cases) {
        // DeviceRig would prepare the host in its constructor. Here the preview window's client
        // area and the adapter's monitor have to be set before that, so the steps are written out.
        HostRig base(c.line);
        base.windows.clientRects[4242] = Rect{0, 0, 152, 112};
        if (!c.adapterOnAMonitor) base.adapters[0].monitor = 0;
        base.host.prepare(1);
        // The error must come from setUpDevices, so preparation has to pass without one even when
        // no adapter matches.
        ASSERT_FALSE(base.host.errorPending()) << c.name;
        // One failure is enough: a window has no smaller mode to fall back to, unlike a
        // full-screen device, which would succeed at the second attempt.
        if (c.creationFails) base.direct3D->deviceCreation.arm(1);
        base.host.probe().adapters().records[0]->hardwareDisabled = c.hardwareDisabled;
        base.host.probe().setUpDevices();
        EXPECT_TRUE(base.host.errorPending()) << c.name;
        EXPECT_EQ(base.host.errorCode(), c.code) << c.name;
        EXPECT_EQ(base.host.probe().outputCount(), 0u) << c.name;
    }
}

TEST(WindowedDevices, ThePreviewTakesTheLastMonitorWithSoftwareWhenNoneHasHardware) {
    DeviceRig rig("s.scr /t", {leftMonitor, rightMonitor},
                  [](std::vector<gfx::RecordingAdapter>& adapters) {
                      // Assigning the whole map removes the hardware kind from both adapters. The
                      // second loop then marks the software kind as able to render in a window.
                      // With no hardware anywhere, adapter 1, the last one, is taken.
                      for (auto& adapter : adapters)
                          adapter.deviceKinds = {{gfx::DeviceType::software, softwareCaps()}};
                      for (auto& adapter : adapters)
                          adapter.deviceKinds[gfx::DeviceType::software].caps2 =
                              gfx::Caps2::canRenderWindowed;
                  });
    rig.host.probe().setUpDevices();
    ASSERT_EQ(rig.host.probe().outputCount(), 1u);
    EXPECT_EQ(rig.output(0).adapterIndex, 1u);
    EXPECT_EQ(rig.output(0).deviceType, gfx::DeviceType::software);
}

TEST(DeviceReset, AWindowsDeviceReadsTheDesktopModeAgainFirst) {
    for (const char* line : {"s.scr /t", "s.scr /s"}) {
        DeviceRig rig(line, {leftMonitor});
        rig.host.probe().setUpDevices();
        // This changes the desktop the recording Direct3D reports, not the host's record. The
        // record shows the new format only if the host asks again, which it does for a window but
        // not for a full-screen device.
        rig.direct3D->adapters[0].desktopMode.format = r5g6b5;
        // The queued answer makes drawFrame reset the device before it draws.
        rig.device(0).cooperativeLevel.push(result::deviceNotReset);
        rig.host.probe().drawFrame();
        const bool windowed = std::string(line) == "s.scr /t";
        EXPECT_EQ(rig.adapter(0).desktopMode.format, windowed ? r5g6b5 : x8r8g8b8) << line;
        EXPECT_EQ(rig.device(0).resetCount(), 1u);
        EXPECT_EQ(rig.output(0).presentation.backBufferWidth, windowed ? 0u : 1024u)
            << "the record is reused unchanged";
    }
}

TEST(DeviceShutDown, ReleasesEveryOutputsResourcesUseAndDeviceThenDirect3D) {
    // execute has to run the whole life of the saver, from set-up to clean-up, so this test uses
    // the plain HostRig and leaves setUpDevices to the host.
    HostRig rig("s.scr /s");
    rig.setMonitors({leftMonitor, rightMonitor});
    rig.host.prepare(1);
    // A key press waiting in the queue ends the saver, so execute returns.
    rig.windows.queue.push_back({rig.host.mainWindow(), message::keyDown, 'A', 0});
    rig.host.execute();

    const gfx::CallLog& log = *rig.calls;
    const std::size_t direct3DReleased = log.find(CallKind::releaseDirect3D);
    ASSERT_NE(direct3DReleased, gfx::CallLog::notFound);
    for (std::uint32_t i = 0; i < 2; ++i) {
        const std::size_t created = log.find(CallKind::createDevice);
        ASSERT_NE(created, gfx::CallLog::notFound);
        // find gives the first creation in both rounds; the second device is reached by adding 1
        // to its number, which relies on devices being numbered in the order they are made.
        const int device = log.calls()[created].device + static_cast<int>(i);
        const std::size_t destroyed = log.find(CallKind::destroyDevice, device);
        ASSERT_NE(destroyed, gfx::CallLog::notFound) << "device of output " << i;
        std::vector<std::string> before;
        // callsBefore is compared with log positions. If the creation sits at position 5, a mark
        // made right after it has 6 calls before it and passes; a mark made after the destruction
        // has more calls before it than the destruction's position and is left out.
        for (const auto& mark : rig.host.marks)
            if (mark.output == i && mark.callsBefore > created && mark.callsBefore <= destroyed)
                before.push_back(mark.name);
        EXPECT_EQ(before, (std::vector<std::string>{"beginUse", "create", "release", "endUse"}))
            << "output " << i;
        EXPECT_LT(destroyed, direct3DReleased);
    }
    EXPECT_EQ(rig.host.hooks.back(), "cleanUp");
    EXPECT_EQ(rig.host.probe().outputCount(), 0u);
    EXPECT_EQ(rig.host.probe().direct3D(), nullptr);
    EXPECT_EQ(rig.host.probe().adapters().count, 0u);
}

TEST(Projection, OneWideViewOrTheSameViewOnEveryMonitor) {
    // Left and right are at distance 1, where the view is 1 high. One wide view is 2048 / 768 =
    // 2.67 across, from -1.33 to 1.33, and each monitor shows its half. With the same view
    // everywhere each monitor spans 1024 / 768 = 1.33, centred, so from -0.67 to 0.67.
    struct Case {
        bool allScreensSame;
        std::uint32_t output;
        float left, right;
    } const cases[] = {
        {false, 0, -1024.0f / 768, 0},
        {false, 1, 0, 1024.0f / 768},
        {true, 0, -2.0f / 3, 2.0f / 3},
        {true, 1, -2.0f / 3, 2.0f / 3},
    };
    for (const Case& c : cases) {
        DeviceRig rig("s.scr /s", {leftMonitor, rightMonitor});
        rig.host.probe().setUpDevices();
        rig.host.probe().allScreensSame() = c.allScreensSame;
        // setProjection works on the selected output, so the selection has to come first.
        rig.host.probe().selectOutput(c.output);
        rig.host.probe().setProjection(0.05f, 3000.0f);
        const gfx::Matrix* set = rig.device(c.output).transform(gfx::TransformType::projection);
        ASSERT_NE(set, nullptr);
        gfx::Matrix expected;
        // The edges scale with the near plane: at 0.05 the half height of 0.5 becomes 0.025, and
        // left and right shrink by the same factor.
        gfx::matrixPerspectiveOffCenterLH(expected, 0.05f * c.left, 0.05f * c.right, -0.025f,
                                          0.025f, 0.05f, 3000.0f);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_NEAR(set->m[row][column], expected.m[row][column], 1e-4)
                    << "output " << c.output << " same " << c.allScreensSame;
    }
}

}  // namespace
