/*
 * Reads the flag in a child process and brings the answer back as its exit code.
 * readScreenSaverFlag is the parent's half and reportScreenSaverFlag the child's.
 */
#include "screen_saver_flag.h"

#include "child_process.h"

#include <windows.h>

namespace {

constexpr DWORD readingTimeoutMilliseconds = 10000;
constexpr int exitOff = 0;
constexpr int exitOn = 1;
constexpr int exitUnavailable = 2;

}  // namespace

ScreenSaverFlag readScreenSaverFlag() {
    ChildProcess reader;
    if (!reader.start(driverCommandLine("read-screen-saver-flag")) ||
        !reader.waitForExit(readingTimeoutMilliseconds)) {
        return ScreenSaverFlag::Unavailable;
    }
    switch (reader.exitCode()) {
    case exitOff:
        return ScreenSaverFlag::Off;
    case exitOn:
        return ScreenSaverFlag::On;
    // Any other exit code is no reading, so it must not pass for "off".
    default:
        return ScreenSaverFlag::Unavailable;
    }
}

int reportScreenSaverFlag() {
    BOOL running = FALSE;
    if (!SystemParametersInfoA(SPI_GETSCREENSAVERRUNNING, 0, &running, 0)) {
        return exitUnavailable;
    }
    return running ? exitOn : exitOff;
}
