/*
 * Declares the scenarios, which share the signature of Scenario so that one function pointer type
 * can call them. They return nothing: a scenario's outcome is what it records in the Report, whose
 * failure count gives the exit code. A scenario may return early when a step it depends on fails,
 * so fewer lines don't mean that the rest passed.
 */
#pragma once

#include "report.h"

#include <string>
#include <vector>

// Every scenario that launches a saver leaves nothing running behind it.
using ScenarioArguments = std::vector<std::string>;
using Scenario = void (*)(Report&, const ScenarioArguments&);

// The arguments as one command line, separated by blanks.
std::string joinedArguments(const ScenarioArguments& arguments);

void windowedLayout(Report& report, const ScenarioArguments& arguments);
void windowedSystemClose(Report& report, const ScenarioArguments& arguments);
void windowedIgnoresInput(Report& report, const ScenarioArguments& arguments);

void saverLayout(Report& report, const ScenarioArguments& arguments);
void saverEndsOnInput(Report& report, const ScenarioArguments& arguments);
void saverSixthMoveEnds(Report& report, const ScenarioArguments& arguments);
void saverSwallowsSystemCommands(Report& report, const ScenarioArguments& arguments);
void saverPlaysSoundtrack(Report& report, const ScenarioArguments& arguments);
void saverSilentOnBadFile(Report& report, const ScenarioArguments& arguments);
void saverHugeFile(Report& report, const ScenarioArguments& arguments);
void saverEndsWhileHugeFileIsRead(Report& report, const ScenarioArguments& arguments);

void previewLayout(Report& report, const ScenarioArguments& arguments);
void previewIgnoresInput(Report& report, const ScenarioArguments& arguments);
void previewTitle(Report& report, const ScenarioArguments& arguments);
void previewOrphaned(Report& report, const ScenarioArguments& arguments);
// The helper process of previewOrphaned: holds a preview parent until killed.
int holdPreviewParent();

void flightWindowed(Report& report, const ScenarioArguments& arguments);
void flightFrameRate(Report& report, const ScenarioArguments& arguments);
void flightFullScreen(Report& report, const ScenarioArguments& arguments);
void flightTwoMonitors(Report& report, const ScenarioArguments& arguments);
void previewPlaysNothing(Report& report, const ScenarioArguments& arguments);

void quickExit(Report& report, const ScenarioArguments& arguments);

void settingsErrorBox(Report& report, const ScenarioArguments& arguments);
void saverErrorBox(Report& report, const ScenarioArguments& arguments);
void previewErrorBox(Report& report, const ScenarioArguments& arguments);
void previewStoresNothing(Report& report, const ScenarioArguments& arguments);

void settingsDialogLayout(Report& report, const ScenarioArguments& arguments);
void settingsDialogOk(Report& report, const ScenarioArguments& arguments);
void settingsDialogTypedPath(Report& report, const ScenarioArguments& arguments);
void settingsDialogCancel(Report& report, const ScenarioArguments& arguments);
void settingsDialogOwner(Report& report, const ScenarioArguments& arguments);
void settingsDialogsFit(Report& report, const ScenarioArguments& arguments);
void settingsDialogChoosers(Report& report, const ScenarioArguments& arguments);
void settingsDialogSwatch(Report& report, const ScenarioArguments& arguments);
void displayDialogOneAdapter(Report& report, const ScenarioArguments& arguments);
void displayDialogMonitors(Report& report, const ScenarioArguments& arguments);

void installerScenario(Report& report, const ScenarioArguments& arguments);
void passwordCheck(Report& report, const ScenarioArguments& arguments);
void passwordChange(Report& report, const ScenarioArguments& arguments);
// Must start without a settings key, and leaves its planted values behind. The first run has to
// store all 17 defaults. Seven of them are then overwritten, and after the second run those seven
// must be unchanged and the other ten must still hold their defaults; "Speed of Camera", for
// example, goes from 3 to 0 and must stay 0.
void settingsFirstRun(Report& report, const ScenarioArguments& arguments);
// Plants four damaged values but doesn't remove "Camera Settings", so the key must not hold it
// beforehand. All 17 defaults are then expected, with type and size: "Names", planted as the
// string "0", must come back as the REG_DWORD 1.
void settingsDamagedValues(Report& report, const ScenarioArguments& arguments);
// Plants the full set of defaults first, so that "Camera Settings" exists and the run isn't taken
// for a first run, then damages eight values. They are checked while the dialog is still open,
// before Cancel is posted, so what is seen was stored by opening it. For example, FPS 0x00000101
// has the lowest byte 0x01 and must read as 1, while Dust 0x00010000 has the lowest byte 0 and
// must read as 0. A speed of 0xFFFFFFFF must become 5; taken as signed it would be -1 and fall
// below the range instead.
void settingsDamagedRead(Report& report, const ScenarioArguments& arguments);

void deviceLine(Report& report, const ScenarioArguments& arguments);
void previewDeviceLine(Report& report, const ScenarioArguments& arguments);
void screenSettingsFirstRun(Report& report, const ScenarioArguments& arguments);
void saverFallsBack(Report& report, const ScenarioArguments& arguments);
void saverTwoMonitors(Report& report, const ScenarioArguments& arguments);

// What the display and Direct3D report, as notes.
void displayFacts(Report& report, const ScenarioArguments& arguments);

// The saver's bindings on their own, without a saver running.
void gdiGlyphAtlas(Report& report, const ScenarioArguments& arguments);
void imageDecoding(Report& report, const ScenarioArguments& arguments);

// These, saverPlaysSoundtrack, saverSilentOnBadFile and previewPlaysNothing need
// run_scenario.sh --audio-sink.
void audioDefaultSoundtrack(Report& report, const ScenarioArguments& arguments);
void audioRestarts(Report& report, const ScenarioArguments& arguments);
void audioLatin1Name(Report& report, const ScenarioArguments& arguments);
