#pragma once

#include <windows.h>

#include "report.h"

#include <string>
#include <vector>

// The Wine debug output of this scenario's processes, which run_scenario.sh
// --debug-log collects in a file named by ORBIVANE_DEBUG_LOG.
// The saver's OutputDebugStringA lines appear there through +debugstr.

// Every line of the log that contains the text; empty when there is no log.
std::vector<std::string> debugLogLinesWith(const char* text);

// Waits until `count` lines contain the text, keeping messages flowing.
bool waitForDebugLogLines(const char* text, std::size_t count, DWORD timeoutMilliseconds);

// Waits the given time; true when the saver presented frames during it.
bool presentsWhileWaiting(DWORD milliseconds);

// Where the saver reports each device it creates.
inline constexpr char deviceLineMark[] = "Orbivane device:";
// Direct3D's trace of a Present call (trace+d3d8).
inline constexpr char presentTraceMark[] = "d3d8_device_Present";

// Waits for a device line that contains the text; false after a FAIL line.
bool expectDeviceLine(Report& report, const char* expected);
// Waits until Direct3D has presented at least twice.
void expectPresents(Report& report);
