#include "display/display_settings_dialog.h"
#include "host/saver_host.h"

// The dialog edits the records in place; they reach the registry only when
// the configuration dialog stores the settings.
void SaverHost::showDisplaySettings(WindowHandle owner) {
    DisplaySettingsDialog dialog(
        DisplaySettingsTarget{monitors_, adapters_, allScreensSame_, desktopMode_});
    services_.dialogs.runDisplaySettingsDialog(owner, dialog);
}
