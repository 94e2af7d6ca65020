#pragma once
#include "audio/media_graph.h"
#include "audio/soundtrack.h"
#include "core/clock.h"
#include "core/resource_library.h"
#include "host/saver_host.h"
#include "scene/solar_scene.h"
#include "settings/saver_settings.h"

// The solar-system flight: the application that plugs into the host.
class FlightSaver : public SaverHost {
public:
    FlightSaver(const HostServices& services, Clock& clock, ResourceLibrary& resources,
                MediaSystem& media);

    Result createSceneResources() override;
    Result releaseSceneResources() override;
    Result advanceScene() override;

    const SolarScene& scene() const { return scene_; }
    SaverSettings& settings() { return settings_; }
    const Soundtrack& soundtrack() const { return soundtrack_; }

private:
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
