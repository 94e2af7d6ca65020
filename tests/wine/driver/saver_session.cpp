/*
 * Runs one saver process through its life: start it, poll for its window, close it and check how
 * it ended. Each step reports its own check and returns false or null on failure, so callers can
 * stop without reporting again.
 */
#include "saver_session.h"

#include "message_pump.h"
#include "saver_windows.h"

bool startSaver(Report& report, ChildProcess& saver, const std::string& arguments) {
    const std::string commandLine = saverCommandLine(arguments);
    const bool started = saver.start(commandLine);
    return report.expect(started, "started %s (error %lu)", commandLine.c_str(),
                         started ? 0 : GetLastError());
}

HWND launchWithWindow(Report& report, ChildProcess& saver, const std::string& arguments) {
    if (!startSaver(report, saver, arguments)) {
        return nullptr;
    }
    return waitForSaverWindow(report, saver, arguments.c_str());
}

HWND waitForSaverWindow(Report& report, ChildProcess& saver, const char* started) {
    HWND window = nullptr;
    pollUntil(
        [&] {
            // A saver that has already ended stops the polling too, so a crash at startup fails at
            // once instead of after the full 30 seconds.
            const auto windows = topLevelSaverWindows(saver.id());
            window = windows.empty() ? nullptr : windows.front();
            return window != nullptr || !saver.running();
        },
        windowAppearsMilliseconds);
    report.expect(window != nullptr, "a visible %s window appears for \"%s\"", saverWindowClass,
                  started);
    return window;
}

namespace {
// Only a bound on a wait for the exit: a saver that releases a device per
// monitor on a loaded machine can take many seconds to end.
constexpr DWORD saverEndsMilliseconds = 60000;
}  // namespace

bool expectExitsWithZero(Report& report, ChildProcess& saver, const char* trigger) {
    if (!report.expect(saver.waitForExit(saverEndsMilliseconds), "the saver ends after %s",
                       trigger)) {
        return false;
    }
    // Read only once the wait has succeeded, because a process that is still running has no final
    // exit code.
    const DWORD code = saver.exitCode();
    return report.expect(code == 0, "exit code after %s is 0 (got %lu)", trigger, code);
}

bool runWindowedOnce(Report& report) {
    ChildProcess saver;
    HWND window = launchWithWindow(report, saver, "/t");
    if (!window) {
        return false;
    }
    // Posted rather than sent, so the driver doesn't block while the saver shuts down.
    PostMessageA(window, WM_CLOSE, 0, 0);
    return expectExitsWithZero(report, saver, "WM_CLOSE");
}

bool expectStillRunning(Report& report, ChildProcess& saver, const char* after) {
    // The wait comes first: checked at once, a saver about to end on a posted message would still
    // count as running.
    pumpMessagesFor(settleMilliseconds);
    return report.expect(saver.running(), "the saver still runs after %s", after);
}
