#pragma once
#include "core/clock.h"
#include "core/resource_library.h"
#include "host/saver_host.h"
#include "scene/solar_scene.h"
#include "settings/saver_settings.h"
#include "settings/settings_dialog.h"

// The solar-system flight: the application that plugs into the host.
class FlightSaver : public SaverHost, private SettingsDialogHost {
public:
    FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources);

    void showSettingsDialog() override;

    Result createSceneResources() override;
    Result advanceScene() override;

    const SolarScene& scene() const { return scene_; }
    SaverSettings& settings() override { return settings_; }

private:
    void showDisplaySettings(WindowHandle owner) override;

    Clock& clock_;
    ResourceLibrary& resources_;
    SaverSettings settings_;
    SolarScene scene_;
};
