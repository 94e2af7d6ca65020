/*
 * Passes the host's monitors, adapters and same-picture flag to the screenSettings functions,
 * which do the storing.
 */
#include "display/screen_settings.h"
#include "host/saver_host.h"

void SaverHost::readScreenSettings(SettingsStore& store, StoreKey settingsKey) {
    screenSettings::read(store, settingsKey, monitors_, adapters_, allScreensSame_);
}

void SaverHost::writeScreenSettings(SettingsStore& store, StoreKey settingsKey) {
    screenSettings::write(store, settingsKey, monitors_, adapters_, allScreensSame_);
}

void SaverHost::rememberFallbackMode(AdapterRecord& adapter, gfx::DisplayMode mode) {
    // An empty key path leaves no place to store the mode, so the call does nothing.
    if (registryKeyPath_[0] == 0) return;
    screenSettings::rememberFallbackMode(services_.store, registryKeyPath_, adapter, mode);
}
