/*
 * Runs the saver with "/t" and checks it as an ordinary window: its frame and position, how it
 * closes, and which input it must survive. Each scenario starts its own child process, gives up if
 * no window comes back, and ends by asking the saver to close and expecting exit code zero.
 * Scenarios share only the constants and the centre helper.
 */
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"

namespace {

// Compared with the style after requestedStyle has filtered it, while the failure text prints the
// unfiltered style, so the two numbers in a message may differ in more bits than the one at fault.
constexpr DWORD windowedStyle = WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// Screen coordinates of the client area without frame or caption: 650 - 50 = 600 wide and 450 - 50
// = 400 high.
constexpr RECT windowedClientArea{50, 50, 650, 450};
// A poll: generous, since a saver drawing its flight on a busy machine answers slowly.
constexpr DWORD cursorSettleMilliseconds = 10000;

// For the expected client area this gives (350, 250), a point well inside the window.
POINT centreOf(const RECT& rect) {
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace

void windowedLayout(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    const WindowFacts facts = describeWindow(window);
    report.expect(facts.title == saverTitle, "title is \"%s\" (got \"%s\")", saverTitle,
                  facts.title.c_str());
    report.expect(requestedStyle(facts.style) == windowedStyle, "style is 0x%08lX (got 0x%08lX)",
                  windowedStyle, facts.style);
    report.expect(!(facts.extendedStyle & WS_EX_TOPMOST), "not top-most (extended style 0x%08lX)",
                  facts.extendedStyle);
    report.expect(facts.owner == nullptr, "has no owner");
    report.expect(sameRect(facts.clientOnScreen, windowedClientArea),
                  "client area on screen is %s (got %s)",
                  describeRect(windowedClientArea).c_str(),
                  describeRect(facts.clientOnScreen).c_str());

    // The class cursor shows over the window: this also proves the cursor probe
    // can see a cursor, which the full-screen scenario relies on.
    const POINT centre = centreOf(facts.clientOnScreen);
    // The cursor has to be over the client area before polling, or its visibility would say
    // nothing about this window.
    SetCursorPos(centre.x, centre.y);
    report.expect(pollUntil(cursorVisible, cursorSettleMilliseconds),
                  "a cursor shows over the windowed saver");

    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitsWithZero(report, saver, "WM_CLOSE");
}

// Takes the route of the system menu's Close command instead of posting WM_CLOSE directly.
void windowedSystemClose(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    expectExitsWithZero(report, saver, "WM_SYSCOMMAND SC_CLOSE");
}

// Each group of input is followed by its own still-running check, so a failure names the input
// that ended the saver.
void windowedIgnoresInput(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    postKeyPress(window);
    expectStillRunning(report, saver, "a key press");
    postButtonClick(window, WM_LBUTTONDOWN);
    postButtonClick(window, WM_RBUTTONDOWN);
    postButtonClick(window, WM_MBUTTONDOWN);
    expectStillRunning(report, saver, "left, right and middle clicks");
    // The positions run from (20, 10) to (160, 80), each different from the last, so every message
    // reports real movement.
    for (LONG step = 1; step <= 8; ++step) {
        postMouseMove(window, POINT{step * 20, step * 10});
    }
    expectStillRunning(report, saver, "eight mouse moves");
    postActivationLoss(window);
    expectStillRunning(report, saver, "losing activation");
    const POINT centre = centreOf(clientRectOnScreen(window));
    // A real click lands on whatever lies under the cursor, so the cursor moves over the window
    // first.
    SetCursorPos(centre.x, centre.y);
    sendRealKeyPress();
    sendRealClick();
    expectStillRunning(report, saver, "a real key press and click");

    // Closing at the end shows that the saver still handles messages after all the ignored input.
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitsWithZero(report, saver, "WM_CLOSE");
}
