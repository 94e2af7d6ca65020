/*
 * Maps world points, spheres and camera-facing quads to screen pixels for one camera pose. The
 * constructor builds three perpendicular unit axes from the eye and look-at point, and the queries
 * take dot products with them. Pixel results divide by the depth along the view, while the sphere
 * tests stay in world units and measure distances to the planes that bound the view. The free
 * functions at the end work on finished rectangles.
 */
#include "screen_view.h"

#include <algorithm>
#include <cmath>

#include "gfx/d3dx.h"
#include "gfx/vector_math.h"

namespace pathcheck {
namespace {

constexpr float nearPlane = 0.05f;                 // the frame's projection
constexpr float pixelsPerUnit = screenHeight;      // at distance 1
// 512 / 768 = 0.667 across and 384 / 768 = 0.5 up, per unit of depth.
constexpr float halfWidth = screenWidth / 2 / pixelsPerUnit;    // at distance 1
constexpr float halfHeight = screenHeight / 2 / pixelsPerUnit;

// Distance of a view-space point inside one side plane of the view: the plane
// through the eye and the edge at (edge, 1) in the (across, depth) plane.
float insideSide(float across, float depth, float edge) {
    // Positive inside. Dividing by the length of the plane's normal makes this a true distance
    // that can be compared with a sphere's radius.
    return (edge * depth - across) / std::sqrt(1 + edge * edge);
}

}  // namespace

ScreenView::ScreenView(const gfx::Vector3& eye, const gfx::Vector3& lookAt) : eye_(eye) {
    gfx::vec3Normalize(forward_, lookAt - eye);
    // The view must not point straight up or down, or this cross product is zero. It is shorter
    // than 1 for any tilted view, hence the normalizing; up_ comes from two perpendicular unit
    // vectors and needs none.
    gfx::vec3Normalize(right_, gfx::cross({0, 1, 0}, forward_));
    up_ = gfx::cross(forward_, right_);
}

float ScreenView::depth(const gfx::Vector3& point) const { return gfx::dot(point - eye_, forward_); }

void ScreenView::project(const gfx::Vector3& point, float& x, float& y) const {
    const gfx::Vector3 d = point - eye_;
    const float z = gfx::dot(d, forward_);
    // Nothing guards the division, so callers check the depth first. A point 1 to the right at
    // depth 2 lands at x = 512 + 384 = 896.
    x = screenWidth / 2 + pixelsPerUnit * gfx::dot(d, right_) / z;
    y = screenHeight / 2 - pixelsPerUnit * gfx::dot(d, up_) / z;
}

bool ScreenView::onScreen(const gfx::Vector3& point) const {
    if (depth(point) <= nearPlane) return false;
    float x, y;
    project(point, x, y);
    return x >= 0 && x <= screenWidth && y >= 0 && y <= screenHeight;
}

float ScreenView::discRadius(const gfx::Vector3& centre, float radius) const {
    const float z = depth(centre);
    return z > nearPlane ? pixelsPerUnit * radius / z : 0;
}

float ScreenView::insideBy(const gfx::Vector3& point) const {
    const gfx::Vector3 d = point - eye_;
    const float x = gfx::dot(d, right_), y = gfx::dot(d, up_), z = gfx::dot(d, forward_);
    // The nearest plane decides. On the axis at depth 2 that is the top or bottom one, 1 /
    // sqrt(1.25) = 0.89 away, so a sphere of radius 0.8 there is whole and one of radius 1 is not.
    return std::min({insideSide(x, z, halfWidth), insideSide(-x, z, halfWidth),
                     insideSide(y, z, halfHeight), insideSide(-y, z, halfHeight), z - nearPlane});
}

bool ScreenView::sphereWhole(const gfx::Vector3& centre, float radius) const {
    return insideBy(centre) >= radius;
}

bool ScreenView::sphereSeen(const gfx::Vector3& centre, float radius) const {
    return insideBy(centre) > -radius;
}

bool ScreenView::facingQuad(const gfx::Vector3& centre, float halfWidthWorld,
                            float halfHeightWorld, ScreenRect& rect) const {
    const float z = depth(centre);
    if (z <= nearPlane) return false;
    float x, y;
    project(centre, x, y);
    const float w = pixelsPerUnit * halfWidthWorld / z, h = pixelsPerUnit * halfHeightWorld / z;
    rect = {x - w, y - h, x + w, y + h};
    return true;
}

float ScreenView::turnFrom(const ScreenView& other) const {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    const float c = std::clamp(gfx::dot(forward_, other.forward_), -1.0f, 1.0f);
    return std::acos(c);
}

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool clipToScreen(const ScreenRect& r, ScreenRect& onScreen) {
    // Written even when the result is false; the rectangle is then empty or inside out.
    onScreen = {std::max(r.left, 0.0f), std::max(r.top, 0.0f), std::min(r.right, screenWidth),
                std::min(r.bottom, screenHeight)};
    return onScreen.left < onScreen.right && onScreen.top < onScreen.bottom;
}

bool cutByEdge(const ScreenRect& r) {
    const bool onScreen = r.right > 0 && r.left < screenWidth && r.bottom > 0 && r.top < screenHeight;
    // Touching an edge still counts as whole: a right side at exactly 1024 is not cut.
    const bool whole = r.left >= 0 && r.right <= screenWidth && r.top >= 0 && r.bottom <= screenHeight;
    return onScreen && !whole;
}

}  // namespace pathcheck
