#pragma once
#include <memory>
#include <string>

#include "testing/manual_clock.h"
#include "path_facts.h"
#include "scene/solar_scene.h"

// The real scene flying one path text at one camera speed, a frame at a time,
// with the planet panel on and the dust off.
namespace pathcheck {

constexpr float speedFactors[] = {2.0f, 1.75f, 1.5f, 1.25f, 1.0f, 0.75f};
// Three of them for a quick look while tuning: the first-run speed, factor 1, at
// which the visits are listed, and the fastest, at which typing is hardest to see out.
constexpr float quickSpeedFactors[] = {1.25f, 1.0f, 0.75f};
constexpr double framesPerSecond = 60;

// The camera setting that selects the resource; -1 for an unknown id.
int cameraChoiceFor(int resourceId);

class SceneRun {
public:
    SceneRun(const std::string& text, const PathFacts& facts, float factor);
    ~SceneRun();

    // Advances the scene to frame n (n / framesPerSecond seconds).
    void frame(long n);
    double time() const { return time_; }
    const SolarScene& scene() const { return *scene_; }

private:
    class OneTextLibrary;

    SaverSettings settings_;
    std::unique_ptr<OneTextLibrary> library_;
    ManualClock clock_;
    std::unique_ptr<SolarScene> scene_;
    double time_ = 0;
};

}  // namespace pathcheck
