#pragma once

#include "child_process.h"
#include "report.h"

#include <windows.h>

#include <string>

// Generous: the first program in a fresh Wine prefix can take seconds to start.
inline constexpr DWORD windowAppearsMilliseconds = 30000;
inline constexpr DWORD exitMilliseconds = 15000;
// Long enough for the saver to have handled everything posted to it.
inline constexpr DWORD settleMilliseconds = 1500;

inline constexpr char saverTitle[] = "Orbivane Screensaver";
inline constexpr char noDirect3DText[] =
    "Direct3D 8.0 could not be initialized.  Please install the latest version of DirectX.";

// Starts the saver with the arguments; false after a FAIL line.
bool startSaver(Report& report, ChildProcess& saver, const std::string& arguments);

// Starts the saver and waits for its first top-level window; null after a FAIL line.
HWND launchWithWindow(Report& report, ChildProcess& saver, const std::string& arguments);
// Waits for the first top-level window of a saver already started; null after a
// FAIL line that names how it was started.
HWND waitForSaverWindow(Report& report, ChildProcess& saver, const char* started);

bool expectExitsWithZero(Report& report, ChildProcess& saver, const char* trigger);

// One windowed run, closed as soon as its window shows: the settings are read
// (and on a first run written) before the window takes its first message.
bool runWindowedOnce(Report& report);
bool expectStillRunning(Report& report, ChildProcess& saver, const char* after);
