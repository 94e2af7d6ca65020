#pragma once
#include "core/rect.h"

// The off-centre view volume at the near plane for one monitor's slice of a
// view. With `viewArea` the union of all monitors, the monitors together show
// one wide view; with `viewArea` the monitor's own area each shows the whole.
struct Frustum {
    float left = 0, right = 0, bottom = 0, top = 0;
};

Frustum offCenterFrustum(const Rect& renderArea, const Rect& viewArea, float nearPlane);
