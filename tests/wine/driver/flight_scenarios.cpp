#include "debug_log.h"
#include "flight_pictures.h"
#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "settings_registry.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Long enough for the camera to have moved on visibly.
constexpr DWORD flightGapMilliseconds = 4000;
constexpr DWORD windowsAppearMilliseconds = 30000;
// Flight 1, a minute in: Venus near, on one screen or on both.
constexpr char pinnedMoment[] = "60";
constexpr char pinnedMomentMark[] = "pinned moment drawn";
// Well beyond the few hundred frames of the run-up on a loaded machine.
constexpr DWORD pinnedMomentMilliseconds = 180000;

// A stored camera choice makes the key count as the user's, not a first run.
bool plantUserSettings(Report& report, const char* name, DWORD value) {
    return report.expect(plantSettingsNumber("Camera Settings", 1) &&
                             plantSettingsNumber(name, value),
                         "planted \"Camera Settings\" = 1 and \"%s\" = %lu", name, value);
}

void closeWindowed(Report& report, ChildProcess& saver, HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitsWithZero(report, saver, "WM_CLOSE");
}

// Both screens' pictures reduced to the same coarse grid of brightness and
// compared: 1 for the same picture at two sizes, near 0 for unrelated skies.
double sameViewLikeness(const ScreenImage& a, const ScreenImage& b) {
    constexpr int columns = 32, rows = 24;
    std::vector<double> cellsA, cellsB;
    for (const ScreenImage* picture : {&a, &b}) {
        std::vector<double>& cells = picture == &a ? cellsA : cellsB;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const RECT cell = pictureRect(*picture, double(column) / columns, double(row) / rows,
                                              double(column + 1) / columns, double(row + 1) / rows);
                cells.push_back(countPixels(*picture, cell, bright));
            }
        }
    }
    double meanA = 0, meanB = 0;
    for (std::size_t i = 0; i < cellsA.size(); ++i) {
        meanA += cellsA[i] / cellsA.size();
        meanB += cellsB[i] / cellsB.size();
    }
    double cross = 0, spreadA = 0, spreadB = 0;
    for (std::size_t i = 0; i < cellsA.size(); ++i) {
        cross += (cellsA[i] - meanA) * (cellsB[i] - meanB);
        spreadA += (cellsA[i] - meanA) * (cellsA[i] - meanA);
        spreadB += (cellsB[i] - meanB) * (cellsB[i] - meanB);
    }
    return spreadA > 0 && spreadB > 0 ? cross / std::sqrt(spreadA * spreadB) : 0;
}

}  // namespace

void flightWindowed(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    const RECT client = clientRectOnScreen(window);
    const ScreenImage first = settledPicture(report, client);
    pumpMessagesFor(flightGapMilliseconds);
    const ScreenImage later = ScreenImage::capture(client);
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
    closeWindowed(report, saver, window);
}

// The yellow text sits in the top-left corner; the band below it is the
// same sky without it.
void flightFrameRate(Report& report, const ScenarioArguments&) {
    plantUserSettings(report, "FPS", 1);
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return;
    }
    const ScreenImage picture = settledPicture(report, clientRectOnScreen(window));
    keep(report, picture, "frame-rate");
    const int text = countPixels(picture, RECT{0, 0, 80, 16}, yellow);
    const int below = countPixels(picture, RECT{0, 20, 80, 36}, yellow);
    report.expect(text >= 25 && text > 4 * below,
                  "yellow frame-rate text at the top left: %d yellow pixels there, %d below", text,
                  below);
    closeWindowed(report, saver, window);
}

void flightFullScreen(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/s");
    if (!window) {
        return;
    }
    const ScreenImage picture = settledPicture(report, monitorRectOf(window));
    keep(report, picture, "full-screen");
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        const double x = 0.5 * (quadrant % 2), y = 0.5 * (quadrant / 2);
        const int stars = countPixels(picture, pictureRect(picture, x, y, x + 0.5, y + 0.5), bright);
        report.expect(stars >= 10, "quadrant %d of the screen is drawn: %d bright pixels", quadrant,
                      stars);
    }
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
}

// Arguments: "wide" (the default one view across both screens) or "same"
// ("AllScreensSame": the whole view on each). The moment is pinned, so the
// likeness of the two screens is that of one chosen moment on every run.
void flightTwoMonitors(Report& report, const ScenarioArguments& arguments) {
    const bool same = !arguments.empty() && arguments[0] == "same";
    if (same) {
        plantUserSettings(report, "AllScreensSame", 1);
    }
    SetEnvironmentVariableA("ORBIVANE_PINNED_TIME", pinnedMoment);
    ChildProcess saver;
    HWND first = launchWithWindow(report, saver, "/s");
    SetEnvironmentVariableA("ORBIVANE_PINNED_TIME", nullptr);
    if (!first) {
        return;
    }
    std::vector<HWND> windows;
    pollUntil([&] { return (windows = topLevelSaverWindows(saver.id())).size() >= 2; },
              windowsAppearMilliseconds);
    if (!report.expect(windows.size() == 2, "one saver window per monitor (got %u)",
                       static_cast<unsigned>(windows.size())) ||
        !report.expect(waitForDebugLogLines(pinnedMomentMark, 1, pinnedMomentMilliseconds),
                       "the saver drew the pinned moment on both monitors")) {
        return;
    }
    RECT both{};
    for (HWND window : windows) {
        const RECT monitor = monitorRectOf(window);
        UnionRect(&both, &both, &monitor);
    }
    const ScreenImage desktop = ScreenImage::capture(both);
    std::vector<ScreenImage> pictures;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        RECT monitor = monitorRectOf(windows[i]);
        OffsetRect(&monitor, -both.left, -both.top);
        pictures.push_back(desktop.cropped(monitor));
        keep(report, pictures[i], (std::string(same ? "same-" : "wide-") + std::to_string(i + 1)).c_str());
        report.expect(countPixels(pictures[i], bright) >= 100, "monitor %u shows the flight",
                      static_cast<unsigned>(i + 1));
    }
    const double likeness = sameViewLikeness(pictures[0], pictures[1]);
    if (same) {
        report.expect(likeness > 0.6, "both monitors show the same view (likeness %.2f)", likeness);
    } else {
        report.expect(likeness < 0.3, "the monitors show two parts of one view (likeness %.2f)",
                      likeness);
    }
    postKeyPress(first);
    expectExitsWithZero(report, saver, "a key press");
}

// A preview whose parent is the desktop window: the child is then the saver's
// own, which Wine shows (it shows nothing drawn into another process's window).
void previewTitle(Report& report, const ScenarioArguments&) {
    const std::string desktop = std::to_string(
        static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(GetDesktopWindow())));
    ChildProcess saver;
    HWND preview = launchWithWindow(report, saver, "/p " + desktop);
    if (!preview) {
        return;
    }
    const ScreenImage picture = settledPicture(report, clientRectOnScreen(preview));
    keep(report, picture, "preview-title");
    // "VANTOREL" at 0.17 W, 0.3 H and "ORBIVANE" at 0.07 W, 0.55 H, against
    // a band of sky lower down.
    const int first = countPixels(picture, pictureRect(picture, 0.15, 0.29, 0.6, 0.33), lightGrey);
    const int second = countPixels(picture, pictureRect(picture, 0.05, 0.54, 0.5, 0.58), lightGrey);
    const int sky = countPixels(picture, pictureRect(picture, 0.15, 0.8, 0.6, 0.84), lightGrey);
    report.expect(first >= 30 && first > 3 * sky, "the title's first line: %d grey pixels, sky %d",
                  first, sky);
    report.expect(second >= 30 && second > 3 * sky, "the title's second line: %d grey pixels",
                  second);
    closeWindowed(report, saver, preview);
}
