#pragma once
#include <string>
#include <vector>

#include "path_checker.h"
#include "scene/camera_path.h"

// Rules along the interpolated flight: clearances, view direction, rings,
// visits of the planets and the tangent lengths.
namespace pathcheck {

void checkFlight(const CameraPath& path, const PathFacts& facts, CheckReport& report);

}  // namespace pathcheck
