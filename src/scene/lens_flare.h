#pragma once
#include "gfx/types.h"
#include "scene/catalogue.h"

// Places the flare sprites on the line from the view centre through the Sun,
// or clears the flare-visible flag when a planet or the camera's own
// direction hides the Sun. Hidden, the placed fields keep their last values.
void updateFlare(Catalogue& catalogue, const gfx::Vector3& eye, const gfx::Vector3& lookAt);

// Size factor of the sprites for a flare line along w; depends on the line's
// world x and y components only.
float flareScale(const gfx::Vector3& w);
