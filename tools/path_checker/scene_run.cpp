/*
 * Sets up a real scene that flies the given path text by serving that text through a resource
 * library under the path's own id. The constructor selects the matching camera and the speed
 * factor before initializing the scene; frame then advances it to a time computed from the frame
 * number, so rounding does not build up.
 */
#include "scene_run.h"

#include <cstring>
#include <iterator>

#include "scene/camera_path_table.h"

namespace pathcheck {

class SceneRun::OneTextLibrary : public ResourceLibrary {
public:
    OneTextLibrary(const std::string& text, int id) : text_(text), id_(id) {}
    bool find(const char* type, int id, const std::uint8_t*& data, std::size_t& size) override {
        if (std::strcmp(type, "CAM") != 0 || id != id_) return false;
        data = reinterpret_cast<const std::uint8_t*>(text_.data());
        size = text_.size();
        return true;
    }

private:
    // Held by reference, and find hands out pointers into it, so the caller's string must outlive
    // the run.
    const std::string& text_;
    int id_;
};

int cameraChoiceFor(int resourceId) {
    for (int i = 0; i < static_cast<int>(std::size(cameraPathFiles)); ++i) {
        if (cameraPathFiles[i].resourceId == resourceId) return i;
    }
    return -1;
}

SceneRun::SceneRun(const std::string& text, const PathFacts& facts, float factor)
    : library_(std::make_unique<OneTextLibrary>(text, facts.resourceId)),
      scene_(std::make_unique<SolarScene>()) {
    settings_.cameraChoice = cameraChoiceFor(facts.resourceId);
    settings_.cameraSpeed = factor;
    settings_.showPlanetInfo = 1;
    scene_->initScene(settings_, *library_, 0);
}

// Defined here because destroying the unique_ptr needs the complete OneTextLibrary, which the
// header only declares.
SceneRun::~SceneRun() = default;

void SceneRun::frame(long n) {
    time_ = static_cast<double>(n) / framesPerSecond;
    scene_->advanceScene(time_, settings_, nullptr, clock_);
}

}  // namespace pathcheck
