#pragma once
#include "core/clock.h"
#include "core/resource_library.h"
#include "host/saver_host.h"
#include "scene/solar_scene.h"
#include "settings/saver_settings.h"

// The solar-system flight: the application that plugs into the host.
class FlightSaver : public SaverHost {
public:
    FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources);

    Result createSceneResources() override;
    Result advanceScene() override;

    const SolarScene& scene() const { return scene_; }
    SaverSettings& settings() { return settings_; }

private:
    Clock& clock_;
    ResourceLibrary& resources_;
    SaverSettings settings_;
    SolarScene scene_;
};
