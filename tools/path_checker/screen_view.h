#pragma once
#include "gfx/types.h"

// The flight as a viewer sees it on one 1024 x 768 screen, the shape of the
// frames the flights are judged by: the view of the controller's look-at rule
// and the projection's scale (the shorter side spans the view height 1 at
// distance 1), in pixels with y growing downwards.
namespace pathcheck {

struct ScreenRect {
    float left, top, right, bottom;

    float width() const { return right - left; }
    float height() const { return bottom - top; }
};

constexpr float screenWidth = 1024, screenHeight = 768;

class ScreenView {
public:
    ScreenView(const gfx::Vector3& eye, const gfx::Vector3& lookAt);

    // Distance in front of the eye along the view direction.
    float depth(const gfx::Vector3& point) const;
    // Pixel position of a point in front of the eye.
    void project(const gfx::Vector3& point, float& x, float& y) const;
    // Whether a point in front of the eye projects inside the screen.
    bool onScreen(const gfx::Vector3& point) const;
    // Radius in pixels of a sphere's disc, as the projection scales it at its depth.
    float discRadius(const gfx::Vector3& centre, float radius) const;
    // Whether a sphere lies wholly inside the view, or meets it at all.
    bool sphereWhole(const gfx::Vector3& centre, float radius) const;
    bool sphereSeen(const gfx::Vector3& centre, float radius) const;
    // The screen rectangle of a camera-facing quad of this half-width and
    // half-height (world units) at `centre`; false behind the near plane.
    bool facingQuad(const gfx::Vector3& centre, float halfWidth, float halfHeight,
                    ScreenRect& rect) const;
    // Angle in radians between this view direction and another's.
    float turnFrom(const ScreenView& other) const;

    const gfx::Vector3& eye() const { return eye_; }

private:
    // Signed distance of a point from the sides of the view and from the near plane.
    float insideBy(const gfx::Vector3& point) const;

    gfx::Vector3 eye_, right_, up_, forward_;
};

bool overlaps(const ScreenRect& a, const ScreenRect& b);
// The part of a rectangle on the screen; false when none of it is.
bool clipToScreen(const ScreenRect& rect, ScreenRect& onScreen);
// Partly on the screen and partly off it.
bool cutByEdge(const ScreenRect& rect);

}  // namespace pathcheck
