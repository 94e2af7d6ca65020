/*
 * Turns a camera path into evenly spaced eye and look-at points by evaluating one Hermite cubic
 * per pair of neighbouring keys. Time only moves forward, so a single segment index advances along
 * the keys.
 */
#include "flight_samples.h"

#include <cmath>

#include "scene/flight_controller.h"

namespace pathcheck {

std::vector<FlightSample> sampleFlight(const CameraPath& path) {
    std::vector<FlightSample> samples;
    if (path.keyCount < 2) return samples;
    const float start = path.keys[0].time, end = path.keys[path.keyCount - 1].time;
    // Rounded down, so no sample passes the last key: 10 seconds give 1200 steps and 1201 samples.
    const long count = static_cast<long>(std::floor((end - start) * sampleRate));
    samples.reserve(static_cast<std::size_t>(count) + 1);
    std::int32_t segment = 0;
    FlightController::Cubic eye, lookAt;
    std::int32_t builtSegment = -1;
    for (long n = 0; n <= count; ++n) {
        // Computed from n rather than by adding steps, which would pile up rounding error.
        const float time = start + static_cast<float>(n) / sampleRate;
        while (segment + 2 < path.keyCount && time > path.keys[segment + 1].time) ++segment;
        const CameraKey& from = path.keys[segment];
        const CameraKey& to = path.keys[segment + 1];
        // The cubics are rebuilt only when the segment changes.
        if (segment != builtSegment) {
            eye = hermiteCubic(from.position, from.positionTangent, to.position, to.positionTangent);
            lookAt = hermiteCubic(from.lookAt, from.lookAtTangent, to.lookAt, to.lookAtTangent);
            builtSegment = segment;
        }
        const float duration = to.time - from.time;
        // Two keys at the same time would divide by zero; 1 selects the later key.
        const float s = duration > 0 ? (time - from.time) / duration : 1;
        samples.push_back({time, evaluateCubic(eye, s), evaluateCubic(lookAt, s)});
    }
    return samples;
}

}  // namespace pathcheck
