/*
 * Turns a monitor's rectangle into view volume edges, measured from the centre of the whole view
 * and scaled by its shorter side.
 */
#include "display/projection.h"

#include <algorithm>

Frustum offCenterFrustum(const Rect& renderArea, const Rect& viewArea, float nearPlane) {
    const std::int32_t cx = (viewArea.left + viewArea.right) / 2;
    const std::int32_t cy = (viewArea.top + viewArea.bottom) / 2;
    // An empty area (a minimised window) would divide by zero.
    const std::int32_t shorterSide = std::max(1, std::min(viewArea.width(), viewArea.height()));
    // For two 800 x 600 monitors side by side the centre is x = 800 and the shorter side 600, so
    // the left one spans -1.33 to 0 times nearPlane.
    const auto atNearPlane = [&](std::int32_t offset) {
        return nearPlane * static_cast<float>(offset) / static_cast<float>(shorterSide);
    };
    Frustum f;
    f.left = atNearPlane(renderArea.left - cx);
    f.right = atNearPlane(renderArea.right - cx);
    f.bottom = atNearPlane(renderArea.top - cy);
    f.top = atNearPlane(renderArea.bottom - cy);
    return f;
}
