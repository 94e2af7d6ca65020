#include <algorithm>

#include "gfx/d3dx.h"
#include "host/saver_host.h"

// Without "AllScreensSame" every screen shows its slice of one view across the
// whole area; with it each shows the whole view, scaled by its own shorter side.
void SaverHost::setProjection(float nearPlane, float farPlane) {
    if (!currentDevice_) return;
    const Rect& r = allScreensSame_ ? renderArea_ : screenArea_;
    const std::int32_t cx = (r.left + r.right) / 2;
    const std::int32_t cy = (r.top + r.bottom) / 2;
    const auto side = static_cast<float>(std::max(1, std::min(r.width(), r.height())));
    const Rect& a = renderArea_;
    const float left = nearPlane * static_cast<float>(a.left - cx) / side;
    const float right = nearPlane * static_cast<float>(a.right - cx) / side;
    const float bottom = nearPlane * static_cast<float>(a.top - cy) / side;
    const float top = nearPlane * static_cast<float>(a.bottom - cy) / side;
    gfx::Matrix projection;
    gfx::matrixPerspectiveOffCenterLH(projection, left, right, bottom, top, nearPlane, farPlane);
    currentDevice_->setTransform(gfx::TransformType::projection, projection);
}
