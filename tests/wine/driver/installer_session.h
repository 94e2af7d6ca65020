#pragma once

#include "report.h"

#include <windows.h>

#include <string>

// Running the Windows installer and its uninstaller silently, as administrators
// deploy it, and where they put things.

inline constexpr char uninstallRoot[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
inline constexpr char uninstallKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Orbivane";
// The per-user step's component, the same key under HKLM and each user's HKCU.
inline constexpr char activeSetupKey[] =
    "Software\\Microsoft\\Active Setup\\Installed Components\\"
    "{8CC98D43-9F47-40B0-BDB6-912084B1E545}";

struct InstalledPaths {
    std::string saver;
    std::string folder;
    std::string soundtrack;
    std::string userSetup;
    std::string uninstaller;
};

InstalledPaths installedPaths();

// "Orbivane-Setup-<version>.exe" beside this driver, and its version ("1.0.0").
std::string findInstaller();
std::string installerVersion();

bool fileExists(const std::string& path);
LONGLONG fileSize(const std::string& path);

// Starts the command line and expects it to end within two minutes with 0.
bool runSilently(Report& report, const std::string& commandLine, const char* what);

bool install(Report& report);
// Runs the registered quiet uninstall command and waits for the files, the
// folder and the registration to go.
bool uninstall(Report& report, const InstalledPaths& paths);
