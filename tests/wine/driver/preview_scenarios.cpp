#include "audio_check.h"
#include "debug_log.h"
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "screen_image.h"
#include "settings_registry.h"

#include <optional>
#include <string>

namespace {

constexpr char parentClass[] = "OrbivaneTestPreviewParent";
// The size of the display control panel's preview area.
constexpr RECT parentClientArea{100, 100, 252, 212};
constexpr DWORD previewFillsMilliseconds = 10000;
constexpr DWORD previewListenMilliseconds = 5000;

// Stands in for the control panel's preview area; destroyed with the object
// unless the scenario destroyed it first.
class PreviewParent {
public:
    PreviewParent() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        windowClass.lpszClassName = parentClass;
        RegisterClassA(&windowClass);
        const DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
        RECT outer = parentClientArea;
        AdjustWindowRect(&outer, style, FALSE);
        window_ = CreateWindowA(parentClass, "preview parent", style, outer.left, outer.top,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                nullptr, windowClass.hInstance, nullptr);
    }
    ~PreviewParent() { destroy(); }
    PreviewParent(const PreviewParent&) = delete;
    PreviewParent& operator=(const PreviewParent&) = delete;

    HWND window() const { return window_; }
    void destroy() {
        if (window_) {
            DestroyWindow(window_);
            window_ = nullptr;
        }
    }

private:
    HWND window_ = nullptr;
};

std::string handleText(HWND window) {
    return std::to_string(static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window)));
}

HWND launchPreviewIn(Report& report, ChildProcess& saver, HWND parent) {
    if (!report.expect(parent != nullptr, "the preview parent window exists")) {
        return nullptr;
    }
    if (!startSaver(report, saver, "/p " + handleText(parent))) {
        return nullptr;
    }
    HWND child = nullptr;
    pollUntil(
        [&] {
            child = childSaverWindow(parent);
            return child != nullptr || !saver.running();
        },
        windowAppearsMilliseconds);
    report.expect(child != nullptr, "a visible %s child appears in the parent", saverWindowClass);
    return child;
}

HWND launchPreview(Report& report, ChildProcess& saver, const PreviewParent& parent) {
    return launchPreviewIn(report, saver, parent.window());
}

// How long the helper process keeps its preview parent: a bound, since the
// scenario kills it long before.
constexpr DWORD parentHolderMilliseconds = 120000;

void endByDestroyingParent(Report& report, ChildProcess& saver, PreviewParent& parent) {
    parent.destroy();
    expectExitsWithZero(report, saver, "the parent was destroyed");
}

}  // namespace

void previewLayout(Report& report, const ScenarioArguments&) {
    PreviewParent parent;
    ChildProcess saver;
    HWND child = launchPreview(report, saver, parent);
    if (!child) {
        return;
    }
    const WindowFacts facts = describeWindow(child);
    DWORD childProcess = 0;
    GetWindowThreadProcessId(child, &childProcess);
    report.expect(childProcess == saver.id(), "the child belongs to the saver process");
    report.expect(facts.style == (WS_CHILD | WS_VISIBLE),
                  "style is WS_CHILD|WS_VISIBLE (got 0x%08lX)", facts.style);
    const RECT parentClient = clientRectOnScreen(parent.window());
    report.expect(sameRect(facts.windowRect, parentClient),
                  "fills the parent's client area %s (got %s)", describeRect(parentClient).c_str(),
                  describeRect(facts.windowRect).c_str());
    endByDestroyingParent(report, saver, parent);
}

void previewIgnoresInput(Report& report, const ScenarioArguments&) {
    PreviewParent parent;
    ChildProcess saver;
    HWND child = launchPreview(report, saver, parent);
    if (!child) {
        return;
    }
    postKeyPress(child);
    postButtonClick(child, WM_LBUTTONDOWN);
    postButtonClick(child, WM_RBUTTONDOWN);
    postButtonClick(child, WM_MBUTTONDOWN);
    for (LONG step = 1; step <= 8; ++step) {
        postMouseMove(child, POINT{step * 10, step * 5});
    }
    postActivationLoss(child);
    expectStillRunning(report, saver, "a key, clicks, eight mouse moves and losing activation");
    report.expect(IsWindow(child) != FALSE, "the child window still exists");
    endByDestroyingParent(report, saver, parent);
}

// The preview's error box fills the whole preview window with its text and
// stays. Wine 8 does not show what a process paints into a child window whose
// parent belongs to another process, so the preview's parent here is the
// desktop window, which makes the child a window of the saver's own.
void previewErrorBox(Report& report, const ScenarioArguments&) {
    const HWND desktop = GetDesktopWindow();
    ChildProcess saver;
    HWND preview = launchWithWindow(report, saver, "/p " + handleText(desktop));
    if (!preview) {
        return;
    }
    const RECT area = clientRectOnScreen(preview);
    const RECT whole{0, 0, area.right - area.left, area.bottom - area.top};
    const ScreenImage expected =
        ScreenImage::renderMessageBox(whole.right, whole.bottom, whole, noDirect3DText);
    std::optional<ScreenImage> shown;
    const auto showsTheBox = [&] {
        shown = ScreenImage::capture(area);
        return shown->sameWithin(expected, whole);
    };
    const bool filled = pollUntil(showsTheBox, previewFillsMilliseconds);
    shown->saveBitmap("preview-error-box.bmp");
    report.expect(filled, "the preview window %s is filled with the box and the no-Direct3D text",
                  describeRect(area).c_str());
    pumpMessagesFor(settleMilliseconds);
    report.expect(showsTheBox(), "a moment later the box is where it was");
    PostMessageA(preview, WM_CLOSE, 0, 0);
    expectExitsWithZero(report, saver, "closing the preview window");
}

void previewPlaysNothing(Report& report, const ScenarioArguments&) {
    // The preview forces "Audio" on; it still must not play.
    if (!writeSoundChoice(report, SoundChoice{true, false, " "})) {
        return;
    }
    PreviewParent parent;
    ChildProcess saver;
    if (!launchPreview(report, saver, parent)) {
        return;
    }
    // Drawing shows the scene resources made, where the soundtrack would start.
    report.expect(waitForDebugLogLines(presentTraceMark, 1, windowAppearsMilliseconds),
                  "the preview draws frames");
    report.expect(presentsWhileWaiting(previewListenMilliseconds), "and goes on drawing");
    endByDestroyingParent(report, saver, parent);
    const RecordedSound sound = readRecording(report);
    report.expect(sound.soundingSeconds == 0, "the preview played nothing");
}

// The preview forces its own values and leaves the settings key alone: a first
// run of it does not make the key.
void previewStoresNothing(Report& report, const ScenarioArguments&) {
    report.expect(!settingsKeyExists(), "no settings key before the preview");
    PreviewParent parent;
    ChildProcess saver;
    if (!launchPreview(report, saver, parent)) {
        return;
    }
    pumpMessagesFor(settleMilliseconds);
    endByDestroyingParent(report, saver, parent);
    report.expect(!settingsKeyExists(), "no settings key after the preview");
}

// The preview draws through a device in its child window, the size of the
// parent's client area, and presents.
void previewDeviceLine(Report& report, const ScenarioArguments&) {
    PreviewParent parent;
    ChildProcess saver;
    if (!launchPreview(report, saver, parent)) {
        return;
    }
    expectDeviceLine(report, "HAL, windowed 152 x 112, X8R8G8B8 (22)");
    expectPresents(report);
    endByDestroyingParent(report, saver, parent);
}

int holdPreviewParent() {
    PreviewParent parent;
    pumpMessagesFor(parentHolderMilliseconds);
    return 0;
}

// The control panel that owns the preview's parent is killed: the saver's
// window goes with it without a message, and the saver must end by itself.
void previewOrphaned(Report& report, const ScenarioArguments&) {
    ChildProcess holder;
    if (!report.expect(holder.start(driverCommandLine("hold-preview-parent")),
                       "started a process that holds the preview parent")) {
        return;
    }
    HWND parent = nullptr;
    pollUntil([&] { return (parent = FindWindowA(parentClass, nullptr)) != nullptr; },
              windowAppearsMilliseconds);
    ChildProcess saver;
    if (!launchPreviewIn(report, saver, parent)) {
        return;
    }
    report.expect(waitForDebugLogLines(presentTraceMark, 1, windowAppearsMilliseconds),
                  "the preview draws frames");
    holder.kill();
    report.expect(!IsWindow(parent), "the parent went with its process");
    expectExitsWithZero(report, saver, "the parent's process was killed");
}
