#pragma once

#include "report.h"

#include <string>
#include <vector>

// Every scenario that launches a saver leaves nothing running behind it.
using ScenarioArguments = std::vector<std::string>;
using Scenario = void (*)(Report&, const ScenarioArguments&);

void windowedLayout(Report& report, const ScenarioArguments& arguments);
void windowedSystemClose(Report& report, const ScenarioArguments& arguments);
void windowedIgnoresInput(Report& report, const ScenarioArguments& arguments);

void saverLayout(Report& report, const ScenarioArguments& arguments);
void saverEndsOnInput(Report& report, const ScenarioArguments& arguments);
void saverSixthMoveEnds(Report& report, const ScenarioArguments& arguments);
void saverSwallowsSystemCommands(Report& report, const ScenarioArguments& arguments);

void previewLayout(Report& report, const ScenarioArguments& arguments);
void previewIgnoresInput(Report& report, const ScenarioArguments& arguments);
void previewFrames(Report& report, const ScenarioArguments& arguments);

void flightWindowed(Report& report, const ScenarioArguments& arguments);
void flightFrameRate(Report& report, const ScenarioArguments& arguments);
void flightFullScreen(Report& report, const ScenarioArguments& arguments);

void quickExit(Report& report, const ScenarioArguments& arguments);

void settingsErrorBox(Report& report, const ScenarioArguments& arguments);

void settingsFirstRun(Report& report, const ScenarioArguments& arguments);
void settingsDamagedValues(Report& report, const ScenarioArguments& arguments);

// The saver's bindings on their own, without a saver running.
void gdiGlyphAtlas(Report& report, const ScenarioArguments& arguments);
