/*
 * Stands in for both the dialog runner and the common dialogs, without opening a window. Running a
 * dialog records its owner, calls the matching hook if one is set, and returns as though the
 * dialog had closed.
 */
#pragma once
#include <functional>
#include <vector>

#include "testing/fake_control_surface.h"
#include "display/display_settings_dialog.h"
#include "host/dialog_system.h"

// Records which dialogs were run and with which owner; a test may act on an
// open dialog's logic through the hooks, as a user would.
class FakeDialogSystem : public DialogSystem, public CommonDialogs {
public:
    std::vector<WindowHandle> settingsOwners;
    std::vector<WindowHandle> displayOwners;
    std::vector<int> displayTemplates;
    std::function<void(SettingsDialog&)> whileSettingsOpen;
    std::function<void(DisplaySettingsDialog&)> whileDisplayOpen;
    // False acts as Cancel and leaves the caller's colour alone; true hands over colourToChoose.
    bool confirmColour = false;
    FontColour colourToChoose;

    void runSettingsDialog(WindowHandle owner, SettingsDialog& dialog) override {
        settingsOwners.push_back(owner);
        // Calling an empty std::function throws, so a test that sets no hook needs this check.
        if (whileSettingsOpen) whileSettingsOpen(dialog);
    }
    void runDisplaySettingsDialog(WindowHandle owner, DisplaySettingsDialog& dialog) override {
        displayOwners.push_back(owner);
        // Recorded before the hook runs, so the list is already up to date inside it.
        displayTemplates.push_back(dialog.templateId());
        if (whileDisplayOpen) whileDisplayOpen(dialog);
    }
    CommonDialogs& commonDialogs() override { return *this; }

    // Acts as a user who cancels: the path stays as it was.
    bool chooseSoundFile(char (&)[SaverSettings::pathCapacity], WindowHandle) override {
        return false;
    }
    bool chooseColour(FontColour& colour, WindowHandle) override {
        if (confirmColour) colour = colourToChoose;
        return confirmColour;
    }
    void openWebPage(const char*) override {}
};
