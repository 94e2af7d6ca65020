/*
 * Answers each request for a settings dialog with one line on stderr and returns at once, touching
 * neither the owner window nor the dialog object it is given.
 */
#include "platform/linux/linux_dialog_system.h"

#include <cstdio>

#include "host/absent_services.h"

namespace {

void sayWhereTheSettingsAre() {
    std::fputs("orbivane: the settings are command-line options, set in XScreenSaver's "
               "settings; see orbivane(6)\n",
               stderr);
}

}  // namespace

void LinuxDialogSystem::runSettingsDialog(WindowHandle, SettingsDialog&) {
    sayWhereTheSettingsAre();
}

void LinuxDialogSystem::runDisplaySettingsDialog(WindowHandle, DisplaySettingsDialog&) {
    sayWhereTheSettingsAre();
}

CommonDialogs& LinuxDialogSystem::commonDialogs() {
    // Static, so the reference handed out outlives the call.
    static NoCommonDialogs none;
    return none;
}
