/*
 * Decides whether the Sun's flare shows and, if so, spaces its sprites along a line in a plane
 * just in front of the eye. The visibility tests come first, and the placing relies on them.
 */
#include "scene/lens_flare.h"

#include <cmath>

#include "gfx/d3dx.h"
#include "gfx/vector_math.h"

namespace {

constexpr float flarePlaneDistance = 1.01f;  // in front of the eye, square to the view

bool planetBlocksRay(const Catalogue& catalogue, const gfx::Vector3& eye,
                     const gfx::Vector3& direction) {
    for (int i = body::sun + 1; i < body::count; ++i) {
        const PlanetRecord& planet = catalogue.planets[i];
        if (gfx::sphereBoundProbe(planet.position, planet.radius, eye, direction)) return true;
    }
    return false;
}

}  // namespace

float flareScale(const gfx::Vector3& w) {
    gfx::Vector3 n;
    gfx::vec3Normalize(n, w);
    const float sum = n.x + n.y;
    const float difference = n.x - n.y;
    // Equals sqrt(2 (x² + y²)) of the unit vector: about 1.41 for a line in the XY plane, 0 for
    // one along z.
    return std::sqrt(sum * sum + difference * difference);
}

void updateFlare(Catalogue& catalogue, const gfx::Vector3& eye, const gfx::Vector3& lookAt) {
    gfx::Vector3 view, toSun;
    gfx::vec3Normalize(view, lookAt - eye);
    gfx::vec3Normalize(toSun, catalogue.planets[body::sun].position - eye);

    catalogue.flareVisible = !planetBlocksRay(catalogue, eye, toSun);
    const float c = gfx::dot(view, toSun);
    // A Sun square to the view or behind it has no point on the plane, and c is a divisor below.
    if (c <= 0) catalogue.flareVisible = false;
    if (!catalogue.flareVisible) return;

    // Dividing by c stretches the ray to reach the plane: at c = 0.5 it runs 2.02, of which 1.01
    // lies along the view.
    const gfx::Vector3 sunOnPlane = eye + toSun * (flarePlaneDistance / c);
    const gfx::Vector3 centre = eye + view * flarePlaneDistance;
    const gfx::Vector3 line = sunOnPlane - centre;
    const float scale = flareScale(line);
    for (FlareElement& element : catalogue.flare) {
        element.placedPosition = centre + line * element.linePosition;
        element.placedSize = scale * element.sizeFactor;
    }
}
