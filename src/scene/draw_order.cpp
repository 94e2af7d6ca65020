/*
 * Pairs each body's distance from the eye with its record index, so the index still finds the
 * record after sorting; equal distances have no fixed order.
 */
#include "scene/draw_order.h"

#include <algorithm>

#include "gfx/vector_math.h"
#include "scene/distance_order.h"

void updateDrawOrder(const std::array<PlanetRecord, body::count>& planets,
                     const gfx::Vector3& eye, DrawOrder& order) {
    for (int i = 0; i < body::count; ++i) {
        order[i] = {gfx::distance(eye, planets[i].position), i};
    }
    std::sort(order.begin(), order.end(), [](const PlanetDistance& a, const PlanetDistance& b) {
        return fartherThan(a.distance, b.distance);
    });
}
