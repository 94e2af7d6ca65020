#pragma once
#include <array>

#include "audio/poll_clock.h"
#include "core/clock.h"
#include "core/resource_library.h"
#include "core/result.h"
#include "gfx/device.h"
#include "settings/saver_settings.h"
#include "scene/camera_path.h"
#include "scene/catalogue.h"
#include "scene/draw_order.h"
#include "scene/flight_controller.h"
#include "scene/info_ticker.h"
#include "scene/random_generator.h"
#include "scene/star_dust.h"

// The state of the solar-system flight and its two entry points: the set-up on
// every creation of the device resources, and the step of one frame.
class SolarScene {
public:
    // appTime is the host's application time, in double precision for long runs.
    void initScene(const SaverSettings& settings, ResourceLibrary& resources, double appTime);
    // Always succeeds. clock.milliseconds() seeds the dust spawns.
    Result advanceScene(double appTime, const SaverSettings& settings, gfx::Device* device,
                        Clock& clock);

    const std::array<PlanetRecord, body::count>& planets() const { return catalogue_.planets; }
    const std::array<FlareElement, flareElementCount>& flare() const { return catalogue_.flare; }
    bool flareVisible() const { return catalogue_.flareVisible; }
    const gfx::Material& labelMaterial() const { return catalogue_.labelMaterial; }
    const DrawOrder& drawOrder() const { return drawOrder_; }
    const StarDust& dust() const { return dust_; }
    const InfoTicker& ticker() const { return ticker_; }
    const FlightController& flight() const { return flight_; }
    const CameraPath& cameraPath() const { return path_; }
    SoundtrackPollClock& soundtrackPoll() { return soundtrackPoll_; }

private:
    Catalogue catalogue_;
    CameraPath path_;
    FlightController flight_;
    DrawOrder drawOrder_;
    StarDust dust_;
    RandomGenerator random_;
    InfoTicker ticker_;
    SoundtrackPollClock soundtrackPoll_;
};
