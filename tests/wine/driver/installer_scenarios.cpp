// The Windows installer, run silently as administrators deploy it: what it puts in
// place, what it changes in the registry, and what the uninstaller gives back.
#include "audio_check.h"
#include "child_process.h"
#include "flight_pictures.h"
#include "message_pump.h"
#include "registry_values.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "settings_registry.h"

#include <shlobj.h>
#include <windows.h>

#include <string>

namespace {

constexpr DWORD setupMilliseconds = 120000;
constexpr DWORD uninstallMilliseconds = 60000;
constexpr DWORD pollMilliseconds = 200;

constexpr char uninstallRoot[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr char uninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orbivane";
constexpr char previousSaver[] = "C:\\Savers\\previous.scr";
constexpr char setupPrefix[] = "Orbivane-Setup-";
constexpr DWORD userCameraChoice = 2;
constexpr DWORD flightGapMilliseconds = 2000;

struct InstalledPaths {
    std::string saver;
    std::string folder;
    std::string soundtrack;
    std::string uninstaller;
};

InstalledPaths installedPaths() {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    char programs[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programs);
    const std::string folder = std::string(programs) + "\\Orbivane";
    return {std::string(system) + "\\orbivane.scr", folder, folder + "\\orbivane-soundtrack.mp3",
            folder + "\\uninstall.exe"};
}

// The installer's file name beside this driver, "Orbivane-Setup-<version>.exe".
std::string findInstaller() {
    WIN32_FIND_DATAA found{};
    const std::string pattern = driverDirectory() + setupPrefix + "*.exe";
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return {};
    }
    FindClose(search);
    return found.cFileName;
}

std::string versionOf(const std::string& installerName) {
    const std::string::size_type start = sizeof setupPrefix - 1;
    const std::string::size_type dot = installerName.rfind(".exe");
    return dot == std::string::npos || dot < start ? std::string()
                                                   : installerName.substr(start, dot - start);
}

LONGLONG fileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        return -1;
    }
    return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool fileExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool runSilently(Report& report, const std::string& commandLine, const char* what) {
    ChildProcess process;
    if (!report.expect(process.start(commandLine), "%s starts: %s", what, commandLine.c_str())) {
        return false;
    }
    if (!report.expect(process.waitForExit(setupMilliseconds), "%s ends", what)) {
        return false;
    }
    return report.expect(process.exitCode() == 0, "%s exits with 0 (got %lu)", what,
                         process.exitCode());
}

bool install(Report& report) {
    const std::string installer = findInstaller();
    if (!report.expect(!installer.empty(), "an installer lies beside the driver")) {
        return false;
    }
    return runSilently(report, "\"" + driverDirectory() + installer + "\" /S", "silent install");
}

// The user's state before the first installation: a saver of their own and a
// setting the installer must keep.
void givePreviousState(bool withPreviousSaver) {
    if (withPreviousSaver) {
        writeRegistryText(HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE", previousSaver);
    } else {
        deleteRegistryValue(HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE");
    }
    writeRegistryNumber(HKEY_CURRENT_USER, settingsKeyPath, "Camera Settings", userCameraChoice);
}

// Started as the system starts the chosen saver: the installed copy with /s.
HWND startInstalledSaver(Report& report, ChildProcess& saver, const InstalledPaths& paths) {
    const std::string line = "\"" + paths.saver + "\" /s";
    if (!report.expect(saver.start(line), "started %s", line.c_str())) {
        return nullptr;
    }
    return waitForSaverWindow(report, saver, line.c_str());
}

// A user who never ran Orbivane before: the installer's "Default Audio" is the
// only value, so the first run stores the defaults, which play the soundtrack.
void expectInstalledSaverRuns(Report& report, const InstalledPaths& paths) {
    ChildProcess saver;
    HWND window = startInstalledSaver(report, saver, paths);
    if (!window) {
        return;
    }
    const RECT screen = monitorRectOf(window);
    const ScreenImage first = settledPicture(report, screen);
    pumpMessagesFor(flightGapMilliseconds);
    const double changed = changedShare(first, ScreenImage::capture(screen));
    report.expect(changed >= 0.01, "the installed saver flies: %.1f%% of pixels changed",
                  100 * changed);
    report.expect(listenFor(soundedOverTwoSeconds, listenMilliseconds),
                  "the installed soundtrack played for over 2 s");
    postKeyPress(window);
    expectExitsWithZero(report, saver, "a key press");
    readRecording(report);
}

void expectText(Report& report, HKEY root, const char* key, const char* name,
                const std::string& expected) {
    std::string text;
    const bool read = readRegistryText(root, key, name, text);
    report.expect(read && text == expected, "\"%s\" is \"%s\" (read: %s)", name, expected.c_str(),
                  read ? text.c_str() : "missing");
}

void expectUserSettingKept(Report& report, const char* when) {
    DWORD camera = 0;
    const bool read = readRegistryNumber(HKEY_CURRENT_USER, settingsKeyPath, "Camera Settings", camera);
    report.expect(read && camera == userCameraChoice, "%s (\"Camera Settings\" %lu)", when,
                  camera);
}

void expectFilesInPlace(Report& report, const InstalledPaths& paths) {
    const LONGLONG built = fileSize(driverDirectory() + "orbivane.scr");
    report.expect(built > 0 && fileSize(paths.saver) == built,
                  "the saver is in the system folder, whole: %s", paths.saver.c_str());
    report.expect(fileSize(paths.soundtrack) > 0, "the soundtrack is in place: %s",
                  paths.soundtrack.c_str());
    report.expect(fileExists(paths.uninstaller), "the uninstaller is in place: %s",
                  paths.uninstaller.c_str());
}

void expectRegistration(Report& report, const InstalledPaths& paths) {
    const HKEY machine = HKEY_LOCAL_MACHINE;
    expectText(report, machine, uninstallKey, "DisplayName", "Orbivane");
    expectText(report, machine, uninstallKey, "DisplayVersion", versionOf(findInstaller()));
    expectText(report, machine, uninstallKey, "Publisher", "Vantorel");
    expectText(report, machine, uninstallKey, "DisplayIcon", paths.saver + ",0");
    expectText(report, machine, uninstallKey, "UninstallString", "\"" + paths.uninstaller + "\"");
    expectText(report, machine, uninstallKey, "QuietUninstallString",
               "\"" + paths.uninstaller + "\" /S");
    DWORD size = 0;
    const bool sized = readRegistryNumber(machine, uninstallKey, "EstimatedSize", size);
    report.expect(sized && size > 0, "\"EstimatedSize\" is %lu KB", size);
}

void expectInstalled(Report& report, const InstalledPaths& paths) {
    expectFilesInPlace(report, paths);
    const HKEY user = HKEY_CURRENT_USER;
    expectText(report, user, settingsKeyPath, "Default Audio", paths.soundtrack);
    expectText(report, user, desktopKeyPath, "SCRNSAVE.EXE", paths.saver);
    expectText(report, user, desktopKeyPath, "ScreenSaveActive", "1");
    expectUserSettingKept(report, "the installation keeps the user's settings");
    expectRegistration(report, paths);
}

bool uninstalled(const InstalledPaths& paths) {
    return !registryKeyExists(HKEY_LOCAL_MACHINE, uninstallKey) && !fileExists(paths.saver) &&
           !fileExists(paths.folder);
}

// The uninstaller hands over to a copy of itself and returns at once, so the
// effects are awaited.
bool uninstall(Report& report, const InstalledPaths& paths) {
    std::string quiet;
    if (!report.expect(readRegistryText(HKEY_LOCAL_MACHINE, uninstallKey, "QuietUninstallString",
                                        quiet),
                       "the quiet uninstall command is registered")) {
        return false;
    }
    if (!runSilently(report, quiet, "silent uninstall")) {
        return false;
    }
    for (DWORD waited = 0; waited < uninstallMilliseconds && !uninstalled(paths);
         waited += pollMilliseconds) {
        Sleep(pollMilliseconds);
    }
    return report.expect(uninstalled(paths),
                         "the files, the folder and the registration are gone");
}

void expectPreviousSaverBack(Report& report, bool withPreviousSaver) {
    if (withPreviousSaver) {
        expectText(report, HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE", previousSaver);
    } else {
        report.expect(!registryValueExists(HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE"),
                      "no \"SCRNSAVE.EXE\" again, as before the installation");
    }
}

void expectSettingsKept(Report& report) {
    expectUserSettingKept(report, "a silent uninstall keeps the user's settings");
    report.expect(!registryValueExists(HKEY_CURRENT_USER, settingsKeyPath, "Default Audio"),
                  "\"Default Audio\", which named the removed soundtrack, is gone");
}

int countOrbivaneEntries() {
    HKEY root = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, uninstallRoot, 0, KEY_READ | KEY_WOW64_64KEY, &root) !=
        ERROR_SUCCESS) {
        return 0;
    }
    int count = 0;
    char name[256];
    constexpr DWORD enoughEntries = 10000;
    for (DWORD index = 0; index < enoughEntries; ++index) {
        DWORD length = sizeof name;
        if (RegEnumKeyExA(root, index, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        std::string displayName;
        const std::string path = std::string(uninstallRoot) + "\\" + name;
        if (readRegistryText(HKEY_LOCAL_MACHINE, path.c_str(), "DisplayName", displayName) &&
            displayName == "Orbivane") {
            ++count;
        }
    }
    RegCloseKey(root);
    return count;
}

}  // namespace

// Arguments: "install", "uninstall", "uninstall-without-previous", "upgrade"
// or "run-installed".
void installerScenario(Report& report, const ScenarioArguments& arguments) {
    const std::string step = arguments.empty() ? "install" : arguments[0];
    const bool withPreviousSaver = step != "uninstall-without-previous";
    const InstalledPaths paths = installedPaths();
    if (step == "run-installed") {
        deleteRegistryValue(HKEY_CURRENT_USER, settingsKeyPath, "Camera Settings");
        if (install(report)) {
            expectText(report, HKEY_CURRENT_USER, settingsKeyPath, "Default Audio", paths.soundtrack);
            expectInstalledSaverRuns(report, paths);
        }
        return;
    }
    givePreviousState(withPreviousSaver);
    if (!install(report)) {
        return;
    }
    expectInstalled(report, paths);
    if (step == "upgrade") {
        if (!install(report)) {
            return;
        }
        expectInstalled(report, paths);
        report.expect(countOrbivaneEntries() == 1, "one uninstall entry after the upgrade (%d)",
                      countOrbivaneEntries());
    }
    if (step == "install") {
        return;
    }
    if (!uninstall(report, paths)) {
        return;
    }
    expectPreviousSaverBack(report, withPreviousSaver);
    expectSettingsKept(report);
}
