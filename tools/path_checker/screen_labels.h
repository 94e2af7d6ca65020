#pragma once
#include "scene/solar_scene.h"
#include "screen_view.h"

// The name labels a viewer can read on one frame, placed and sized as the label
// pass draws them: whether two of them overlap and whether one is cut by an edge.
namespace pathcheck {

constexpr float readableLabelPixels = 8;  // label height; its letters are about half of it

struct LabelFrame {
    bool clash = false;  // two readable labels overlap
    bool cut = false;    // a readable label runs over an edge of the screen
};

LabelFrame readableLabels(const SolarScene& scene, const ScreenView& view);

}  // namespace pathcheck
