// libFuzzer target: any bytes as a camera path, read and then flown. The keys
// drive the flight controller and the scene for some frames, then the clock
// jumps past the last key; the target fails on a non-finite camera, flare or
// dust state, and on a flight that no longer reaches the end of its path.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "testing/manual_clock.h"
#include "scene/camera_path.h"
#include "scene/solar_scene.h"

namespace {

constexpr int playedFrames = 30;
constexpr double frameSeconds = 1 / 60.0;

class BytesLibrary : public ResourceLibrary {
public:
    BytesLibrary(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool find(const char* type, int, const std::uint8_t*& data, std::size_t& size) override {
        if (std::strcmp(type, "CAM") != 0) return false;
        data = data_;
        size = size_;
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

bool finite(const gfx::Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void requireFiniteState(const SolarScene& scene) {
    const FlightController& flight = scene.flight();
    if (!finite(flight.eyePosition()) || !finite(flight.lookAtPoint())) std::abort();
    for (const auto& row : flight.viewMatrix().m) {
        for (float value : row) {
            if (!std::isfinite(value)) std::abort();
        }
    }
    if (scene.flareVisible()) {
        for (const FlareElement& element : scene.flare()) {
            if (!finite(element.placedPosition) || !std::isfinite(element.placedSize)) std::abort();
        }
    }
    for (const DustParticle& particle : scene.dust().particles()) {
        if (!particle.alive) continue;
        if (!finite(particle.position) || !std::isfinite(particle.fade) ||
            !std::isfinite(particle.size)) {
            std::abort();
        }
    }
}

// The reader keeps only keys whose every value is a finite float.
void requireFiniteKeys(const CameraPath& path) {
    for (std::int32_t i = 0; i < path.keyCount; ++i) {
        const CameraKey& key = path.keys[i];
        if (!std::isfinite(key.time) || !finite(key.position) || !finite(key.positionTangent) ||
            !finite(key.lookAt) || !finite(key.lookAtTangent)) {
            std::abort();
        }
    }
}

double latestKeyTime(const CameraPath& path) {
    double latest = 0;
    for (std::int32_t i = 0; i < path.keyCount; ++i) latest = std::max<double>(latest, path.keys[i].time);
    return latest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto scene = std::make_unique<SolarScene>();
    SaverSettings settings;
    settings.cameraSpeed = 2.0f;  // the largest factor: key times grow the most
    settings.showDust = 1;
    settings.showPlanetInfo = 1;
    BytesLibrary library(data, size);
    ManualClock clock;
    scene->initScene(settings, library, 0);
    const CameraPath& path = scene->cameraPath();
    if (path.keyCount < 0 || path.keyCount > CameraPath::capacity) std::abort();
    requireFiniteKeys(path);

    for (int n = 1; n <= playedFrames; ++n) {
        clock.advance(frameSeconds);
        scene->advanceScene(n * frameSeconds, settings, nullptr, clock);
        requireFiniteState(*scene);
    }
    if (path.keyCount < 2) return 0;
    // Past every key, each frame passes one segment until the path starts again.
    const double startedAt = scene->flight().pathStartTime();
    const double pastTheEnd =
        std::max(playedFrames * frameSeconds, startedAt + latestKeyTime(path)) + 1;
    for (int n = 0; n <= path.keyCount && scene->flight().pathStartTime() == startedAt; ++n) {
        scene->advanceScene(pastTheEnd + n * frameSeconds, settings, nullptr, clock);
        requireFiniteState(*scene);
    }
    if (scene->flight().pathStartTime() == startedAt) std::abort();  // a stall
    return 0;
}
