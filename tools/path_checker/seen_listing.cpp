/*
 * Lists what the camera sees at regular moments of a flight, straight from the path text and the
 * catalogue, without running the scene. Each moment is converted to path time, the eye and look-at
 * point are interpolated there, and a view built from them is used to describe the bodies one
 * after another on a single line.
 */
#include "seen_listing.h"

#include <cstdio>

#include "scene/camera_path.h"
#include "scene/catalogue.h"
#include "scene/flight_controller.h"
#include "screen_labels.h"
#include "screen_view.h"

namespace pathcheck {
namespace {

constexpr float smallestDisc = 2;  // pixels of radius

// The eye and look-at point the controller's cubics give at a path time; false
// outside the keys.
bool cameraAt(const CameraPath& path, double pathTime, gfx::Vector3& eye, gfx::Vector3& lookAt) {
    for (std::int32_t k = 0; k + 1 < path.keyCount; ++k) {
        const CameraKey& a = path.keys[k];
        const CameraKey& b = path.keys[k + 1];
        // Both ends are included, so a time exactly on an inner key is answered by the segment
        // that ends there, with s = 1.
        if (pathTime < a.time || pathTime > b.time) continue;
        // The cubics run over 0 to 1 within a segment: between keys at 4 and 10, path time 5.5
        // gives s = 0.25.
        const auto s = static_cast<float>((pathTime - a.time) / (b.time - a.time));
        eye = evaluateCubic(hermiteCubic(a.position, a.positionTangent, b.position, b.positionTangent), s);
        lookAt = evaluateCubic(hermiteCubic(a.lookAt, a.lookAtTangent, b.lookAt, b.lookAtTangent), s);
        return true;
    }
    return false;
}

void describeBody(const PlanetRecord& planet, int k, const ScreenView& view, std::string& line) {
    ScreenRect label;
    // The order matters: label is only filled in once readableLabelRect has succeeded.
    const bool cut = readableLabelRect(planet, k, view, label) && cutByEdge(label);
    const float radius = view.discRadius(planet.position, planet.radius);
    char text[64];
    // A centre on the screen is also in front of the near plane, so project can divide by its
    // depth.
    if (view.onScreen(planet.position) && radius >= smallestDisc) {
        float x, y;
        view.project(planet.position, x, y);
        std::snprintf(text, sizeof text, "  %s(%d,%d r=%.0f)%s", planet.name, static_cast<int>(x),
                      static_cast<int>(y), radius, cut ? " name cut" : "");
    } else if (cut) {
        std::snprintf(text, sizeof text, "  %s's name cut", planet.name);
    } else {
        return;
    }
    line += text;
}

}  // namespace

std::string seenListing(const std::string& pathText, float factor, double from, double to,
                        double step) {
    CameraPath path;
    parseCameraPath(pathText.data(), pathText.size(), path);
    Catalogue catalogue;
    buildCatalogue(catalogue);
    std::string listing;
    // The small margin keeps the last moment when repeated adding of step drifts just above `to`.
    // The step must be positive for the loop to advance.
    for (double t = from; t <= to + 1e-9; t += step) {
        gfx::Vector3 eye, lookAt;
        // Listing times include the speed factor: at factor 2, t = 10 is path time 5. Moments
        // outside the keys get no line at all, unlike those with nothing to see.
        if (!cameraAt(path, t / factor, eye, lookAt)) continue;
        const ScreenView view(eye, lookAt);
        char moment[16];
        std::snprintf(moment, sizeof moment, "%7.1f", t);
        std::string line = moment;
        const std::size_t bare = line.size();
        for (int k = 0; k < body::count; ++k) describeBody(catalogue.planets[k], k, view, line);
        // An unchanged length means that no body added any text.
        if (line.size() == bare) line += "  -";
        listing += line + "\n";
    }
    return listing;
}

}  // namespace pathcheck
