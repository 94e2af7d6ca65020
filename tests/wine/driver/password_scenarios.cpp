// The screen-saver password of the Windows 95/98/Me family. Wine reports that
// family to one program through its AppDefaults; test doubles of "PASSWORD.CPL"
// and "MPR.DLL" answer from a file and log every call.
#include "../password_component/password_log.h"
#include "message_pump.h"
#include "registry_values.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "screen_image.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr char appDefaultsKey[] = "Software\\Wine\\AppDefaults\\orbivane.scr";
constexpr char appOverridesKey[] = "Software\\Wine\\AppDefaults\\orbivane.scr\\DllOverrides";
constexpr char savedSaverFolder[] = "C:\\orbivane-password\\saver";
constexpr DWORD checkMilliseconds = 15000;
// A bound: after a rejected password the devices are made again, and on a busy
// machine the first new frame can take seconds.
constexpr DWORD drawsAgainMilliseconds = 15000;

std::vector<std::string> loggedCalls() {
    std::vector<std::string> lines;
    std::ifstream log(passwordLogFile);
    for (std::string line; std::getline(log, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

void writeAnswer(bool accept) {
    std::ofstream(passwordAnswerFile, std::ios::trunc) << (accept ? '1' : '0');
}

bool preparePasswordFolder(Report& report) {
    CreateDirectoryA(passwordTestFolder, nullptr);
    DeleteFileA(passwordLogFile);
    return report.expect(GetFileAttributesA(passwordTestFolder) != INVALID_FILE_ATTRIBUTES,
                         "the test folder %s exists", passwordTestFolder);
}

// The system's password component and the user's choice to use it.
bool installPasswordCheck(Report& report) {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string target = std::string(system) + "\\PASSWORD.CPL";
    const std::string source = driverDirectory() + "test_password.cpl";
    writeRegistryNumber(HKEY_CURRENT_USER, desktopKeyPath, "ScreenSaveUsePassword", 1);
    writeAnswer(false);
    return report.expect(CopyFileA(source.c_str(), target.c_str(), FALSE) != 0,
                         "the test PASSWORD.CPL is in %s", target.c_str());
}

bool waitForChecks(std::size_t count) {
    return pollUntil([count] { return loggedCalls().size() >= count; }, checkMilliseconds);
}

void expectDrawing(Report& report, HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    const ScreenImage before = ScreenImage::capture(area);
    const RECT whole{0, 0, before.width(), before.height()};
    const bool changed = pollUntil(
        [&] { return !before.sameWithin(ScreenImage::capture(area), whole); },
        drawsAgainMilliseconds);
    report.expect(changed, "the saver draws again (the picture changes within %lu ms)",
                  drawsAgainMilliseconds);
}

void rejectedThenAccepted(Report& report, ChildProcess& saver, HWND window) {
    postKeyPress(window);
    report.expect(waitForChecks(1), "a key press asks for the password");
    if (!expectStillRunning(report, saver, "a rejected password")) {
        return;
    }
    const std::vector<std::string> calls = loggedCalls();
    report.expect(calls.size() == 1, "the check ran once (%lu calls)",
                  static_cast<unsigned long>(calls.size()));
    expectDrawing(report, window);

    writeAnswer(true);
    postKeyPress(window);
    expectExitsWithZero(report, saver, "an accepted password");
    report.expect(loggedCalls().size() == 2, "the second key press asked once more");
}

}  // namespace

// Argument "win98": Wine reports the Windows 98 family to the saver; "current":
// it does not, and the same prefix ends on the first key without asking.
void passwordCheck(Report& report, const ScenarioArguments& arguments) {
    const bool legacy = !arguments.empty() && arguments[0] == "win98";
    if (legacy) {
        writeRegistryText(HKEY_CURRENT_USER, appDefaultsKey, "Version", "win98");
    }
    if (!preparePasswordFolder(report) || !installPasswordCheck(report)) {
        return;
    }
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/s");
    if (!window) {
        return;
    }
    pumpMessagesFor(settleMilliseconds);
    if (legacy) {
        rejectedThenAccepted(report, saver, window);
        return;
    }
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
    report.expect(loggedCalls().empty(), "no password was asked for");
}

// "/a:<hwnd>" opens the system's password-change dialog owned by that window;
// the test MPR.DLL lies beside a copy of the saver and is loaded in place of
// Wine's own.
void passwordChange(Report& report, const ScenarioArguments&) {
    if (!preparePasswordFolder(report)) {
        return;
    }
    CreateDirectoryA(savedSaverFolder, nullptr);
    const std::string folder = std::string(savedSaverFolder) + "\\";
    const bool copied =
        CopyFileA((driverDirectory() + "orbivane.scr").c_str(), (folder + "orbivane.scr").c_str(),
                  FALSE) &&
        CopyFileA((driverDirectory() + "test_mpr.dll").c_str(), (folder + "MPR.DLL").c_str(), FALSE);
    if (!report.expect(copied, "the saver and the test MPR.DLL are in %s", savedSaverFolder)) {
        return;
    }
    writeRegistryText(HKEY_CURRENT_USER, appOverridesKey, "mpr", "native");

    HWND owner = CreateWindowExA(0, "STATIC", "password owner", WS_OVERLAPPED, 0, 0, 100, 100,
                                 nullptr, nullptr, nullptr, nullptr);
    const DWORD ownerNumber = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(owner));
    ChildProcess saver;
    const std::string line = "\"" + folder + "orbivane.scr\" /a:" + std::to_string(ownerNumber);
    if (!report.expect(saver.start(line), "started %s", line.c_str())) {
        return;
    }
    expectExitsWithZero(report, saver, "the password change");
    const std::string expected = "PwdChangePasswordA SCRSAVE " + std::to_string(ownerNumber) + " 0 0";
    const std::vector<std::string> calls = loggedCalls();
    report.expect(calls.size() == 1 && calls[0] == expected, "the log holds \"%s\" (got \"%s\")",
                  expected.c_str(), calls.empty() ? "nothing" : calls[0].c_str());
    DestroyWindow(owner);
}
