#pragma once
#include "core/handles.h"
#include "host/run_mode.h"

struct CommandLineChoice {
    RunMode mode = RunMode::Settings;
    WindowHandle parentWindow = 0;
};

// Reads the screen-saver switches from the process's whole command line,
// program name included. Only the first switch counts.
CommandLineChoice parseCommandLine(const char* line);
