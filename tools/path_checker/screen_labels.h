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

// The screen rectangle of body k's label, the quad 4r by r at the label pass's
// lift; false unless it is readable and some of it is on the screen.
bool readableLabelRect(const PlanetRecord& record, int k, const ScreenView& view, ScreenRect& rect);

}  // namespace pathcheck
