/*
 * Checks the world matrix from cameraFacingWorld by carrying it through real view and projection
 * matrices. One test projects the corners of a flat label and demands an upright rectangle on the
 * screen from many directions; the other takes a uniform sprite into view space and expects a pure
 * scale. Points are row vectors, so the matrices multiply in the order world, view, projection,
 * and a position sits in the fourth row.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "gfx/d3dx.h"
#include "scene/sprite_placement.h"

namespace {

struct ScreenPoint {
    float x, y;
};

// Multiplies the row vector (p, 1) by the matrix and divides by w, which gives the perspective.
// Depth is left out because only the place on the screen is compared. The point must not lie in
// the plane of the eye, where w is 0.
ScreenPoint project(const gfx::Vector3& p, const gfx::Matrix& m) {
    const float x = p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0];
    const float y = p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1];
    const float w = p.x * m.m[0][3] + p.y * m.m[1][3] + p.z * m.m[2][3] + m.m[3][3];
    return {x / w, y / w};
}

struct Camera {
    const char* name;
    gfx::Vector3 eye, at;
};

// A label of radius 1, 4 x 1 units, seen from many directions a few units in
// front of the camera, off the centre of the view.
TEST(SpritePlacement, ALabelProjectsToAnUprightRectangleFromAnyDirection) {
    // No camera looks exactly along the y axis: the up vector given to the look-at below is +y,
    // and a parallel view would leave the sideways axis undefined.
    const Camera cameras[] = {
        {"along +z", {0, 0, -10}, {0, 0, 0}},
        {"along -x", {10, 0, 0}, {0, 0, 0}},
        {"diagonal", {7, 0, 7}, {0, 0, 0}},
        {"from above", {3, 6, -8}, {0, 0, 0}},
        {"from below", {-5, -4, 6}, {1, 0, 0}},
        {"steeply down", {0.5f, 20, 0.3f}, {0, 0, 0}},
        {"shipped-path-like", {386.64f, 0, 31.04f}, {222.2f, 0, -46.64f}},
    };
    gfx::Matrix projection;
    // The window is square, so x and y are scaled alike and the label's ratio of width to height
    // reaches the screen unchanged.
    gfx::matrixPerspectiveOffCenterLH(projection, -0.025f, 0.025f, -0.025f, 0.025f, 0.05f, 3000);
    for (const Camera& camera : cameras) {
        SCOPED_TRACE(camera.name);
        gfx::Matrix view, inverseView, viewProjection;
        gfx::matrixLookAtLH(view, camera.eye, camera.at, gfx::Vector3{0, 1, 0});
        gfx::matrixInverse(inverseView, nullptr, view);
        // Off the axis of view, where a leaning quad shows its perspective.
        gfx::Vector3 towards{camera.at.x - camera.eye.x, camera.at.y - camera.eye.y,
                             camera.at.z - camera.eye.z};
        // Dividing by the length puts the label 6 units ahead however far away the target is. For
        // "along +z" the length is 10, and the label lands at (2, 0, -4).
        const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y +
                                       towards.z * towards.z);
        // The first row of the inverse view is the camera's right-hand axis in world space.
        const gfx::Vector3 sideways{inverseView.m[0][0], inverseView.m[0][1], inverseView.m[0][2]};
        const gfx::Vector3 at{camera.eye.x + 6 * towards.x / length + 2 * sideways.x,
                              camera.eye.y + 6 * towards.y / length + 2 * sideways.y,
                              camera.eye.z + 6 * towards.z / length + 2 * sideways.z};
        // The corners below span 4 by 2 units; halving y makes the label 4 by 1.
        const gfx::Matrix world = cameraFacingWorld(inverseView, {1, 0.5f, 0.5f}, at);
        gfx::Matrix worldView;
        gfx::matrixMultiply(worldView, world, view);
        gfx::matrixMultiply(viewProjection, worldView, projection);

        const ScreenPoint lowLeft = project({-2, -1, 0}, viewProjection);
        const ScreenPoint highLeft = project({-2, 1, 0}, viewProjection);
        const ScreenPoint lowRight = project({2, -1, 0}, viewProjection);
        const ScreenPoint highRight = project({2, 1, 0}, viewProjection);
        const float width = lowRight.x - lowLeft.x, height = highLeft.y - lowLeft.y;
        EXPECT_GT(width, 0) << "not mirrored";
        // Projected y grows upwards, so a positive height means the top edge is above the bottom
        // one.
        EXPECT_GT(height, 0) << "not upside down";
        const float tolerance = 1e-4f * width;
        // A quad leaning away from the screen plane would have one edge nearer the eye, and its
        // corners would no longer line up in pairs.
        EXPECT_NEAR(highLeft.x, lowLeft.x, tolerance);
        EXPECT_NEAR(highRight.x, lowRight.x, tolerance);
        EXPECT_NEAR(lowRight.y, lowLeft.y, tolerance);
        EXPECT_NEAR(highRight.y, highLeft.y, tolerance);
        EXPECT_NEAR(width / height, 4.0f, 1e-3f) << "4 r wide and r high";
    }
}

TEST(SpritePlacement, AUniformSpriteIsAPlainScaleInViewAtItsPosition) {
    gfx::Matrix view, inverseView, inView;
    gfx::matrixLookAtLH(view, {3, 6, -8}, {1, 0, 2}, {0, 1, 0});
    gfx::matrixInverse(inverseView, nullptr, view);
    const gfx::Matrix world = cameraFacingWorld(inverseView, {2.5f, 2.5f, 2.5f}, {4, 5, 6});
    EXPECT_FLOAT_EQ(world.m[3][0], 4);
    EXPECT_FLOAT_EQ(world.m[3][1], 5);
    EXPECT_FLOAT_EQ(world.m[3][2], 6);
    gfx::matrixMultiply(inView, world, view);
    // The sprite's rotation must cancel the view's, which leaves 2.5 on the diagonal and zeros
    // elsewhere, up to rounding from the inverse.
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(inView.m[r][c], r == c ? 2.5f : 0.0f, 1e-5) << r << c;
    }
}

}  // namespace
