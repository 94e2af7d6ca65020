#pragma once
#include "core/clock.h"
#include "core/resource_library.h"
#include "host/saver_host.h"
#include "scene/solar_scene.h"
#include "settings/saver_settings.h"
#include "settings/stored_settings.h"

// The solar-system flight: the application that plugs into the host.
class FlightSaver : public SaverHost, private ScreenSettingsPass {
public:
    FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources);

    // The user's settings in the store, with the per-screen values: the
    // configuration dialog stores them when it opens and on OK, and reads them
    // back on Cancel.
    bool readStoredSettings();
    void storeSettings();
    void loadUserSettings() override;

    Result createSceneResources() override;
    Result advanceScene() override;

    const SolarScene& scene() const { return scene_; }
    SaverSettings& settings() { return settings_; }

private:
    SettingsPlace settingsPlace();
    SettingsFields settingsFields() { return SettingsFields{settings_, desktopMode_}; }
    void readFromKey(SettingsStore& store, StoreKey settingsKey) override;
    void writeToKey(SettingsStore& store, StoreKey settingsKey) override;

    Clock& clock_;
    ResourceLibrary& resources_;
    SaverSettings settings_;
    SolarScene scene_;
};
