/*
 * Checks that offCenterFrustum measures the edges of a render rectangle from the centre of the
 * view rectangle, in units of the height, and scales them by the near plane distance. Screen y
 * grows downwards, while the frustum's top is positive.
 */
#include <gtest/gtest.h>

#include "display/projection.h"

namespace {

TEST(OffCenterFrustum, OneWideViewOrTheSameViewOnEveryMonitor) {
    const Rect left{0, 0, 1024, 768};
    const Rect right{1024, 0, 2048, 768};
    const Rect both{0, 0, 2048, 768};
    struct Case {
        const char* name;
        Rect render, view;
        // Expected edges before scaling by nearPlane. For the left half of the wide view the
        // centre is x = 1024, so l = (0 - 1024) / 768 and r = 0. For width 5 the centre truncates
        // to 2, giving l = -2 / 4 and r = 3 / 4.
        float l, r, b, t;
    } const cases[] = {
        {"left monitor of a wide view", left, both, -1024.0f / 768, 0, -0.5f, 0.5f},
        {"right monitor of a wide view", right, both, 0, 1024.0f / 768, -0.5f, 0.5f},
        {"left monitor, same view", left, left, -2.0f / 3, 2.0f / 3, -0.5f, 0.5f},
        {"right monitor, same view", right, right, -2.0f / 3, 2.0f / 3, -0.5f, 0.5f},
        {"a 600 x 400 window", {0, 0, 600, 400}, {0, 0, 600, 400}, -0.75f, 0.75f, -0.5f, 0.5f},
        {"odd size truncates the centre", {0, 0, 5, 4}, {0, 0, 5, 4}, -0.5f, 0.75f, -0.5f, 0.5f},
    };
    const float nearPlane = 0.05f;
    for (const Case& c : cases) {
        const Frustum f = offCenterFrustum(c.render, c.view, nearPlane);
        EXPECT_FLOAT_EQ(f.left, nearPlane * c.l) << c.name;
        EXPECT_FLOAT_EQ(f.right, nearPlane * c.r) << c.name;
        EXPECT_FLOAT_EQ(f.bottom, nearPlane * c.b) << c.name;
        EXPECT_FLOAT_EQ(f.top, nearPlane * c.t) << c.name;
    }
}

TEST(OffCenterFrustum, AnEmptyAreaStaysFinite) {
    // With no height, a plain division would give NaN or infinity here.
    const Frustum f = offCenterFrustum(Rect{}, Rect{}, 0.05f);
    EXPECT_FLOAT_EQ(f.left, 0);
    EXPECT_FLOAT_EQ(f.top, 0);
}

}  // namespace
