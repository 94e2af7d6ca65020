#pragma once

#include "child_process.h"
#include "report.h"

#include <windows.h>

#include <string>

// Starts the saver with the arguments and waits for its settings dialog;
// null after a FAIL line.
HWND openSettingsDialog(Report& report, ChildProcess& saver, const std::string& arguments);

// Clicks "&Display Settings..." and waits for the dialog it opens, checking
// that the settings dialog owns it; null after a FAIL line.
HWND openDisplayDialog(Report& report, ChildProcess& saver, HWND settingsDialog);
