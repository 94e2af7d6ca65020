/*
 * Answers both dialog requests with a line on stderr and returns at once, leaving the dialog
 * object untouched.
 */
#include "platform/linux/linux_dialog_system.h"

#include <cstdio>

namespace {

void sayWhereTheSettingsAre() {
    std::fputs("orbivane: the settings are command-line options, set in XScreenSaver's "
               "settings; see orbivane(6)\n",
               stderr);
}

// Both choosers answer false and leave their output argument unwritten, so the caller's present
// choice stays.
class NoCommonDialogs final : public CommonDialogs {
public:
    bool chooseSoundFile(char (&)[SaverSettings::pathCapacity], WindowHandle) override {
        return false;
    }
    bool chooseColour(FontColour&, WindowHandle) override { return false; }
    void openWebPage(const char*) override {}
};

}  // namespace

void LinuxDialogSystem::runSettingsDialog(WindowHandle, SettingsDialog&) {
    sayWhereTheSettingsAre();
}

void LinuxDialogSystem::runDisplaySettingsDialog(WindowHandle, DisplaySettingsDialog&) {
    sayWhereTheSettingsAre();
}

CommonDialogs& LinuxDialogSystem::commonDialogs() {
    // The object is static because a reference to it is handed out; it has no state to share.
    static NoCommonDialogs none;
    return none;
}
