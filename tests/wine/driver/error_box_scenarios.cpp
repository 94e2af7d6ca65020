#include "message_pump.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "screen_image.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

struct MessageBoxSearch {
    DWORD processId;
    HWND found;
};

bool hasClass(HWND window, const char* className) {
    char name[64];
    return GetClassNameA(window, name, sizeof name) > 0 && std::strcmp(name, className) == 0;
}

// Message boxes are dialogs of the system's dialog class.
BOOL CALLBACK findProcessMessageBox(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<MessageBoxSearch*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search->processId || !IsWindowVisible(window) || !hasClass(window, "#32770")) {
        return TRUE;
    }
    search->found = window;
    return FALSE;
}

// The box's text is its longest static control; the icon is a static without text.
BOOL CALLBACK collectLongestStaticText(HWND window, LPARAM context) {
    auto* text = reinterpret_cast<std::string*>(context);
    char buffer[512];
    if (hasClass(window, "Static") && GetWindowTextA(window, buffer, sizeof buffer) > 0 &&
        std::strlen(buffer) > text->size()) {
        *text = buffer;
    }
    return TRUE;
}

HWND waitForMessageBox(ChildProcess& saver) {
    MessageBoxSearch search{saver.id(), nullptr};
    pollUntil(
        [&] {
            EnumWindows(findProcessMessageBox, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr || !saver.running();
        },
        windowAppearsMilliseconds);
    return search.found;
}

constexpr int boxWidth = 300;
constexpr int boxHeight = 150;
constexpr DWORD boxAppearsMilliseconds = 10000;
constexpr DWORD betweenPicturesMilliseconds = 1000;

struct BoxPicture {
    RECT box;
    ScreenImage image;
};

// Waits for a picture of the area that shows the whole box and nothing else lit,
// somewhere other than `notAt`. The box may be caught half repainted, so a
// picture that does not show it whole is taken again.
std::optional<BoxPicture> catchBox(const RECT& area, const RECT& notAt) {
    std::optional<BoxPicture> caught;
    pollUntil(
        [&] {
            ScreenImage image = ScreenImage::capture(area);
            RECT box = image.nonBlackBounds();
            InflateRect(&box, 1, 1);  // its frame is black
            if (box.right - box.left != boxWidth || box.bottom - box.top != boxHeight ||
                sameRect(box, notAt)) {
                return false;
            }
            caught = BoxPicture{box, image};
            return true;
        },
        boxAppearsMilliseconds);
    return caught;
}

bool expectBoxWithText(Report& report, const BoxPicture& picture, const std::string& name) {
    const ScreenImage& image = picture.image;
    const ScreenImage expected =
        ScreenImage::renderMessageBox(image.width(), image.height(), picture.box, noDirect3DText);
    image.saveBitmap(name);
    return report.expect(image.sameWithin(expected, RECT{0, 0, image.width(), image.height()}),
                         "%s: the box at %s shows the no-Direct3D text on black, pixel for pixel",
                         name.c_str(), describeRect(picture.box).c_str());
}

}  // namespace

// Where each saver window shows its box, in screen coordinates: the windowed
// mode's client area, or each full-screen window, which covers its monitor.
std::vector<RECT> boxAreas(const ChildProcess& saver, HWND first, bool windowed) {
    if (windowed) {
        return {clientRectOnScreen(first)};
    }
    std::vector<RECT> areas;
    for (HWND window : topLevelSaverWindows(saver.id())) {
        areas.push_back(describeWindow(window).windowRect);
    }
    return areas;
}

namespace {

// Where "moved" puts the window: on the second monitor of the two-head display.
constexpr POINT secondMonitorPlace{1100, 60};

// The windowed box keeps showing after its window is moved to another monitor.
void expectBoxAfterMove(Report& report, HWND window) {
    SetWindowPos(window, nullptr, secondMonitorPlace.x, secondMonitorPlace.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT frame{};
    const bool moved = pollUntil(
        [&] { return GetWindowRect(window, &frame) && frame.left == secondMonitorPlace.x; },
        windowAppearsMilliseconds);
    if (!report.expect(moved, "the window moved to (%ld,%ld)", secondMonitorPlace.x,
                       secondMonitorPlace.y)) {
        return;
    }
    const RECT area = clientRectOnScreen(window);
    const std::optional<BoxPicture> picture = catchBox(area, RECT{});
    if (!report.expect(picture.has_value(), "moved to %s, the window shows its box on black",
                       describeRect(area).c_str())) {
        ScreenImage::capture(area).saveBitmap("error-box-moved-seen.bmp");
        return;
    }
    expectBoxWithText(report, *picture, "error-box-moved.bmp");
}

}  // namespace

// The error box of a saver mode drifts over each black window: two pictures a
// second apart show it whole, with its text, at two places. Arguments: /s or /t,
// and for /t "moved" to move the window to the second monitor afterwards.
void saverErrorBox(Report& report, const ScenarioArguments& arguments) {
    const bool windowed = !arguments.empty() && arguments[0] == "/t";
    const bool moveAfter = windowed && arguments.size() == 2 && arguments[1] == "moved";
    const bool known = windowed ? arguments.size() == 1 || moveAfter
                                : arguments.size() == 1 && arguments[0] == "/s";
    if (!report.expect(known, "mode given (/s, /t or /t moved)")) {
        return;
    }
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, arguments[0]);
    if (!window) {
        return;
    }
    pumpMessagesFor(settleMilliseconds);  // every monitor's window is there
    const std::vector<RECT> areas = boxAreas(saver, window, windowed);
    std::vector<RECT> firstBoxes;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::optional<BoxPicture> first = catchBox(areas[i], RECT{});
        report.expect(first.has_value(), "a %d by %d box shows on black in %s", boxWidth,
                      boxHeight, describeRect(areas[i]).c_str());
        if (first) {
            expectBoxWithText(report, *first, "error-box-" + std::to_string(i + 1) + "-1.bmp");
        }
        firstBoxes.push_back(first ? first->box : RECT{});
    }
    pumpMessagesFor(betweenPicturesMilliseconds);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const std::optional<BoxPicture> second = catchBox(areas[i], firstBoxes[i]);
        report.expect(second.has_value(), "a second later the box in %s shows elsewhere",
                      describeRect(areas[i]).c_str());
        if (second) {
            expectBoxWithText(report, *second, "error-box-" + std::to_string(i + 1) + "-2.bmp");
        }
    }
    if (moveAfter) {
        expectBoxAfterMove(report, window);
    }
    if (windowed) {
        PostMessageA(window, WM_CLOSE, 0, 0);
        expectExitsWithZero(report, saver, "WM_CLOSE");
    } else {
        postKeyPress(window);
        expectExitsWithZero(report, saver, "a key press");
    }
}

// The settings mode on a system without Direct3D 8 shows the error's text in a
// message box instead of the dialog, and ends when it is closed.
void settingsErrorBox(Report& report, const ScenarioArguments&) {
    ChildProcess saver;
    if (!startSaver(report, saver, "/c")) {
        return;
    }
    const HWND box = waitForMessageBox(saver);
    if (!report.expect(box != nullptr, "a message box appears")) {
        return;
    }
    char caption[256] = {};
    GetWindowTextA(box, caption, sizeof caption);
    report.expect(std::strcmp(caption, saverTitle) == 0, "its caption is \"%s\" (got \"%s\")",
                  saverTitle, caption);
    std::string text;
    EnumChildWindows(box, collectLongestStaticText, reinterpret_cast<LPARAM>(&text));
    report.expect(text == noDirect3DText, "its text is the no-Direct3D text (got \"%s\")",
                  text.c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    expectExitsWithZero(report, saver, "closing the message box");
}
