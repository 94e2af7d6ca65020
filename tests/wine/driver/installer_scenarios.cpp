// The Windows installer, run silently as administrators deploy it: what it puts in
// place, what it changes in the registry, what the per-user step gives a user who
// logs on later, and what the uninstaller gives back.
#include "audio_check.h"
#include "child_process.h"
#include "flight_pictures.h"
#include "installer_session.h"
#include "installer_traces.h"
#include "message_pump.h"
#include "registry_values.h"
#include "saver_input.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"
#include "settings_registry.h"

#include <windows.h>

#include <string>

namespace {

constexpr char previousSaver[] = "C:\\Savers\\previous.scr";
constexpr char saverPickedSince[] = "C:\\Savers\\picked-since.scr";
constexpr DWORD userCameraChoice = 2;
constexpr DWORD flightGapMilliseconds = 2000;

// What a user had before the first installation.
struct UserBefore {
    const char* saver;             // "SCRNSAVE.EXE"; nullptr: none chosen
    const char* saverActive;       // "ScreenSaveActive"; nullptr: missing
    bool ranTheSaver;              // has a setting of their own
    const char* wineVersion;       // Wine's "Version" for the saver; nullptr: no Wine key
};

// Had their own saver switched off, ran Orbivane before, has a Wine setting of
// the saver's; and one who never had any of it.
constexpr UserBefore settledUser{previousSaver, "0", true, "win10"};
constexpr UserBefore freshUser{nullptr, nullptr, false, nullptr};

void plantDesktopValue(const char* name, const char* text) {
    if (text) {
        writeRegistryText(HKEY_CURRENT_USER, desktopKeyPath, name, text);
    } else {
        deleteRegistryValue(HKEY_CURRENT_USER, desktopKeyPath, name);
    }
}

void plantUser(const UserBefore& user) {
    plantDesktopValue("SCRNSAVE.EXE", user.saver);
    plantDesktopValue("ScreenSaveActive", user.saverActive);
    deleteRegistryKey(HKEY_CURRENT_USER, "Software\\Vantorel");
    if (user.ranTheSaver) {
        writeRegistryNumber(HKEY_CURRENT_USER, settingsKeyPath, "Camera Settings",
                            userCameraChoice);
    }
    deleteRegistryKey(HKEY_CURRENT_USER, wineAppKey);
    if (user.wineVersion) {
        writeRegistryText(HKEY_CURRENT_USER, wineAppKey, "Version", user.wineVersion);
    }
}

void expectText(Report& report, HKEY root, const char* key, const char* name,
                const std::string& expected) {
    std::string text;
    const bool read = readRegistryText(root, key, name, text);
    report.expect(read && text == expected, "\"%s\" is \"%s\" (read: %s)", name, expected.c_str(),
                  read ? text.c_str() : "missing");
}

void expectNumber(Report& report, HKEY root, const char* key, const char* name, DWORD expected) {
    DWORD number = 0;
    const bool read = readRegistryNumber(root, key, name, number);
    report.expect(read && number == expected, "\"%s\" is the DWORD %lu (read: %s)", name,
                  expected, read ? std::to_string(number).c_str() : "no DWORD");
}

// Active Setup compares versions written with commas: "1,0,0".
std::string activeSetupVersion() {
    std::string version = installerVersion();
    for (char& character : version) {
        character = character == '.' ? ',' : character;
    }
    return version;
}

void expectFilesInPlace(Report& report, const InstalledPaths& paths) {
    const LONGLONG built = fileSize(driverDirectory() + "orbivane.scr");
    report.expect(built > 0 && fileSize(paths.saver) == built,
                  "the saver is in the system folder, whole: %s", paths.saver.c_str());
    for (const std::string* file : {&paths.soundtrack, &paths.userSetup, &paths.uninstaller}) {
        report.expect(fileSize(*file) > 0, "in place: %s", file->c_str());
    }
}

void expectRegistration(Report& report, const InstalledPaths& paths) {
    const HKEY machine = HKEY_LOCAL_MACHINE;
    expectText(report, machine, uninstallKey, "DisplayName", "Orbivane");
    expectText(report, machine, uninstallKey, "DisplayVersion", installerVersion());
    expectText(report, machine, uninstallKey, "Publisher", "Vantorel");
    expectText(report, machine, uninstallKey, "DisplayIcon", paths.saver + ",0");
    expectText(report, machine, uninstallKey, "UninstallString", "\"" + paths.uninstaller + "\"");
    expectText(report, machine, uninstallKey, "QuietUninstallString",
               "\"" + paths.uninstaller + "\" /S");
    DWORD size = 0;
    const bool sized = readRegistryNumber(machine, uninstallKey, "EstimatedSize", size);
    report.expect(sized && size > 0, "\"EstimatedSize\" is %lu KB", size);
}

// The machine's component runs the per-user step; the installing user has had
// it done, so their copy of the version is the machine's.
void expectActiveSetup(Report& report, const InstalledPaths& paths) {
    const HKEY machine = HKEY_LOCAL_MACHINE;
    expectText(report, machine, activeSetupKey, "", "Orbivane");
    expectText(report, machine, activeSetupKey, "StubPath", "\"" + paths.userSetup + "\"");
    expectText(report, machine, activeSetupKey, "Version", activeSetupVersion());
    expectNumber(report, machine, activeSetupKey, "IsInstalled", 1);
    expectText(report, HKEY_CURRENT_USER, activeSetupKey, "Version", activeSetupVersion());
}

void expectInstalled(Report& report, const InstalledPaths& paths, const UserBefore& user) {
    expectFilesInPlace(report, paths);
    const HKEY person = HKEY_CURRENT_USER;
    expectText(report, person, settingsKeyPath, "Default Audio", paths.soundtrack);
    expectText(report, person, desktopKeyPath, "SCRNSAVE.EXE", paths.saver);
    expectText(report, person, desktopKeyPath, "ScreenSaveActive", "1");
    // Under Wine, and for this program alone.
    expectNumber(report, person, wineDirect3DKey, "csmt", 0);
    if (user.ranTheSaver) {
        expectNumber(report, person, settingsKeyPath, "Camera Settings", userCameraChoice);
    }
    if (user.wineVersion) {
        expectText(report, person, wineAppKey, "Version", user.wineVersion);
    }
    expectActiveSetup(report, paths);
    expectRegistration(report, paths);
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

// Between two installations the user picks another saver, switches it off and
// sets Wine's switch back; installing again keeps all of it.
void upgradeKeepsLaterChoices(Report& report, const InstalledPaths& paths) {
    writeRegistryText(HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE", saverPickedSince);
    writeRegistryText(HKEY_CURRENT_USER, desktopKeyPath, "ScreenSaveActive", "0");
    writeRegistryNumber(HKEY_CURRENT_USER, wineDirect3DKey, "csmt", 1);
    const RegistryTraces picked = RegistryTraces::take();
    if (!install(report)) {
        return;
    }
    expectFilesInPlace(report, paths);
    expectRegistration(report, paths);
    RegistryTraces::take().expectSameAs(report, picked, "installing again");
    report.expect(countOrbivaneEntries() == 1, "one uninstall entry after the upgrade (%d)",
                  countOrbivaneEntries());
    if (!uninstall(report, paths)) {
        return;
    }
    expectText(report, HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE", saverPickedSince);
    expectText(report, HKEY_CURRENT_USER, desktopKeyPath, "ScreenSaveActive", "0");
    report.expect(!registryKeyExists(HKEY_CURRENT_USER, wineDirect3DKey),
                  "the uninstallation removes Wine's switch it had set");
}

// Started as the system starts the chosen saver: the installed copy with /s.
HWND startInstalledSaver(Report& report, ChildProcess& saver, const InstalledPaths& paths) {
    const std::string line = "\"" + paths.saver + "\" /s";
    if (!report.expect(saver.start(line), "started %s", line.c_str())) {
        return nullptr;
    }
    return waitForSaverWindow(report, saver, line.c_str());
}

// A user who never ran Orbivane before: "Default Audio" is their only value, so
// the first run stores the defaults, which play the soundtrack.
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

// A user of the machine who logs on for the first time after the installation:
// Windows runs the component's StubPath for them, as them, because their hive
// has no version of it. Wine has no Active Setup, so the step is run here.
void newUserLogsOn(Report& report, const InstalledPaths& paths) {
    report.expect(!registryKeyExists(HKEY_CURRENT_USER, "Software\\Vantorel") &&
                      !registryKeyExists(HKEY_CURRENT_USER, activeSetupKey),
                  "a user who never logged on has no Orbivane values");
    DWORD installed = 0;
    std::string stubPath;
    if (!report.expect(readRegistryNumber(HKEY_LOCAL_MACHINE, activeSetupKey, "IsInstalled",
                                          installed) &&
                           installed == 1 &&
                           readRegistryText(HKEY_LOCAL_MACHINE, activeSetupKey, "StubPath",
                                            stubPath),
                       "the per-user step is registered for every user") ||
        !runSilently(report, stubPath, "the per-user step")) {
        return;
    }
    expectText(report, HKEY_CURRENT_USER, settingsKeyPath, "Default Audio", paths.soundtrack);
    report.expect(!registryValueExists(HKEY_CURRENT_USER, settingsKeyPath, "Camera Settings"),
                  "the per-user step writes no setting, so the first run stores the defaults");
    report.expect(!registryValueExists(HKEY_CURRENT_USER, desktopKeyPath, "SCRNSAVE.EXE"),
                  "the per-user step chooses no saver for the user");
    expectInstalledSaverRuns(report, paths);
}

// Installs over the user's state, checks, removes, and expects that state back.
void installAndRemove(Report& report, const InstalledPaths& paths, const UserBefore& user) {
    plantUser(user);
    const RegistryTraces before = RegistryTraces::take();
    if (!install(report)) {
        return;
    }
    expectInstalled(report, paths, user);
    if (uninstall(report, paths)) {
        RegistryTraces::take().expectSameAs(report, before, "after the uninstallation");
    }
}

}  // namespace

// Arguments: "install", "uninstall" (a user who had a saver and settings),
// "uninstall-fresh-user" (one who had none), "upgrade", "run-installed", or
// "new-user" (after "install", in the hive of a user who never logged on).
void installerScenario(Report& report, const ScenarioArguments& arguments) {
    const std::string step = arguments.empty() ? "install" : arguments[0];
    const InstalledPaths paths = installedPaths();
    if (step == "new-user") {
        newUserLogsOn(report, paths);
    } else if (step == "run-installed") {
        plantUser(freshUser);
        if (install(report)) {
            expectText(report, HKEY_CURRENT_USER, settingsKeyPath, "Default Audio",
                       paths.soundtrack);
            expectInstalledSaverRuns(report, paths);
        }
    } else if (step == "uninstall" || step == "uninstall-fresh-user") {
        installAndRemove(report, paths, step == "uninstall" ? settledUser : freshUser);
    } else if (step == "upgrade") {
        plantUser(settledUser);
        if (install(report)) {
            expectInstalled(report, paths, settledUser);
            upgradeKeepsLaterChoices(report, paths);
        }
    } else {
        plantUser(freshUser);
        if (install(report)) {
            expectInstalled(report, paths, freshUser);
        }
    }
}
