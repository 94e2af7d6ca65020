#pragma once
#include <array>
#include <cstdint>

#include "gfx/types.h"
#include "scene/catalogue.h"

struct PlanetDistance {
    float distance = 0;
    std::int32_t index = 0;  // record index, 0 to 9
};

using DrawOrder = std::array<PlanetDistance, body::count>;

// Lists the records from the farthest to the nearest as seen from eye.
void updateDrawOrder(const std::array<PlanetRecord, body::count>& planets,
                     const gfx::Vector3& eye, DrawOrder& order);
