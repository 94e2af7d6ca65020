#include "flight_pictures.h"
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "settings_registry.h"

namespace {
// Long enough for the camera to have moved on visibly.
constexpr DWORD flightGapMilliseconds = 4000;
}  // namespace

void flightWindowed(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    const RECT client = clientRectOnScreen(window);
    const Screenshot first = settledShot(report, client);
    pumpMessagesFor(flightGapMilliseconds);
    const Screenshot later = captureScreen(client);
    keep(report, first, "windowed-first");
    keep(report, later, "windowed-later");

    const int stars = countPixels(first, bright);
    report.expect(stars >= 100, "a star field: %d bright pixels", stars);
    // The flight starts with Jupiter in view, some 650 pixels of its colour;
    // without the planets (its glow alone) there are none.
    const int jupiter = largestPatch(later, jupiterFace);
    report.expect(jupiter >= 150, "Jupiter's face: a patch of %d orange-brown pixels", jupiter);
    const double changed = changedShare(first, later);
    report.expect(changed >= 0.01, "the view changes as the camera flies: %.1f%% of pixels",
                  100 * changed);

    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitsWithZero(report, saver, "WM_CLOSE");
}

// The yellow text sits in the top-left corner; the band below it is the
// same sky without it.
void flightFrameRate(Report& report, const ScenarioArguments&) {
    // A stored camera choice makes the key count as the user's, not a first run.
    report.expect(plantSettingsNumber("Camera Settings", 1) && plantSettingsNumber("FPS", 1),
                  "planted \"Camera Settings\" = 1 and \"FPS\" = 1");
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    const Screenshot shot = settledShot(report, clientRectOnScreen(window));
    keep(report, shot, "frame-rate");
    const int text = countPixels(shot, RECT{0, 0, 80, 16}, yellow);
    const int below = countPixels(shot, RECT{0, 20, 80, 36}, yellow);
    report.expect(text >= 25 && text > 4 * below,
                  "yellow frame-rate text at the top left: %d yellow pixels there, %d below", text,
                  below);
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitsWithZero(report, saver, "WM_CLOSE");
}

void flightFullScreen(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/s");
    if (!window) {
        return;
    }
    const RECT monitor = monitorRectOf(window);
    const Screenshot shot = settledShot(report, monitor);
    keep(report, shot, "full-screen");
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double x = 0.5 * (quadrant % 2), y = 0.5 * (quadrant / 2);
        const int stars = countPixels(shot, shotRect(shot, x, y, x + 0.5, y + 0.5), bright);
        report.expect(stars >= 10, "quadrant %d of the screen is drawn: %d bright pixels", quadrant,
                      stars);
    }
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
}
