/*
 * Gives the host its modal dialogs and hands out the common dialogs, which live inside this
 * object.
 */
#pragma once
#include <windows.h>

#include "host/dialog_system.h"
#include "platform/win32/win32_common_dialogs.h"

// The program's dialogs from its resource templates, run modally.
class Win32DialogSystem : public DialogSystem {
public:
    explicit Win32DialogSystem(HINSTANCE instance) : instance_(instance) {}

    void runSettingsDialog(WindowHandle owner, SettingsDialog& dialog) override;
    void runDisplaySettingsDialog(WindowHandle owner, DisplaySettingsDialog& dialog) override;
    CommonDialogs& commonDialogs() override { return common_; }

private:
    // The module whose resources hold the dialog templates.
    HINSTANCE instance_;
    // Owned here, so a reference from commonDialogs() is valid only as long as this object.
    Win32CommonDialogs common_;
};
