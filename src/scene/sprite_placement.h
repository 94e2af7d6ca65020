#pragma once
#include "gfx/types.h"

// World matrix of a camera-facing sprite (glow, flare, label, dust): scaled in
// its own plane, turned by the inverse view to face the camera, placed at
// `position`. Scaling first keeps an uneven scale (the labels') in the view
// plane, so the quad stays upright and flat on screen.
gfx::Matrix cameraFacingWorld(const gfx::Matrix& inverseView, const gfx::Vector3& scale,
                              const gfx::Vector3& position);
