#include "message_pump.h"
#include "saver_session.h"
#include "scenarios.h"

#include <cstring>
#include <string>

namespace {

constexpr char noDirect3DText[] =
    "Direct3D 8.0 could not be initialized.  Please install the latest version of DirectX.";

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

}  // namespace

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
