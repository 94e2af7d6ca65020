#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "testing/manual_clock.h"
#include "testing/fake_user_library.h"
#include "testing/fake_dialog_system.h"
#include "display/multi_monitor.h"
#include "testing/recording_direct3d.h"
#include "host/saver_host.h"
#include "host/window_messages.h"
#include "testing/memory_store.h"
#include "testing/saver_host_probe.h"

// Windows as plain records; the queue is a list of messages the test fills.
class FakeWindowSystem : public WindowSystem {
public:
    // The title is copied out of the request so that the record has text of its own.
    struct Window {
        WindowRequest request;
        std::string title;
    };
    std::vector<Window> created;  // handle = index + 1
    // Messages still waiting, which peekMessage removes from the front. The posted list keeps its
    // entries, so a test can check a message after it has been consumed.
    std::vector<WindowMessage> queue;
    std::vector<WindowMessage> posted;
    std::vector<WindowMessage> dispatched;
    std::vector<std::uint32_t> timersSet, timersKilled;
    std::map<WindowHandle, Rect> clientRects;  // windows given by the test, e.g. a parent
    int classRegistrations = 0;
    int quitPosts = 0;
    int cursorHides = 0;
    std::vector<std::pair<WindowHandle, std::uint32_t>> shownWindows;
    // Windows gone without a message, as when the process that owned them was killed.
    std::set<WindowHandle> vanished;
    // When set, shown windows are logged here too as "show <window> <command>",
    // so a test sees them in order with what else it logs there.
    std::vector<std::string>* journal = nullptr;
    int blackFills = 0;
    // Compared with the number of windows created so far plus one. A failed creation adds no
    // window, so further attempts fail as well until this is changed.
    int failCreationNumber = 0;  // 1 = the first creation fails
    std::vector<std::pair<WindowHandle, Rect>> moves;

    void registerSaverClass() override { ++classRegistrations; }
    WindowHandle createSaverWindow(const WindowRequest& request) override {
        if (static_cast<int>(created.size()) + 1 == failCreationNumber) return 0;
        created.push_back({request, request.title});
        // Taken after the push, so the first window gets 1 and 0 stays free to mean failure.
        const WindowHandle handle = created.size();
        const Rect& r = request.rect;
        // A client area starts at its own origin: a request for 1024..2048 across and 0..768 down
        // gives 0, 0, 1024, 768.
        clientRects[handle] = Rect{0, 0, r.width(), r.height()};
        return handle;
    }
    bool getClientRect(WindowHandle window, Rect& rect) override {
        auto found = clientRects.find(window);
        if (found == clientRects.end()) return false;
        rect = found->second;
        return true;
    }
    void moveTopmost(WindowHandle window, const Rect& rect) override {
        moves.emplace_back(window, rect);
    }
    Rect adjustWindowRect(const Rect& client, std::uint32_t) override { return client; }
    void postMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                     std::intptr_t lParam) override {
        posted.push_back({window, message, wParam, lParam});
        queue.push_back({window, message, wParam, lParam});
    }
    bool peekMessage(WindowMessage& message) override {
        if (queue.empty()) return false;
        message = queue.front();
        queue.erase(queue.begin());
        return true;
    }
    bool getMessage(WindowHandle, WindowMessage& message) override {
        // An empty queue ends the caller's message loop just as a quit message does. Waiting here
        // would hang the test, since nothing else fills the queue meanwhile.
        if (!peekMessage(message)) return false;
        return message.message != message::quit;
    }
    // Like the real class procedure: every message goes to the host.
    void dispatchMessage(const WindowMessage& message) override {
        dispatched.push_back(message);
        // Needs a current host; the fake itself keeps no link from a window to its host.
        SaverHost::current()->handleWindowMessage(message);
    }
    void postQuitMessage() override {
        ++quitPosts;
        // Goes behind the messages already waiting, so those are handled before the loop sees the
        // quit.
        queue.push_back({0, message::quit, 0, 0});
    }
    std::intptr_t defaultWindowProc(const WindowMessage&) override { return 77; }
    // The timer fires at once.
    void setTimer(WindowHandle window, std::uint32_t id, std::uint32_t) override {
        timersSet.push_back(id);
        // Queues one message per call and ignores the interval. Killing the timer only records its
        // id and leaves a queued message in place.
        queue.push_back({window, message::timer, id, 0});
    }
    void killTimer(WindowHandle, std::uint32_t id) override { timersKilled.push_back(id); }
    void hideCursor() override { ++cursorHides; }
    // Handles that were never created here count as existing, so a test can use a made-up parent
    // window without registering it.
    bool windowExists(WindowHandle window) override { return window != 0 && !vanished.count(window); }
    void showWindow(WindowHandle window, std::uint32_t command) override {
        shownWindows.push_back({window, command});
        if (journal)
            journal->push_back("show " + std::to_string(window) + " " + std::to_string(command));
    }

    // Painting, by the window painted: its context is its handle times 100.
    struct PaintStep {
        // Worked out from the paint context, so a step can be checked against a window handle
        // directly.
        WindowHandle window;
        std::string what;  // "black", "window", "frame", "text", "exclude"
        Rect rect;
        std::string text;
    };
    std::vector<PaintStep> painted;
    std::vector<std::pair<WindowHandle, Rect>> invalidated;  // a zero rect: all of it
    std::vector<WindowHandle> updated;
    std::int32_t lineHeight = 16;  // every text measures one line

    // Every window lies with its client area where the request put it.
    Rect screenToClient(WindowHandle window, const Rect& r) override {
        // Only windows created here have a request to measure from; for another handle at()
        // throws. With a window placed at left 1024, a screen position of 1100 becomes 76.
        const Rect& origin = created.at(window - 1).request.rect;
        return Rect{r.left - origin.left, r.top - origin.top, r.right - origin.left,
                    r.bottom - origin.top};
    }
    void invalidateRect(WindowHandle window, const Rect& rect) override {
        invalidated.emplace_back(window, rect);
    }
    void invalidateWindow(WindowHandle window) override { invalidated.emplace_back(window, Rect{}); }
    void updateWindow(WindowHandle window) override { updated.push_back(window); }
    void paintWindow(WindowHandle window, WindowPainter& painter) override {
        // Paints at once, within the call. Window 2 gets context 200, which the private paint
        // function divides by 100 to find window 2 again.
        painter.paint(window * 100);
    }
    void fillBlack(PaintContext context, const Rect& rect) override {
        // Counted apart from the painted list, so a test can check the number of fills without
        // searching the steps.
        ++blackFills;
        paint(context, "black", rect);
    }
    void fillWindowColour(PaintContext context, const Rect& rect) override {
        paint(context, "window", rect);
    }
    void frameBlack(PaintContext context, const Rect& rect) override { paint(context, "frame", rect); }
    std::int32_t measureText(PaintContext, const char*, const Rect&) override { return lineHeight; }
    void drawText(PaintContext context, const char* text, const Rect& rect) override {
        paint(context, "text", rect, text);
    }
    void excludeClip(PaintContext context, const Rect& rect) override {
        paint(context, "exclude", rect);
    }

private:
    void paint(PaintContext context, const char* what, const Rect& rect, const char* text = "") {
        // Every drawing call ends here, so the list keeps fills, frames, texts and clip exclusions
        // in the order they were made.
        painted.push_back({context / 100, what, rect, text});
    }
};

// The password component on cue: what loads, what the dialog answers, and
// every call in order.
class FakePasswordServices : public PasswordServices {
public:
    bool libraryPresent = true;
    bool checkPresent = true;
    bool changeLibraryPresent = true;
    bool changePresent = true;
    // With {false, true} the first check is rejected, the second accepted and a third rejected
    // again.
    std::vector<bool> answers;  // one per check, in order; rejected once they run out
    std::function<void()> duringCheck;
    std::vector<std::string> calls;
    std::vector<WindowHandle> checkWindows;
    std::vector<WindowHandle> changeOwners;

    bool loadPasswordLibrary() override { return record("loadPassword", libraryPresent); }
    bool findPasswordCheck() override { return record("findCheck", checkPresent); }
    bool verifyPassword(WindowHandle window) override {
        checkWindows.push_back(window);
        // Runs while the dialog would be open: the window is already recorded but the answer is
        // not yet looked up, so the callback can still change it.
        if (duringCheck) duringCheck();
        const std::size_t index = checkWindows.size() - 1;
        return record("verify", index < answers.size() && answers[index]);
    }
    void unloadPasswordLibrary() override { calls.push_back("unloadPassword"); }
    bool loadChangeLibrary() override { return record("loadChange", changeLibraryPresent); }
    bool changePassword(WindowHandle owner) override {
        changeOwners.push_back(owner);
        return record("change", changePresent);
    }
    void unloadChangeLibrary() override { calls.push_back("unloadChange"); }

private:
    // Logs the call whatever the answer is, so failed loads and rejected passwords show up in the
    // order too.
    bool record(const char* call, bool answer) {
        calls.push_back(call);
        return answer;
    }
};

class FakeSystemServices : public SystemServices {
public:
    std::string line = "orbivane.scr /s";
    std::uint32_t platform = versionPlatform::systemLocksTheScreen;
    std::vector<bool> screenSaverRunning;  // every change, in order
    std::vector<std::string> errorBoxes;
    std::vector<std::string> debugLines;
    std::map<std::uint32_t, std::string> strings;
    std::function<std::unique_ptr<gfx::Direct3D>()> direct3DFactory;
    FakePasswordServices passwordServices;
    // Called on each sleep, after the count is raised. It lets a test change something in the
    // middle of a wait, which would otherwise see the same state each time round.
    std::function<void()> onSleep;
    int sleeps = 0;
    int idlePriority = 0;

    void setIdlePriority() override { ++idlePriority; }
    const char* commandLine() override { return line.c_str(); }
    void initCommonControls() override {}
    std::uint32_t platformId() override { return platform; }
    void setScreenSaverRunning(bool running) override { screenSaverRunning.push_back(running); }
    void sleep(std::uint32_t) override {
        ++sleeps;
        if (onSleep) onSleep();
    }
    int loadString(std::uint32_t id, char* buffer, int capacity) override {
        // An id without a text gives its number, such as "#12", so a test can recognise which
        // string was asked for without defining it.
        const std::string text = strings.count(id) ? strings[id] : "#" + std::to_string(id);
        // One place is kept for the terminator: eight characters with a capacity of 5 are cut to
        // four. The capacity must be at least 1.
        const int length = std::min(static_cast<int>(text.size()), capacity - 1);
        text.copy(buffer, static_cast<std::size_t>(length));
        buffer[length] = '\0';
        return length;
    }
    void showErrorMessage(WindowHandle, const char* text, const char*) override {
        errorBoxes.push_back(text);
    }
    void debugOutput(const char* line) override { debugLines.push_back(line); }
    PasswordServices& password() override { return passwordServices; }
    std::unique_ptr<gfx::Direct3D> createDirect3D() override {
        // Without a factory the host gets null, which is how a test plays a system that has no
        // Direct3D.
        return direct3DFactory ? direct3DFactory() : nullptr;
    }
};

// A host whose hooks are logged, with its state open to the tests through its probe.
class TestHost : public SaverHost {
public:
    // Where a hook ran: the selected output and how many calls the
    // recording devices had logged by then.
    struct HookMark {
        std::string name;
        std::uint32_t output;
        // Also the index of the first device call logged after the hook, so calls can be placed
        // before or after it.
        std::size_t callsBefore;
    };
    std::vector<std::string> hooks;
    std::vector<HookMark> marks;
    // Not owned. While it is null, marks are still made, with callsBefore at 0.
    const gfx::CallLog* calls = nullptr;
    Result createResult = result::ok;
    Result initializeResult = result::ok;
    Result beforeSetUpResult = result::ok;
    Result beginUseResult = result::ok;
    // One result is drawn per created device, so a test can let one device succeed and another
    // fail.
    gfx::ResultScript deviceCreatedResults;

    explicit TestHost(const HostServices& services) : SaverHost(services) {}

    Result initializeOnce() override { return log("initializeOnce", initializeResult); }
    Result beforeDeviceSetUp() override { return log("beforeSetUp", beforeSetUpResult); }
    Result beginDeviceUse() override { return log("beginUse", beginUseResult); }
    Result onDeviceCreated(gfx::Device&) override {
        return log("deviceCreated", deviceCreatedResults.next());
    }
    Result createSceneResources() override { return log("create", createResult); }
    Result releaseSceneResources() override { return log("release"); }
    Result renderScene() override {
        // The output number is part of the name, giving "render0" and "render1", so the hook list
        // alone shows which output was drawn and when.
        return log("render" + std::to_string(selectedOutput));
    }
    Result advanceScene() override { return log("advance"); }
    Result endDeviceUse() override { return log("endUse"); }
    Result cleanUpOnExit() override { return log("cleanUp"); }
    void loadUserSettings() override {
        // Taken at the moment of the call, so a test can tell whether the adapters had been
        // counted before the settings were loaded.
        adaptersAtSettings = probe().adapters().count;
        hooks.push_back("loadSettings");
    }
    void paintMessageArea(WindowHandle window, PaintContext context) override {
        hooks.push_back("paintMessage");
        // The real painting follows the log entry, so its steps still reach the window system.
        SaverHost::paintMessageArea(window, context);
    }
    void showSettingsDialog() override { hooks.push_back("settingsDialog"); }
    void selectScreenResources(std::uint32_t index) override { selectedOutput = index; }

    SaverHostProbe probe() { return SaverHostProbe(*this); }

    // Keeps this value until selectScreenResources is first called, so a mark with output 99 was
    // made before any output was selected.
    std::uint32_t selectedOutput = 99;
    std::uint32_t adaptersAtSettings = 0;

private:
    Result log(const std::string& name, Result r = result::ok) {
        hooks.push_back(name);
        // The log size is read before the hook returns, so device calls the host makes afterwards
        // are not included.
        marks.push_back({name, selectedOutput, calls ? calls->calls().size() : 0});
        return r;
    }
};

// A hardware adapter that renders in a window, with hardware transform and
// lighting, showing the desktop at `desktop`: modes of that size and 640 x 480
// in X8R8G8B8 and R5G6B5.
inline gfx::RecordingAdapter hardwareAdapter(MonitorHandle monitor, const Rect& desktop) {
    gfx::RecordingAdapter adapter;
    adapter.monitor = monitor;
    const auto width = static_cast<std::uint32_t>(desktop.width());
    const auto height = static_cast<std::uint32_t>(desktop.height());
    adapter.desktopMode = gfx::DisplayMode{width, height, 60, gfx::Format::x8r8g8b8};
    // A desktop of 640 x 480 lists each of its two modes twice.
    adapter.modes = {{640, 480, 60, gfx::Format::x8r8g8b8}, {640, 480, 60, gfx::Format::r5g6b5},
                     {width, height, 60, gfx::Format::x8r8g8b8},
                     {width, height, 60, gfx::Format::r5g6b5}};
    gfx::DeviceCaps caps;
    caps.deviceType = gfx::DeviceType::hardware;
    caps.caps2 = gfx::Caps2::canRenderWindowed;
    caps.devCaps = gfx::DevCaps::hardwareTransformAndLight;
    adapter.deviceKinds[gfx::DeviceType::hardware] = caps;
    // Gives adapters on different monitors different identifiers: handle 0x500 yields 0xB2A0 and
    // 0x501 yields 0xB2A1.
    adapter.identifier.deviceIdentifier.data1 = 0xADA0 + static_cast<std::uint32_t>(monitor);
    return adapter;
}

// The platform fakes a host works with.
struct HostFakes {
    // Members are built in the order declared, and some hold on to earlier ones: the timer uses
    // the clock, the monitors use the user library, and password refers into system. Keep each
    // below what it uses.
    ManualClock clock;
    FrameTimer timer{clock};
    FakeSystemServices system;
    FakeWindowSystem windows;
    FakeUserLibrary userLibrary;
    MultiMonitor monitors{userLibrary};
    MemoryStore store;
    FakePasswordServices& password = system.passwordServices;
    FakeDialogSystem dialogs;

    HostServices services() {
        return HostServices{system, windows, timer, monitors, store, dialogs};
    }
};

// Everything a host needs, wired together. The Direct3D object it hands out
// has one hardware adapter per monitor; its devices write to `calls`.
struct HostRig : HostFakes {
    // The fakes are a base class so that they are complete before services() is called to build
    // the host below. The log is shared with the Direct3D objects made later.
    std::shared_ptr<gfx::CallLog> calls = std::make_shared<gfx::CallLog>();
    TestHost host{services()};
    std::vector<gfx::RecordingAdapter> adapters;
    gfx::RecordingDirect3D* direct3D = nullptr;  // the one handed out, while it lives

    explicit HostRig(const std::string& commandLine) {
        // The host has already been constructed at this point, so the command line reaches only
        // what it reads afterwards.
        system.line = commandLine;
        host.calls = calls.get();
        // The factory keeps a pointer to this rig, so the rig must stay where it is while the
        // factory can be called.
        system.direct3DFactory = [this] {
            auto made = std::make_unique<gfx::RecordingDirect3D>(calls);
            // Copied when the object is made: a later setMonitors changes the next Direct3D
            // object, not one already handed out.
            made->adapters = adapters;
            // Noted before ownership passes to the caller, because made is empty after the move.
            direct3D = made.get();
            return std::unique_ptr<gfx::Direct3D>(std::move(made));
        };
        setMonitors({Rect{0, 0, 1024, 768}});
    }

    void withoutDirect3D() { system.direct3DFactory = nullptr; }

    // The desktop's monitors; the first is the primary one. Each gets a
    // hardware adapter of its own.
    void setMonitors(const std::vector<Rect>& rects) {
        // Only the device list is emptied. Settings of displays that are no longer listed stay in
        // the map, and reused names are overwritten.
        userLibrary.devices.clear();
        adapters.clear();
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const Rect& r = rects[i];
            const std::uint32_t flags = displayDevice::attachedToDesktop |
                                        (i == 0 ? displayDevice::primaryDevice : 0);
            userLibrary.addDevice("\\\\.\\DISPLAY" + std::to_string(i + 1), flags,
                                  DisplaySettings{r.left, r.top, static_cast<std::uint32_t>(r.width()),
                                                  static_cast<std::uint32_t>(r.height())});
            // The adapter of monitor i carries the handle that rectangle query i returns. They
            // match only if the monitors are queried in this order, starting from the first query:
            // two monitors get 0x500 and 0x501.
            adapters.push_back(hardwareAdapter(FakeUserLibrary::handleForQuery(i), r));
        }
    }
};
