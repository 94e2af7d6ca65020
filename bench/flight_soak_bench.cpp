// A day of every camera path: the scene runs 24 simulated hours at 60 frames
// per second, and the evenness of the eye's per-frame step is compared in the
// first and the last hour. A clock that loses resolution as the hours pass
// shows up as steps that alternate in length or freeze.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "testing/manual_clock.h"
#include "gfx/vector_math.h"
#include "scene/camera_path_table.h"
#include "scene/solar_scene.h"

#ifndef ORBIVANE_CAMERA_DIR
#define ORBIVANE_CAMERA_DIR "resources/camera"
#endif

namespace {

constexpr double framesPerSecond = 60;
constexpr long framesPerHour = 3600 * 60;
constexpr long soakHours = 24;
constexpr float cutStep = 5;  // units in one frame: the jump back to the path's start

class FileLibrary : public ResourceLibrary {
public:
    explicit FileLibrary(const CameraPathFile& file) : id_(file.resourceId) {
        std::ifstream in(std::string(ORBIVANE_CAMERA_DIR) + "/" + file.fileName, std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        text_ = content.str();
    }
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override {
        if (std::strcmp(type, "CAM") != 0 || id != id_ || text_.empty()) return false;
        data = reinterpret_cast<const std::uint8_t*>(text_.data());
        size = text_.size();
        return true;
    }

private:
    int id_;
    std::string text_;
};

// How far one frame's step strays from the mean of its two neighbours, over an
// hour. The frames around a segment set-up are left out: there the controller
// shows this frame's parameter once and then the same one again, by design.
class StepSpread {
public:
    void add(float step, bool regular) {
        if (regular_[0] && regular_[1] && regular) {
            const double neighbours = (before_ + step) / 2.0;
            if (neighbours > 1e-3) {
                largest_ = std::fmax(largest_, std::fabs(last_ / neighbours - 1));
                if (last_ == 0) ++frozen_;
            }
        }
        before_ = last_;
        last_ = step;
        regular_[0] = regular_[1];
        regular_[1] = regular;
    }
    double largest() const { return largest_; }
    long frozen() const { return frozen_; }

private:
    float before_ = 0, last_ = 0;
    bool regular_[2] = {false, false};
    double largest_ = 0;
    long frozen_ = 0;
};

int aliveDust(const SolarScene& scene) {
    int alive = 0;
    for (const DustParticle& p : scene.dust().particles()) alive += p.alive ? 1 : 0;
    return alive;
}

void soakOneDay(benchmark::State& state) {
    const CameraPathFile& file = cameraPathFiles[state.range(0)];
    state.SetLabel(file.fileName);
    SaverSettings settings;
    settings.cameraChoice = static_cast<std::int32_t>(state.range(0));
    settings.cameraSpeed = 1.0f;
    settings.showDust = 1;
    settings.showPlanetInfo = 1;
    FileLibrary resources(file);
    for (auto _ : state) {
        ManualClock clock;
        const auto scene = std::make_unique<SolarScene>();
        scene->initScene(settings, resources, 0);
        StepSpread firstHour, lastHour;
        long lastHourDust = 0;
        gfx::Vector3 eye = scene->flight().eyePosition();
        std::int32_t key = scene->flight().keyIndex();
        long sinceSetUp = 0;
        for (long n = 1; n <= soakHours * framesPerHour; ++n) {
            const double appTime = n / framesPerSecond;
            clock.millisecondCount = static_cast<std::uint32_t>(appTime * 1000);
            scene->advanceScene(appTime, settings, nullptr, clock);
            const float step = gfx::distance(eye, scene->flight().eyePosition());
            eye = scene->flight().eyePosition();
            sinceSetUp = scene->flight().keyIndex() != key ? 0 : sinceSetUp + 1;
            key = scene->flight().keyIndex();
            const bool regular = step < cutStep && sinceSetUp > 2;
            if (n <= framesPerHour) firstHour.add(step, regular);
            if (n > (soakHours - 1) * framesPerHour) {
                lastHour.add(step, regular);
                lastHourDust += aliveDust(*scene);
            }
        }
        state.counters["first_hour_step_spread"] = firstHour.largest();
        state.counters["last_hour_step_spread"] = lastHour.largest();
        state.counters["first_hour_frozen_frames"] = static_cast<double>(firstHour.frozen());
        state.counters["last_hour_frozen_frames"] = static_cast<double>(lastHour.frozen());
        state.counters["last_hour_mean_alive_dust"] =
            static_cast<double>(lastHourDust) / framesPerHour;
    }
}
BENCHMARK(soakOneDay)->DenseRange(0, 4)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
