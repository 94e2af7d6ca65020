#pragma once
#include <vector>

#include "gfx/types.h"
#include "scene/camera_path.h"

// The flight as the controller plays it at factor 1, sampled at even times.
namespace pathcheck {

struct FlightSample {
    float time;  // path seconds
    gfx::Vector3 eye, lookAt;
};

constexpr float sampleRate = 120;  // samples per second

// From the first key's time to the last one's; empty with fewer than two keys.
std::vector<FlightSample> sampleFlight(const CameraPath& path);

}  // namespace pathcheck
