#pragma once

#include "dialog_windows.h"

#include <vector>

inline constexpr char settingsDialogCaption[] = "Orbivane Screensaver settings";
inline constexpr char displayDialogCaption[] = "Display Settings";
inline constexpr int settingsDialogWidth = 338, settingsDialogHeight = 292;

// Dialog 106 as the saver must build it, in creation order.
const std::vector<TemplateControl>& settingsDialogTemplate();
// Dialog 200, for one adapter.
const std::vector<TemplateControl>& oneAdapterDialogTemplate();
