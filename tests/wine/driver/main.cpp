// Drives the real saver through one scenario per run and prints PASS/FAIL lines.
// Usage: saver_driver <scenario> [arguments]; the saver lies next to this program.
#include "scenarios.h"
#include "screen_saver_flag.h"

#include <cstdio>
#include <cstring>

namespace {

// Looks up the first command-line argument in a table of names and runs the matching function with
// a new Report, whose exit code becomes the program's. Two further names are tested before the
// table and turn the program into a helper process that makes no Report here. A missing or unknown
// name lists the table on stderr and ends with 2.
struct NamedScenario {
    const char* name;
    Scenario run;
};

// Names are compared whole and case-sensitively from the top, so a second entry with the same name
// would never run.
const NamedScenario scenarios[] = {
    {"windowed-layout", windowedLayout},
    {"windowed-system-close", windowedSystemClose},
    {"windowed-ignores-input", windowedIgnoresInput},
    {"saver-layout", saverLayout},
    {"saver-ends-on", saverEndsOnInput},
    {"saver-sixth-move-ends", saverSixthMoveEnds},
    {"saver-swallows-system-commands", saverSwallowsSystemCommands},
    {"saver-plays-soundtrack", saverPlaysSoundtrack},
    {"saver-silent-on-bad-file", saverSilentOnBadFile},
    {"saver-huge-file", saverHugeFile},
    {"saver-ends-while-huge-file-is-read", saverEndsWhileHugeFileIsRead},
    {"preview-layout", previewLayout},
    {"preview-ignores-input", previewIgnoresInput},
    {"preview-title", previewTitle},
    {"preview-orphaned", previewOrphaned},
    {"flight-windowed", flightWindowed},
    {"flight-frame-rate", flightFrameRate},
    {"flight-full-screen", flightFullScreen},
    {"flight-two-monitors", flightTwoMonitors},
    {"preview-plays-nothing", previewPlaysNothing},
    {"quick-exit", quickExit},
    {"settings-error-box", settingsErrorBox},
    {"installer", installerScenario},
    {"password-check", passwordCheck},
    {"password-change", passwordChange},
    {"saver-error-box", saverErrorBox},
    {"preview-error-box", previewErrorBox},
    {"preview-stores-nothing", previewStoresNothing},
    {"settings-dialog-layout", settingsDialogLayout},
    {"settings-dialog-ok", settingsDialogOk},
    {"settings-dialog-typed-path", settingsDialogTypedPath},
    {"settings-dialog-cancel", settingsDialogCancel},
    {"settings-dialog-owner", settingsDialogOwner},
    {"settings-dialogs-fit", settingsDialogsFit},
    {"settings-dialog-choosers", settingsDialogChoosers},
    {"settings-dialog-swatch", settingsDialogSwatch},
    {"display-dialog-one-adapter", displayDialogOneAdapter},
    {"display-dialog-monitors", displayDialogMonitors},
    {"settings-first-run", settingsFirstRun},
    {"settings-damaged-values", settingsDamagedValues},
    {"settings-damaged-read", settingsDamagedRead},
    {"gdi-glyph-atlas", gdiGlyphAtlas},
    {"image-decoding", imageDecoding},
    {"audio-default-soundtrack", audioDefaultSoundtrack},
    {"audio-restarts", audioRestarts},
    {"audio-latin1-name", audioLatin1Name},
    {"display-facts", displayFacts},
    {"device-line", deviceLine},
    {"preview-device-line", previewDeviceLine},
    {"screen-settings-first-run", screenSettingsFirstRun},
    {"saver-falls-back", saverFallsBack},
    {"saver-two-monitors", saverTwoMonitors},
};

constexpr int usageExitCode = 2;

// The list is read from the table, so a new entry appears by itself; the two helper names that
// main tests first are not in it.
int printUsage() {
    fprintf(stderr, "usage: saver_driver <scenario> [arguments]\nscenarios:\n");
    for (const NamedScenario& scenario : scenarios) {
        fprintf(stderr, "  %s\n", scenario.name);
    }
    return usageExitCode;
}

}  // namespace

// Puts one space between arguments and adds no quotes, so {"a", "b c"} gives "a b c" and the
// boundaries are lost. An empty list gives an empty string.
std::string joinedArguments(const ScenarioArguments& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        line += line.empty() ? argument : " " + argument;
    }
    return line;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        return printUsage();
    }
    if (std::strcmp(argv[1], "read-screen-saver-flag") == 0) {
        return reportScreenSaverFlag();
    }
    // previewOrphaned starts this second process and kills it, so that the preview's parent window
    // vanishes with its owner. Until then it pumps messages, for at most 120000 ms.
    if (std::strcmp(argv[1], "hold-preview-parent") == 0) {
        return holdPreviewParent();
    }
    for (const NamedScenario& scenario : scenarios) {
        if (std::strcmp(argv[1], scenario.name) == 0) {
            Report report;
            // The check of argc above keeps this range valid. "installer upgrade" makes argc 3 and
            // passes {"upgrade"}; "installer" alone passes an empty list, which installerScenario
            // takes as "install".
            scenario.run(report, ScenarioArguments(argv + 2, argv + argc));
            // Scenarios return early when a step they depend on fails, and the verdict is still
            // printed here.
            report.printVerdict();
            return report.exitCode();
        }
    }
    return printUsage();
}
