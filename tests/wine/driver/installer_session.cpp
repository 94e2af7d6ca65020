/*
 * Runs the setup program and the registered uninstall command silently, and works out where an
 * installation puts its files. Installing starts from a search beside the driver, uninstalling
 * from a command read out of the registry; both pass through one runner that reports start, end
 * and exit code as separate checks and stops at the first that fails. Uninstalling then goes on
 * polling the disk and the registry, since the exit code alone doesn't show that the removal is
 * complete.
 */
#include "installer_session.h"

#include "child_process.h"
#include "registry_values.h"

#include <shlobj.h>

namespace {

constexpr DWORD setupMilliseconds = 120000;
constexpr DWORD uninstallMilliseconds = 60000;
constexpr DWORD pollMilliseconds = 200;
constexpr char setupPrefix[] = "Orbivane-Setup-";

// The soundtrack, the user setup and the uninstaller lie inside the folder, so its absence covers
// them too.
bool uninstalled(const InstalledPaths& paths) {
    return !registryKeyExists(HKEY_LOCAL_MACHINE, uninstallKey) && !fileExists(paths.saver) &&
           !fileExists(paths.folder);
}

}  // namespace

InstalledPaths installedPaths() {
    char system[MAX_PATH] = {};
    GetSystemDirectoryA(system, MAX_PATH);
    char programs[MAX_PATH] = {};
    SHGetFolderPathA(nullptr, CSIDL_PROGRAM_FILES, nullptr, 0, programs);
    const std::string folder = std::string(programs) + "\\Orbivane";
    return {std::string(system) + "\\orbivane.scr", folder, folder + "\\orbivane-soundtrack.mp3",
            folder + "\\orbivane-user-setup.exe", folder + "\\uninstall.exe"};
}

std::string findInstaller() {
    WIN32_FIND_DATAA found{};
    const std::string pattern = driverDirectory() + setupPrefix + "*.exe";
    HANDLE search = FindFirstFileA(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return {};
    }
    FindClose(search);
    // This is the bare file name, so install() puts the driver's directory in front again. With
    // several matches the first one found is taken.
    return found.cFileName;
}

std::string installerVersion() {
    const std::string name = findInstaller();
    // sizeof counts the terminating zero, hence the minus one: the prefix has 15 characters. In
    // "Orbivane-Setup-1.0.0.exe" the dot is at 20, so five characters from 15 on give "1.0.0".
    const std::string::size_type start = sizeof setupPrefix - 1;
    const std::string::size_type dot = name.rfind(".exe");
    return dot == std::string::npos || dot < start ? std::string()
                                                   : name.substr(start, dot - start);
}

bool fileExists(const std::string& path) {
    // Holds for directories as well, which uninstalled() needs for the folder.
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

LONGLONG fileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) {
        // Tells a file that can't be read from an empty one, whose size is 0.
        return -1;
    }
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined.
    return (static_cast<LONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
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
    // The quotes keep a driver path with spaces in one piece.
    return runSilently(report, "\"" + driverDirectory() + installer + "\" /S", "silent install");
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
    // At most 300 sleeps of 200 ms; the time spent in the checks themselves isn't counted.
    for (DWORD waited = 0; waited < uninstallMilliseconds && !uninstalled(paths);
         waited += pollMilliseconds) {
        Sleep(pollMilliseconds);
    }
    // Looks once more, so a removal during the last sleep still counts.
    return report.expect(uninstalled(paths),
                         "the files, the folder and the registration are gone");
}
