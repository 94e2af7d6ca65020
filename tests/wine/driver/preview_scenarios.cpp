#include "flight_pictures.h"
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"

#include <string>

namespace {

constexpr char parentClass[] = "OrbivaneTestPreviewParent";
// Long enough for the preview to report its frame rate, even on a busy machine.
constexpr DWORD previewFramesMilliseconds = 8000;
// The size of the display control panel's preview area.
constexpr RECT parentClientArea{100, 100, 252, 212};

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
    std::string handleText() const {
        return std::to_string(static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(window_)));
    }
    void destroy() {
        if (window_) {
            DestroyWindow(window_);
            window_ = nullptr;
        }
    }

private:
    HWND window_ = nullptr;
};

HWND launchPreview(Report& report, ChildProcess& saver, const PreviewParent& parent) {
    if (!report.expect(parent.window() != nullptr, "created the preview parent window")) {
        return nullptr;
    }
    if (!startSaver(report, saver, "/p " + parent.handleText())) {
        return nullptr;
    }
    HWND child = nullptr;
    pollUntil(
        [&] {
            child = childSaverWindow(parent.window());
            return child != nullptr || !saver.running();
        },
        windowAppearsMilliseconds);
    report.expect(child != nullptr, "a visible %s child appears in the parent", saverWindowClass);
    return child;
}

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

// Wine shows no Direct3D output in a child of another process's window (the
// child has no X drawable there), so the runner judges the preview's frames
// by the saver's debugger output; the picture is kept for a person to see.
void previewFrames(Report& report, const ScenarioArguments&) {
    PreviewParent parent;
    ChildProcess saver;
    HWND child = launchPreview(report, saver, parent);
    if (!child) {
        return;
    }
    pumpMessagesFor(previewFramesMilliseconds);
    keep(report, captureScreen(clientRectOnScreen(parent.window())), "preview");
    report.expect(saver.running(), "the preview still runs after %lu ms",
                  previewFramesMilliseconds);
    endByDestroyingParent(report, saver, parent);
}
