#pragma once
#include "core/handles.h"
#include "settings/settings_dialog.h"

class DisplaySettingsDialog;

// Runs the program's modal dialogs from its resources; each returns when its
// dialog has closed.
class DialogSystem {
public:
    virtual ~DialogSystem() = default;

    virtual void runSettingsDialog(WindowHandle owner, SettingsDialog& dialog) = 0;
    virtual void runDisplaySettingsDialog(WindowHandle owner, DisplaySettingsDialog& dialog) = 0;
    virtual CommonDialogs& commonDialogs() = 0;
};
