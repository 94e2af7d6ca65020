#pragma once
#include <vector>

#include "flight_samples.h"
#include "path_checker.h"
#include "scene/camera_path.h"

// How smoothly the camera moves and turns: the turn rate of the view, the
// speed on both sides of every key and the acceleration inside the segments.
namespace pathcheck {

void checkMotion(const CameraPath& path, const std::vector<FlightSample>& samples,
                 CheckReport& report);

}  // namespace pathcheck
