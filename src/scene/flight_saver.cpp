#include "scene/flight_saver.h"

#include <cstring>

#include "settings/settings_key.h"

namespace {
constexpr std::uint32_t titleStringId = 1;
}  // namespace

FlightSaver::FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources,
                         MediaSystem& media, GlyphRasterizer& glyphs)
    : SaverHost(services), clock_(clock), resources_(resources), glyphs_(glyphs),
      soundtrack_(media) {
    services_.system.initCommonControls();
    std::strncpy(registryKeyPath_, settingsKey::path, sizeof registryKeyPath_ - 1);
    services_.system.loadString(titleStringId, title_, titleCapacity);
    // Values a stored key lacks keep these.
    applyFirstRunDefaults(settingsFields());
}

SettingsPlace FlightSaver::settingsPlace() {
    return SettingsPlace{services_.store, registryKeyPath_, *this};
}

bool FlightSaver::readStoredSettings() {
    return ::readStoredSettings(settingsPlace(), settingsFields());
}

void FlightSaver::storeSettings() { ::storeSettings(settingsPlace(), settingsFields()); }

void FlightSaver::loadUserSettings() {
    ::loadUserSettings(settingsPlace(), settingsFields(), runMode_ == RunMode::Preview);
}

void FlightSaver::readFromKey(SettingsStore& store, StoreKey settingsKey) {
    readScreenSettings(store, settingsKey);
}

void FlightSaver::writeToKey(SettingsStore& store, StoreKey settingsKey) {
    writeScreenSettings(store, settingsKey);
}

Result FlightSaver::advanceScene() {
    scene_.advanceScene(appTime_, settings_, currentDevice_, clock_);
    if (audioActive()) updateSoundtrack();
    return result::ok;
}
