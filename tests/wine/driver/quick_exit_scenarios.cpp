/*
 * Starts the saver with the scenario's own arguments, watches for a visible top-level saver window
 * until the process ends, and requires an exit code of zero.
 */
#include "message_pump.h"
#include "saver_session.h"
#include "saver_windows.h"
#include "scenarios.h"

#include <string>

// Modes that open no saver window must end by themselves.
void quickExit(Report& report, const ScenarioArguments& arguments) {
    const std::string switches = joinedArguments(arguments);
    ChildProcess saver;
    if (!startSaver(report, saver, switches)) {
        return;
    }
    bool windowSeen = false;
    pollUntil(
        [&] {
            // Once true it stays true, so a window seen in one poll and gone by the next still
            // fails the check.
            windowSeen = windowSeen || !topLevelSaverWindows(saver.id()).empty();
            return !saver.running();
        },
        exitMilliseconds);
    report.expect(!windowSeen, "no %s window appeared", saverWindowClass);
    expectExitsWithZero(report, saver, ("starting with \"" + switches + "\"").c_str());
}
