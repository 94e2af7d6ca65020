#include "scene/flight_saver.h"

// Modal; the owner is the window the command line named, if any.
void FlightSaver::showSettingsDialog() {
    SettingsDialog dialog(*this, services_.dialogs.commonDialogs());
    services_.dialogs.runSettingsDialog(parentWindow_, dialog);
}

void FlightSaver::showDisplaySettings(WindowHandle owner) {
    SaverHost::showDisplaySettings(owner);
}
