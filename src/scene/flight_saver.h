#pragma once
#include "audio/media_graph.h"
#include "audio/soundtrack.h"
#include "core/clock.h"
#include "core/resource_library.h"
#include "host/saver_host.h"
#include "scene/solar_scene.h"
#include "settings/saver_settings.h"
#include "settings/settings_dialog.h"
#include "settings/stored_settings.h"

// The solar-system flight: the application that plugs into the host.
class FlightSaver : public SaverHost, private ScreenSettingsPass, private SettingsDialogHost {
public:
    FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources,
                MediaSystem& media);

    // The user's settings in the store, with the per-screen values: the
    // configuration dialog stores them when it opens and on OK, and reads them
    // back on Cancel.
    bool readStoredSettings() override;
    void storeSettings() override;
    void loadUserSettings() override;
    void showSettingsDialog() override;

    Result createSceneResources() override;
    Result releaseSceneResources() override;
    Result advanceScene() override;

    const SolarScene& scene() const { return scene_; }
    SaverSettings& settings() override { return settings_; }
    const Soundtrack& soundtrack() const { return soundtrack_; }

private:
    void showDisplaySettings(WindowHandle owner) override;
    SettingsPlace settingsPlace();
    SettingsFields settingsFields() { return SettingsFields{settings_, desktopMode_}; }
    void readFromKey(SettingsStore& store, StoreKey settingsKey) override;
    void writeToKey(SettingsStore& store, StoreKey settingsKey) override;

    // The soundtrack steps (flight_saver_soundtrack.cpp).
    bool audioActive() const;
    Result startSoundtrack();
    void updateSoundtrack();
    void releaseSoundtrack();

    Clock& clock_;
    ResourceLibrary& resources_;
    SaverSettings settings_;
    SolarScene scene_;
    Soundtrack soundtrack_;
};
