#pragma once
#include "host/dialog_system.h"

// The hack has no dialogs of its own: its settings are command-line options
// that XScreenSaver's settings write (orbivane(6)). The host opens none in the
// modes the hack runs in; were one asked for, a line on stderr says where the
// settings are instead.
class LinuxDialogSystem : public DialogSystem {
public:
    void runSettingsDialog(WindowHandle owner, SettingsDialog& dialog) override;
    void runDisplaySettingsDialog(WindowHandle owner, DisplaySettingsDialog& dialog) override;
    CommonDialogs& commonDialogs() override;
};
